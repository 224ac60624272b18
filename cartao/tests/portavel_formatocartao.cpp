// Which card texts lie outside the format, and how the operator is told.
#include "FormatoCartao.h"

#include "cartao/tests/apoio/NomeDoCaso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using NomeDoCaso::PrintTo;

// Runs a table of card texts through ConferirCartao, compares the defect it reports, then hands
// that same result to DescreverDefeito to check the wording. The texts are built here from whole
// lines of 12 characters with no separators, so linhas(7) is 84 characters.
std::string linhas(int n, char c = '0') {
    return std::string(static_cast<std::size_t>(12 * n), c);
}

struct Caso {
    const char* nome;
    std::string texto;
    int linhasDoLayout;
    // Passed straight to ConferirCartao: 90 full lines fit a layout of 90, and only this flag
    // turns them into Longo.
    bool cortado;
    DefeitoCartao defeito;
    std::string motivo; // a part of the description; empty: no description at all
};

std::vector<Caso> casos() {
    using D = DefeitoCartao;
    // Positions count from 1, so 24 + 4 good characters put the 'x' at 29. A bad character wins
    // over a wrong length, as the 6-byte UTF-16 text shows; its explicit length keeps the zero
    // bytes, the first of which would otherwise end the string.
    return {
        {"cartão certo", linhas(2) + linhas(1, 'X') + linhas(4, '1'), 7, false, D::Nenhum, ""},
        {"vazio: cartão em branco", "", 7, false, D::Nenhum, ""},
        {"mais linhas que o layout", linhas(9), 7, false, D::Nenhum, ""},
        {"cartão inteiro de 90", linhas(90, '1'), 90, false, D::Nenhum, ""},
        {"linha curta", linhas(6) + "00000", 7, false, D::LinhaIncompleta, "77 caracteres"},
        {"linhas a menos", linhas(3), 7, false, D::Curto, "3 linhas de cartão, e o layout tem 7"},
        {"espaço que desloca", linhas(1) + " " + linhas(6).substr(1), 7, false, D::Caractere,
         "um espaço na posição 13"},
        {"tabulação", "\t" + linhas(7).substr(1), 7, false, D::Caractere,
         "uma tabulação na posição 1"},
        {"x minúsculo", linhas(2) + "0000x0000000" + linhas(4), 7, false, D::Caractere,
         "o caractere 'x' na posição 29"},
        // Past the first 16 characters too, where they are looked at in blocks.
        {"x minúsculo no fim", linhas(89, '1') + "00000000000x", 90, false, D::Caractere,
         "na posição 1080"},
        {"UTF-16",
         std::string("0\0"
                     "1\0"
                     "0\0",
                     6),
         1, false, D::Caractere, "o byte 0x00 (arquivo em UTF-16?) na posição 2"},
        {"cortado", linhas(90), 90, true, D::Longo, "mais de 1080 caracteres"},
    };
}

class Conferir : public ::testing::TestWithParam<Caso> {};

TEST_P(Conferir, DefeitoEMotivo) {
    const Caso& caso = GetParam();
    const ConferenciaCartao c = ConferirCartao(caso.texto, caso.linhasDoLayout, caso.cortado);
    EXPECT_EQ(c.defeito, caso.defeito);
    const std::string descrito = DescreverDefeito(c);
    // An empty motivo needs an exact comparison, because find("") succeeds on any string and would
    // let an unwanted description pass.
    if (caso.motivo.empty())
        EXPECT_EQ(descrito, "");
    else
        EXPECT_NE(descrito.find(caso.motivo), std::string::npos) << descrito;
}

INSTANTIATE_TEST_SUITE_P(Textos, Conferir, ::testing::ValuesIn(casos()), NomeDoCaso::PeloNome());

} // namespace
