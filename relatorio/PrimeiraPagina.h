#pragma once

// The report's first page laid out in millimetres, shared by its drawing and
// by the count of its pages: the rules' paragraph in a box of its own height,
// the summary's rows, then the key in short, a grid of cells, and the
// histogram, whose bars shrink (down to a least height) to leave the key its
// room; a key longer than that goes on over pages of its own right after.

#include "PaginaRelatorio.h"
#include "ResultadoCorrecao.h"

#include <QString>

#include <utility>
#include <vector>

namespace PrimeiraPagina {

constexpr double TopoRegras = 14;
constexpr double AlturaRegras = 22;
constexpr double AlturaResumo = 6;
constexpr double AlturaLinhaGabarito = 4;
constexpr double TituloGabarito = 7;
constexpr double HistogramaMaior = 72, HistogramaMenor = 30;
constexpr double HistogramaFora = 39; // the chart's title, gap, axis labels and caption
constexpr double ColunaVersao = 18, ColunaGrupo = 28;
constexpr double TopoContinuacao = 14;
constexpr int LinhasGabaritoPorPagina = static_cast<int>(
    (PaginaRelatorio::Altura - PaginaRelatorio::Rodape - TopoContinuacao) / AlturaLinhaGabarito);

// One row of the key's grid: the version's name on its first row (several
// versions), the group's on its first row, then its questions' cells.
struct LinhaGabarito {
    QString versao, grupo;
    std::vector<std::pair<QString, QString>> celulas;
};

// A cell's width: its longest text at about 1.6 mm a character (7.5 points), and a gap.
double LarguraCelula(const ResultadoCorrecao& r);

// Where the cells begin: after the version's column (several versions) and the group's.
double InicioCelulas(const ResultadoCorrecao& r);

// The key's rows, version after version, a group's questions in rows of ten.
std::vector<LinhaGabarito> LinhasDoGabarito(const ResultadoCorrecao& r);

// Where the key's title goes on the first page: under the summary's rows and notes.
double TopoDoGabarito(const ResultadoCorrecao& r);

// How many of the key's rows the first page holds, the histogram at its least.
int LinhasGabaritoNaPrimeira(const ResultadoCorrecao& r);

// The pages the rows the first page does not hold take after it (0: none).
int PaginasDoGabarito(const ResultadoCorrecao& r);

} // namespace PrimeiraPagina
