#include "PastasUsuario.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace PastasUsuario {

bool Gravavel(const QString& pasta) {
    const QString caminho = pasta.isEmpty() ? QDir::currentPath() : pasta;
    QTemporaryFile sonda(QDir(caminho).filePath(QStringLiteral(".sonda-XXXXXX")));
    return sonda.open(); // removed again on destruction
}

bool ProgramaGravavel(const QString& dirPrograma, const QString& pastaExecutavel) {
    return Gravavel(dirPrograma) && (!dirPrograma.isEmpty() || Gravavel(pastaExecutavel));
}

QString Registro() {
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return pasta.isEmpty() ? QString() : QDir(pasta).filePath(QStringLiteral("Cfg.inf"));
}

QString Config() {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documentos.isEmpty() ? QString()
                                : QDir(documentos).filePath(QStringLiteral("Quadrel/Config"));
}

bool CriarPastaDe(const QString& arquivo) {
    return QDir().mkpath(QFileInfo(arquivo).absolutePath());
}

} // namespace PastasUsuario
