#include "Aplicacao.h"
#include "TFrmConfig.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    PrepararAplicacao(aplicacao, QStringLiteral("Quadrel"));
    TFrmConfig FrmConfig;
    // Without a window manager a maximised window keeps its designed size and
    // must be activated for the focus to reach its controls.
    FrmConfig.showMaximized();
    FrmConfig.activateWindow();
    return aplicacao.exec();
}
