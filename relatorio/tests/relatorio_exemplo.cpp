// Writes the report of a made-up grading (40 questions, 200 cards) to the
// file named: the end-to-end run reads it back with poppler's tools, and the
// README's picture of the first page is made from it.
#include "Relatorio.h"
#include "planilha/tests/apoio/ResultadoTeste.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    const auto app = CriarAplicacaoDeDesenho(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: relatorio_exemplo RELATORIO.pdf\n");
        return 2;
    }
    const std::string erro = GravarRelatorio(argv[1], ResultadoTeste::Grande(40, 200));
    if (!erro.empty()) {
        std::fprintf(stderr, "relatorio_exemplo: %s\n", erro.c_str());
        return 1;
    }
    return 0;
}
