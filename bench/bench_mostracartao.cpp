// How many 90-line cards MostraCartao draws per second. A reader feeds a few
// cards per second; the display must never be what holds it back.
#include "ConstantesCartao.h"
#include "TTesteForm.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    TTesteForm form;

    // A full card: marks, blanks and a few cells read with error.
    const char padrao[] = "0110X0010100";
    for (int i = 0; i < ConstantesCartao::MaxCelulas; ++i)
        form.DadosCartao[static_cast<std::size_t>(i)] = padrao[i % ConstantesCartao::Colunas];
    form.DadosCartao[ConstantesCartao::MaxCelulas] = '\0';

    for (int i = 0; i < 50; ++i) // warm up
        form.MostraCartao();

    QElapsedTimer relogio;
    relogio.start();
    long cartoes = 0;
    while (relogio.elapsed() < 2000) {
        for (int i = 0; i < 100; ++i)
            form.MostraCartao();
        cartoes += 100;
    }
    const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    std::printf(
        "MostraCartao, cartão de 90 linhas: %.0f cartões por segundo (%.1f µs por cartão)\n",
        static_cast<double>(cartoes) / segundos, 1e6 * segundos / static_cast<double>(cartoes));
    return form.CartaoComErro ? 0 : 1; // the card has errors: the drawing really ran
}
