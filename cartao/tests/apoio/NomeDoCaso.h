#pragma once

// A table row's Portuguese name as a GoogleTest case name, which may hold
// only ASCII letters, digits and '_': accents dropped, the minus sign of a
// number spelt out ("grupos -1" is grupos_menos1), every other run of
// characters one '_'.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace NomeDoCaso {

inline std::string Identificador(std::string_view nome) {
    // The letters U+00C0 to U+00FF (UTF-8 C3 80 to C3 BF) without their accents.
    constexpr std::string_view SemAcento = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTs"
                                           "aaaaaaaceeeeiiiidnooooo_ouuuuyty";
    const auto alfanumerico = [](unsigned char b) {
        return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    };
    std::string saida;
    for (std::size_t i = 0; i < nome.size(); ++i) {
        const auto b = static_cast<unsigned char>(nome[i]);
        char c = '_';
        if (b == '-' && i + 1 < nome.size() && nome[i + 1] >= '0' && nome[i + 1] <= '9' &&
            (i == 0 || !alfanumerico(static_cast<unsigned char>(nome[i - 1])))) {
            saida += "menos";
            continue;
        }
        if (alfanumerico(b)) {
            c = static_cast<char>(b);
        } else if (b == 0xC3 && i + 1 < nome.size()) {
            const auto s = static_cast<unsigned char>(nome[i + 1]);
            if (s >= 0x80 && s <= 0xBF) {
                c = SemAcento[s - 0x80];
                ++i;
            }
        }
        if (c != '_' || (!saida.empty() && saida.back() != '_'))
            saida += c;
    }
    while (!saida.empty() && saida.back() == '_')
        saida.pop_back();
    return saida;
}

// For INSTANTIATE_TEST_SUITE_P over rows that carry a `nome`.
struct PeloNome {
    template <class Caso> std::string operator()(const ::testing::TestParamInfo<Caso>& info) const {
        return Identificador(info.param.nome);
    }
};

// A row is shown by its name, not its bytes: a test file brings it in with
// `using NomeDoCaso::PrintTo;` in the rows' own namespace.
template <class Caso>
requires requires(const Caso& c) {
    std::string_view(c.nome);
}
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << '"' << caso.nome << '"';
}

} // namespace NomeDoCaso
