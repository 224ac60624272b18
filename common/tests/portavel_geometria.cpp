// The card grid as every build of it must see it: 90 lines of 12 cells on a
// 15 x 9 pitch, inside the card area and the 240 x 850 picture, at the pixels
// the picture's corners are drawn on.
#include "GeometriaCartao.h"

#include "cartao/tests/apoio/NomeDoCaso.h"

#include <gtest/gtest.h>

#include <ostream>

namespace GeometriaCartao {
// Failure messages show the rectangle, not its bytes.
void PrintTo(const Retangulo& r, std::ostream* os) {
    *os << "{" << r.esquerda << ", " << r.topo << ", " << r.direita << ", " << r.base << "}";
}
} // namespace GeometriaCartao

using namespace GeometriaCartao;

namespace {

using NomeDoCaso::PrintTo;

// Shared edges count as inside, since right and bottom are the first pixels beyond a rectangle.
bool dentro(const Retangulo& r, const Retangulo& area) {
    return r.esquerda >= area.esquerda && r.topo >= area.topo && r.direita <= area.direita &&
           r.base <= area.base;
}

struct CasoCelula {
    const char* nome;
    int r;
    int c;
    Retangulo esperado;
};

class Celula : public ::testing::TestWithParam<CasoCelula> {};

TEST_P(Celula, NoLugar) {
    const CasoCelula& caso = GetParam();
    EXPECT_EQ(RetanguloCelula(caso.r, caso.c), caso.esperado);
    // The size is checked apart from the expected rectangle, so a mistyped table row fails as
    // well: 52 - 40 = 12 and 19 - 11 = 8.
    EXPECT_EQ(RetanguloCelula(caso.r, caso.c).largura(), 12);
    EXPECT_EQ(RetanguloCelula(caso.r, caso.c).altura(), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Cantos, Celula,
    ::testing::Values(CasoCelula{"linha 1 coluna 1", 1, 1, {40, 11, 52, 19}},
                      CasoCelula{"linha 1 coluna 12", 1, 12, {205, 11, 217, 19}},
                      CasoCelula{"linha 2 coluna 1", 2, 1, {40, 20, 52, 28}},
                      CasoCelula{"linha 90 coluna 1", 90, 1, {40, 812, 52, 820}},
                      CasoCelula{"linha 90 coluna 12", 90, 12, {205, 812, 217, 820}}),
    NomeDoCaso::PeloNome());

struct CasoLinha {
    const char* nome;
    int r;
    Retangulo numero;
    Retangulo marca;
};

class NumeroEMarca : public ::testing::TestWithParam<CasoLinha> {};

TEST_P(NumeroEMarca, NoLugar) {
    EXPECT_EQ(RetanguloNumeroLinha(GetParam().r), GetParam().numero);
    EXPECT_EQ(RetanguloMarca(GetParam().r), GetParam().marca);
}

// Number and mark share the top and bottom of their line's cells. Three blank pixels separate
// number from mark (22 to 25) and mark from column 1 (37 to 40).
INSTANTIATE_TEST_SUITE_P(
    Cantos, NumeroEMarca,
    ::testing::Values(CasoLinha{"linha 1", 1, {10, 11, 22, 19}, {25, 11, 37, 19}},
                      CasoLinha{"linha 90", 90, {10, 812, 22, 820}, {25, 812, 37, 820}}),
    NomeDoCaso::PeloNome());

struct CasoArea {
    const char* nome;
    int n;
    Retangulo esperado;
};

class AreaCartao : public ::testing::TestWithParam<CasoArea> {};

TEST_P(AreaCartao, NoLugar) {
    EXPECT_EQ(RetanguloAreaCartao(GetParam().n), GetParam().esperado);
}

// The expected bottom is 20 + 9 * n: 29 for one line and 830 for ninety. Zero lines still leave an
// area 18 pixels high, and -2 brings the bottom up to the top at 2, which makes it empty.
INSTANTIATE_TEST_SUITE_P(Linhas, AreaCartao,
                         ::testing::Values(CasoArea{"1 linha", 1, {25, 2, 225, 29}},
                                           CasoArea{"90 linhas", 90, {25, 2, 225, 830}},
                                           CasoArea{"0 linhas", 0, {25, 2, 225, 20}},
                                           CasoArea{"-2 linhas: vazia", -2, {25, 2, 225, 2}}),
                         NomeDoCaso::PeloNome());

// Cells are measured against the first cell, so this test proves the pitch over the whole grid,
// while the corner cases above pin its absolute position.
TEST(Grade, CelulasNoPassoDentroDaAreaEDaImagem) {
    const Retangulo imagem{0, 0, LarguraImagem, AlturaImagem};
    const Retangulo area = RetanguloAreaCartao(MaxLinhas);
    EXPECT_TRUE(dentro(area, imagem));
    const Retangulo primeira = RetanguloCelula(1, 1);
    for (int r = 1; r <= MaxLinhas; ++r) {
        // Line numbers are held against the picture, not the card area, because they start at 10,
        // left of the area's edge at 25. Cells need only the area, which was just shown to lie in
        // the picture.
        EXPECT_TRUE(dentro(RetanguloNumeroLinha(r), imagem)) << r;
        EXPECT_EQ(RetanguloMarca(r).topo, RetanguloCelula(r, 1).topo) << r;
        for (int c = 1; c <= Colunas; ++c) {
            const Retangulo celula = RetanguloCelula(r, c);
            EXPECT_TRUE(dentro(celula, area)) << r << "," << c;
            EXPECT_EQ(celula.esquerda - primeira.esquerda, 15 * (c - 1)) << r << "," << c;
            EXPECT_EQ(celula.topo - primeira.topo, 9 * (r - 1)) << r << "," << c;
            EXPECT_EQ(celula.largura(), 12);
            EXPECT_EQ(celula.altura(), 8);
        }
    }
}

// Three blank pixels between columns, one between lines.
TEST(Grade, ColunasELinhasNaoSeSobrepoem) {
    // Stops one short because each step looks at the next column. One line and one column are
    // enough here, as the test above shows equal sizes and steps everywhere: 15 - 12 = 3 and 9 - 8
    // = 1.
    for (int c = 1; c < Colunas; ++c)
        EXPECT_EQ(RetanguloCelula(1, c + 1).esquerda - RetanguloCelula(1, c).direita, 3) << c;
    for (int r = 1; r < MaxLinhas; ++r)
        EXPECT_EQ(RetanguloCelula(r + 1, 1).topo - RetanguloCelula(r, 1).base, 1) << r;
}

TEST(Grade, AreaCresceNoveAPixelsPorLinha) {
    // Starts at zero lines, so the step from the empty card to its first line is covered too; the
    // last pair compares 89 with 90.
    for (int n = 0; n < MaxLinhas; ++n)
        EXPECT_EQ(RetanguloAreaCartao(n + 1).base - RetanguloAreaCartao(n).base, 9) << n;
    // The height reaches 0 at -2, since 20 - 2 * 9 equals the top.
    EXPECT_EQ(RetanguloAreaCartao(-2).altura(), 0);
}

} // namespace
