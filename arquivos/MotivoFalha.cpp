/*
 * Finds out why a file operation failed by examining the path afterwards, and turns the result
 * into a sentence for the operator. The Causa functions return a code, or nothing when they see no
 * obstacle; Texto words that code or falls back on the system's text. The answer describes the
 * disk at the time of the call, so it should be asked for soon after the failure.
 */
#include "MotivoFalha.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace MotivoFalha {

QString Texto(std::optional<std::errc> causa, const QString& textoSistema) {
    if (causa) {
        switch (*causa) {
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return QStringLiteral("Sem permissão de acesso ao arquivo ou à pasta.");
        case std::errc::read_only_file_system:
            return QStringLiteral("O disco é somente para leitura.");
        case std::errc::no_space_on_device:
            return QStringLiteral("O disco está cheio.");
        case std::errc::no_such_file_or_directory:
            return QStringLiteral("A pasta não existe.");
        case std::errc::not_a_directory:
            return QStringLiteral("Parte do caminho é um arquivo, não uma pasta.");
        case std::errc::is_a_directory:
            return QStringLiteral("O nome escolhido é o de uma pasta.");
        default:
            break;
        }
    }
    // Reached with no cause or with a code not listed above; a blank system text still yields a
    // sentence.
    return textoSistema.trimmed().isEmpty() ? QStringLiteral("Erro desconhecido do sistema.")
                                            : textoSistema;
}

// Tests run from the most specific cause to the most general. For /a/b/c/x.csv with only /a
// present, the climb stops at /a, a folder other than /a/b/c, so a folder is missing. If /a/b is a
// file, the climb stops there and gives not_a_directory.
std::optional<std::errc> CausaGravacao(const QString& caminho, qint64 tamanho) {
    const QFileInfo alvo(caminho);
    if (alvo.isDir())
        return std::errc::is_a_directory;
    // The nearest part of the path that exists says whether a folder is
    // missing or a file stands where a folder should be.
    const QString pasta = alvo.absolutePath();
    QFileInfo existente(pasta);
    while (!existente.exists() && !existente.isRoot())
        existente = QFileInfo(existente.absolutePath());
    if (!existente.isDir())
        return std::errc::not_a_directory;
    if (existente.absoluteFilePath() != QFileInfo(pasta).absoluteFilePath())
        return std::errc::no_such_file_or_directory;

    const QStorageInfo disco(pasta);
    if (disco.isValid() && disco.isReadOnly())
        return std::errc::read_only_file_system;
    // One block is added as a margin: 1 byte with 4096-byte blocks and 4000 bytes free counts as
    // full, since 4000 < 4097. A negative figure means the free space is unknown and is skipped.
    if (disco.isValid() && disco.bytesAvailable() >= 0 &&
        disco.bytesAvailable() < tamanho + disco.blockSize())
        return std::errc::no_space_on_device;
    // An existing file is replaced only when it may be written.
    if (alvo.exists() && !alvo.isWritable())
        return std::errc::permission_denied;
    // Comes last because it creates a file, and because a missing folder or read-only disk would
    // fail here too and be reported as a permission problem.
    if (!PastaGravavel(pasta))
        return std::errc::permission_denied;
    return std::nullopt;
}

bool PastaGravavel(const QString& pasta) {
    // Qt replaces the X's with a unique ending, so the probe does not touch an existing file.
    QTemporaryFile sonda(QDir(pasta).filePath(QStringLiteral(".sonda-XXXXXX")));
    return sonda.open(); // removed again on destruction
}

std::optional<std::errc> CausaLeitura(const QString& caminho) {
    const QFileInfo alvo(caminho);
    // A missing file is not readable either, so existence is checked first to avoid blaming
    // permissions.
    if (alvo.exists() && !alvo.isReadable())
        return std::errc::permission_denied;
    return std::nullopt;
}

} // namespace MotivoFalha
