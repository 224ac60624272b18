// The configuration-file format where the platform could change it: the exact
// bytes written (CR LF line ends, Windows-1252 names), files from either
// platform read back to the same layout, and 32-bit integers whatever the
// width of long.
#include "ArquivoConfiguracao.h"

#include "cartao/tests/apoio/CasosFormato.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

LayoutArquivo exemplo() {
    LayoutArquivo l;
    l.PortaSerial = 3;
    l.FormaLeitura = 'U';
    l.NumLinhas = 12;
    l.NumGrupos = 2;
    l.DigitoVerificador = 2;
    l.Grupos[1] = TGrupo{"Matrícula ç€", 1, 8, 1, true};
    l.Grupos[2] = TGrupo{"Questões", 9, 12, 3, false};
    l.Mascara.Preencher('0');
    l.Mascara.Celula(1, 1) = '1';
    l.Mascara.Celula(12, 12) = '1';
    return l;
}

std::string apenasLF(std::string bytes) {
    std::string saida;
    for (char c : bytes)
        if (c != '\r')
            saida += c;
    return saida;
}

TEST(Formato, CadaLinhaTerminaEmCRLF) {
    const std::string bytes = EscreverConfiguracao(exemplo());
    int linhas = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(bytes[i - 1], '\r') << "LF alone at byte " << i;
            ++linhas;
        } else if (bytes[i] == '\r') {
            ASSERT_LT(i + 1, bytes.size());
            EXPECT_EQ(bytes[i + 1], '\n') << "CR alone at byte " << i;
        }
    }
    EXPECT_EQ(linhas, 5 + 5 * 2 + 1081);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(Formato, CabecalhoEGruposByteAByte) {
    const std::string bytes = EscreverConfiguracao(exemplo());
    const std::string esperado = "3\r\nU\r\n12\r\n2\r\n2\r\n"
                                 "Matr\xED"
                                 "cula \xE7\x80\r\n1\r\n8\r\n1\r\n1\r\n"
                                 "Quest\xF5"
                                 "es\r\n9\r\n12\r\n3\r\n0\r\n"
                                 "1\r\n0\r\n";
    EXPECT_EQ(bytes.substr(0, esperado.size()), esperado);
}

struct Origem {
    const char* nome;
    std::string (*converter)(std::string);
};

class LidoDeVolta : public ::testing::TestWithParam<Origem> {};

// A file written here, or the same file with LF alone, reads back whole.
TEST_P(LidoDeVolta, MesmoLayout) {
    const LayoutArquivo original = exemplo();
    const ResultadoLeitura lido =
        LerConfiguracao(GetParam().converter(EscreverConfiguracao(original)));
    ASSERT_TRUE(lido.layout.has_value()) << lido.linhaErro << ": " << lido.motivo;
    EXPECT_EQ(*lido.layout, original);
    EXPECT_EQ(lido.layout->Grupos[1].Nome, "Matrícula ç€");
}

INSTANTIATE_TEST_SUITE_P(FinsDeLinha, LidoDeVolta,
                         ::testing::Values(Origem{"CRLF", [](std::string b) { return b; }},
                                           Origem{"LF", apenasLF}),
                         [](const ::testing::TestParamInfo<Origem>& i) {
                             return std::string(i.param.nome);
                         });

class Inteiros : public ::testing::TestWithParam<CasosFormato::Inteiro> {};

TEST_P(Inteiros, De32Bits) {
    EXPECT_EQ(LerInteiro(GetParam().linha), GetParam().valor) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(Limites, Inteiros, ::testing::ValuesIn(CasosFormato::Inteiros));

} // namespace
