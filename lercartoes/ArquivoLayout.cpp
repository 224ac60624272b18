#include "ArquivoLayout.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 LeituraMaxima = 16 * 1024 * 1024;
}

LayoutCarregado CarregarLayout(const QString& caminho) {
    const QFileInfo info(caminho);
    if (!info.exists())
        return {std::nullopt, "arquivo não encontrado."};
    if (!info.isFile())
        return {std::nullopt, "não é um arquivo comum."};
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {std::nullopt,
                "não foi possível abrir o arquivo (" + arquivo.errorString().toStdString() + ")."};
    const QByteArray bytes = arquivo.read(LeituraMaxima);
    if (arquivo.error() != QFile::NoError)
        return {std::nullopt,
                "erro de leitura do arquivo (" + arquivo.errorString().toStdString() + ")."};
    ResultadoLeitura r = LerConfiguracao(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!r.layout)
        return {std::nullopt, DescreverRecusa(r)};
    return {std::move(r.layout), {}};
}
