// Counting the card data text where the platform could change it: the whole
// buffer of 1081 bytes with 32-bit sizes, and bytes above 127 whatever the
// signedness of char.
#include "TextoCartao.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace TextoCartao;

namespace {

struct Caso {
    int caracteres;
    int linhas;
};

class Contagem1081 : public ::testing::TestWithParam<Caso> {};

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

INSTANTIATE_TEST_SUITE_P(Limites, Contagem1081,
                         ::testing::Values(Caso{0, 0}, Caso{11, 1}, Caso{12, 1}, Caso{23, 2},
                                           Caso{1079, 90}, Caso{1080, 90}, Caso{1081, 90}));

TEST(Classificacao, BytesAcimaDe127SaoOutros) {
    for (int b = 128; b < 256; ++b)
        EXPECT_EQ(Classificar(static_cast<char>(b)), Celula::Outra) << b;
    EXPECT_EQ(Classificar('X'), Celula::Erro);
    EXPECT_EQ(Classificar('1'), Celula::Marca);
    EXPECT_EQ(Classificar('0'), Celula::SemMarca);
}

} // namespace
