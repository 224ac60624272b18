// The report module: Qt Gui's application and drawing, behind one table.
#include "Modulos.h"

#include "Relatorio.h"

namespace {
QCoreApplication* aplicacao(int& argc, char** argv) {
    return CriarAplicacaoDeDesenho(argc, argv).release();
}
constexpr ModuloRelatorio Tabela{aplicacao, GravarRelatorio};
} // namespace

LERCARTOES_MODULO const void* lercartoes_relatorio() {
    return &Tabela;
}
