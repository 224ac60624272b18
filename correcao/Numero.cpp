/*
 * Reads a number typed with either decimal mark and writes one with a comma: Ler checks and
 * normalises a copy for from_chars, and Texto rounds to four decimals.
 */
#include "Numero.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Numero {

std::optional<double> Ler(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t'))
        texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t'))
        texto.remove_suffix(1);
    char copia[64];
    // Leaves at most 63 characters, so the copy below cannot overrun.
    if (texto.empty() || texto.size() >= sizeof copia)
        return std::nullopt;
    std::size_t n = 0;
    bool marca = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == ',' || c == '.') {
            // A second mark refuses "1.234,5" instead of guessing at thousands.
            if (marca)
                return std::nullopt;
            marca = true;
            c = '.';
        } else if (!(c >= '0' && c <= '9') && !(i == 0 && (c == '-' || c == '+'))) {
            return std::nullopt; // no exponents, no "nan" or "inf"
        }
        copia[n++] = c;
    }
    // from_chars accepts a leading minus but not a plus.
    const char* inicio = copia[0] == '+' ? copia + 1 : copia;
    double valor = 0;
    const auto [fim, erro] = std::from_chars(inicio, copia + n, valor);
    // A lone sign or mark passes the loop and fails here.
    if (erro != std::errc() || fim != copia + n || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::string Texto(double valor) {
    char texto[64];
    const int n = std::snprintf(texto, sizeof texto, "%.4f", valor);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof texto)
        return "?";
    std::string s(texto, static_cast<std::size_t>(n));
    // The point stops the stripping, so 10.0000 becomes 10 and not 1.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

} // namespace Numero
