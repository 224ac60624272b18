// Probel, the reader test program.
#include "Aplicacao.h"
#include "TTesteForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    PrepararAplicacao(aplicacao, QStringLiteral("Probel"));
    TTesteForm TesteForm;
    // Without a window manager a maximised window keeps its designed size and
    // must be activated for the keyboard to reach it (Enter, Esc, accelerators).
    TesteForm.showMaximized();
    TesteForm.activateWindow();
    return aplicacao.exec();
}
