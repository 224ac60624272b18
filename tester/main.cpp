// Probel, the reader test program.
#include "Aplicacao.h"
#include "TesteForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    PrepararAplicacao(aplicacao, QStringLiteral("Probel"));
    TTesteForm TesteForm;
    TesteForm.showMaximized();
    return aplicacao.exec();
}
