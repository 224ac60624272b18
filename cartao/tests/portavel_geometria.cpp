// The card grid as every build of it must see it: 90 lines of 12 cells on a
// 15 x 9 pitch, inside the card area and the 240 x 850 picture.
#include "GeometriaCartao.h"

#include <gtest/gtest.h>

using namespace GeometriaCartao;

namespace {

// Checks that the rectangles computed for the card grid stay inside their area, keep a fixed pitch
// and grow evenly with the line count. Edges may touch, so a cell flush with the border still
// counts as inside.
bool dentro(const Retangulo& r, const Retangulo& area) {
    return r.esquerda >= area.esquerda && r.topo >= area.topo && r.direita <= area.direita &&
           r.base <= area.base;
}

TEST(Grade, CelulasNoPassoDentroDaAreaEDaImagem) {
    const Retangulo imagem{0, 0, LarguraImagem, AlturaImagem};
    const Retangulo area = RetanguloAreaCartao(MaxLinhas);
    EXPECT_TRUE(dentro(area, imagem));
    const Retangulo primeira = RetanguloCelula(1, 1);
    for (int r = 1; r <= MaxLinhas; ++r) {
        EXPECT_TRUE(dentro(RetanguloNumeroLinha(r), imagem)) << r;
        EXPECT_EQ(RetanguloMarca(r).topo, RetanguloCelula(r, 1).topo) << r;
        for (int c = 1; c <= Colunas; ++c) {
            const Retangulo celula = RetanguloCelula(r, c);
            EXPECT_TRUE(dentro(celula, area)) << r << "," << c;
            // Offsets are measured from cell (1, 1), so column 3 must start 30 to its right; cells
            // 12 wide leave a gap of 3.
            EXPECT_EQ(celula.esquerda - primeira.esquerda, 15 * (c - 1)) << r << "," << c;
            EXPECT_EQ(celula.topo - primeira.topo, 9 * (r - 1)) << r << "," << c;
            EXPECT_EQ(celula.largura(), 12);
            EXPECT_EQ(celula.altura(), 8);
        }
    }
}

TEST(Grade, AreaCresceNoveAPixelsPorLinha) {
    for (int n = 0; n < MaxLinhas; ++n)
        EXPECT_EQ(RetanguloAreaCartao(n + 1).base - RetanguloAreaCartao(n).base, 9) << n;
    // A negative count must give zero height, not go on shrinking by 9 a line.
    EXPECT_EQ(RetanguloAreaCartao(-2).altura(), 0);
}

} // namespace
