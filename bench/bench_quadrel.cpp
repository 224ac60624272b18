// Benchmarks of the configurator: building the window through its first
// paint, and one full redraw of a 90-line card (plain and heaviest).
// Prints the median of repeated runs; run it with scripts/bench.sh.

#include "ConstantesCartao.h"

#include "configurator/tests/apoio/AcessoFrmConfig.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using A = AcessoFrmConfig;

namespace {

double medianaMicros(int repeticoes, const std::function<void()>& passo) {
    std::vector<double> tempos;
    tempos.reserve(static_cast<std::size_t>(repeticoes));
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        passo();
        tempos.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1000.0);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

void montar(TFrmConfig& f, int grupos, int tipo) {
    A::NumGrupos(f) = grupos;
    const int porGrupo = ConstantesCartao::MaxLinhas / grupos;
    for (int k = 1; k <= grupos; ++k)
        A::Grupos(f)[k] = TGrupo{std::string(), (k - 1) * porGrupo + 1, k * porGrupo, tipo, true};
    A::Mascara(f).Preencher('0');
    f.EdtNumLinha->setText(QString::number(ConstantesCartao::MaxLinhas));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir pasta; // no last-file record: the default card
    QDir::setCurrent(pasta.path());

    const double inicio = medianaMicros(30, [] {
        TFrmConfig f;
        f.show();
        f.repaint(); // the first paint, synchronously
    });
    std::printf("Janela criada até a primeira pintura: %.0f us (mediana de 30)\n", inicio);

    TFrmConfig f;
    montar(f, 1, 0);
    const double simples = medianaMicros(500, [&] { f.Canvas(); });
    std::printf("Canvas de 90 linhas, 1 grupo tipo 0: %.1f us (mediana de 500)\n", simples);

    montar(f, 10, 6);
    const double pesado = medianaMicros(500, [&] { f.Canvas(); });
    std::printf("Canvas de 90 linhas, 10 grupos tipo 6: %.1f us (mediana de 500)\n", pesado);
    return 0;
}
