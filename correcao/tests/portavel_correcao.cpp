// Grading by tables: points, grades and ranks for one version and several,
// weights, annulled and ungraded questions, alternatives, negative marking,
// blanks, several marks, read errors; the key's and the inputs' refusals; the
// class-list join and every review reason; the grades CSV with either separator.
#include "CsvNotas.h"
#include "correcao/tests/apoio/Respostas.h"

#include <gtest/gtest.h>

using RespostasTeste::Arquivo;
using RespostasTeste::Corrigir;

namespace {

// Runs small answer, key and class-list texts through Corrigir and compares what comes back with
// results worked out by hand. A run gives an error text and a result: the grading tests assert
// that the text is empty before they read the result, while the refusal tests look for a fragment
// of the message in it. Tables feed the parameterized tests, and plain tests cover the version,
// kept-answer and class-list details that need their own inputs. The last tests turn a graded
// result into CSV, header first and then a row per card, so they depend on the grading being
// right.
const std::string Cabecalho = "cartao,erros,Inscrição,Versão:1,Q:1,Q:2,Q:3,Q:4";

// Filled by position, so the field order matters to the tables below. The four counts add up to
// the questions graded for that card, which may be fewer than four. pontos can be negative while
// nota stops at 0: four wrong answers at -0.25 give -1 and 0.
struct Esperado {
    bool corrigido;
    int certas, erradas, brancas, ilegiveis;
    double pontos, nota;
    int posicao;
};
// For a card whose version matches no key row. Rank 0 means no rank, since the graded cards are
// ranked from 1.
constexpr Esperado SemNota{false, 0, 0, 0, 0, 0, 0, 0};

// One grading run. The cards must be numbered 1, 2, 3 and so on in row order, because the test
// checks each card's number against its index, and esperado holds one entry per card in that same
// order.
struct Caso {
    const char* nome;
    std::vector<std::string> gabarito; // rows after the header
    std::vector<std::string> cartoes;
    // Points added for each wrong and each blank answer, so a penalty is written as a negative
    // number.
    double errada, branca;
    // Name of the column that holds the version, or empty when a single key row serves the whole
    // run.
    std::string versao;
    std::vector<Esperado> esperado;
};

// The grade is points / maximum x 10, not below 0. With -0.25 a wrong answer, one right and three
// wrong give 1 - 0.75 = 0.25 points, and 0.25 / 4 x 10 = 0.625. A shared rank uses up the places
// after it: grades 5, 10, 0, 5 rank 2, 1, 4, 2, with no 3.
const Caso Casos[] = {
    {"umaVersao",
     {"G,0,,,A,B,C,D"},
     {"1,0,001,,A,B,C,D", "2,0,002,,A,C,,D"},
     0,
     0,
     "",
     {{true, 4, 0, 0, 0, 4, 10, 1}, {true, 2, 1, 1, 0, 2, 5, 2}}},
    // Weights with either decimal mark: maximum 1 + 1.5 + 0.5 + 2 = 5.
    {"pesos",
     {"G,0,,,A,B,C,D", "peso,,,,1,\"1,5\",0.5,2"},
     {"1,0,001,,A,B,C,D", "2,0,002,,B,B,A,A"},
     0,
     0,
     "",
     {{true, 4, 0, 0, 0, 5, 10, 1}, {true, 1, 3, 0, 0, 1.5, 3, 2}}},
    // Q:2 annulled: right whatever was marked, blank included; Q:4 not graded;
    // maximum 3. A read error gives 0 points. Equal grades share the rank.
    {"anuladaENaoCorrigida",
     {"G,0,,,A,*,C,"},
     {"1,0,001,,A,,B,D", "2,0,002,,?,E,C,A"},
     0,
     0,
     "",
     {{true, 2, 1, 0, 0, 2, 20.0 / 3, 1}, {true, 2, 0, 0, 1, 2, 20.0 / 3, 1}}},
    // "B|D": either is right; "AC": both marks, no more, no fewer.
    {"alternativasEMarcasExigidas",
     {"G,0,,,B|D,AC,C,D"},
     {"1,0,001,,D,AC,C,D", "2,0,002,,B,A,C,D", "3,0,003,,BD,ACD,C,D"},
     0,
     0,
     "",
     {{true, 4, 0, 0, 0, 4, 10, 1}, {true, 3, 1, 0, 0, 3, 7.5, 2}, {true, 2, 2, 0, 0, 2, 5, 3}}},
    {"erradaNegativaComPisoEmZero",
     {"G,0,,,A,B,C,D"},
     {"1,0,001,,B,C,D,A", "2,0,002,,A,C,D,A", "3,0,003,,A,B,C,A"},
     -0.25,
     0,
     "",
     {{true, 0, 4, 0, 0, -1, 0, 3},
      {true, 1, 3, 0, 0, 0.25, 0.625, 2},
      {true, 3, 1, 0, 0, 2.75, 6.875, 1}}},
    // Several marks where the key wants one are wrong; blanks take --branca.
    {"brancasEVariasMarcas",
     {"G,0,,,A,B,C,D"},
     {"1,0,001,,,,,", "2,0,002,,AB,B,,"},
     0,
     -0.1,
     "",
     {{true, 0, 0, 4, 0, -0.4, 0, 2}, {true, 1, 1, 2, 0, 0.8, 2, 1}}},
    // Each card's key row by its version; blank, '?' or two marks match none.
    {"versoes",
     {"A,0,,,A,B,C,D", "B,0,,,D,C,B,A"},
     {"1,0,001,A,A,B,C,D", "2,0,002,B,A,B,C,D", "3,0,003,B,D,C,B,A", "4,0,004,?,A,B,C,D",
      "5,0,005,,A,B,C,D", "6,0,006,AB,A,B,C,D"},
     0,
     0,
     "Versão:1",
     {{true, 4, 0, 0, 0, 4, 10, 1},
      {true, 0, 4, 0, 0, 0, 0, 3},
      {true, 4, 0, 0, 0, 4, 10, 1},
      SemNota,
      SemNota,
      SemNota}},
    // A version's maximum is its own: B grades two questions.
    {"maximoPorVersao",
     {"A,0,,,A,B,C,D", "B,0,,,A,B,,"},
     {"1,0,001,A,A,B,,", "2,0,002,B,A,B,,"},
     0,
     0,
     "Versão:1",
     {{true, 2, 0, 2, 0, 2, 5, 2}, {true, 2, 0, 0, 0, 2, 10, 1}}},
    {"posicoesComEmpate",
     {"G,0,,,A,B,C,D"},
     {"1,0,001,,A,B,,", "2,0,002,,A,B,C,D", "3,0,003,,,,,", "4,0,004,,,,C,D"},
     0,
     0,
     "",
     {{true, 2, 0, 2, 0, 2, 5, 2},
      {true, 4, 0, 0, 0, 4, 10, 1},
      {true, 0, 0, 4, 0, 0, 0, 4},
      {true, 2, 0, 2, 0, 2, 5, 2}}},
};

// The instantiation below prefixes the suite name, giving Tabela/Graduacao, so the plain TESTs
// that also use Graduacao form a separate suite and do not clash with this fixture.
class Graduacao : public testing::TestWithParam<Caso> {};

TEST_P(Graduacao, PontosNotasEPosicoes) {
    const Caso& c = GetParam();
    // Both files start with the same header, so the rows of a case list their fields in the same
    // order in the key and in the answers.
    std::vector<std::string> gabarito{Cabecalho};
    gabarito.insert(gabarito.end(), c.gabarito.begin(), c.gabarito.end());
    std::vector<std::string> respostas{Cabecalho};
    respostas.insert(respostas.end(), c.cartoes.begin(), c.cartoes.end());
    OpcoesCorrecao o;
    o.errada = c.errada;
    o.branca = c.branca;
    o.colunaVersao = c.versao;
    // Keeps the answers in the result; AcertoDe needs them further down to tell again how each one
    // counted.
    o.detalhes = true;
    const auto g = Corrigir(Arquivo(respostas), Arquivo(gabarito), o);
    ASSERT_EQ(g.erro, "");
    // Fatal on purpose: the loop indexes cartoes by the size of esperado, and a shorter result
    // would be read past its end.
    ASSERT_EQ(g.r.cartoes.size(), c.esperado.size());
    ASSERT_TRUE(g.r.ComRespostas());
    for (std::size_t i = 0; i < c.esperado.size(); ++i) {
        SCOPED_TRACE("cartão " + std::to_string(i + 1));
        const NotaCartao& n = g.r.cartoes[i];
        const Esperado& e = c.esperado[i];
        EXPECT_EQ(n.cartao, std::to_string(i + 1));
        EXPECT_EQ(n.corrigido, e.corrigido);
        EXPECT_EQ(n.certas, e.certas);
        EXPECT_EQ(n.erradas, e.erradas);
        EXPECT_EQ(n.brancas, e.brancas);
        EXPECT_EQ(n.ilegiveis, e.ilegiveis);
        // Compared with a tolerance of a few units in the last place, as sums such as four times
        // -0.1 and quotients such as 20 / 3 are not exact in binary.
        EXPECT_DOUBLE_EQ(n.pontos, e.pontos);
        EXPECT_DOUBLE_EQ(n.nota, e.nota);
        EXPECT_EQ(n.posicao, e.posicao);
        // How each kept answer counted, told again from it and the key, adds
        // up to the card's counts.
        int contagem[5] = {};
        // The enumerator's value is the index, so contagem needs a slot for each Acerto.
        // NaoCorrigida lands in the slot that is not compared below: a card without a key row puts
        // its questions there, leaving the other four at zero as in SemNota.
        for (std::size_t q = 0; q < g.r.questoes.size(); ++q)
            ++contagem[static_cast<int>(g.r.AcertoDe(i, q))];
        EXPECT_EQ(contagem[static_cast<int>(Acerto::Certa)], e.certas);
        EXPECT_EQ(contagem[static_cast<int>(Acerto::Errada)], e.erradas);
        EXPECT_EQ(contagem[static_cast<int>(Acerto::Branca)], e.brancas);
        EXPECT_EQ(contagem[static_cast<int>(Acerto::Ilegivel)], e.ilegiveis);
        // Without a version column, each card is graded by the first key row.
        if (c.versao.empty()) {
            EXPECT_EQ(n.versaoIndice, 0);
        }
    }
}

// The case's nome becomes the end of the test's name, so it must be unique in the table and use
// just ASCII letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Tabela, Graduacao, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<Caso>& i) { return i.param.nome; });

// The card is of version B and answers D, B, C, A. D is one of Q:1's alternatives, Q:2 is
// annulled, Q:3 is not graded in B and Q:4 matches: three right, two of them without the annulled
// one. The short weight row sets Q:1 to 2 and leaves the others at 1, so A adds up to 2 + 1 + 1
// over Q:1 to Q:3 and B to 2 + 1 + 1 over Q:1, Q:2 and Q:4.
TEST(Graduacao, VersoesMaximosEQuestoes) {
    const auto g = Corrigir(Arquivo({Cabecalho, "1,0,001,B,D,B,C,A"}),
                            Arquivo({Cabecalho, "A,0,,,A,*,C,", "B,0,,,B|D,*,,A", "peso,,,,2"}),
                            OpcoesCorrecao{0, 0, 10, {}, "Versão:1", {}, false, {}});
    ASSERT_EQ(g.erro, "");
    EXPECT_EQ(g.r.versoes, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(g.r.maximos, (std::vector<double>{4, 4}));
    // A question is listed when at least one version grades it: Q:3 is blank in B and Q:4 in A,
    // yet both are here.
    ASSERT_EQ(g.r.questoes.size(), 4u);
    EXPECT_EQ(g.r.questoes[0].coluna, "Q:1");
    // Position of the column in the answers file, counted from 0 at "cartao".
    EXPECT_EQ(g.r.questoes[0].indice, 4u);
    EXPECT_EQ(g.r.questoes[0].peso, 2);
    // The second index is the version's place in versoes, so 1 is B; each alternative is a
    // separate entry.
    EXPECT_EQ(g.r.questoes[0].gabarito[1], (std::vector<std::string>{"B", "D"}));
    EXPECT_TRUE(g.r.questoes[1].anulada);
    EXPECT_FALSE(g.r.questoes[2].anulada);
    // An empty list of alternatives marks a question that this version does not grade.
    EXPECT_TRUE(g.r.questoes[2].gabarito[1].empty());
    EXPECT_EQ(g.r.colunaInscricao, "Inscrição");
    EXPECT_EQ(g.r.cartoes[0].versao, "B");
    EXPECT_EQ(g.r.cartoes[0].inscricao, "001");
    // Annulled questions count as right but not in T.
    EXPECT_EQ(g.r.cartoes[0].certas, 3);
    EXPECT_EQ(g.r.cartoes[0].acertosBrutos, 2);
    EXPECT_TRUE(g.r.respostas.empty());
}

// The answers kept for the workbook at a byte each: every kind of value reads back as written.
TEST(TabelaRespostas, CadaValorComoFoiEscrito) {
    // These strings own the bytes that some of the views below point to, so they must outlive
    // valores. They mix values longer than a byte with a single control byte.
    const std::string longos[] = {"AB", "001", std::string(1, '\x01'), "ilegível"};
    // The NUL is given with its length, because a view made from the plain literal would stop at
    // it and test the blank again. The blank appears twice, with longer values in between.
    const std::string_view valores[] = {"",        "A", longos[0], "?",
                                        longos[1], "",  longos[2], std::string_view("\0", 1),
                                        longos[3], "E"};
    TabelaRespostas t;
    // The whole list goes in before anything is read back, so a later value that disturbed an
    // earlier one would show.
    for (const std::string_view v : valores)
        t.push_back(v);
    ASSERT_EQ(t.size(), std::size(valores));
    for (std::size_t i = 0; i < std::size(valores); ++i)
        EXPECT_EQ(t[i], valores[i]) << i;
}

// Card 1 gives one right, one blank and one unreadable answer. Card 2 has version X, which has no
// key row, so its answers count as not graded although they match A's.
TEST(Graduacao, DetalhesGuardamCadaRespostaEComoContou) {
    OpcoesCorrecao o;
    o.detalhes = true;
    o.colunaVersao = "Versão:1";
    const auto g = Corrigir(Arquivo({Cabecalho, "1,0,001,A,A,,?,D", "2,0,002,X,A,B,C,D"}),
                            Arquivo({Cabecalho, "A,0,,,A,B,C,"}), o);
    ASSERT_EQ(g.erro, "");
    ASSERT_EQ(g.r.respostas.size(), 12u); // 6 columns after "erros", 2 cards
    // The answers lie card after card, six to a card from Inscrição on: index 4 is card 1's Q:3
    // and index 6 is where card 2 starts.
    EXPECT_EQ(g.r.respostas[0], "001");
    EXPECT_EQ(g.r.respostas[4], "?");
    EXPECT_EQ(g.r.respostas[6], "002");
    // Q:4 is blank in the one key row, so it is not a question here.
    ASSERT_EQ(g.r.questoes.size(), 3u);
    ASSERT_TRUE(g.r.ComRespostas());
    // Resposta takes the column's number in the file, not its place in the stored six, and also
    // reaches ungraded columns: column 7 is Q:4.
    EXPECT_EQ(g.r.Resposta(0, 2), "001");
    EXPECT_EQ(g.r.Resposta(1, 7), "D");
    std::vector<Acerto> acertos;
    for (std::size_t c = 0; c < 2; ++c)
        for (std::size_t q = 0; q < 3; ++q)
            acertos.push_back(g.r.AcertoDe(c, q));
    EXPECT_EQ(acertos, (std::vector<Acerto>{Acerto::Certa, Acerto::Branca, Acerto::Ilegivel,
                                            Acerto::NaoCorrigida, Acerto::NaoCorrigida,
                                            Acerto::NaoCorrigida}));
}

// Filled by position. versao and inscricao are column names given as options, and turma is the
// whole text of a class list, empty when there is none.
struct CasoRecusa {
    const char* nome;
    std::string cabecalhoRespostas;
    std::vector<std::string> gabarito; // the whole key file
    std::string versao, inscricao, turma;
    std::string erro; // a part of the message
};

// Each entry is meant to hit one refusal, so the rest of its input must stay acceptable. The class
// lists use a comma, a semicolon and a tab in turn, which also exercises the separators.
const CasoRecusa Recusas[] = {
    {"colunaDesconhecida",
     Cabecalho,
     {"cartao,erros,Q:1,Q:9", "G,0,A,B"},
     "",
     "",
     "",
     "a coluna Q:9 do gabarito não existe nas respostas"},
    {"duasLinhasParaUmaVersao",
     Cabecalho,
     {Cabecalho, "A,0,,,A,B,C,D", "A,0,,,B,B,C,D"},
     "Versão:1",
     "",
     "",
     "o gabarito tem duas linhas para a versão A"},
    {"pesoQueNaoENumero",
     Cabecalho,
     {Cabecalho, "G,0,,,A,B,C,D", "peso,,,,um,1,1,1"},
     "",
     "",
     "",
     "o peso da coluna Q:1 não é um número maior ou igual a zero: um"},
    {"pesoNegativo",
     Cabecalho,
     {Cabecalho, "G,0,,,A,B,C,D", "peso,,,,1,-2,1,1"},
     "",
     "",
     "",
     "o peso da coluna Q:2"},
    {"duasLinhasSemVersao",
     Cabecalho,
     {Cabecalho, "A,0,,,A,B,C,D", "B,0,,,B,B,C,D"},
     "",
     "",
     "",
     "use --versao COLUNA"},
    {"erroDeLeituraNoGabarito",
     Cabecalho,
     {Cabecalho, "G,0,,,A,?,C,D"},
     "",
     "",
     "",
     "erro de leitura na coluna Q:2"},
    {"semLinhaDeRespostas",
     Cabecalho,
     {Cabecalho, "peso,,,,1,1,1,1"},
     "",
     "",
     "",
     "não tem uma linha de respostas"},
    {"nadaCorrigido",
     Cabecalho,
     {Cabecalho, "G,0,,,,,,"},
     "",
     "",
     "",
     "não corrige nenhuma questão"},
    {"gabaritoSemCabecalho",
     Cabecalho,
     {"G,0,,,A,B,C,D"},
     "",
     "",
     "",
     "o gabarito não é um arquivo do lercartoes"},
    {"versaoSemNome",
     Cabecalho,
     {Cabecalho, ",0,,,A,B,C,D"},
     "Versão:1",
     "",
     "",
     "não dá a versão"},
    {"colunaDeVersaoDesconhecida",
     Cabecalho,
     {Cabecalho, "A,0,,,A,B,C,D"},
     "Prova",
     "",
     "",
     "a coluna Prova (--versao) não existe nas respostas"},
    {"colunaDeInscricaoDesconhecida",
     Cabecalho,
     {Cabecalho, "G,0,,,A,B,C,D"},
     "",
     "RA",
     "",
     "a coluna RA (--inscricao) não existe nas respostas"},
    {"duasColunasDeInscricao",
     "cartao,erros,Inscrição,Turma,Q:1",
     {"cartao,erros,Q:1", "G,0,A"},
     "",
     "",
     "",
     "várias colunas de inscrição (Inscrição, Turma)"},
    {"turmaSemColunaDeInscricao",
     "cartao,erros,Q:1",
     {"cartao,erros,Q:1", "G,0,A"},
     "",
     "",
     "Inscrição,Nome\r\n001,Ana\r\n",
     "com --turma, as respostas precisam"},
    {"turmaSemCabecalho",
     Cabecalho,
     {Cabecalho, "G,0,,,A,B,C,D"},
     "",
     "",
     "0012345;Ana\r\n0012346;Bruno\r\n",
     "a lista da turma não tem cabeçalho"},
    {"turmaComInscricaoRepetida",
     Cabecalho,
     {Cabecalho, "G,0,,,A,B,C,D"},
     "",
     "",
     "Inscrição\tNome\r\n001\tAna\r\n001\tBruno\r\n",
     "a inscrição 001 aparece duas vezes"},
};

class Recusa : public testing::TestWithParam<CasoRecusa> {};

TEST_P(Recusa, DizPorQue) {
    const CasoRecusa& c = GetParam();
    OpcoesCorrecao o;
    o.colunaVersao = c.versao;
    o.colunaInscricao = c.inscricao;
    // The answers file has a header and no cards, so a refusal has to come from the columns, the
    // key, the options or the class list.
    const auto g = Corrigir(Arquivo({c.cabecalhoRespostas}), Arquivo(c.gabarito), o, c.turma);
    // Just a fragment is searched for, which leaves the rest of the wording free to change. A run
    // accepted by mistake fails too, as its message lacks the fragment.
    EXPECT_NE(g.erro.find(c.erro), std::string::npos) << g.erro;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Recusa, testing::ValuesIn(Recusas),
                         [](const testing::TestParamInfo<CasoRecusa>& i) { return i.param.nome; });

// Seven cards and a list of four students, one reason of each kind.
const std::string Turma4 = "Inscrição;Nome;Turma\r\n0012345;Ana;3A\r\n0012346;Bruno;3A\r\n"
                           "0055555;Carla;3B\r\n0077777;\"Davi; o Moço\";3B\r\n";
// The header sits at index 0, so an index equals the card's number; the CSV test below picks rows
// 1, 5 and 7 that way, and reordering them would change it.
const std::vector<std::string> CartoesTurma{
    Cabecalho,
    "1,0,0012345,A,A,B,C,D",
    "2,0,00123-5,A,A,B,C,D",
    "3,0,0099999,A,A,B,C,D",
    "4,0,0055555,A,A,B,C,D",
    "5,0,0055555,A,A,,C,D",
    "6,1,0012346,A,?,B,C,D",
    "7,0,00777*7,?,A,B,C,D",
};

TEST(Turma, JuntaPorInscricaoEListaCadaMotivoDeRevisao) {
    OpcoesCorrecao o;
    o.colunaVersao = "Versão:1";
    const auto g =
        Corrigir(Arquivo(CartoesTurma), Arquivo({Cabecalho, "A,0,,,A,B,C,D"}), o, Turma4);
    ASSERT_EQ(g.erro, "");
    // The registration column is the join key and is not repeated among the list's other columns.
    EXPECT_EQ(g.r.colunasTurma, (std::vector<std::string>{"Nome", "Turma"}));
    ASSERT_EQ(g.r.turma.size(), 4u);
    // The quotes keep the semicolon inside the name from splitting the field.
    EXPECT_EQ(g.r.turma[3], (std::vector<std::string>{"Davi; o Moço", "3B"}));
    // Row of the class list that each card joined, from 0, or -1 for none. Cards 4 and 5 carry the
    // same registration and both join row 2; being repeated does not undo the join.
    const std::vector<std::int32_t> linhas{0, -1, -1, 2, 2, 1, -1};
    for (std::size_t i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(g.r.cartoes[i].turma, linhas[i]) << "cartão " << i + 1;
    std::vector<std::string> revisao;
    for (const ItemRevisao& item : g.r.revisao)
        revisao.push_back(item.cartao + "|" + item.inscricao + "|" + item.motivo);
    // Items follow the cards' order, with card 7's version reason before its registration reason,
    // and absent students come last with no card number. 0077777 is absent because card 7's
    // 00777*7 cannot be matched to it.
    EXPECT_EQ(revisao, (std::vector<std::string>{
                           "2|00123-5|inscrição ilegível",
                           "3|0099999|inscrição fora da turma",
                           "4|0055555|inscrição repetida",
                           "5|0055555|inscrição repetida",
                           "6|0012346|resposta com erro de leitura",
                           "7|00777*7|versão não reconhecida",
                           "7|00777*7|inscrição ilegível",
                           "|0077777|ausente",
                       }));
    // Counts reasons, not cards: seven for cards 2 to 7, since card 7 has two, plus one for the
    // absent student. Card 7 is also the one left out of corrigidos, its version being unreadable.
    EXPECT_EQ(g.r.resumo.revisar, 8);
    EXPECT_EQ(g.r.resumo.cartoes, 7);
    EXPECT_EQ(g.r.resumo.corrigidos, 6);
}

// With no list there is nobody to be outside it or absent. No version column is named either, so
// card 7's '?' there raises no reason.
TEST(Turma, SemListaAindaApontaInscricoesRepetidasEIlegiveis) {
    const auto g = Corrigir(Arquivo(CartoesTurma), Arquivo({Cabecalho, "A,0,,,A,B,C,D"}));
    ASSERT_EQ(g.erro, "");
    std::vector<std::string> motivos;
    for (const ItemRevisao& item : g.r.revisao)
        motivos.push_back(item.cartao + "|" + item.motivo);
    EXPECT_EQ(motivos, (std::vector<std::string>{
                           "2|inscrição ilegível", "4|inscrição repetida", "5|inscrição repetida",
                           "6|resposta com erro de leitura", "7|inscrição ilegível"}));
}

// Two cards are graded, so the percentiles are (1 + 0.5) / 2 = 75% and 0.5 / 2 = 25%; card 7 is
// not counted. Cards 1 and 5 are each first in their own class.
TEST(CsvNotas, ColunasEFigurasComCadaSeparador) {
    OpcoesCorrecao o;
    o.colunaVersao = "Versão:1";
    o.aprovacao = 6;
    o.errada = -0.25;
    const auto g =
        Corrigir(Arquivo({CartoesTurma[0], CartoesTurma[1], CartoesTurma[5], CartoesTurma[7]}),
                 Arquivo({Cabecalho, "A,0,,,A,B,C,D"}), o, Turma4);
    ASSERT_EQ(g.erro, "");
    std::string virgula = CsvNotas::Cabecalho(g.r, ',');
    std::string pontoEVirgula = CsvNotas::Cabecalho(g.r, ';');
    // Goes through the cards rather than the result's rows, so the list's students without a
    // matching card get no line here.
    for (const NotaCartao& c : g.r.cartoes) {
        CsvNotas::AcrescentarLinha(virgula, g.r, c, ',');
        CsvNotas::AcrescentarLinha(pontoEVirgula, g.r, c, ';');
    }
    // An ungraded card keeps its number, registration and version as read; its figures are empty
    // rather than zero, and its reasons share one field.
    EXPECT_EQ(virgula,
              "cartao,Inscrição,Nome,Turma,versao,certas,erradas,brancas,ilegiveis,pontos,nota,"
              "situacao,posicao,percentual,percentil,posicao_turma,motivo\r\n"
              "1,0012345,Ana,3A,A,4,0,0,0,4.00,10.00,aprovado,1,100.00,75.00,1,\r\n"
              "5,0055555,Carla,3B,A,3,0,1,0,3.00,7.50,aprovado,2,75.00,25.00,1,\r\n"
              "7,00777*7,,,?,,,,,,,,,,,,versão não reconhecida; inscrição ilegível\r\n");
    // With ';' the decimal mark becomes a comma, and the joined reasons need quotes because they
    // now contain the separator.
    EXPECT_EQ(pontoEVirgula,
              "cartao;Inscrição;Nome;Turma;versao;certas;erradas;brancas;ilegiveis;pontos;nota;"
              "situacao;posicao;percentual;percentil;posicao_turma;motivo\r\n"
              "1;0012345;Ana;3A;A;4;0;0;0;4,00;10,00;aprovado;1;100,00;75,00;1;\r\n"
              "5;0055555;Carla;3B;A;3;0;1;0;3,00;7,50;aprovado;2;75,00;25,00;1;\r\n"
              "7;00777*7;;;?;;;;;;;;;;;;\"versão não reconhecida; inscrição ilegível\"\r\n");
}

// -0.001 must lose its sign when it rounds to zero, and 1234.5 shows that no thousands mark is
// added.
TEST(CsvNotas, NumerosComDuasCasas) {
    const std::pair<double, const char*> casos[] = {
        {0, "0.00"}, {-0.25, "-0.25"}, {20.0 / 3, "6.67"}, {-0.001, "0.00"}, {1234.5, "1234.50"}};
    for (const auto& [valor, texto] : casos) {
        // A fresh string for each value, since the number is appended to what is already there.
        std::string s;
        CsvNotas::AcrescentarNumero(s, valor, '.');
        EXPECT_EQ(s, texto);
    }
    std::string s;
    // -0.625 is exact in binary, so this is a true tie; rounding halves to even would give -0,62.
    CsvNotas::AcrescentarNumero(s, -0.625, ',');
    EXPECT_EQ(s, "-0,63"); // halves away from zero
}

} // namespace
