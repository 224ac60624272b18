#pragma once

#include "FontePequena.h"
#include "GeometriaCartao.h"

#include <QColor>
#include <QImage>
#include <string_view>

// The three drawing primitives of the card picture, on a QImage of format
// RGB32. Pixels are written directly: the primitives must hit exactly the
// pixels of a (left, top, right, bottom) rectangle, and a full redraw of a
// 90-line card (thousands of cells and glyphs) has to stay well under a frame.
// Everything is clipped to the image, so no rectangle can write outside it.
class Tela {
public:
    explicit Tela(QImage& imagem);

    // Every pixel of the rectangle takes the colour.
    void Preencher(const GeometriaCartao::Retangulo& r, const QColor& cor);
    // One-pixel outline along the inside edges; the interior is left alone.
    void Moldurar(const GeometriaCartao::Retangulo& r, const QColor& cor);
    // Fills the box, then draws the text from the origin (top-left corner of
    // its character cells), clipped to the box and to the cell height.
    void CaixaTexto(const GeometriaCartao::Retangulo& caixa, int origemX, int origemY,
                    std::string_view texto, FontePequena::Tamanho tamanho, const QColor& fundo,
                    const QColor& tinta);

private:
    void pintarRetangulo(int esquerda, int topo, int direita, int base, QRgb cor);

    QImage& imagem_;
};
