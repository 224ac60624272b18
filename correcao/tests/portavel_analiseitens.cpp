// Item statistics against figures worked out by hand on ten cards and three
// questions (key A A A). Right answers (c) and T per card:
//
//   card  1  2  3  4  5  6  7  8  9  10
//   Q:1   1  1  1  1  1  1  B  1  -  AB     p = 7/10
//   Q:2   1  1  1  C  1  ?  1  -  -  -      p = 5/10
//   Q:3   1  1  B  1  B  C  C  C  1  C      p = 4/10
//   T     3  3  2  2  2  1  1  1  1  0      ΣT = 16, ΣT² = 34, var(T) = 3.4 - 1.6² = 0.84
//
// KR20 = 3/2 (1 - (0.21 + 0.25 + 0.24) / 0.84) = 0.25; EPM = √0.84 √0.75 = √0.63.
// rpb of Q:1, with Y = T - c: ΣY = 9, ΣY² = 13, ΣcY = 7: cov = 0.7 - 0.7·0.9 = 0.07,
// var(Y) = 1.3 - 0.81 = 0.49, rpb = 0.07 / √(0.21·0.49) = 0.1/√0.21.
// Q:2: ΣY = 11, ΣY² = 17, ΣcY = 6: cov = 0.05, var(Y) = 0.49, rpb = 0.05 / (0.5·0.7) = 1/7.
// Q:3: ΣY = 12, ΣY² = 20, ΣcY = 5: cov = 0.02, var(Y) = 0.56, rpb = 0.02 / √(0.24·0.56).
// D27: n = ⌈2.7⌉ = 3; by T, ties by card: upper 1, 2, 3; lower 8, 9, 10.
// Q:1 1 - 1/3; Q:2 1 - 0; Q:3 2/3 - 1/3.
#include "correcao/tests/apoio/Respostas.h"

#include <gtest/gtest.h>

#include <cmath>

using RespostasTeste::Arquivo;
using RespostasTeste::Corrigir;

