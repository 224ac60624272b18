#pragma once

// Checks a drawn card pixel by pixel against its text, from the card grid and
// the raster face alone: background, card area and frame, and on every line
// the number (glyphs in the default text colour on button face), the black
// mark, and each cell's fill and red frame.

#include "Cores.h"
#include "FontePequena.h"
#include "GeometriaCartao.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ConfereCartao {

// The colour a cell's inside shows for its character: the other characters
// leave it unfilled, so the card area's white shows.
inline QColor CorDaCelula(char c) {
    if (c == '1')
        return Cores::clBlue;
    if (c == 'X')
        return Cores::clRed;
    return Cores::clWhite;
}

// Empty when the picture is the card of `linhas` lines with text `dados`
// (the whole buffer); otherwise a description of the first difference.
inline QString Conferir(const QImage& im, const QByteArray& dados, int linhas) {
    using namespace GeometriaCartao;
    auto pixel = [&](int x, int y, const QColor& esperada, const char* oque) -> QString {
        if (x < 0 || y < 0 || x >= im.width() || y >= im.height())
            return {};
        const QColor cor = im.pixelColor(x, y);
        if (cor == esperada)
            return {};
        return QStringLiteral("%1 at (%2, %3): %4 instead of %5")
            .arg(QLatin1String(oque))
            .arg(x)
            .arg(y)
            .arg(cor.name(), esperada.name());
    };
#define CONFERE(expr)                                                                              \
    if (QString erro = (expr); !erro.isEmpty())                                                    \
        return erro;

    if (im.size() != QSize(LarguraImagem, AlturaImagem))
        return QStringLiteral("picture of the wrong size");
    const Retangulo area = RetanguloAreaCartao(linhas);
    // Background around the card area, and nothing below it.
    CONFERE(pixel(5, 5, Cores::clBtnFace, "background"));
    CONFERE(pixel(235, 400, Cores::clBtnFace, "background"));
    CONFERE(pixel(24, area.base - 1, Cores::clBtnFace, "background"));
    for (int x : {5, 30, 120, 224})
        CONFERE(pixel(x, area.base, Cores::clBtnFace, "below the card area"));
    for (int x : {5, 30, 120, 224})
        CONFERE(pixel(x, AlturaImagem - 1, Cores::clBtnFace, "bottom of the picture"));
    // Card area: black frame, white inside.
    CONFERE(pixel(area.esquerda, area.topo, Cores::clBlack, "card frame"));
    CONFERE(pixel(area.direita - 1, area.topo, Cores::clBlack, "card frame"));
    CONFERE(pixel(area.esquerda, area.base - 1, Cores::clBlack, "card frame"));
    CONFERE(pixel(area.direita - 1, area.base - 1, Cores::clBlack, "card frame"));
    CONFERE(pixel(area.direita - 2, area.topo + 1, Cores::clWhite, "card area"));
    CONFERE(pixel(area.direita - 2, area.base - 2, Cores::clWhite, "card area"));

    for (int r = 1; r <= linhas; ++r) {
        // Line number: every pixel of its box.
        const Retangulo caixa = RetanguloNumeroLinha(r);
        const QByteArray numero = QByteArray::number(r);
        for (int y = caixa.topo; y < caixa.base; ++y)
            for (int x = caixa.esquerda; x < caixa.direita; ++x) {
                bool tinta = false;
                const int k = (x - caixa.esquerda) / FontePequena::Avanco;
                const int col = (x - caixa.esquerda) % FontePequena::Avanco;
                const int lin = y - caixa.topo - FontePequena::MargemSuperior;
                if (k < numero.size() && col < FontePequena::LarguraGlifo && lin >= 0 &&
                    lin < FontePequena::AlturaGlifo)
                    if (const auto* g = FontePequena::Glifo(numero.at(k)))
                        tinta = ((*g)[lin] >> (FontePequena::LarguraGlifo - 1 - col)) & 1;
                CONFERE(pixel(x, y, tinta ? Cores::clWindowText : Cores::clBtnFace, "line number"));
            }
        const Retangulo marca = RetanguloMarca(r);
        CONFERE(pixel(marca.esquerda, marca.topo, Cores::clBlack, "line mark"));
        CONFERE(pixel(marca.direita - 1, marca.base - 1, Cores::clBlack, "line mark"));
        for (int c = 1; c <= Colunas; ++c) {
            const Retangulo cel = RetanguloCelula(r, c);
            const int i = 12 * (r - 1) + (c - 1);
            const char ch = i < dados.size() ? dados.at(i) : '\0';
            CONFERE(pixel(cel.esquerda, cel.topo, Cores::clRed, "cell frame"));
            CONFERE(pixel(cel.direita - 1, cel.base - 1, Cores::clRed, "cell frame"));
            CONFERE(pixel(cel.esquerda + 1, cel.topo + 1, CorDaCelula(ch), "cell"));
            CONFERE(pixel(cel.esquerda + 6, cel.topo + 4, CorDaCelula(ch), "cell"));
            CONFERE(pixel(cel.direita - 2, cel.base - 2, CorDaCelula(ch), "cell"));
            CONFERE(pixel(cel.esquerda - 2, cel.topo + 4, Cores::clWhite, "gap between cells"));
        }
        CONFERE(pixel(220, caixa.topo + 4, Cores::clWhite, "right of the last cell"));
        CONFERE(pixel(30, caixa.base, Cores::clWhite, "gap between lines"));
    }
#undef CONFERE
    return {};
}

} // namespace ConfereCartao
