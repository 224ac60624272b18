// The CSV: quoting only where needed, with either separator; the header and
// rows of a decoded card; when an existing file may be continued.
#include "Csv.h"

#include "cartao/tests/apoio/NomeDoCaso.h"
#include "respostas/tests/apoio/LayoutTeste.h"

#include <gtest/gtest.h>

#include <string>

using LayoutTeste::Layout;
using LayoutTeste::Texto;

namespace {

using NomeDoCaso::PrintTo;

// One field and the text it must become. The test body reads campo, separador and esperado; nome
// is there to label the case, and the labels must stay distinct because GoogleTest rejects
// repeated parameter names in a suite.
struct Campo {
    const char* nome;
    std::string campo;
    char separador;
    std::string esperado;
};

class AcrescentarCampo : public ::testing::TestWithParam<Campo> {};

TEST_P(AcrescentarCampo, AspasSoOndePrecisa) {
    // Starting from "x" proves that the field is appended: code that assigned to the string would
    // lose the "x". It also shows that no separator is written here, since the empty field must
    // leave just "x".
    std::string saida = "x";
    Csv::AcrescentarCampo(saida, GetParam().campo, GetParam().separador);
    EXPECT_EQ(saida, "x" + GetParam().esperado);
}

// Only the separator in use matters: "a,b" is quoted with ',' and stays bare with ';'. CR and LF
// force quotes even though the separator is ';'. Inner quotes are doubled, so the 8 characters of
// diz "oi" become 12: two more inside and two around.
INSTANTIATE_TEST_SUITE_P(Campos, AcrescentarCampo,
                         ::testing::Values(Campo{"simples", "AC", ',', "AC"},
                                           Campo{"vazio", "", ',', ""},
                                           Campo{"vírgula", "a,b", ',', "\"a,b\""},
                                           Campo{"vírgula com ;", "a,b", ';', "a,b"},
                                           Campo{"ponto e vírgula com ;", "a;b", ';', "\"a;b\""},
                                           Campo{"aspas", "diz \"oi\"", ',', "\"diz \"\"oi\"\"\""},
                                           Campo{"CR", "a\rb", ';', "\"a\rb\""},
                                           Campo{"LF", "a\nb", ';', "\"a\nb\""},
                                           Campo{"acentos", "Questões:12", ',', "Questões:12"},
                                           Campo{"tab", "a\tb", '\t', "\"a\tb\""}),
                         NomeDoCaso::PeloNome());

// Both texts are complete lines, CRLF included, for one fixed card. The card and its layout live
// in the test body, so a change there alters what each case must expect.
struct Linhas {
    const char* nome;
    char separador;
    std::string cabecalho;
    std::string linha;
};

class CabecalhoELinha : public ::testing::TestWithParam<Linhas> {};

TEST_P(CabecalhoELinha, DeUmCartaoDecodificado) {
    // Type 1 over two lines makes one column and type 3 on one line makes two, so with cartao and
    // erros the header has five cells. The outer blanks of the first name must be gone in the
    // header, while its inner comma stays.
    const Decodificador d(Layout({{" Nome, completo ", 2, 1}, {"Q \"A\"", 1, 3}}));
    EXPECT_EQ(Csv::Cabecalho(d.Colunas(), GetParam().separador), GetParam().cabecalho);
    CartaoDecodificado cartao;
    d.Decodificar(Texto({"000000000010", "0000000000X0", "001000000000"}), cartao);
    std::string saida;
    // The card number comes from the caller. 41 contains a 1, which is what makes the case with
    // separator '1' quote it.
    Csv::AcrescentarLinha(saida, 41, cartao, GetParam().separador);
    EXPECT_EQ(saida, GetParam().linha);
}

// The last value is empty, so each row ends in a separator followed directly by CRLF; without that
// separator the row would have four cells under a header of five.
INSTANTIATE_TEST_SUITE_P(
    Separadores, CabecalhoELinha,
    ::testing::Values(Linhas{"vírgula", ',',
                             "cartao,erros,\"Nome, completo\",\"Q \"\"A\"\":1\","
                             "\"Q \"\"A\"\":2\"\r\n",
                             "41,1,8?,B,\r\n"},
                      Linhas{"ponto e vírgula", ';',
                             "cartao;erros;Nome, completo;\"Q \"\"A\"\":1\";"
                             "\"Q \"\"A\"\":2\"\r\n",
                             "41;1;8?;B;\r\n"},
                      // A digit as separator: the numbers themselves are quoted.
                      Linhas{"dígito 1", '1',
                             "cartao1erros1Nome, completo1\"Q \"\"A\"\":1\"1"
                             "\"Q \"\"A\"\":2\"\r\n",
                             "\"41\"1\"1\"18?1B1\r\n"},
                      // A separator that values hold (an option's letter, the
                      // error mark): those values are quoted, the others not.
                      Linhas{"letra B", 'B',
                             "cartaoBerrosBNome, completoB\"Q \"\"A\"\":1\"B"
                             "\"Q \"\"A\"\":2\"\r\n",
                             "41B1B8?B\"B\"B\r\n"},
                      Linhas{"interrogação", '?',
                             "cartao?erros?Nome, completo?\"Q \"\"A\"\":1\"?"
                             "\"Q \"\"A\"\":2\"\r\n",
                             "41?1?\"8?\"?B?\r\n"}),
    NomeDoCaso::PeloNome());

// A header cell a spreadsheet would run as a formula gets an apostrophe;
// one that starts with an apostrophe gets another (two names stay two).
struct Celula {
    const char* nome;
    std::string coluna;
    std::string celula;
};

class CelulaDeCabecalho : public ::testing::TestWithParam<Celula> {};

TEST_P(CelulaDeCabecalho, SemFormula) {
    // The result carries no CSV quoting: "\r=1" only gains its apostrophe, although a field with a
    // CR is quoted when it is appended to a line.
    EXPECT_EQ(Csv::CelulaDeCabecalho(GetParam().coluna), GetParam().celula);
}

// Only the first character decides, so "a=b-1" is unchanged. Without the second apostrophe, "=A1"
// and "'=A1" would both end up as "'=A1".
INSTANTIATE_TEST_SUITE_P(
    Nomes, CelulaDeCabecalho,
    ::testing::Values(Celula{"igual", "=A1", "'=A1"}, Celula{"mais", "+1", "'+1"},
                      Celula{"menos", "-2+3", "'-2+3"}, Celula{"arroba", "@SOMA(A1)", "'@SOMA(A1)"},
                      Celula{"tab", "\t=1", "'\t=1"}, Celula{"CR", "\r=1", "'\r=1"},
                      Celula{"apóstrofo", "'=A1", "''=A1"},
                      Celula{"comum", "Questões:1", "Questões:1"},
                      Celula{"sinal no meio", "a=b-1", "a=b-1"}, Celula{"vazio", "", ""}),
    NomeDoCaso::PeloNome());

// In the header row, with its quoting; the values are left alone.
TEST(Csv, CabecalhoNeutralizado) {
    const Decodificador d(Layout({{"=HYPERLINK(\"x\";\"y\")", 1, 7}, {"+1", 1, 2}}));
    // The apostrophe stands inside the quotes, so it has to be added before the quoting. The
    // second name needs no quotes, as an apostrophe alone does not call for them.
    EXPECT_EQ(Csv::Cabecalho(d.Colunas(), ';'),
              "cartao;erros;\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";'+1:1\r\n");
    CartaoDecodificado cartao;
    d.Decodificar(Texto({"000000000000", "000000000000"}), cartao);
    std::string linha;
    Csv::AcrescentarLinha(linha, 1, cartao, ';');
    // An unmarked type 7 line decodes to "-", which would get an apostrophe as the start of a
    // header cell but must stay bare as a value.
    EXPECT_EQ(linha, "1;0;-;\r\n");
}

struct Separador {
    const char* nome;
    char separador;
    bool valido;
};

class SeparadorValido : public ::testing::TestWithParam<Separador> {};

TEST_P(SeparadorValido, UmCaractereASCII) {
    EXPECT_EQ(Csv::SeparadorValido(GetParam().separador), GetParam().valido);
}

// '\xE7' is negative where char is signed, so a check against an upper limit alone would accept it
// there.
INSTANTIATE_TEST_SUITE_P(
    Caracteres, SeparadorValido,
    ::testing::Values(Separador{"vírgula", ',', true}, Separador{"ponto e vírgula", ';', true},
                      Separador{"tab", '\t', true}, Separador{"aspas", '"', false},
                      Separador{"CR", '\r', false}, Separador{"LF", '\n', false},
                      Separador{"zero", '\0', false}, Separador{"byte alto", '\xE7', false}),
    NomeDoCaso::PeloNome());

// ---- Continuing an existing file

struct Arquivo {
    const char* nome;
    std::string arquivo;
    char separador;
    bool aceito;
    bool escreverCabecalho;
    // Compared only when aceito is true.
    std::int64_t proximo;
    // Must not be empty in a refused case: find("") succeeds at position 0, so the check would
    // pass with whatever reason came back.
    std::string motivo; // a part of the reason, when refused
};

// Defined ahead of the suite that builds its files from it, since objects at namespace scope in
// one source file are initialised in order of definition.
const std::string Cabecalho = "cartao,erros,Q:1\r\n";

class ConferirAnexo : public ::testing::TestWithParam<Arquivo> {};

TEST_P(ConferirAnexo, PeloCabecalhoEPelaUltimaLinha) {
    const Arquivo& caso = GetParam();
    const std::string_view arquivo = caso.arquivo;
    // ConferirAnexo gets the size, the first bytes and the last bytes separately. substr stops at
    // the end of a shorter file, so "cartao," arrives as 7 bytes against a header of 18. These
    // files are small enough to be passed whole as their own ending.
    const Csv::Anexo a = Csv::ConferirAnexo(Cabecalho, caso.separador, arquivo.size(),
                                            arquivo.substr(0, Cabecalho.size()), arquivo);
    EXPECT_EQ(a.aceito, caso.aceito);
    EXPECT_EQ(a.escreverCabecalho, caso.escreverCabecalho);
    if (caso.aceito)
        EXPECT_EQ(a.proximoNumero, caso.proximo);
    else
        EXPECT_NE(a.motivo.find(caso.motivo), std::string::npos) << a.motivo;
}

// The next number follows the last row's number, not the row count: rows 1 and 7 give 8. A last
// row without its CRLF is refused, because appending would join the next row to it.
INSTANTIATE_TEST_SUITE_P(
    Arquivos, ConferirAnexo,
    ::testing::Values(
        Arquivo{"vazio", "", ',', true, true, 1, ""},
        Arquivo{"só o cabeçalho", Cabecalho, ',', true, false, 1, ""},
        Arquivo{"continua", Cabecalho + "1,0,A\r\n7,2,?\r\n", ',', true, false, 8, ""},
        Arquivo{"outro layout", "cartao,erros,Q:2\r\n1,0,A\r\n", ',', false, false, 1, "cabeçalho"},
        Arquivo{"outro separador", "cartao;erros;Q:1\r\n1;0;A\r\n", ',', false, false, 1,
                "cabeçalho"},
        Arquivo{"arquivo menor que o cabeçalho", "cartao,", ',', false, false, 1, "cabeçalho"},
        Arquivo{"última linha incompleta", Cabecalho + "1,0,A\r\n2,0,", ',', false, false, 1,
                "incompleta"},
        Arquivo{"sem número", Cabecalho + "x,0,A\r\n", ',', false, false, 1, "número"},
        Arquivo{"número zero", Cabecalho + "0,0,A\r\n", ',', false, false, 1, "número"}),
    NomeDoCaso::PeloNome());

// Only the file's last bytes are looked at: the last row is found there.
TEST(Csv, AnexoDeArquivoLongo) {
    const std::string cabecalho = "cartao;erros;B:1\r\n";
    std::string arquivo = cabecalho;
    for (int n = 1; n <= 20000; ++n)
        arquivo += std::to_string(n) + ";0;000000000000\r\n";
    const std::string_view tudo(arquivo);
    // The size passed is that of the whole text, 428,912 bytes, though only its two ends are
    // handed over. The text must stay longer than UltimosBytes, or the subtraction wraps round and
    // substr throws.
    const Csv::Anexo a =
        Csv::ConferirAnexo(cabecalho, ';', arquivo.size(), tudo.substr(0, cabecalho.size()),
                           tudo.substr(tudo.size() - Csv::UltimosBytes));
    EXPECT_TRUE(a.aceito);
    EXPECT_EQ(a.proximoNumero, std::int64_t{20001});
}

} // namespace
