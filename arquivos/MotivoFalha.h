#pragma once

#include <QString>

#include <optional>
#include <system_error>

// Why a file could not be read or written, in the operator's words. The
// system's own text is English on most machines and says little to an
// operator; it is shown only for the rare failures we have no words for.
namespace MotivoFalha {

// Our words for the common causes; for any other code, the system's text.
QString Texto(std::optional<std::errc> causa, const QString& textoSistema);

// The cause of a failed write of `tamanho` bytes to `caminho`, found by
// looking at the target after the failure (Qt keeps no error number): the
// folder missing, a file where a folder should be, a folder in place of the
// file, a read-only disk, a full disk, no permission. None when all of these
// look fine.
std::optional<std::errc> CausaGravacao(const QString& caminho, qint64 tamanho);

// Whether a file can be created in `pasta` now: a temporary file is made and
// removed (mode bits say little to root, a read-only disk or Program Files).
bool PastaGravavel(const QString& pasta);

// The same for a file that exists but could not be opened or read.
std::optional<std::errc> CausaLeitura(const QString& caminho);

} // namespace MotivoFalha
