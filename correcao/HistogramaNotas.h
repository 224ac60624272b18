#pragma once

// The grades' histogram every output draws (the workbook's chart, the printed
// report): ten classes of equal width from 0 to the scale, the last one closed
// (a full mark counts in it). Plain C++, header only.

#include "ResultadoCorrecao.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

struct HistogramaNotas {
    static constexpr int Classes = 10;
    std::array<int, Classes> contagem{};
    std::array<std::string, Classes> rotulos; // "0–1", ..., "9–10"
};

inline std::string NumeroCurto(double valor) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", valor);
    std::string s = texto;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    for (char& c : s) // Portuguese decimal mark
        if (c == '.')
            c = ',';
    return s;
}

inline HistogramaNotas CalcularHistograma(const ResultadoCorrecao& r) {
    HistogramaNotas h;
    const double escala = r.escala > 0 ? r.escala : 10;
    const double largura = escala / HistogramaNotas::Classes;
    for (int i = 0; i < HistogramaNotas::Classes; ++i)
        h.rotulos[static_cast<std::size_t>(i)] =
            NumeroCurto(i * largura) + "–" + NumeroCurto((i + 1) * largura);
    for (const NotaCartao& c : r.cartoes) {
        if (!c.corrigido || !std::isfinite(c.nota))
            continue;
        // A hair of slack, so that 7 out of 10 computed as 6.9999... is a 7.
        // Bounded before the conversion: a grade past the scale (a bonus for
        // blanks) goes to the last class, not past what an int holds.
        const double classe =
            std::clamp(std::floor(c.nota / largura + 1e-9), 0.0, HistogramaNotas::Classes - 1.0);
        ++h.contagem[static_cast<std::size_t>(classe)];
    }
    return h;
}
