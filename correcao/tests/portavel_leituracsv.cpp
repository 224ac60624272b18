// Reading CSV files back: quoted fields as the results are written, either
// line end, a byte-order mark, the separator from the header, rows longer
// than the buffer and split across reads, a quote never closed.
#include "Csv.h"
#include "LeituraCsv.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Linhas = std::vector<std::vector<std::string>>;

// Read through a small buffer, a few bytes per read, so that rows straddle refills.
Linhas ler(const std::string& texto, char separador, std::size_t porLeitura = 3,
           std::string* defeito = nullptr) {
    std::size_t lido = 0;
    Csv::LeitorCsv leitor(
        [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
            const std::size_t n = std::min({maximo, porLeitura, texto.size() - lido});
            std::memcpy(destino, texto.data() + lido, n);
            lido += n;
            return static_cast<std::ptrdiff_t>(n);
        },
        16);
    leitor.DefinirSeparador(separador);
    Linhas linhas;
    std::vector<std::string_view> campos;
    while (leitor.Proxima(campos))
        linhas.emplace_back(campos.begin(), campos.end());
    if (defeito)
        *defeito = leitor.Defeito();
    return linhas;
}

struct Caso {
    const char* nome;
    std::string texto;
    char separador;
    Linhas esperado;
};

const Caso Casos[] = {
    {"crlf", "cartao,erros\r\n1,0\r\n", ',', {{"cartao", "erros"}, {"1", "0"}}},
    {"lfSemFimNaUltima", "a;b\n1;\n;2", ';', {{"a", "b"}, {"1", ""}, {"", "2"}}},
    {"aspas", "\"a,b\",\"diz \"\"oi\"\"\",c\r\n", ',', {{"a,b", "diz \"oi\"", "c"}}},
    {"fimDeLinhaDentroDeAspas", "\"a\r\nb\",c\r\nd,e\r\n", ',', {{"a\r\nb", "c"}, {"d", "e"}}},
    {"marcaDeOrdem",
     "\xEF\xBB\xBF"
     "cartao\tx\r\n",
     '\t',
     {{"cartao", "x"}}},
    {"linhasVaziasPuladas", "a\r\n\r\n\nb\r\n", ',', {{"a"}, {"b"}}},
    {"linhaMaiorQueOBuffer",
     std::string(40, 'x') + "," + std::string(30, 'y') + "\r\n",
     ',',
     {{std::string(40, 'x'), std::string(30, 'y')}}},
    {"campoVazioEntreAspas", "\"\",1\r\n", ',', {{"", "1"}}},
};

class Leitura : public testing::TestWithParam<Caso> {};

TEST_P(Leitura, CamposDeCadaLinha) {
    const Caso& c = GetParam();
    for (const std::size_t porLeitura : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
        SCOPED_TRACE(porLeitura);
        EXPECT_EQ(ler(c.texto, c.separador, porLeitura), c.esperado);
    }
    EXPECT_EQ(Csv::LerTabela(c.texto, c.separador).linhas, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Leitura, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<Caso>& i) { return i.param.nome; });

TEST(Leitura, OQueCsvEscreveVoltaIgual) {
    const std::vector<std::string> campos{"a;b", "x\"y", "", "linha\r\nnova", "Questões:1"};
    for (const char sep : {',', ';', '\t'}) {
        std::string linha;
        for (std::size_t i = 0; i < campos.size(); ++i) {
            if (i)
                linha += sep;
            Csv::AcrescentarCampo(linha, campos[i], sep);
        }
        linha += Csv::FimDeLinha;
        EXPECT_EQ(ler(linha + linha, sep), (Linhas{campos, campos}));
    }
}

TEST(Leitura, AspasNaoFechadas) {
    std::string defeito;
    const Linhas l = ler("a,b\r\n\"c,d\r\n", ',', 3, &defeito);
    EXPECT_EQ(l, (Linhas{{"a", "b"}}));
    EXPECT_NE(defeito.find("aspas abertas"), std::string::npos);
    EXPECT_NE(defeito.find("linha 2"), std::string::npos);
}

TEST(Leitura, NumeroDaLinha) {
    Csv::LeitorCsv leitor(
        [texto = std::string("a\r\n\r\n\"b\nc\"\r\nd\r\n"),
         lido = std::size_t{0}](char* destino, std::size_t maximo) mutable -> std::ptrdiff_t {
            const std::size_t n = std::min(maximo, texto.size() - lido);
            std::memcpy(destino, texto.data() + lido, n);
            lido += n;
            return static_cast<std::ptrdiff_t>(n);
        });
    std::vector<std::string_view> campos;
    std::vector<std::int64_t> linhas;
    while (leitor.Proxima(campos))
        linhas.push_back(leitor.Linha());
    EXPECT_EQ(linhas, (std::vector<std::int64_t>{1, 3, 5}));
}

