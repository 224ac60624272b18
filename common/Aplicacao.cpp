#include "Aplicacao.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void PrepararAplicacao(QApplication& aplicacao, const QString& titulo) {
    QApplication::setApplicationName(titulo);
    auto* traducao = new QTranslator(&aplicacao);
    if (traducao->load(QStringLiteral("qtbase_pt_BR"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traducao);
    else
        delete traducao;
}
