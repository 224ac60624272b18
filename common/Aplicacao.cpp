#include "Aplicacao.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void PrepararAplicacao(QApplication& aplicacao, const QString& titulo) {
    QApplication::setApplicationName(titulo);
    // Qt's own texts (dialogs, boxes, the text fields' menus) in Portuguese:
    // from Qt's translations, or from beside the program where it is shipped
    // with its own copy of Qt (Windows).
    auto* traducao = new QTranslator(&aplicacao);
    const QString nome = QStringLiteral("qtbase_pt_BR");
    if (traducao->load(nome, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        traducao->load(nome, QCoreApplication::applicationDirPath()) ||
        traducao->load(nome,
                       QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        QApplication::installTranslator(traducao);
    else
        delete traducao;
}
