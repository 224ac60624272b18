// Decoding cards by a layout: every group type, numbering across divisions,
// masks, disabled groups, types outside the table, short and empty cards,
// errors and multiple marks. Expected values are worked out by hand from the
// card: which cells are marked and what the type's columns answer.
#include "Decodificador.h"
#include "TextoCartao.h"

#include "cartao/tests/apoio/NomeDoCaso.h"
#include "respostas/tests/apoio/LayoutTeste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using LayoutTeste::Layout;
using LayoutTeste::Texto;

namespace {

using NomeDoCaso::PrintTo;
using Lista = std::vector<std::string>;

struct Caso {
    const char* nome;
    LayoutArquivo layout;
    std::string texto;
    Lista colunas;
    Lista valores;
    int erros;
};

std::vector<Caso> casos() {
    return {
        // Type 0: one item per line, one character per cell.
        {"binario",
         Layout({{"Bin", 2, 0}}),
         Texto({"1X0000000001", "000000000010"}),
         {"Bin:1", "Bin:2"},
         {"1?0000000001", "000000000010"},
         1},
        {"binario, célula mascarada",
         Layout({{"Bin", 1, 0}}, {{1, 2}, {1, 12}}),
         Texto({"1X0000000001"}),
         {"Bin:1"},
         {"100000000000"},
         0},
        // Type 3: labels in columns 1 and 7; numbers run down division 0, then 1.
        {"A a E, duas divisões",
         Layout({{"Q", 2, 3}}),
         Texto({"010000001000", "100101100011"}),
         {"Q:1", "Q:2", "Q:3", "Q:4"},
         {"A", "CE", "B", "DE"},
         0},
        {"A a E, erro e marca",
         Layout({{"Q", 1, 3}}),
         Texto({"0X1000000000"}),
         {"Q:1", "Q:2"},
         {"?", ""},
         1},
        // Type 4: labels 1, 5, 9; three lines number 1-3, 4-6, 7-9.
        {"A B C, três linhas",
         Layout({{"T", 3, 4}}),
         Texto({"000100000001", "010001000000", "0X0000100000"}),
         {"T:1", "T:2", "T:3", "T:4", "T:5", "T:6", "T:7", "T:8", "T:9"},
         {"C", "A", "?", "", "A", "B", "C", "", ""},
         1},
        // Type 5: labels 1, 4, 7, 10.
        {"A B",
         Layout({{"D", 1, 5}}),
         Texto({"011010000001"}),
         {"D:1", "D:2", "D:3", "D:4"},
         {"AB", "A", "", "B"},
         0},
        // Type 6: single cells at 2, 4, ..., 12; "1", "0" or "?".
        {"seis quadrículas",
         Layout({{"S", 2, 6}}),
         Texto({"010000000001", "000X00000000"}),
         {"S:1", "S:2", "S:3", "S:4", "S:5", "S:6", "S:7", "S:8", "S:9", "S:10", "S:11", "S:12"},
         {"1", "0", "0", "?", "0", "0", "0", "0", "0", "0", "1", "0"},
         1},
        {"seis quadrículas mascaradas",
         Layout({{"S", 1, 6}}, {{1, 2}, {1, 4}}),
         Texto({"0X0100000000"}),
         {"S:1", "S:2", "S:3", "S:4", "S:5", "S:6"},
         {"0", "0", "0", "0", "0", "0"},
         0},
        // Type 2: digits in columns 3 to 12; column 1 spare, 2 the label.
        {"numérico",
         Layout({{"N", 3, 2}}),
         Texto({"X11000000000", "001000000100", "100000000000"}),
         {"N:1", "N:2", "N:3"},
         {"0", "07", ""},
         0},
        {"numérico Desl. 1",
         Layout({{"N", 2, 9}}),
         Texto({"100000000011", "0X0000000000"}),
         {"N:1", "N:2"},
         {"9", "?"},
         1},
        {"numérico Desl. 2",
         Layout({{"N", 2, 10}}),
         Texto({"100000000011", "000000000100"}),
         {"N:1", "N:2"},
         {"0", "9"},
         0},
        // Types 1, 7, 8: one field, a character per line.
        {"inscrição",
         Layout({{"Inscrição", 4, 1}}),
         Texto({"001000000000", "000110000000", "110000000000", "00000000000X"}),
         {"Inscrição"},
         {"0*-?"},
         1},
        {"inscrição Desl. 1",
         Layout({{"Mat", 2, 7}}),
         Texto({"000010000000", "10000000000X"}),
         {"Mat"},
         {"3-"},
         0},
        {"inscrição Desl. 2",
         Layout({{"Mat", 2, 8}}),
         Texto({"000000000100", "100000000000"}),
         {"Mat"},
         {"90"},
         0},
        {"inscrição mascarada",
         Layout({{"Mat", 2, 1}}, {{1, 5}, {2, 3}}),
         Texto({"000010000000", "001X00000000"}),
         {"Mat"},
         {"-?"},
         1},
        // Groups that give no column, and their cells never count as errors.
        {"grupo desabilitado",
         Layout({{"A", 1, 0, false}, {"B", 1, 6}}),
         Texto({"XXXXXXXXXXXX", "010000000000"}),
         {"B:1", "B:2", "B:3", "B:4", "B:5", "B:6"},
         {"1", "0", "0", "0", "0", "0"},
         0},
        {"tipos fora da tabela",
         Layout({{"A", 1, 11}, {"B", 1, -1}, {"C", 1, 2}}),
         Texto({"XXXXXXXXXXXX", "XXXXXXXXXXXX", "000000000001"}),
         {"C:1"},
         {"9"},
         0},
        // The text is shorter than the card: the rest is unmarked.
        {"cartão curto",
         Layout({{"Bin", 2, 0}}),
         Texto({"01"}),
         {"Bin:1", "Bin:2"},
         {"010000000000", "000000000000"},
         0},
        {"cartão vazio",
         Layout({{"Q", 1, 3}, {"S", 1, 6}, {"M", 1, 1}}),
         "",
         {"Q:1", "Q:2", "S:1", "S:2", "S:3", "S:4", "S:5", "S:6", "M"},
         {"", "", "0", "0", "0", "0", "0", "0", "-"},
         0},
        {"zero no meio do texto",
         Layout({{"Bin", 1, 0}}),
         std::string("1\0001111111111", 12),
         {"Bin:1"},
         {"100000000000"},
         0},
        // Lower-case x and other characters are unmarked cells, no error.
        {"outros caracteres",
         Layout({{"Bin", 1, 0}}),
         Texto({"x1 2X?......"}),
         {"Bin:1"},
         {"0100?0000000"},
         1},
        // Names: blanks trimmed at both ends, "Grupo k" when nothing is left.
        {"nomes com brancos",
         Layout({{"  Questões \t", 1, 2}, {"   ", 1, 2}, {"", 1, 7}, {"Nota final", 1, 2}}),
         Texto({"000000000001", "001000000000", "010000000000", "000100000000"}),
         {"Questões:1", "Grupo 2:1", "Grupo 3", "Nota final:1"},
         {"9", "0", "0", "1"},
         0},
        // A name met before gives distinct columns: " (2)", " (3)" after the
        // name; so do "cartao" and "erros", the CSV's own first columns.
        {"nomes repetidos",
         Layout({{"Questões", 1, 2}, {"Questões", 1, 2}, {" Questões", 1, 2}}),
         Texto({"000000000001", "001000000000", "000100000000"}),
         {"Questões:1", "Questões (2):1", "Questões (3):1"},
         {"9", "0", "1"},
         0},
        {"cartao e erros",
         Layout({{"cartao", 1, 7}, {"erros", 1, 7}, {"erros", 1, 2}}),
         Texto({"010000000000", "000000000000", "000000000001"}),
         {"cartao (2)", "erros (2)", "erros:1"},
         {"0", "-", "9"},
         0},
        // Only whole columns count: "Q (2):1" taken, the second "Q" goes on to (3).
        {"sufixo já usado",
         Layout({{"Q (2)", 1, 2}, {"Q", 1, 2}, {"Q", 1, 2}, {"Grupo 5", 1, 7}, {"", 1, 7}}),
         Texto({"000000000001", "001000000000", "000100000000", "010000000000", "000000000000"}),
         {"Q (2):1", "Q:1", "Q (3):1", "Grupo 5", "Grupo 5 (2)"},
         {"9", "0", "1", "0", "-"},
         0},
        // Groups lower on the card read their own lines.
        {"grupos em sequência",
         Layout({{"I", 2, 1}, {"Q", 1, 5}, {"B", 1, 0}}),
         Texto({"000000000010", "000000000001", "001100110000", "110000000000"}),
         {"I", "Q:1", "Q:2", "Q:3", "Q:4", "B:1"},
         {"89", "B", "", "A", "", "110000000000"},
         0},
    };
}

Lista valores(const CartaoDecodificado& cartao) {
    Lista v;
    for (std::size_t i = 0; i < cartao.Quantidade(); ++i)
        v.emplace_back(cartao.Valor(i));
    return v;
}

class Decodifica : public ::testing::TestWithParam<Caso> {};

TEST_P(Decodifica, ValoresEErros) {
    const Caso& caso = GetParam();
    const Decodificador d(caso.layout);
    EXPECT_EQ(d.Colunas(), caso.colunas);
    CartaoDecodificado cartao;
    // Twice through the same object, after a full card: nothing of one card
    // stays for the next.
    d.Decodificar(std::string(1080, '1'), cartao);
    for (int vez = 0; vez < 2; ++vez) {
        d.Decodificar(caso.texto, cartao);
        EXPECT_EQ(valores(cartao), caso.valores);
        EXPECT_EQ(cartao.Erros(), caso.erros);
    }
}

INSTANTIATE_TEST_SUITE_P(Cartoes, Decodifica, ::testing::ValuesIn(casos()), NomeDoCaso::PeloNome());

// A full card of 90 lines: the last cell is read, and nothing past 1080.
TEST(Decodificador, CartaoCheio) {
    const Decodificador d(Layout({{"A", 89, 0, false}, {"Z", 1, 0}}));
    std::string texto(1080, '0');
    texto[1079] = '1';
    texto += "XXXX"; // past the card
    CartaoDecodificado cartao;
    d.Decodificar(texto, cartao);
    ASSERT_EQ(cartao.Quantidade(), std::size_t{1});
    EXPECT_EQ(cartao.Valor(0), "000000000001");
    EXPECT_EQ(cartao.Erros(), 0);
}

// The largest layout: 90 lines of single cells number 1 to 540.
TEST(Decodificador, NoventaLinhasDeSeisQuadriculas) {
    const Decodificador d(Layout({{"S", 90, 6}}));
    ASSERT_EQ(d.Colunas().size(), std::size_t{540});
    EXPECT_EQ(d.Colunas().front(), "S:1");
    EXPECT_EQ(d.Colunas()[89], "S:90");
    EXPECT_EQ(d.Colunas()[90], "S:91");
    EXPECT_EQ(d.Colunas().back(), "S:540");
}

struct Bruto {
    const char* nome;
    std::string bruto;
    std::string texto;
};

class TextoDoCartao : public ::testing::TestWithParam<Bruto> {};

TEST_P(TextoDoCartao, AteOZeroOu1080) {
    EXPECT_EQ(TextoCartao::Texto(GetParam().bruto), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, TextoDoCartao,
    ::testing::Values(Bruto{"vazio", "", ""},
                      Bruto{"até o zero", std::string("0101\0001111", 9), "0101"},
                      Bruto{"cortado em 1080", std::string(1081, '1'), std::string(1080, '1')},
                      Bruto{"buffer sem zero", std::string(1200, '0'), std::string(1080, '0')}),
    NomeDoCaso::PeloNome());

} // namespace
