#pragma once

// A layout file the window saved, read back by the reader the program uses.

#include "ArquivoConfiguracao.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string_view>

// False when the file cannot be opened; lido then holds nothing.
inline bool LerCfgSalvo(const QString& caminho, ResultadoLeitura& lido) {
    QFile salvo(caminho);
    if (!salvo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = salvo.readAll();
    lido = InterpretarConfiguracao(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return true;
}