namespace {

const std::string Cabecalho = "cartao,erros,Q:1,Q:2,Q:3";
const std::vector<std::string> Dez{
    Cabecalho,   "1,0,A,A,A", "2,0,A,A,A", "3,0,A,A,B", "4,0,A,C,A",  "5,0,A,A,B",
    "6,1,A,?,C", "7,0,B,A,C", "8,0,A,,C",  "9,0,,,A",   "10,0,AB,,C",
};

const AnaliseItem& item(const ResultadoCorrecao& r, std::size_t i) {
    return r.itens.at(i);
}

const CategoriaResposta* categoria(const AnaliseItem& item, const std::string& rotulo) {
    for (const CategoriaResposta& c : item.categorias)
        if (c.rotulo == rotulo)
            return &c;
    return nullptr;
}

TEST(AnaliseItens, FigurasCalculadasAMao) {
    const auto g = Corrigir(Arquivo(Dez), Arquivo({Cabecalho, "G,0,A,A,A"}));
    ASSERT_EQ(g.erro, "");
    const ResultadoCorrecao& r = g.r;
    ASSERT_EQ(r.itens.size(), 3u);
    EXPECT_DOUBLE_EQ(*item(r, 0).p, 0.7);
    EXPECT_DOUBLE_EQ(*item(r, 1).p, 0.5);
    EXPECT_DOUBLE_EQ(*item(r, 2).p, 0.4);
    EXPECT_NEAR(*item(r, 0).rpb, 0.1 / std::sqrt(0.21), 1e-12);
    EXPECT_NEAR(*item(r, 1).rpb, 1.0 / 7, 1e-12);
    EXPECT_NEAR(*item(r, 2).rpb, 0.02 / std::sqrt(0.24 * 0.56), 1e-12);
    EXPECT_NEAR(*item(r, 0).d27, 2.0 / 3, 1e-12);
    EXPECT_NEAR(*item(r, 1).d27, 1.0, 1e-12);
    EXPECT_NEAR(*item(r, 2).d27, 1.0 / 3, 1e-12);
    EXPECT_NEAR(*r.resumo.kr20, 0.25, 1e-12);
    EXPECT_NEAR(*r.resumo.epm, std::sqrt(0.63), 1e-12);
    EXPECT_EQ(r.resumo.questoes, 3);
    EXPECT_EQ(r.resumo.corrigidos, 10);
    EXPECT_EQ(r.resumo.semEstatisticas, "");
    // Only Q:3 discriminates little (rpb ≈ 0.055); none is easy or hard.
    EXPECT_TRUE(item(r, 0).sinais.empty());
    EXPECT_TRUE(item(r, 1).sinais.empty());
    EXPECT_EQ(item(r, 2).sinais, (std::vector<std::string>{"discrimina pouco"}));

    // Per option: the share of cards and the mean T of those that chose it.
    const AnaliseItem& q1 = item(r, 0);
    ASSERT_NE(categoria(q1, "A"), nullptr);
    EXPECT_TRUE(categoria(q1, "A")->gabarito);
    EXPECT_DOUBLE_EQ(categoria(q1, "A")->parcela, 0.7);
    EXPECT_DOUBLE_EQ(*categoria(q1, "A")->mediaAcertos, 2.0); // 14 / 7
    EXPECT_FALSE(categoria(q1, "B")->gabarito);
    EXPECT_DOUBLE_EQ(categoria(q1, "B")->parcela, 0.1);
    EXPECT_DOUBLE_EQ(*categoria(q1, "B")->mediaAcertos, 1.0);
    EXPECT_DOUBLE_EQ(*categoria(q1, "branco")->mediaAcertos, 1.0);
    EXPECT_DOUBLE_EQ(*categoria(q1, "várias")->mediaAcertos, 0.0);
    EXPECT_DOUBLE_EQ(categoria(q1, "ilegível")->parcela, 0.0);
    EXPECT_FALSE(categoria(q1, "ilegível")->mediaAcertos);
    EXPECT_EQ(categoria(q1, "C"), nullptr);
    const AnaliseItem& q2 = item(r, 1);
    EXPECT_DOUBLE_EQ(categoria(q2, "branco")->parcela, 0.3);
    EXPECT_NEAR(*categoria(q2, "branco")->mediaAcertos, 2.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(categoria(q2, "ilegível")->parcela, 0.1);
    EXPECT_DOUBLE_EQ(*categoria(q2, "C")->mediaAcertos, 2.0);
    EXPECT_DOUBLE_EQ(*categoria(item(r, 2), "C")->mediaAcertos, 0.75);
}

// With the key of Q:3 set to C, T becomes 2 2 2 1 2 2 2 2 0 1, and B is chosen
// by cards (3 and 5, mean T 2) stronger than those who chose the key (6, 7, 8,
// 10: mean T 1.75).
TEST(AnaliseItens, OpcaoErradaDeQuemSabeMaisPedeRevisarOGabarito) {
    const auto g = Corrigir(Arquivo(Dez), Arquivo({Cabecalho, "G,0,A,A,C"}));
    ASSERT_EQ(g.erro, "");
    const std::vector<std::string>& sinais = item(g.r, 2).sinais;
    EXPECT_NE(std::find(sinais.begin(), sinais.end(), "revisar gabarito"), sinais.end());
    // T changes with the key: Q:1's B (card 7, T = 2) now beats the mean T of
    // Q:1's right answers (13/7), which the figures above, by key A, did not.
    const std::vector<std::string>& q1 = item(g.r, 0).sinais;
    EXPECT_NE(std::find(q1.begin(), q1.end(), "revisar gabarito"), q1.end());
}

TEST(AnaliseItens, FacilEDificil) {
    // Q:1 right on 9 of 10 cards (p = 0.9), Q:2 on 2 (p = 0.2).
    std::vector<std::string> linhas{Cabecalho};
    for (int i = 1; i <= 10; ++i)
        linhas.push_back(std::to_string(i) + ",0," + (i <= 9 ? "A" : "B") + "," +
                         (i <= 2 ? "A" : "B") + "," + (i % 2 ? "A" : "B"));
    const auto g = Corrigir(Arquivo(linhas), Arquivo({Cabecalho, "G,0,A,A,A"}));
    ASSERT_EQ(g.erro, "");
    const auto tem = [&](std::size_t q, const std::string& sinal) {
        const std::vector<std::string>& s = item(g.r, q).sinais;
        return std::find(s.begin(), s.end(), sinal) != s.end();
    };
    EXPECT_TRUE(tem(0, "fácil"));
    EXPECT_FALSE(tem(0, "difícil"));
    EXPECT_TRUE(tem(1, "difícil"));
    EXPECT_FALSE(tem(1, "fácil"));
    EXPECT_FALSE(tem(2, "fácil"));
    EXPECT_FALSE(tem(2, "difícil"));
}

// Each flag's threshold as given (corrigir's options). Dez: Q:3 rpb ≈ 0.055
// ("discrimina pouco" below 0.10). Then 38 cards where 3 strong ones (7.9 %)
// choose Q:1's wrong B: "revisar gabarito" at the defaults (3 cards, 5 %).
// (The rpb of Q:1 stays positive: only the distractor rule raises it.)
struct Limiar {
    const char* nome;
    LimiaresItens limiares;
    const char* sinal;
    bool dado; // the flag raised on the question
};

LimiaresItens com(double LimiaresItens::*campo, double valor) {
    LimiaresItens l;
    l.*campo = valor;
    return l;
}

LimiaresItens distrator(int cartoes, double parcela) {
    LimiaresItens l;
    l.distratorCartoes = cartoes;
    l.distratorParcela = parcela;
    return l;
}

const Limiar Limiares[] = {
    {"discrimina_padrao", {}, "discrimina pouco", true},
    {"discrimina_abaixo", com(&LimiaresItens::discrimina, 0.05), "discrimina pouco", false},
    {"distrator_padrao", {}, "revisar gabarito", true},
    {"distrator_mais_cartoes", distrator(4, 0.05), "revisar gabarito", false},
    {"distrator_parcela_maior", distrator(3, 0.10), "revisar gabarito", false},
    {"distrator_parcela_menor", distrator(3, 0.07), "revisar gabarito", true},
};

class LimiaresDosSinais : public ::testing::TestWithParam<Limiar> {};

TEST_P(LimiaresDosSinais, ComoDados) {
    const Limiar& c = GetParam();
    OpcoesCorrecao o;
    o.limiares = c.limiares;
    std::vector<std::string> cartoes{Cabecalho};
    std::string gabarito = "G,0,A,A,A";
    std::size_t questao = 2;
    if (std::string(c.sinal) == "revisar gabarito") {
        cartoes = {"cartao,erros,Q:1,Q:2,Q:3,Q:4"};
        const auto mais = [&](int vezes, const char* linha) {
            for (int i = 0; i < vezes; ++i)
                cartoes.push_back(std::to_string(cartoes.size()) + ",0," + linha);
        };
        mais(10, "A,A,A,A"); // T 4
        mais(10, "A,A,B,B"); // T 2
        mais(10, "A,B,B,B"); // T 1: Q:1's right answers, mean T 2.33
        mais(5, ",B,B,B");   // T 0
        mais(3, "B,A,A,A");  // T 3, wrong on Q:1
        gabarito = "G,0,A,A,A,A";
        questao = 0;
    } else {
        cartoes = Dez;
    }
    const auto g = Corrigir(Arquivo(cartoes), Arquivo({cartoes.front(), gabarito}), o);
    ASSERT_EQ(g.erro, "");
    const std::vector<std::string>& s = item(g.r, questao).sinais;
    EXPECT_EQ(std::find(s.begin(), s.end(), c.sinal) != s.end(), c.dado);
}

INSTANTIATE_TEST_SUITE_P(Tabela, LimiaresDosSinais, ::testing::ValuesIn(Limiares),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// fácil and difícil where they are asked to begin: p 0.9 and 0.2 are neither
// at 0.95 and 0.1.
TEST(AnaliseItens, FacilEDificilComoDados) {
    std::vector<std::string> linhas{Cabecalho};
    for (int i = 1; i <= 10; ++i)
        linhas.push_back(std::to_string(i) + ",0," + (i <= 9 ? "A" : "B") + "," +
                         (i <= 2 ? "A" : "B") + "," + (i % 2 ? "A" : "B"));
    OpcoesCorrecao o;
    o.limiares.facil = 0.95;
    o.limiares.dificil = 0.1;
    const auto g = Corrigir(Arquivo(linhas), Arquivo({Cabecalho, "G,0,A,A,A"}), o);
    ASSERT_EQ(g.erro, "");
    const auto tem = [&](std::size_t q, const std::string& sinal) {
        const std::vector<std::string>& s = item(g.r, q).sinais;
        return std::find(s.begin(), s.end(), sinal) != s.end();
    };
    EXPECT_FALSE(tem(0, "fácil"));
    EXPECT_FALSE(tem(1, "difícil"));
    o.limiares.facil = 0.9; // p at least the threshold
    o.limiares.dificil = 0.21;
    const auto g2 = Corrigir(Arquivo(linhas), Arquivo({Cabecalho, "G,0,A,A,A"}), o);
    const std::vector<std::string>& s0 = item(g2.r, 0).sinais;
    const std::vector<std::string>& s1 = item(g2.r, 1).sinais;
    EXPECT_NE(std::find(s0.begin(), s0.end(), "fácil"), s0.end());
    EXPECT_NE(std::find(s1.begin(), s1.end(), "difícil"), s1.end());
}

TEST(AnaliseItens, AnuladaFicaDeFora) {
    const auto g = Corrigir(Arquivo(Dez), Arquivo({Cabecalho, "G,0,A,*,A"}));
    ASSERT_EQ(g.erro, "");
    EXPECT_TRUE(item(g.r, 1).anulada);
    EXPECT_FALSE(item(g.r, 1).p);
    EXPECT_EQ(g.r.resumo.questoes, 2);
    ASSERT_TRUE(g.r.resumo.kr20);
}

TEST(AnaliseItens, MenosDeDezCartoesNotasSemEstatisticas) {
    const std::vector<std::string> nove(Dez.begin(), Dez.end() - 1);
    const auto g = Corrigir(Arquivo(nove), Arquivo({Cabecalho, "G,0,A,A,A"}));
    ASSERT_EQ(g.erro, "");
    EXPECT_EQ(g.r.resumo.corrigidos, 9);
    EXPECT_NE(g.r.resumo.semEstatisticas.find("menos de 10"), std::string::npos);
    EXPECT_FALSE(g.r.resumo.kr20);
    EXPECT_FALSE(g.r.resumo.epm);
    EXPECT_DOUBLE_EQ(*item(g.r, 0).p, 7.0 / 9); // cards 1 to 9 of the ten above
    EXPECT_DOUBLE_EQ(*item(g.r, 2).p, 4.0 / 9);
    EXPECT_FALSE(item(g.r, 0).rpb);
    EXPECT_FALSE(item(g.r, 0).d27);
    EXPECT_DOUBLE_EQ(g.r.cartoes[0].nota, 10);
    EXPECT_EQ(g.r.cartoes[0].posicao, 1);
}

TEST(AnaliseItens, ResumoDasNotas) {
    const auto g = Corrigir(Arquivo(Dez), Arquivo({Cabecalho, "G,0,A,A,A"}));
    ASSERT_EQ(g.erro, "");
    // Grades are T / 3 * 10: 10, 10, 6.67 x3, 3.33 x4, 0. Mean 16/30*10.
    const ResumoCorrecao& s = g.r.resumo;
    EXPECT_NEAR(*s.media, 16.0 / 3, 1e-12);
    EXPECT_NEAR(*s.desvio, std::sqrt(0.84) * 10 / 3, 1e-12);
    EXPECT_NEAR(*s.mediana, (20.0 / 3 + 10.0 / 3) / 2, 1e-12);
    EXPECT_DOUBLE_EQ(*s.maximo, 10);
    EXPECT_DOUBLE_EQ(*s.minimo, 0);
}

// Two shuffled versions, worked out by hand. Key A: Q:1 A, Q:2 B, Q:3 C;
// key B: Q:1 C, Q:2 A, Q:3 not graded (version B's Q:3 marks are ignored).
//
//   version A  1    2    3    4    5    6    7    8    9    10
//   answers    ABC  ABC  ABD  ACC  ABD  BBC  ADD  CCC  BDD  ACD
//   T          3    3    2    2    2    2    1    1    0    1
//   version B  11   12   13   14   15   16   17   18   19   20
//   answers    CAE  CAE  CBE  CAE  AAE  CDE  BBE  CAE  ABE  C E
//   T          2    2    1    2    1    1    0    2    0    1
//
// Q:1: right on 7 of each version, p = 14/20 = 0.7; pooled by each card's
// own key: "gabarito" 0.7, wrong A (15, 19) 0.1, wrong B (6, 9, 17) 0.15,
// wrong C (8) 0.05. Version A alone: A 0.7 (key), B 0.2, C 0.1; version B
// alone: C 0.7 (key), A 0.2, B 0.1.
// Q:3: only version A grades it: p = 5/10 (not 5/20); shares C 0.5, D 0.5.
// D27 over those ten: groups of ⌈2.7⌉ = 3; upper 1, 2, 3 (Q:3 right 2),
// lower 9 and the last two with T = 1, 8 and 10 (right 1): 1/3.
// Version A's Q:1 rpb: Y = T - c = 2 2 1 1 1 2 0 1 0 0, ΣY = 10, ΣcY = 7:
// cov = 0.7 - 0.7 · 1.0 = 0.
// Version B's Q:2 (key A): right 11, 12, 14, 15, 18: p 0.5; B 0.3, D 0.1, blank 0.1.
TEST(AnaliseItens, DuasVersoesEmbaralhadasCalculadasAMao) {
    const std::string cab = "cartao,erros,Versão:1,Q:1,Q:2,Q:3";
    const char* a[] = {"A,B,C", "A,B,C", "A,B,D", "A,C,C", "A,B,D",
                       "B,B,C", "A,D,D", "C,C,C", "B,D,D", "A,C,D"};
    const char* b[] = {"C,A,E", "C,A,E", "C,B,E", "C,A,E", "A,A,E",
                       "C,D,E", "B,B,E", "C,A,E", "A,B,E", "C,,E"};
    std::vector<std::string> cartoes{cab};
    for (int i = 0; i < 10; ++i)
        cartoes.push_back(std::to_string(i + 1) + ",0,A," + a[i]);
    for (int i = 0; i < 10; ++i)
        cartoes.push_back(std::to_string(i + 11) + ",0,B," + b[i]);
    OpcoesCorrecao o;
    o.colunaVersao = "Versão:1";
    const auto g = Corrigir(Arquivo(cartoes), Arquivo({cab, "A,0,,A,B,C", "B,0,,C,A,"}), o);
    ASSERT_EQ(g.erro, "");
    const ResultadoCorrecao& r = g.r;
    EXPECT_EQ(r.cartoes[19].acertosBrutos, 1);

    // Pooled.
    const AnaliseItem& q1 = item(r, 0);
    EXPECT_DOUBLE_EQ(*q1.p, 0.7);
    ASSERT_NE(categoria(q1, "gabarito"), nullptr);
    EXPECT_TRUE(categoria(q1, "gabarito")->gabarito);
    EXPECT_DOUBLE_EQ(categoria(q1, "gabarito")->parcela, 0.7);
    EXPECT_DOUBLE_EQ(categoria(q1, "A")->parcela, 0.1);
    EXPECT_DOUBLE_EQ(categoria(q1, "B")->parcela, 0.15);
    EXPECT_DOUBLE_EQ(categoria(q1, "C")->parcela, 0.05);
    EXPECT_FALSE(categoria(q1, "A")->gabarito);
    EXPECT_FALSE(categoria(q1, "C")->gabarito);
    const AnaliseItem& q3 = item(r, 2);
    EXPECT_DOUBLE_EQ(*q3.p, 0.5);
    EXPECT_NEAR(*q3.d27, 1.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(categoria(q3, "C")->parcela, 0.5);
    EXPECT_TRUE(categoria(q3, "C")->gabarito);
    EXPECT_DOUBLE_EQ(categoria(q3, "D")->parcela, 0.5);
    EXPECT_EQ(categoria(q3, "E"), nullptr);

    // Per version.
    ASSERT_EQ(r.itensPorVersao.size(), 2u);
    const AnaliseItem& a1 = r.itensPorVersao[0][0];
    EXPECT_DOUBLE_EQ(*a1.p, 0.7);
    EXPECT_TRUE(categoria(a1, "A")->gabarito);
    EXPECT_DOUBLE_EQ(categoria(a1, "A")->parcela, 0.7);
    EXPECT_DOUBLE_EQ(categoria(a1, "B")->parcela, 0.2);
    EXPECT_DOUBLE_EQ(categoria(a1, "C")->parcela, 0.1);
    EXPECT_FALSE(categoria(a1, "C")->gabarito);
    EXPECT_NEAR(*a1.rpb, 0.0, 1e-12);
    const AnaliseItem& b1 = r.itensPorVersao[1][0];
    EXPECT_TRUE(categoria(b1, "C")->gabarito);
    EXPECT_DOUBLE_EQ(categoria(b1, "C")->parcela, 0.7);
    EXPECT_DOUBLE_EQ(categoria(b1, "A")->parcela, 0.2);
    EXPECT_FALSE(categoria(b1, "A")->gabarito);
    const AnaliseItem& b2 = r.itensPorVersao[1][1];
    EXPECT_DOUBLE_EQ(*b2.p, 0.5);
    EXPECT_TRUE(categoria(b2, "A")->gabarito);
    EXPECT_DOUBLE_EQ(categoria(b2, "B")->parcela, 0.3);
    EXPECT_DOUBLE_EQ(categoria(b2, "D")->parcela, 0.1);
    EXPECT_DOUBLE_EQ(categoria(b2, "branco")->parcela, 0.1);
    EXPECT_FALSE(r.itensPorVersao[1][2].p); // version B does not grade Q:3
}

} // namespace
