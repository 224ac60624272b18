// What a school reads beside the grades, by tables worked out by hand: the
// percent score and the percentile, each class's ranks and summary, the rows
// in each order with the absent students among them, the class list's
// column names that repeat the grades' own, and the grades CSV's new columns.
#include "Classificacao.h"
#include "CsvNotas.h"
#include "correcao/tests/apoio/Respostas.h"

#include <gtest/gtest.h>

#include <ostream>

using RespostasTeste::Arquivo;
using RespostasTeste::Corrigir;

namespace {

const std::string Cabecalho = "cartao,erros,Inscrição,Q:1,Q:2,Q:3,Q:4";
const std::string Gabarito = Arquivo({Cabecalho, "G,0,,A,B,C,D"});

// Four questions of weight 1: a card of c right answers and w wrong.
std::string cartao(int numero, const char* inscricao, const char* respostas) {
    std::string linha = std::to_string(numero) + ",0," + inscricao;
    for (const char* r = respostas; *r; ++r)
        linha += std::string(",") + (*r == '.' ? "" : std::string(1, *r));
    return linha;
}

struct CasoPercentil {
    const char* nome;
    std::vector<const char*> respostas; // one card each, "." blank
    double errada, escala;
    std::vector<double> percentual, percentil; // per card
};

// Failures name the case, not its bytes.
void PrintTo(const CasoPercentil& c, std::ostream* os) {
    *os << c.nome;
}

// Percentile = 100 x (cards with a lower grade + half of those with the same
// grade, the card itself included) / N.
const CasoPercentil CasosPercentil[] = {
    // Grades 10, 5, 5, 2.5, 0: the two 5s have 2 lower and 2 equal: (2 + 1) / 5.
    {"distintasEEmpate",
     {"ABCD", "AB..", "..CD", "A...", "...."},
     0,
     10,
     {100, 50, 50, 25, 0},
     {90, 60, 60, 30, 10}},
    {"umCartao", {"AB.."}, 0, 10, {50}, {50}},
    {"todosIguais", {"A...", ".B..", "..C."}, 0, 10, {25, 25, 25}, {50, 50, 50}},
    // The percent is of the points, whatever the scale: 2.75 of 4 with -0.25
    // a wrong answer; below zero it is 0, as the grade.
    {"escalaEDesconto",
     {"ABCA", "BCDA", "AB.."},
     -0.25,
     20,
     {68.75, 0, 50},
     {100 * 2.5 / 3, 100 * 0.5 / 3, 100 * 1.5 / 3}},
};

class Percentil : public testing::TestWithParam<CasoPercentil> {};

TEST_P(Percentil, ParteDosCartoesAbaixoMaisMetadeDosEmpates) {
    const CasoPercentil& c = GetParam();
    std::vector<std::string> linhas{Cabecalho};
    for (std::size_t i = 0; i < c.respostas.size(); ++i)
        linhas.push_back(cartao(static_cast<int>(i + 1), "001", c.respostas[i]));
    OpcoesCorrecao o;
    o.errada = c.errada;
    o.escala = c.escala;
    const auto g = Corrigir(Arquivo(linhas), Gabarito, o);
    ASSERT_EQ(g.erro, "");
    ASSERT_EQ(g.r.cartoes.size(), c.percentil.size());
    for (std::size_t i = 0; i < c.percentil.size(); ++i) {
        EXPECT_DOUBLE_EQ(Percentual(g.r, g.r.cartoes[i]), c.percentual[i]) << "cartão " << i + 1;
        EXPECT_DOUBLE_EQ(g.r.cartoes[i].percentil, c.percentil[i]) << "cartão " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, Percentil, testing::ValuesIn(CasosPercentil),
                         [](const testing::TestParamInfo<CasoPercentil>& i) {
                             return i.param.nome;
                         });

// A card whose version is unknown is not among the N: the others' percentiles
// ignore it, and it has none.
TEST(Percentil, SoOsCartoesCorrigidos) {
    const std::string cabecalho = "cartao,erros,Inscrição,Versão:1,Q:1";
    OpcoesCorrecao o;
    o.colunaVersao = "Versão:1";
    const auto g = Corrigir(Arquivo({cabecalho, "1,0,001,1,A", "2,0,002,?,A", "3,0,003,1,B"}),
                            Arquivo({cabecalho, "1,0,,,A"}), o);
    ASSERT_EQ(g.erro, "");
    EXPECT_DOUBLE_EQ(g.r.cartoes[0].percentil, 75);
    EXPECT_DOUBLE_EQ(g.r.cartoes[1].percentil, 0);
    EXPECT_FALSE(g.r.cartoes[1].corrigido);
    EXPECT_DOUBLE_EQ(g.r.cartoes[2].percentil, 25);
}

// Six students in two classes (one of them with no card), a card outside
// the list, one student on two cards. Grades: 10, 7.5, 5, 5 (3A); 2.5 (3B).
const std::string Lista = "Inscrição;Nome;Turma\r\n"
                          "01;Bruno;3A\r\n"
                          "02;Álvaro;3A\r\n"
                          "03;ana;3A\r\n"
                          "04;Davi;3B\r\n"
                          "05;Carla;3B\r\n"
                          "06;Élio;3B\r\n";
const std::vector<std::string> CartoesDaLista{
    Cabecalho,
    cartao(1, "03", "AB.."), // ana, 3A, 5
    cartao(2, "99", "ABCD"), // not listed, 10
    cartao(3, "01", "ABCD"), // Bruno, 3A, 10
    cartao(4, "04", "A..."), // Davi, 3B, 2.5
    cartao(5, "02", "ABC."), // Álvaro, 3A, 7.5
    cartao(6, "06", "..CD"), // Élio, 3B, 5
    cartao(7, "03", "..CD"), // ana again, 5
};

TEST(Turmas, PosicaoNaTurmaEResumoDeCada) {
    OpcoesCorrecao o;
    o.aprovacao = 6;
    const auto g = Corrigir(Arquivo(CartoesDaLista), Gabarito, o, Lista);
    ASSERT_EQ(g.erro, "");
    EXPECT_EQ(g.r.colunaDaTurma, 1);
    EXPECT_EQ(g.r.colunaDoNome, 0);
    // Within 3A: 10 (1st), 7.5 (2nd), 5 and 5 (3rd both); 3B: 5 then 2.5.
    const std::vector<int> posicoes{3, 0, 1, 2, 2, 1, 3};
    for (std::size_t i = 0; i < posicoes.size(); ++i)
        EXPECT_EQ(g.r.cartoes[i].posicaoTurma, posicoes[i]) << "cartão " << i + 1;
    ASSERT_EQ(g.r.turmas.size(), 2u);
    const ResumoTurma& a = g.r.turmas[0];
    EXPECT_EQ(a.turma, "3A");
    EXPECT_EQ(a.alunos, 3);
    EXPECT_EQ(a.ausentes, 0);
    EXPECT_EQ(a.corrigidos, 4);
    EXPECT_DOUBLE_EQ(*a.media, 6.875);
    // Population deviation of 10, 7.5, 5, 5: sqrt((3.125² + 0.625² + 2 × 1.875²) / 4).
    EXPECT_DOUBLE_EQ(*a.desvio, std::sqrt((3.125 * 3.125 + 0.625 * 0.625 + 2 * 1.875 * 1.875) / 4));
    EXPECT_DOUBLE_EQ(*a.mediana, 6.25);
    EXPECT_DOUBLE_EQ(*a.minimo, 5);
    EXPECT_DOUBLE_EQ(*a.maximo, 10);
    EXPECT_EQ(a.aprovados, 2);
    const ResumoTurma& b = g.r.turmas[1];
    EXPECT_EQ(b.turma, "3B");
    EXPECT_EQ(b.alunos, 3);
    EXPECT_EQ(b.ausentes, 1); // Carla
    EXPECT_EQ(b.corrigidos, 2);
    EXPECT_DOUBLE_EQ(*b.media, 3.75);
    EXPECT_DOUBLE_EQ(*b.mediana, 3.75);
    EXPECT_EQ(b.aprovados, 0);
    // The whole exam's figures stay over the graded cards, the absent left out.
    EXPECT_EQ(g.r.resumo.corrigidos, 7);
}

TEST(Turmas, SemColunaTurmaNemPosicaoNemResumo) {
    const auto g =
        Corrigir(Arquivo(CartoesDaLista), Gabarito, {}, "Inscrição;Nome\r\n01;Bruno\r\n03;ana\r\n");
    ASSERT_EQ(g.erro, "");
    EXPECT_EQ(g.r.colunaDaTurma, -1);
    EXPECT_TRUE(g.r.turmas.empty());
    for (const NotaCartao& c : g.r.cartoes)
        EXPECT_EQ(c.posicaoTurma, 0);
}

struct CasoOrdem {
    const char* nome;
    OrdemNotas ordem;
    std::vector<std::string> linhas; // card number, or "-" and the registration of an absent
};

// Failures name the case, not its bytes.
void PrintTo(const CasoOrdem& c, std::ostream* os) {
    *os << c.nome;
}

const CasoOrdem CasosOrdem[] = {
    {"cartao", OrdemNotas::Cartao, {"1", "2", "3", "4", "5", "6", "7", "-05"}},
    // Equal grades keep the answers' order.
    {"nota", OrdemNotas::Nota, {"2", "3", "5", "1", "6", "7", "4", "-05"}},
    // Álvaro, ana, ana, Bruno, Carla (absent), Davi, Élio; the unlisted card last.
    {"nome", OrdemNotas::Nome, {"5", "1", "7", "3", "-05", "4", "6", "2"}},
    {"turma", OrdemNotas::Turma, {"5", "1", "7", "3", "-05", "4", "6", "2"}},
};

class Ordem : public testing::TestWithParam<CasoOrdem> {};

TEST_P(Ordem, LinhasComOsAusentes) {
    const CasoOrdem& c = GetParam();
    OpcoesCorrecao o;
    o.ordem = c.ordem;
    const auto g = Corrigir(Arquivo(CartoesDaLista), Gabarito, o, Lista);
    ASSERT_EQ(g.erro, "");
    std::vector<std::string> linhas;
    for (const LinhaNotas& l : g.r.linhas)
        linhas.push_back(l.ausente ? "-" + g.r.inscricoesTurma[l.indice]
                                   : std::string(g.r.cartoes[l.indice].cartao));
    EXPECT_EQ(linhas, c.linhas);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Ordem, testing::ValuesIn(CasosOrdem),
                         [](const testing::TestParamInfo<CasoOrdem>& i) { return i.param.nome; });

// By class first: a class list whose classes and names cross.
TEST(Ordem, TurmaAntesDoNome) {
    OpcoesCorrecao o;
    o.ordem = OrdemNotas::Turma;
    const auto g =
        Corrigir(Arquivo({Cabecalho, cartao(1, "01", "A..."), cartao(2, "02", "A..."),
                          cartao(3, "03", "A...")}),
                 Gabarito, o, "Inscrição;turma;NOME\r\n01;B;Ana\r\n02;a;Zeca\r\n03;;Bia\r\n");
    ASSERT_EQ(g.erro, "");
    std::vector<std::string> linhas;
    for (const LinhaNotas& l : g.r.linhas)
        linhas.push_back(std::string(g.r.cartoes[l.indice].cartao));
    // Class "a" before "B" (case aside); the student with no class last.
    EXPECT_EQ(linhas, (std::vector<std::string>{"2", "1", "3"}));
}

TEST(Ordem, ChaveSemAcentosNemMaiusculas) {
    const std::pair<const char*, const char*> casos[] = {
        {"Álvaro", "alvaro"}, {"ÇÃO", "cao"}, {"Érica Ünal", "erica unal"},
        {"ß×ø", "ß×o"},       {"3ºA", "3ºa"}, {"", ""},
    };
    for (const auto& [texto, chave] : casos)
        EXPECT_EQ(ChaveDeOrdem(texto), chave) << texto;
}

struct CasoSemColuna {
    const char* nome;
    OrdemNotas ordem;
    std::string lista;
    const char* erro;
};

// Failures name the case, not its bytes.
void PrintTo(const CasoSemColuna& c, std::ostream* os) {
    *os << c.nome;
}

const CasoSemColuna CasosSemColuna[] = {
    {"nomeSemLista", OrdemNotas::Nome, "", "--ordem nome precisa de uma coluna Nome"},
    {"nomeSemColuna", OrdemNotas::Nome, "Inscrição;Aluno\r\n01;Ana\r\n",
     "--ordem nome precisa de uma coluna Nome na lista da turma (--turma); a lista tem Aluno"},
    {"turmaSemColuna", OrdemNotas::Turma, "Inscrição;Nome;Sala\r\n01;Ana;3\r\n",
     "--ordem turma precisa de uma coluna Turma na lista da turma (--turma); a lista tem Nome, "
     "Sala"},
};

class OrdemSemColuna : public testing::TestWithParam<CasoSemColuna> {};

TEST_P(OrdemSemColuna, Recusada) {
    const CasoSemColuna& c = GetParam();
    OpcoesCorrecao o;
    o.ordem = c.ordem;
    const auto g = Corrigir(Arquivo({Cabecalho, cartao(1, "01", "A...")}), Gabarito, o, c.lista);
    EXPECT_NE(g.erro.find(c.erro), std::string::npos) << g.erro;
}

INSTANTIATE_TEST_SUITE_P(Tabela, OrdemSemColuna, testing::ValuesIn(CasosSemColuna),
                         [](const testing::TestParamInfo<CasoSemColuna>& i) {
                             return i.param.nome;
                         });

// A class list column named as a column of the grades (any case) or as
// another of its own takes a suffix; the class and name columns are still
// found by their own names.
TEST(ColunasDaLista, NomeRepetidoGanhaSufixo) {
    const auto g = Corrigir(Arquivo({Cabecalho, cartao(1, "01", "A...")}), Gabarito, {},
                            "Inscrição;Nome;Nota;nota (lista);Q:1;Inscrição;Turma;turma\r\n"
                            "01;Ana;7;8;x;01;3A;3B\r\n");
    ASSERT_EQ(g.erro, "");
    EXPECT_EQ(g.r.colunasTurma, (std::vector<std::string>{
                                    "Nome", "Nota (lista)", "nota (lista) (lista)", "Q:1 (lista)",
                                    "Inscrição (lista)", "Turma", "turma (lista)"}));
    EXPECT_EQ(g.r.colunasRenomeadas.size(), 5u);
    EXPECT_EQ(g.r.colunasRenomeadas[0],
              (std::pair<std::string, std::string>{"Nota", "Nota (lista)"}));
    EXPECT_EQ(g.r.colunaDaTurma, 5);
    EXPECT_EQ(g.r.turmas.size(), 1u);
    EXPECT_EQ(g.r.turmas[0].turma, "3A");
}

// The grades CSV in the order asked (by name: Bia, Caio, Zeca): the new
// figures, the class rank, and a row for the absent student (no card, no
// figures, "ausente").
TEST(CsvNotas, AusentesPercentilEPosicaoNaTurma) {
    OpcoesCorrecao o;
    o.ordem = OrdemNotas::Nome;
    o.aprovacao = 6;
    const auto g =
        Corrigir(Arquivo({Cabecalho, cartao(1, "02", "ABC."), cartao(2, "01", "A...")}), Gabarito,
                 o, "Inscrição;Nome;Turma\r\n01;Zeca;3A\r\n02;Bia;3A\r\n03;Caio;3B\r\n");
    ASSERT_EQ(g.erro, "");
    for (const char separador : {',', ';'}) {
        std::string csv = CsvNotas::Cabecalho(g.r, separador);
        for (const LinhaNotas& l : g.r.linhas)
            CsvNotas::AcrescentarLinha(csv, g.r, l, separador);
        std::string esperado =
            "cartao,Inscrição,Nome,Turma,certas,erradas,brancas,ilegiveis,pontos,nota,situacao,"
            "posicao,percentual,percentil,posicao_turma,motivo\r\n"
            "1,02,Bia,3A,3,0,1,0,3.00,7.50,aprovado,1,75.00,75.00,1,\r\n"
            ",03,Caio,3B,,,,,,,,,,,,ausente\r\n"
            "2,01,Zeca,3A,1,0,3,0,1.00,2.50,reprovado,2,25.00,25.00,2,\r\n";
        if (separador == ';') {
            std::replace(esperado.begin(), esperado.end(), ',', ';');
            std::replace(esperado.begin(), esperado.end(), '.', ',');
        }
        EXPECT_EQ(csv, esperado);
    }
}

} // namespace