TEST(Separador, DoCabecalhoDeResultadosEDaLista) {
    EXPECT_EQ(Csv::SeparadorDeResultados("cartao,erros"), ',');
    EXPECT_EQ(Csv::SeparadorDeResultados("cartao;erros"), ';');
    EXPECT_EQ(Csv::SeparadorDeResultados("cartao\terros"), '\t');
    EXPECT_EQ(Csv::SeparadorDeResultados("nome,idade"), 0);
    EXPECT_EQ(Csv::SeparadorDeResultados("cartao"), 0);
    EXPECT_EQ(Csv::SeparadorDeResultados("cartaoX"), 0);
    EXPECT_EQ(Csv::SeparadorDeLista("Inscrição;Nome, completo"), ';');
    EXPECT_EQ(Csv::SeparadorDeLista("\"Inscrição;x\"\tNome"), '\t');
    EXPECT_EQ(Csv::SeparadorDeLista("Inscrição,Nome"), ',');
    EXPECT_EQ(Csv::SeparadorDeLista("Inscrição"), ',');
}

// An input with no line end, as long as the source goes on (a file of NULs,
// /dev/zero): refused at the row's maximum, with a bounded buffer, whether
// the first line is peeked at or read. Quoted or not.
TEST(LinhaSemFim, RecusadaNoMaximo) {
    for (const char byte : {'\0', 'x', '"'}) {
        std::size_t dado = 0;
        const std::size_t total = 8 * Csv::LeitorCsv::MaximoLinha;
        Csv::LeitorCsv leitor([&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
            const std::size_t n = std::min(maximo, total - dado);
            std::memset(destino, byte, n);
            dado += n;
            return static_cast<std::ptrdiff_t>(n);
        });
        EXPECT_LE(leitor.EspiarPrimeiraLinha().size(), 4 * Csv::LeitorCsv::MaximoLinha);
        std::vector<std::string_view> campos;
        EXPECT_FALSE(leitor.Proxima(campos)) << static_cast<int>(byte);
        EXPECT_NE(leitor.Defeito().find("a linha 1 passa de 1048576 bytes sem terminar"),
                  std::string::npos)
            << leitor.Defeito();
        EXPECT_LT(dado, total); // stopped before reading it all
    }
}

// A long row through a pipe, a few kilobytes a read: its bytes are searched
// for the row's end about once, not once per read (which made a long field
// from a pipe take minutes). Plain, quoted, and quoted with line ends inside.
TEST(LinhaLongaAosPoucos, VarridaUmaVez) {
    const std::string longo(900 * 1024, 'A');
    // The text, and the line where its second row starts.
    const std::pair<std::string, std::int64_t> casos[] = {
        {"1,0," + longo + "\n2,0,B\n", 2},
        {"1,0,\"" + longo + "\"\n2,0,B\n", 2},
        {"1,0,\"" + longo + "\n" + longo.substr(0, 1000) + "\"\n2,0,B\n", 3}};
    for (const auto& [texto, linha] : casos) {
        std::size_t lido = 0;
        Csv::LeitorCsv leitor(
            [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
                const std::size_t n = std::min({maximo, texto.size() - lido, std::size_t{4096}});
                std::memcpy(destino, texto.data() + lido, n);
                lido += n;
                return static_cast<std::ptrdiff_t>(n);
            },
            4096);
        std::vector<std::string_view> campos;
        ASSERT_TRUE(leitor.Proxima(campos)) << leitor.Defeito();
        ASSERT_EQ(campos.size(), 3u);
        EXPECT_EQ(campos[2].substr(0, longo.size()), longo);
        ASSERT_TRUE(leitor.Proxima(campos));
        EXPECT_EQ(campos[2], "B");
        EXPECT_EQ(leitor.Linha(), linha);
        EXPECT_LE(leitor.Varridos(), 2 * texto.size());
    }
}

// A table from nothing at all: no rows, no defect (and no copy from a null pointer).
TEST(LerTabela, TextoVazio) {
    const Csv::Tabela t = Csv::LerTabela(std::string_view(), ',');
    EXPECT_TRUE(t.linhas.empty());
    EXPECT_EQ(t.defeito, "");
}

} // namespace
