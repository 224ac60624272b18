// The mistakes a grading meets in real keys and options, by tables: a key
// card read by ler named by its version column, key cells no card can give,
// questions the key leaves out, a grade a hair under the pass mark, a scale
// or weights far past any exam, the standard error on the grade's scale.
#include "CsvNotas.h"
#include "HistogramaNotas.h"
#include "correcao/tests/apoio/Respostas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>

using RespostasTeste::Arquivo;
using RespostasTeste::Corrigir;

namespace {

const std::string Cabecalho = "cartao,erros,Inscrição,Versão:1,Q:1,Q:2,Q:3,Q:4";

OpcoesCorrecao porVersao() {
    OpcoesCorrecao o;
    o.colunaVersao = "Versão:1";
    return o;
}

// Key cells no card gives: refused, naming the column and the value.
struct CelulaRecusada {
    const char* nome;
    std::string linha; // the key row after the header
    std::string erro;
};

const CelulaRecusada Celulas[] = {
    {"minuscula", "G,0,,,A,b,C,D",
     "na coluna Q:2 o valor \"b\", que nenhum cartão dá: letras minúsculas"},
    {"espaco", "G,0,,,A, B,C,D", "o valor \" B\", que nenhum cartão dá: espaços"},
    {"barra", "G,0,,,A,B/D,C,D",
     "o valor \"B/D\", que nenhum cartão dá: \"/\" (para aceitar mais de uma resposta, use \"|\""},
    {"alternativaVazia", "G,0,,,A,B|,C,D", "alternativa vazia"},
};

class Celula : public testing::TestWithParam<CelulaRecusada> {};

TEST_P(Celula, RecusadaComColunaEValor) {
    const auto g =
        Corrigir(Arquivo({Cabecalho, "1,0,001,,A,B,C,D"}), Arquivo({Cabecalho, GetParam().linha}));
    EXPECT_NE(g.erro.find(GetParam().erro), std::string::npos) << g.erro;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Celula, testing::ValuesIn(Celulas),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(Gabarito, VariasMarcasForaDeOrdemLidasEmOrdemEDitas) {
    const auto g =
        Corrigir(Arquivo({Cabecalho, "1,0,001,,AC,B,C,D"}), Arquivo({Cabecalho, "G,0,,,CA,B,C,D"}));
    ASSERT_EQ(g.erro, "");
    EXPECT_EQ(g.r.cartoes[0].certas, 4);
    const Csv::Tabela chave = Csv::LerTabela(Arquivo({Cabecalho, "G,0,,,CA,B,C,D"}), ',');
    const std::vector<std::string> colunas(chave.linhas.front());
    const LeituraGabarito lg = LerGabarito(chave.linhas, colunas, "");
    ASSERT_EQ(lg.avisos.size(), 1u);
    EXPECT_EQ(lg.avisos[0], "o valor CA da coluna Q:1 do gabarito foi lido como AC, na ordem em "
                            "que os cartões dão as marcas");
}

// A key card read by ler carries its reading number in "cartao" and its
// version in the version column: the version names the row.
struct CasoVersao {
    const char* nome;
    std::vector<std::string> gabarito; // rows after the header
    std::string erro;                  // empty: accepted, card 1 (version 1) all right
};

const CasoVersao Versoes[] = {
    {"lidoPeloLer", {"1,0,,2,D,C,B,A", "2,0,,1,A,B,C,D"}, ""},
    {"digitado", {"1,0,,,A,B,C,D", "2,0,,,D,C,B,A"}, ""},
    {"nomeEVersaoIguais", {"1,0,,1,A,B,C,D", "2,0,,2,D,C,B,A"}, ""},
    {"nomeEVersaoDiferentes",
     {"A,0,,2,A,B,C,D"},
     "a linha 2 do gabarito se chama A no campo cartao, mas a coluna Versão:1 diz 2"},
    {"duasLinhasDaMesmaVersao",
     {"1,0,,1,A,B,C,D", "2,0,,1,D,C,B,A"},
     "o gabarito tem duas linhas para a versão 1"},
};

class Versao : public testing::TestWithParam<CasoVersao> {};

TEST_P(Versao, NomeiaALinha) {
    std::vector<std::string> chave{Cabecalho};
    chave.insert(chave.end(), GetParam().gabarito.begin(), GetParam().gabarito.end());
    const auto g = Corrigir(Arquivo({Cabecalho, "1,0,001,1,A,B,C,D", "2,0,002,2,A,B,C,D"}),
                            Arquivo(chave), porVersao());
    if (!GetParam().erro.empty()) {
        EXPECT_NE(g.erro.find(GetParam().erro), std::string::npos) << g.erro;
        return;
    }
    ASSERT_EQ(g.erro, "");
    EXPECT_EQ(g.r.cartoes[0].certas, 4);
    EXPECT_EQ(g.r.cartoes[1].certas, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Versao, testing::ValuesIn(Versoes),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(Gabarito, QuestoesSemValorSaoListadas) {
    const auto g = Corrigir(Arquivo({Cabecalho, "1,0,001,,A,B,C,D"}),
                            Arquivo({"cartao,erros,Q:1,Q:3", "G,0,A,C"}), porVersao());
    ASSERT_EQ(g.erro, "");
    EXPECT_EQ(g.r.naoCorrigidas, (std::vector<std::string>{"Q:2", "Q:4"}));
}

TEST(Gabarito, PesoAlemDoQueUmaProvaUsa) {
    const auto g = Corrigir(Arquivo({Cabecalho, "1,0,001,,A,B,C,D"}),
                            Arquivo({Cabecalho, "G,0,,,A,B,C,D",
                                     "peso,,,,1,1000000000000000000000000000000000000,1,1"}));
    EXPECT_NE(g.erro.find("o peso da coluna Q:2 passa de 1000"), std::string::npos) << g.erro;
}

// A key of thousands of rows is no exam's: refused with its count, quickly.
TEST(Gabarito, VersoesDemais) {
    std::vector<std::string> chave{Cabecalho};
    for (int v = 0; v < 128000; ++v)
        chave.push_back("V" + std::to_string(v) + ",0,,,A,B,C,D");
    const auto g =
        Corrigir(Arquivo({Cabecalho, "1,0,001,V1,A,B,C,D"}), Arquivo(chave), porVersao());
    EXPECT_NE(g.erro.find("o gabarito tem 128000 linhas de respostas; o máximo é 1000 versões"),
              std::string::npos)
        << g.erro;
}

// A grade shown 6,00 is not failed by a pass mark of 6.
TEST(Aprovacao, JulgaANotaComoEMostrada) {
    OpcoesCorrecao o;
    o.aprovacao = 6;
    for (const auto& [escala, aprovado] :
         {std::pair{5.9951, true}, std::pair{5.9949, false}, std::pair{6.0, true}}) {
        o.escala = escala;
        const auto g = Corrigir(Arquivo({Cabecalho, "1,0,001,,A,B,C,D"}),
                                Arquivo({Cabecalho, "G,0,,,A,B,C,D"}), o);
        ASSERT_EQ(g.erro, "");
        EXPECT_EQ(g.r.cartoes[0].aprovado, aprovado) << escala;
    }
}

// Without weights or penalties nota = T / k × escala: the standard error on
// the grade's scale is the raw one times escala / k, and the raw one does
// not move with the scale.
TEST(Resumo, EpmNaEscalaDaNota) {
    std::vector<std::string> cartoes{"cartao,erros,Q:1,Q:2,Q:3"};
    const char* respostas[] = {"A,A,A", "A,A,B", "A,C,A", "A,A,B", "A,?,C",
                               "B,A,C", "A,,C",  ",,A",   "AB,,C", "A,A,A"};
    for (int i = 0; i < 10; ++i)
        cartoes.push_back(std::to_string(i + 1) + ",0," + respostas[i]);
    OpcoesCorrecao o;
    for (const double escala : {10.0, 100.0}) {
        o.escala = escala;
        const auto g =
            Corrigir(Arquivo(cartoes), Arquivo({"cartao,erros,Q:1,Q:2,Q:3", "G,0,A,A,A"}), o);
        ASSERT_EQ(g.erro, "");
        ASSERT_TRUE(g.r.resumo.epm && g.r.resumo.epmNota);
        EXPECT_GT(*g.r.resumo.epm, 0.1);
        EXPECT_NEAR(*g.r.resumo.epmNota, *g.r.resumo.epm * escala / 3, 1e-9) << escala;
    }
}

// "revisar gabarito" from a wrong option (B on Q:1, keyed A) chosen by cards
// scoring above those right: 10 cards T 4, 10 cards T 2, 10 cards T 1 right
// on Q:1 (mean 2.33), 5 blank on Q:1 with T 0, and n cards B with T 3. The rpb
// stays positive either way; one card is chance, three of 38 (8 %) are not.
TEST(AnaliseItens, DistratorPedeMinimoDeCartoes) {
    for (const auto& [escolheramB, revisar] : {std::pair{1, false}, std::pair{3, true}}) {
        std::vector<std::string> cartoes{"cartao,erros,Q:1,Q:2,Q:3,Q:4"};
        const auto mais = [&](int vezes, const char* linha) {
            for (int i = 0; i < vezes; ++i)
                cartoes.push_back(std::to_string(cartoes.size()) + ",0," + linha);
        };
        mais(10, "A,A,A,A");
        mais(10, "A,A,B,B");
        mais(10, "A,B,B,B");
        mais(5, ",B,B,B");
        mais(escolheramB, "B,A,A,A");
        const auto g =
            Corrigir(Arquivo(cartoes), Arquivo({"cartao,erros,Q:1,Q:2,Q:3,Q:4", "G,0,A,A,A,A"}));
        ASSERT_EQ(g.erro, "");
        const AnaliseItem& q1 = g.r.itens.at(0);
        ASSERT_TRUE(q1.rpb);
        EXPECT_GT(*q1.rpb, 0);
        const bool sinal =
            std::find(q1.sinais.begin(), q1.sinais.end(), "revisar gabarito") != q1.sinais.end();
        EXPECT_EQ(sinal, revisar) << escolheramB << " cartões";
    }
}

// A figure past what a buffer of a few dozen characters holds is written
// whole, digits only: never bytes the conversion did not write.
TEST(CsvNotas, NumeroEnormeSoComAlgarismos) {
    std::string s;
    CsvNotas::AcrescentarNumero(s, 1e62, '.');
    ASSERT_GT(s.size(), 62u);
    EXPECT_EQ(s.substr(s.size() - 3), ".00");
    for (std::size_t i = 0; i + 3 < s.size(); ++i)
        EXPECT_TRUE(s[i] >= '0' && s[i] <= '9') << static_cast<int>(s[i]);
    double lido = 0;
    std::from_chars(s.data(), s.data() + s.size(), lido);
    EXPECT_DOUBLE_EQ(lido, 1e62);
}

// A grade far past the scale (a bonus for blanks) lands in the top class.
TEST(Histograma, NotaAlemDaEscalaNaUltimaClasse) {
    ResultadoCorrecao r;
    NotaCartao c;
    c.corrigido = true;
    for (const double nota : {1e300, 1e12, 10.0, 3.5}) {
        c.nota = nota;
        r.cartoes.push_back(c);
    }
    const HistogramaNotas h = CalcularHistograma(r);
    EXPECT_EQ(h.contagem[9], 3);
    EXPECT_EQ(h.contagem[3], 1);
    EXPECT_EQ(h.contagem[0], 0);
}

} // namespace
