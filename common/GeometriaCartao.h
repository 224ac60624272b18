#pragma once

// Pixel grid of the card picture, shared by the configurator and the reader
// test program so that both draw the card on the very same pitches.
// Rectangles are (esquerda, topo, direita, base) with right and bottom exclusive.
// Plain integers: the card's size comes from cartao/, the pixels are the
// windows' alone.

#include "ConstantesCartao.h"

namespace GeometriaCartao {

struct Retangulo {
    int esquerda = 0;
    int topo = 0;
    int direita = 0;
    int base = 0;

    friend constexpr bool operator==(const Retangulo&, const Retangulo&) = default;
    constexpr int largura() const { return direita - esquerda; }
    constexpr int altura() const { return base - topo; }
};

inline constexpr int LarguraImagem = 240;
inline constexpr int AlturaImagem = 850;
using ConstantesCartao::Colunas;
using ConstantesCartao::MaxLinhas;

// Card line r (1..90), card column c (1..12).
constexpr Retangulo RetanguloCelula(int r, int c) {
    return {15 * c + 25, 9 * r + 2, 15 * c + 37, 9 * r + 10};
}

constexpr Retangulo RetanguloNumeroLinha(int r) {
    return {10, 9 * r + 2, 22, 9 * r + 10};
}

constexpr Retangulo RetanguloMarca(int r) {
    return {25, 9 * r + 2, 37, 9 * r + 10};
}

// Card area for n lines; for n <= -2 it covers no pixel at all.
constexpr Retangulo RetanguloAreaCartao(int n) {
    return {25, 2, 225, 9 * n + 20};
}

} // namespace GeometriaCartao
