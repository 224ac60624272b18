/*
 * Looks for a shipped file at candidate paths in order of preference and returns the first that
 * exists as a file.
 */
#include "ArquivosDoPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ArquivosDoPrograma {

namespace {

QString Em(const QString& pasta, const QString& nome) {
    return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
}

bool EhArquivo(const QString& caminho) {
    return QFileInfo(caminho).isFile();
}

} // namespace

QString ArquivoAjuda(const QString& nome, const QStringList& pastas) {
    for (const QString& pasta : pastas) {
        if (EhArquivo(Em(pasta, nome)))
            return Em(pasta, nome);
    }
    const QString noPacote = QStringLiteral(QUADREL_PACOTE "/") + nome;
    const QString instalado = QStandardPaths::locate(QStandardPaths::GenericDataLocation, noPacote);
    if (!instalado.isEmpty())
        return instalado;
    // The package's own layout, for a prefix outside the standard data folders.
    const QString aoLadoDoPrefixo = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/../../share/") + noPacote);
    // An executable in /opt/lib/x gives /opt/share/ plus the package path, the two steps up folded
    // by cleanPath.
    if (EhArquivo(aoLadoDoPrefixo))
        return aoLadoDoPrefixo;
    // For an empty list value(0) is an empty string, so the bare name comes back.
    return Em(pastas.value(0), nome);
}

} // namespace ArquivosDoPrograma
