#pragma once

#include <QString>

// Where the configurator keeps its state. Started from a folder it may write
// (a copy unpacked anywhere), it keeps the last-file record and the dialogs'
// Config folder beside the program. Installed where the user cannot write
// (/usr, /opt, Program Files, a read-only disk), it keeps them in the user's
// own folders instead, as installed desktop programs do.
namespace PastasUsuario {

// True when a new file can be created in the folder (an empty name is the
// working folder): it exists, its disk is writable and we may write there.
// Asked of the folder itself, since root and Windows' access rules make the
// folder's permission bits say little.
bool Gravavel(const QString& pasta);

// Whether the program keeps its files beside itself: its folder is writable.
// Not found in the working folder (dirPrograma empty), it was started by name
// from elsewhere and keeps them in the working folder only when the folder it
// runs from is writable too (a copy, not an installed program).
bool ProgramaGravavel(const QString& dirPrograma, const QString& pastaExecutavel);

// The per-user last-file record: "Cfg.inf" in the user's settings folder for
// this program (~/.config/Quadrel on Linux, %LOCALAPPDATA%\Quadrel on Windows).
QString Registro();

// Where the file dialogs start when the program's folder cannot be written:
// "Quadrel/Config" in the user's documents folder, which mirrors the
// program's own Config folder.
QString Config();

// Creates the folder a file is about to be written in, with its parents;
// true when it exists afterwards.
bool CriarPastaDe(const QString& arquivo);

} // namespace PastasUsuario
