/*
 * Draws filled boxes, one-pixel frames and tiny text straight into the scan lines of a 32-bit
 * image. Boxes and frames go through one clipped routine and text clips itself, so coordinates may
 * lie partly or wholly outside the image. Colours overwrite the pixels without blending.
 */
#include "Tela.h"

#include <algorithm>

using GeometriaCartao::Retangulo;

Tela::Tela(QImage& imagem) : imagem_(imagem) {
    Q_ASSERT(imagem_.format() == QImage::Format_RGB32);
}

void Tela::pintarRetangulo(int esquerda, int topo, int direita, int base, QRgb cor) {
    // Clipping comes first: a box from x = -5 to 10 fills columns 0 to 9, and one wholly outside
    // ends up empty and returns below.
    esquerda = std::max(esquerda, 0);
    topo = std::max(topo, 0);
    direita = std::min(direita, imagem_.width());
    base = std::min(base, imagem_.height());
    if (esquerda >= direita || topo >= base)
        return;
    for (int y = topo; y < base; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem_.scanLine(y));
        std::fill(linha + esquerda, linha + direita, cor);
    }
}

void Tela::Preencher(const Retangulo& r, const QColor& cor) {
    pintarRetangulo(r.esquerda, r.topo, r.direita, r.base, cor.rgb());
}

void Tela::Moldurar(const Retangulo& r, const QColor& cor) {
    // Without this an empty box would still get lines: with esquerda = direita = 5 the last call
    // would paint column 4.
    if (r.esquerda >= r.direita || r.topo >= r.base)
        return;
    const QRgb c = cor.rgb();
    pintarRetangulo(r.esquerda, r.topo, r.direita, r.topo + 1, c);
    pintarRetangulo(r.esquerda, r.base - 1, r.direita, r.base, c);
    pintarRetangulo(r.esquerda, r.topo, r.esquerda + 1, r.base, c);
    pintarRetangulo(r.direita - 1, r.topo, r.direita, r.base, c);
}

void Tela::CaixaTexto(const Retangulo& caixa, int origemX, int origemY, std::string_view texto,
                      FontePequena::Tamanho tamanho, const QColor& fundo, const QColor& tinta) {
    using namespace FontePequena;
    Preencher(caixa, fundo);
    const int clipEsq = std::max(caixa.esquerda, 0);
    const int clipDir = std::min(caixa.direita, imagem_.width());
    // Rows are cut to the box, the image and the character cell: origemY = 10 with Pontos5 allows
    // rows 10 to 16 at most.
    const int clipTopo = std::max({caixa.topo, origemY, 0});
    const int clipBase =
        std::min({caixa.base, origemY + static_cast<int>(tamanho), imagem_.height()});
    const QRgb c = tinta.rgb();
    int x0 = origemX;
    for (char ch : texto) {
        if (x0 >= clipDir)
            break;
        if (const auto* g = Glifo(ch)) {
            for (int linha = 0; linha < AlturaGlifo; ++linha) {
                const int y = origemY + MargemSuperior + linha;
                if (y < clipTopo || y >= clipBase)
                    continue;
                auto* pixels = reinterpret_cast<QRgb*>(imagem_.scanLine(y));
                // Column 0 shifts the row by 2 and so tests bit 2, the leftmost pixel; 0b110 inks
                // columns 0 and 1.
                for (int col = 0; col < LarguraGlifo; ++col) {
                    const int x = x0 + col;
                    if (x >= clipEsq && x < clipDir &&
                        ((*g)[linha] >> (LarguraGlifo - 1 - col)) & 1)
                        pixels[x] = c;
                }
            }
        }
        x0 += Avanco;
    }
}
