// Counting the card data text where the platform could change it: the whole
// buffer of 1081 bytes with 32-bit sizes, and bytes above 127 whatever the
// signedness of char.
#include "TextoCartao.h"

#include "cartao/tests/apoio/CasosTextoCartao.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace TextoCartao;
using ConstantesCartao::TamanhoDados;

namespace {

class Contagem1081 : public ::testing::TestWithParam<CasosTextoCartao::Contagem> {};

// The text sits in a buffer of exactly 1081 bytes on the heap, filled past the
// zero byte with marks that must not be counted.
TEST_P(Contagem1081, LinhasDoTexto) {
    auto dados = std::make_unique<char[]>(TamanhoDados);
    std::fill_n(dados.get(), TamanhoDados, '1');
    if (GetParam().caracteres < TamanhoDados)
        dados[static_cast<std::size_t>(GetParam().caracteres)] = '\0';
    const Contagem c = Contar({dados.get(), static_cast<std::size_t>(TamanhoDados)});
    EXPECT_EQ(c.caracteres, GetParam().caracteres);
    EXPECT_EQ(c.linhas, GetParam().linhas);
}

INSTANTIATE_TEST_SUITE_P(Limites, Contagem1081, ::testing::ValuesIn(CasosTextoCartao::Contagens));

TEST(Classificacao, Tabela) {
    for (const auto& caso : CasosTextoCartao::Classificacoes)
        EXPECT_EQ(Classificar(caso.byte), caso.celula) << int{caso.byte};
}

TEST(Classificacao, BytesAcimaDe127SaoOutros) {
    for (int b = 128; b < 256; ++b)
        EXPECT_EQ(Classificar(static_cast<char>(b)), Celula::Outra) << b;
}

} // namespace
