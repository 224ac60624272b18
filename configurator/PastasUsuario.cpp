/*
 * Decides whether folders can be written and builds the per-user paths from Qt's standard
 * locations.
 */
#include "PastasUsuario.h"

#include "MotivoFalha.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace PastasUsuario {

bool Gravavel(const QString& pasta) {
    return MotivoFalha::PastaGravavel(pasta.isEmpty() ? QDir::currentPath() : pasta);
}

bool ProgramaGravavel(const QString& dirPrograma, const QString& pastaExecutavel) {
    // With dirPrograma empty, a writable working folder and a read-only executable folder give
    // false.
    return Gravavel(dirPrograma) && (!dirPrograma.isEmpty() || Gravavel(pastaExecutavel));
}

QString Registro() {
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty location stays empty; QDir would take it as the working folder.
    return pasta.isEmpty() ? QString() : QDir(pasta).filePath(QStringLiteral("Cfg.inf"));
}

QString Config() {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documentos.isEmpty() ? QString()
                                : QDir(documentos).filePath(QStringLiteral("Quadrel/Config"));
}

bool CriarPastaDe(const QString& arquivo) {
    // mkpath also succeeds when the folder already exists.
    return QDir().mkpath(QFileInfo(arquivo).absolutePath());
}

} // namespace PastasUsuario
