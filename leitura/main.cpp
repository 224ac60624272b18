// Leitura: read, review and grade a pile of cards at the desk.
#include "Aplicacao.h"
#include "LeituraForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    PrepararAplicacao(aplicacao, QStringLiteral("Leitura"));
    TLeituraForm LeituraForm;
    // Without a window manager a maximised window keeps its designed size and
    // must be activated for the keyboard to reach it.
    LeituraForm.showMaximized();
    LeituraForm.activateWindow();
    return aplicacao.exec();
}
