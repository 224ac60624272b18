#include "PrimeiraPagina.h"

#include "TextosRelatorio.h"

#include <algorithm>

namespace PrimeiraPagina {

using namespace PaginaRelatorio;

// A cell's width: its longest text at about 1.6 mm a character (7.5 points), and a gap.
double LarguraCelula(const ResultadoCorrecao& r) {
    qsizetype maior = 3;
    for (std::size_t v = 0; v < r.versoes.size(); ++v)
        for (const TextosRelatorio::GrupoDoGabarito& g : TextosRelatorio::GabaritoCurto(r, v))
            for (const auto& [numero, valor] : g.questoes)
                maior = std::max(maior, numero.size() + 1 + valor.size());
    return 1.6 * static_cast<double>(maior) + 3.5;
}

double InicioCelulas(const ResultadoCorrecao& r) {
    return (r.versoes.size() > 1 ? ColunaVersao : 0) + ColunaGrupo;
}

std::vector<LinhaGabarito> LinhasDoGabarito(const ResultadoCorrecao& r) {
    // Rows of ten (or five) read as the exam's own numbering does.
    const int cabem =
        std::max(1, static_cast<int>((Largura - InicioCelulas(r)) / LarguraCelula(r)));
    const int porLinha = cabem >= 10 ? cabem / 10 * 10 : cabem >= 5 ? 5 : cabem;
    std::vector<LinhaGabarito> linhas;
    for (std::size_t v = 0; v < r.versoes.size(); ++v) {
        bool primeira = true;
        for (const TextosRelatorio::GrupoDoGabarito& g : TextosRelatorio::GabaritoCurto(r, v))
            for (std::size_t i = 0; i < g.questoes.size();
                 i += static_cast<std::size_t>(porLinha)) {
                LinhaGabarito l;
                if (primeira && r.versoes.size() > 1)
                    l.versao = QStringLiteral("Versão ") + QString::fromStdString(r.versoes[v]);
                if (i == 0)
                    l.grupo = g.nome;
                primeira = false;
                const std::size_t fim =
                    std::min(g.questoes.size(), i + static_cast<std::size_t>(porLinha));
                l.celulas.assign(g.questoes.begin() + static_cast<std::ptrdiff_t>(i),
                                 g.questoes.begin() + static_cast<std::ptrdiff_t>(fim));
                linhas.push_back(std::move(l));
            }
    }
    return linhas;
}

// Where the key's title goes on the first page: under the summary's rows and notes.
double TopoDoGabarito(const ResultadoCorrecao& r) {
    const int linhas = 13 + (r.aprovacao ? 2 : 0);
    double y = TopoRegras + 6 + AlturaRegras + linhas * AlturaResumo;
    if (!r.resumo.semEstatisticas.empty())
        y += 9;
    if (!r.naoCorrigidas.empty())
        y += 13;
    return y + 2;
}

// How many of the key's rows the first page holds, the histogram at its least.
int LinhasGabaritoNaPrimeira(const ResultadoCorrecao& r) {
    const double livre =
        Altura - Rodape - HistogramaFora - HistogramaMenor - TopoDoGabarito(r) - TituloGabarito;
    return std::max(0, static_cast<int>(livre / AlturaLinhaGabarito));
}

int PaginasDoGabarito(const ResultadoCorrecao& r) {
    const int resto = static_cast<int>(LinhasDoGabarito(r).size()) - LinhasGabaritoNaPrimeira(r);
    return resto > 0 ? (resto + LinhasGabaritoPorPagina - 1) / LinhasGabaritoPorPagina : 0;
}

} // namespace PrimeiraPagina
