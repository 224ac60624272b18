/*
 * Hides whether data comes from a named file or standard input behind one open and one read call.
 * Abrir must come first: it sets the flag by which Ler picks its source, and the description used
 * in messages. Failures come back as text from Abrir, but through erro_ from Ler.
 */
#include "Entrada.h"

#include "MotivoFalha.h"
#include "Sistema.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <system_error>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

std::string Entrada::Abrir(const std::string& nome, const std::string& papel) {
    padrao_ = nome == "-";
    if (padrao_) {
        descricao_ = "a entrada padrão";
        return {};
    }
    descricao_ = papel + " " + nome;
    const QString caminho = QString::fromStdString(nome);
    const QFileInfo info(caminho);
    if (info.isDir())
        return descricao_ + " é uma pasta";
#ifndef Q_OS_WIN
    // A named pipe opens only once something writes to it: say so, or the
    // program seems to hang.
    struct stat estado = {};
    if (::stat(QFile::encodeName(caminho).constData(), &estado) == 0 && S_ISFIFO(estado.st_mode)) {
        std::fprintf(stderr,
                     "lercartoes: %s é um pipe nomeado: aguardando quem escreva nele (Ctrl-C "
                     "encerra).\n",
                     descricao_.c_str());
        std::fflush(stderr);
    }
#endif
    arquivo_.setFileName(caminho);
    // Unbuffered, so Ler's reads go to the file without QFile's own buffer in between.
    if (!arquivo_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return "não foi possível abrir " + descricao_ + ": " +
               MotivoFalha::Texto(MotivoFalha::CausaLeitura(caminho), arquivo_.errorString())
                   .toStdString();
    // Left at 0 for anything but a regular file, so 0 does not prove that there is no data.
    tamanho_ = info.isFile() ? static_cast<std::uint64_t>(info.size()) : 0;
    return {};
}

std::ptrdiff_t Entrada::Ler(char* destino, std::size_t maximo) {
    if (padrao_) {
        // A plain read: QFile on a terminal reads on past Ctrl-D.
        const std::ptrdiff_t n = Sistema::Ler(0, destino, maximo);
        if (n < 0) {
            // Copied at once, since the calls that build the message may change errno.
            const int codigo = errno;
            erro_ = MotivoFalha::Texto(std::errc(codigo), qt_error_string(codigo)).toStdString();
        }
        return n;
    }
    const qint64 n = arquivo_.read(destino, static_cast<qint64>(maximo));
    if (n < 0)
        erro_ = MotivoFalha::Texto(MotivoFalha::CausaLeitura(arquivo_.fileName()),
                                   arquivo_.errorString())
                    .toStdString();
    return static_cast<std::ptrdiff_t>(n);
}
