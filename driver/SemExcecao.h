#pragma once

#include <cstdio>
#include <exception>
#include <type_traits>
#include <utility>

// The driver's functions are called from C (or any language that knows
// nothing of C++ exceptions): an exception that crossed them would end the
// caller. SemExcecao runs the body and turns whatever is thrown into the
// function's failure answer, with one line on standard error naming it.
template <typename Corpo, typename Falha>
auto SemExcecao(const char* funcao, Corpo&& corpo, Falha&& falha) noexcept -> decltype(corpo()) {
    try {
        return std::forward<Corpo>(corpo)();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Vexa800 (simulado): %s: %s\n", funcao, e.what());
    } catch (...) {
        std::fprintf(stderr, "Vexa800 (simulado): %s: erro inesperado\n", funcao);
    }
    // The failure answer itself must not throw either: it writes a flag or
    // returns a constant.
    return std::forward<Falha>(falha)();
}
