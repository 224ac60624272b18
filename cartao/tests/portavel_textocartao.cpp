// Counting the card data text where the platform could change it: the whole
// buffer of 1081 bytes with 32-bit sizes, and bytes above 127 whatever the
// signedness of char.
#include "TextoCartao.h"

#include "cartao/tests/apoio/NomeDoCaso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace TextoCartao;
using ConstantesCartao::TamanhoDados;

namespace {

using NomeDoCaso::PrintTo;

// A text of `caracteres` bytes before the zero byte (none when it fills the
// buffer) and the card lines it makes.
struct CasoContagem {
    const char* nome;
    int caracteres;
    int linhas;
};

constexpr std::array Contagens{
    CasoContagem{"vazio", 0, 0},
    CasoContagem{"10", 10, 0},
    CasoContagem{"11: a 12a cai no zero", 11, 1},
    CasoContagem{"12", 12, 1},
    CasoContagem{"22", 22, 1},
    CasoContagem{"23", 23, 2},
    CasoContagem{"24", 24, 2},
    CasoContagem{"1079", 1079, 90},
    CasoContagem{"1080", 1080, 90},
    CasoContagem{"1081: sem byte zero", 1081, 90},
};

struct Classificacao {
    char byte;
    TextoCartao::Celula celula;
};

// Bytes above 127 are counted apart, whatever the signedness of char.
constexpr std::array Classificacoes{
    Classificacao{'0', TextoCartao::Celula::SemMarca},
    Classificacao{'1', TextoCartao::Celula::Marca},
    Classificacao{'X', TextoCartao::Celula::Erro},
    Classificacao{'x', TextoCartao::Celula::Outra},
    Classificacao{'\0', TextoCartao::Celula::Outra},
    Classificacao{' ', TextoCartao::Celula::Outra},
    Classificacao{'\x80', TextoCartao::Celula::Outra},
    Classificacao{'\xB0', TextoCartao::Celula::Outra},
    Classificacao{'\xFF', TextoCartao::Celula::Outra},
};

class Contagem1081 : public ::testing::TestWithParam<CasoContagem> {};

// The text sits in a buffer of exactly 1081 bytes on the heap, filled past the
// zero byte with marks that must not be counted; without a zero byte the
// sanitizer build catches a single byte read beyond the buffer.
TEST_P(Contagem1081, MarcasDepoisDoZero) {
    auto dados = std::make_unique<char[]>(TamanhoDados);
    std::fill_n(dados.get(), TamanhoDados, '1');
    if (GetParam().caracteres < TamanhoDados)
        dados[static_cast<std::size_t>(GetParam().caracteres)] = '\0';
    const Contagem c = Contar({dados.get(), static_cast<std::size_t>(TamanhoDados)});
    EXPECT_EQ(c.caracteres, GetParam().caracteres);
    EXPECT_EQ(c.linhas, GetParam().linhas);
}

// The same text followed by zero bytes only, as the driver's buffer starts.
TEST_P(Contagem1081, ZerosDepois) {
    std::array<char, TamanhoDados> dados{};
    std::fill_n(dados.begin(), GetParam().caracteres, '1');
    const Contagem c = Contar(dados);
    EXPECT_EQ(c.caracteres, GetParam().caracteres);
    EXPECT_EQ(c.linhas, GetParam().linhas);
}

INSTANTIATE_TEST_SUITE_P(Limites, Contagem1081, ::testing::ValuesIn(Contagens),
                         NomeDoCaso::PeloNome());

TEST(Contagem, ParaNoPrimeiroZero) {
    std::array<char, TamanhoDados> dados;
    dados.fill('0');
    dados[30] = '\0';
    dados[500] = '\0';
    EXPECT_EQ(Contar(dados).caracteres, 30);
    EXPECT_EQ(Contar(dados).linhas, 2);
}

TEST(Classificacao, Tabela) {
    for (const auto& caso : Classificacoes)
        EXPECT_EQ(Classificar(caso.byte), caso.celula) << int{caso.byte};
}

TEST(Classificacao, BytesAcimaDe127SaoOutros) {
    for (int b = 128; b < 256; ++b)
        EXPECT_EQ(Classificar(static_cast<char>(b)), Celula::Outra) << b;
}

} // namespace
