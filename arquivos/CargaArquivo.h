#pragma once

// Reading the files the programs open by name, the same way everywhere: only
// a regular file is opened (a folder has no bytes, and a named pipe or a
// device would keep the program waiting for a writer that may never come),
// at most a given number of bytes is read, and a failure says why in
// Portuguese (MotivoFalha). Each program words the refusal its own way.

#include "ArquivoConfiguracao.h"

#include <QByteArray>
#include <QString>

namespace CargaArquivo {

// Larger files are not layouts; their start is still read, since anything
// after the last mask line is ignored anyway.
inline constexpr qint64 TamanhoMaximoLayout = 16 * 1024 * 1024;

enum class Falha {
    Nenhuma,
    NaoExiste,
    Pasta,    // the name is a folder's
    NaoComum, // a pipe, a device, a socket
    Abertura, // the file could not be opened: motivo says why
    Leitura,  // reading failed: motivo says why
};

struct Conteudo {
    Falha falha = Falha::Nenhuma;
    QString motivo;   // Abertura, Leitura: the cause in the operator's words
    QByteArray bytes; // Nenhuma: the file's first bytes, up to the maximum
};

// Reads at most `maximo` bytes of a regular file.
Conteudo LerArquivo(const QString& caminho, qint64 maximo);

struct Layout {
    Conteudo arquivo;
    ResultadoLeitura leitura; // read from arquivo.bytes when the file was read
};

// A layout file read from its path: its first TamanhoMaximoLayout bytes
// interpreted as a .cfg (InterpretarConfiguracao).
Layout LerArquivoLayout(const QString& caminho);

} // namespace CargaArquivo
