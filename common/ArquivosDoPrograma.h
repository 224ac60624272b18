#pragma once

#include <QString>
#include <QStringList>

// Where the files a program ships with (its help file) lie. A build or a
// release folder keeps them beside the executable or in the working
// directory, where the programs have always looked; the installed package
// keeps them in its data folder, <share>/QUADREL_PACOTE/.
namespace ArquivosDoPrograma {

// The help file `nome`: the first of these that is a file:
//   nome in each of `pastas` in turn (an empty entry: the working directory),
//   QUADREL_PACOTE/nome in the standard data folders (the user's, then the
//   system's: XDG_DATA_HOME, XDG_DATA_DIRS), and ../../share/QUADREL_PACOTE/nome
//   from the executable's folder (the package's layout, wherever its prefix).
// When none is, nome in the first of `pastas`, so that the viewer's message
// names the place looked at first.
QString ArquivoAjuda(const QString& nome, const QStringList& pastas);

} // namespace ArquivosDoPrograma
