// The configurator's editing rules on the model alone: each row starts from a
// layout, runs the operator's actions in order and checks the groups' lines,
// the focused group, the unsaved-changes mark and the mask lines that matter.
#include "EdicaoCartao.h"

#include "cartao/tests/apoio/NomeDoCaso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using NomeDoCaso::PrintTo;

struct G {
    // F and L are the first and last card lines, both inclusive and counted from 1.
    int F, L, tipo = 0;
    bool habilitado = true;
    const char* nome = "";
};

// A mask line as 12 characters.
struct Linha {
    // Card line counted from 1, as TMascara::Celula expects.
    int r;
    // Must hold exactly 12 characters: carregar reads indexes 0 to 11 without checking the length,
    // and the final comparison is against the whole string.
    const char* celulas;
};

// One operator action as plain data, so that a row can list a whole session. What a, b and texto
// mean depends on tipo, and executar is the only place that decides it.
struct Acao {
    enum Tipo {
        Grupos,
        Foco,
        UltimaLinha,
        TipoGrupo,
        Habilitado,
        Nome,
        FimNome,
        Digito,
        Porta,
        Forma,
        Celula,
        MascaraLigada,
        MascaraDesligada,
        Desfazer,
        Refazer,
        Salvar,
        Novo,
    } tipo;
    // The group count, group number, last line, type, check digit or port; for Habilitado any
    // non-zero value enables, for Forma it is a character code such as 'U', and for Celula it is
    // the card line.
    int a = 0;
    // Read only by Celula, as the column. A Nome action still has to spell out both zeros to reach
    // texto, as in {A::Nome, 0, 0, "P"}.
    int b = 0;
    const char* texto = "";
};

// One table row: the starting card, the actions and the expected end state. It is filled by
// position, so a new member belongs at the end with a default, or every row has to change.
struct Caso {
    const char* nome;
    // Must not be empty, since carregar takes the card's last line from the last element.
    std::vector<G> grupos;
    // Written after the disabled groups are masked, so a line listed here wins over that fill.
    std::vector<Linha> mascaraInicial;
    int foco;
    std::vector<Acao> acoes;
    const char* faixas; // "1-5 6-6 7-10"
    // Removing groups can move the focus, so it is expected separately from the starting focus.
    int focoEsperado;
    bool alterado;
    // Only the lines listed are compared; an empty list leaves the mask out of the row's check.
    std::vector<Linha> mascaraEsperada;
    // Extra checks for what the common fields can't express, such as undo availability or a
    // group's name. A plain function pointer is enough because the rows' lambdas capture nothing;
    // null skips the step.
    void (*conferir)(const EdicaoCartao&) = nullptr;
};

// Renders the groups in use as text, so that one string comparison covers their number and all
// their bounds, and a failure prints both layouts in readable form.
std::string faixas(const EdicaoCartao& e) {
    std::string s;
    for (int k = 1; k <= e.NumGrupos(); ++k)
        s += (k > 1 ? " " : "") + std::to_string(e.Grupo(k).LinhaInicial) + "-" +
             std::to_string(e.Grupo(k).LinhaFinal);
    return s;
}

// Joins the 12 cells of one line, column 1 first, into the form the rows use: '1' for a masked
// cell, '0' for a read one.
std::string linha(const TMascara& m, int r) {
    std::string s;
    for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
        s += m.Celula(r, c);
    return s;
}

// Builds the row's starting card and loads it as if it had been opened from a file, so that the
// actions start from an unmarked state with the wanted group in focus.
void carregar(EdicaoCartao& e, const Caso& caso) {
    // Starting from the model's own layout keeps what a row doesn't give: port 1, reading form
    // 'B', check digit 0 and a clear mask. The row that undoes the port and the digit relies on
    // these values.
    LayoutArquivo l = e.Layout();
    l.NumGrupos = static_cast<int>(caso.grupos.size());
    for (std::size_t k = 0; k < caso.grupos.size(); ++k) {
        const G& g = caso.grupos[k];
        // Groups are numbered from 1 in the layout, so element 0 of the row goes to slot 1 and
        // slot 0 stays untouched.
        l.Grupos[k + 1] = TGrupo{g.nome, g.F, g.L, g.tipo, g.habilitado};
        // A disabled group has all its cells masked. The starting layout has to respect that rule
        // itself, so that a row begins from a consistent card.
        if (!g.habilitado)
            l.Mascara.DefinirLinhas(g.F, g.L, '1');
    }
    // The card ends where its last group ends; the test checks this same equality again after the
    // actions.
    l.NumLinhas = caso.grupos.back().L;
    for (const Linha& m : caso.mascaraInicial)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            l.Mascara.Celula(m.r, c) = m.celulas[c - 1];
    // Loading makes this layout the saved state against which the unsaved-changes mark is judged.
    e.Carregar(l);
    // Comes after the load because the group must already exist to take the focus. Focusing is no
    // edit, so the mark stays clear.
    e.FocarGrupo(caso.foco);
}

// Translates one Acao into one call on the model. Nothing is reported back: a refused or
// ineffective action shows only in the state that the test examines at the end.
void executar(EdicaoCartao& e, const Acao& a) {
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // new Tipo that was not handled here.
    switch (a.tipo) {
    case Acao::Grupos:
        return e.DefinirNumGrupos(a.a);
    case Acao::Foco:
        return e.FocarGrupo(a.a);
    case Acao::UltimaLinha:
        return e.DefinirLinhaFinal(a.a);
    case Acao::TipoGrupo:
        return e.DefinirTipo(a.a);
    case Acao::Habilitado:
        return e.DefinirHabilitado(a.a != 0);
    case Acao::Nome:
        return e.DefinirNome(a.texto);
    case Acao::FimNome:
        return e.TerminarNome();
    case Acao::Digito:
        return e.DefinirDigitoVerificador(a.a);
    case Acao::Porta:
        return e.DefinirPortaSerial(a.a);
    case Acao::Forma:
        return e.DefinirFormaLeitura(static_cast<char>(a.a));
    case Acao::Celula:
        // This call, Desfazer and Refazer return a bool, so they can't be forwarded with return
        // from a void function as the others are; the result is dropped on purpose.
        e.AlternarCelula(a.a, a.b);
        return;
    case Acao::MascaraLigada:
        return e.MascaraManual(true);
    case Acao::MascaraDesligada:
        return e.MascaraManual(false);
    case Acao::Desfazer:
        e.Desfazer();
        return;
    case Acao::Refazer:
        e.Refazer();
        return;
    case Acao::Salvar:
        return e.Salvo();
    case Acao::Novo:
        return e.Novo();
    }
}

// A single fixture serves the four tables below. A new editing rule normally needs only a new row,
// not a new test body.
class Edicao : public ::testing::TestWithParam<Caso> {};

// Loads the row, runs its actions in order and checks only the final state. To pin down an
// intermediate state, a row has to stop there.
TEST_P(Edicao, Resultado) {
    const Caso& caso = GetParam();
    // Each row gets a fresh model, so no history, focus or mask mode carries over from another
    // row.
    EdicaoCartao e;
    carregar(e, caso);
    // Without this the expected mark would prove little: a load that already marked the card would
    // satisfy every row that expects true.
    ASSERT_FALSE(e.Alterado());
    for (const Acao& a : caso.acoes)
        executar(e, a);
    EXPECT_EQ(faixas(e), caso.faixas);
    EXPECT_EQ(e.GrupoEmFoco(), caso.focoEsperado);
    EXPECT_EQ(e.Alterado(), caso.alterado);
    // Holds for every row whatever its actions: an action that moves the last group without
    // updating the line count fails here, even if the ranges look right.
    EXPECT_EQ(e.Layout().NumLinhas, e.Grupo(e.NumGrupos()).LinhaFinal);
    for (const Linha& m : caso.mascaraEsperada)
        EXPECT_EQ(linha(e.Layout().Mascara, m.r), m.celulas) << "linha " << m.r;
    // Runs last, on the same final state, and only for rows that supply a function.
    if (caso.conferir)
        caso.conferir(e);
}

using A = Acao;
// Twelve read cells, one for each column; also what a line holds beyond the end of the card.
constexpr const char* Lida = "000000000000";
// Twelve masked cells, as on each line of a disabled group.
constexpr const char* Mascarada = "111111111111";

INSTANTIATE_TEST_SUITE_P(
    Linhas, Edicao,
    ::testing::Values(Caso{"crescer recusado na linha 90",
                           {{1, 90}},
                           {},
                           1,
                           {{A::Grupos, 2}},
                           "1-90",
                           1,
                           true,
                           {},
                           [](const EdicaoCartao& e) { EXPECT_FALSE(e.PodeDesfazer()); }},
                      Caso{"linha 89: um grupo na 90, o seguinte recusado",
                           {{1, 89}},
                           {},
                           1,
                           {{A::Grupos, 2}, {A::Grupos, 3}},
                           "1-89 90-90",
                           1,
                           true,
                           {{90, Lida}}},
                      Caso{"vários passos de uma vez param na linha 90",
                           {{1, 87, 3}},
                           {},
                           1,
                           {{A::Grupos, 10}},
                           "1-87 88-88 89-89 90-90",
                           1,
                           true,
                           {},
                           [](const EdicaoCartao& e) { EXPECT_EQ(e.Grupo(4).Tipo, 3); }},
                      Caso{"grupo 1 de 5 para 6 empurra o de uma linha",
                           {{1, 5}, {6, 6}, {7, 10}},
                           {{3, "000100000000"}, {9, "100000000001"}},
                           1,
                           {{A::UltimaLinha, 6}},
                           "1-6 7-7 8-10",
                           1,
                           true,
                           {{3, Lida}, {9, Lida}}},
                      Caso{"grupo 1 de 5 para 4 cede a linha",
                           {{1, 5}, {6, 6}, {7, 10}},
                           {{9, "100000000001"}},
                           1,
                           {{A::UltimaLinha, 4}},
                           "1-4 5-6 7-10",
                           1,
                           true,
                           {{9, Lida}}},
                      Caso{"três grupos: o primeiro vai até a linha 88",
                           {{1, 5}, {6, 6}, {7, 10}},
                           {},
                           1,
                           {{A::UltimaLinha, 95}},
                           "1-88 89-89 90-90",
                           1,
                           true,
                           {}},
                      Caso{"o último grupo cresce sem mudar as outras linhas",
                           {{1, 3}},
                           {{2, "010000000000"}},
                           1,
                           {{A::UltimaLinha, 4}},
                           "1-4",
                           1,
                           true,
                           {{2, "010000000000"}, {4, Lida}}},
                      Caso{"abaixo da linha inicial fica na inicial e relê os grupos seguintes",
                           {{1, 3}, {4, 4}, {5, 6}},
                           {{5, "000001000000"}, {2, "010000000000"}},
                           2,
                           {{A::UltimaLinha, 3}},
                           "1-3 4-4 5-6",
                           2,
                           true,
                           {{5, Lida}, {2, "010000000000"}},
                           [](const EdicaoCartao& e) { EXPECT_TRUE(e.PodeDesfazer()); }},
                      Caso{"remover o grupo em foco foca o novo último",
                           {{1, 2}, {3, 4}, {5, 6}},
                           {},
                           3,
                           {{A::Grupos, 2}},
                           "1-2 3-4",
                           2,
                           true,
                           {{5, Lida}, {6, Lida}}},
                      Caso{"grupo removido e acrescentado volta vazio",
                           {{1, 2, 3}, {3, 4, 5, false, "B"}},
                           {},
                           1,
                           {{A::Grupos, 1}, {A::Grupos, 2}},
                           "1-2 3-3",
                           1,
                           true,
                           {{3, "100000100000"}, {4, Lida}},
                           [](const EdicaoCartao& e) {
                               EXPECT_EQ(e.Grupo(2), (TGrupo{"", 3, 3, 3, true}));
                           }}),
    NomeDoCaso::PeloNome());

// Enabling a group or giving it a new type rebuilds its mask and loses hand edits, while setting
// the type it already has changes nothing at all. A disabled group stays fully masked whatever its
// type. In names CR and LF each become one space, so "um\r\ndois" ends with two spaces between the
// words. A name typed and then restored to "Prova" leaves neither a mark nor an undo step.
INSTANTIATE_TEST_SUITE_P(
    Grupo, Edicao,
    ::testing::Values(
        Caso{"desabilitar mascara o grupo, habilitar o relê",
             {{1, 3}},
             {{2, "010000000000"}},
             1,
             {{A::Habilitado, 0}},
             "1-3",
             1,
             true,
             {{1, Mascarada}, {2, Mascarada}, {3, Mascarada}}},
        Caso{"habilitar de novo perde a máscara à mão",
             {{1, 3}},
             {{2, "010000000000"}},
             1,
             {{A::Habilitado, 0}, {A::Habilitado, 1}},
             "1-3",
             1,
             true,
             {{2, Lida}}},
        Caso{"novo tipo relê o grupo e mascara seus rótulos",
             {{1, 2}},
             {{2, "001000000000"}},
             1,
             {{A::TipoGrupo, 3}},
             "1-2",
             1,
             true,
             {{1, "100000100000"}, {2, "100000100000"}}},
        Caso{"o mesmo tipo não muda nada",
             {{1, 2, 3}},
             {{2, "101000100000"}},
             1,
             {{A::TipoGrupo, 3}},
             "1-2",
             1,
             false,
             {{2, "101000100000"}}},
        Caso{"tipo de um grupo desabilitado o deixa mascarado",
             {{1, 2, 0, false}},
             {},
             1,
             {{A::TipoGrupo, 4}},
             "1-2",
             1,
             true,
             {{1, Mascarada}}},
        Caso{"nome com quebra de linha vira espaços",
             {{1, 2}},
             {},
             1,
             {{A::Nome, 0, 0, "um\r\ndois"}},
             "1-2",
             1,
             true,
             {},
             [](const EdicaoCartao& e) { EXPECT_EQ(e.Grupo(1).Nome, "um  dois"); }},
        Caso{"nome digitado e apagado não é mudança",
             {{1, 2, 0, true, "Prova"}},
             {},
             1,
             {{A::Nome, 0, 0, "Prova1"}, {A::Nome, 0, 0, "Prova"}},
             "1-2",
             1,
             false,
             {},
             [](const EdicaoCartao& e) { EXPECT_FALSE(e.PodeDesfazer()); }},
        Caso{"opções da leitora guardadas",
             {{1, 2}},
             {},
             1,
             {{A::Porta, 9}, {A::Forma, 'U'}, {A::Digito, -1}, {A::Porta, 10}, {A::Forma, 'x'}},
             "1-2",
             1,
             true,
             {},
             [](const EdicaoCartao& e) {
                 // Port 10 and form 'x' come after the valid values and are refused, so 9 and 'U'
                 // must still be there.
                 EXPECT_EQ(e.Layout().PortaSerial, 9);
                 EXPECT_EQ(e.Layout().FormaLeitura, 'U');
                 // Unlike the port, the check digit accepts a negative value and stores it as
                 // given.
                 EXPECT_EQ(e.Layout().DigitoVerificador, -1);
             }},
        Caso{"mudar o grupo em foco não é edição",
             {{1, 2}, {3, 4}},
             {},
             1,
             {{A::Foco, 2}, {A::Foco, 9}},
             "1-2 3-4",
             2,
             false,
             {},
             [](const EdicaoCartao& e) { EXPECT_FALSE(e.PodeDesfazer()); }},
        Caso{"novo guarda a porta e a forma de leitura",
             {{1, 2, 3}, {3, 9, 1}},
             {{2, "010000000000"}},
             2,
             {{A::Porta, 4}, {A::Forma, 'U'}, {A::Novo}},
             "1-1",
             1,
             false,
             {{1, Lida}, {2, Lida}},
             [](const EdicaoCartao& e) {
                 // Port and reading form describe the reader rather than the card, and they
                 // survive Novo; groups, mask and check digit go back to the default card.
                 EXPECT_EQ(e.Layout().PortaSerial, 4);
                 EXPECT_EQ(e.Layout().FormaLeitura, 'U');
                 EXPECT_EQ(e.Layout().DigitoVerificador, 0);
                 // Novo also empties the history, so the discarded card can't be brought back by
                 // undo.
                 EXPECT_FALSE(e.PodeDesfazer());
             }}),
    NomeDoCaso::PeloNome());

INSTANTIATE_TEST_SUITE_P(
    Mascara, Edicao,
    ::testing::Values(
        Caso{"célula de grupo habilitado alterna",
             {{1, 2}},
             {},
             1,
             {{A::MascaraLigada}, {A::Celula, 2, 5}},
             "1-2",
             1,
             true,
             {{2, "000010000000"}}},
        Caso{"célula de grupo desabilitado ou após o fim não muda",
             {{1, 2}, {3, 4, 0, false}},
             {},
             1,
             {{A::Celula, 3, 5}, {A::Celula, 5, 1}, {A::Celula, 0, 1}, {A::Celula, 1, 13}},
             "1-2 3-4",
             1,
             false,
             {{3, Mascarada}, {5, Lida}},
             [](const EdicaoCartao& e) { EXPECT_FALSE(e.PodeDesfazer()); }},
        Caso{"rótulo lido à mão volta mascarado ao fim do modo",
             {{1, 2, 3}},
             {},
             1,
             {{A::MascaraLigada}, {A::Celula, 1, 1}, {A::MascaraDesligada}},
             "1-2",
             1,
             true,
             {{1, "100000100000"}}},
        Caso{"ligar o modo marca sem mudança",
             {{1, 2}},
             {},
             1,
             {{A::MascaraLigada}},
             "1-2",
             1,
             true,
             {},
             [](const EdicaoCartao& e) { EXPECT_FALSE(e.PodeDesfazer()); }}),
    NomeDoCaso::PeloNome());

// The mark follows the distance to the saved state, not the mere presence of edits. After 3 to 4,
// save, 4 to 5, one undo returns to the saved 1-4 and clears it, whereas undoing beyond the save
// to 1-3 sets it. Consecutive name edits merge into one step until the field is left or the card
// is saved: "P", "Pr", "Pro" undo together to "", but with a break after "P" the undo stops at
// "P".
INSTANTIATE_TEST_SUITE_P(
    Desfazer, Edicao,
    ::testing::Values(
        Caso{"grupo removido volta inteiro",
             {{1, 2}, {3, 5, 3, true, "Questões"}},
             {{4, "101000100000"}},
             2,
             {{A::Grupos, 1}, {A::Desfazer}},
             "1-2 3-5",
             2,
             false,
             {{4, "101000100000"}},
             [](const EdicaoCartao& e) {
                 EXPECT_EQ(e.Grupo(2), (TGrupo{"Questões", 3, 5, 3, true}));
                 EXPECT_TRUE(e.PodeRefazer());
             }},
        Caso{"refazer remove de novo",
             {{1, 2}, {3, 5, 3, true, "Questões"}},
             {},
             2,
             {{A::Grupos, 1}, {A::Desfazer}, {A::Refazer}},
             "1-2",
             1,
             true,
             {{3, Lida}},
             [](const EdicaoCartao& e) {
                 // A slot above the group count can still be read and must hold the free value,
                 // with no trace of the removed group.
                 EXPECT_EQ(e.Grupo(2), (TGrupo{"", 0, 0, 0, true}));
             }},
        Caso{"linha final desfeita devolve as máscaras à mão",
             {{1, 3}, {4, 6}},
             {{2, "010000000000"}, {5, "000001000000"}},
             1,
             {{A::UltimaLinha, 2}, {A::Desfazer}},
             "1-3 4-6",
             1,
             false,
             {{2, "010000000000"}, {5, "000001000000"}}},
        Caso{"desfazer até o estado salvo limpa a marca",
             {{1, 3}},
             {},
             1,
             {{A::UltimaLinha, 4}, {A::Salvar}, {A::UltimaLinha, 5}, {A::Desfazer}},
             "1-4",
             1,
             false,
             {}},
        Caso{"desfazer além do estado salvo marca",
             {{1, 3}},
             {},
             1,
             {{A::UltimaLinha, 4}, {A::Salvar}, {A::Desfazer}},
             "1-3",
             1,
             true,
             {}},
        Caso{"nova edição descarta o que foi desfeito",
             {{1, 3}},
             {},
             1,
             {{A::UltimaLinha, 4}, {A::Desfazer}, {A::TipoGrupo, 3}, {A::Refazer}},
             "1-3",
             1,
             true,
             {},
             [](const EdicaoCartao& e) {
                 // The type change made after the undo drops the step that could be redone, so the
                 // final Refazer finds nothing and the new type stands.
                 EXPECT_FALSE(e.PodeRefazer());
                 EXPECT_EQ(e.Grupo(1).Tipo, 3);
             }},
        Caso{"as teclas de um nome são um passo",
             {{1, 2}},
             {},
             1,
             {{A::Nome, 0, 0, "P"}, {A::Nome, 0, 0, "Pr"}, {A::Nome, 0, 0, "Pro"}, {A::Desfazer}},
             "1-2",
             1,
             false,
             {},
             [](const EdicaoCartao& e) {
                 EXPECT_EQ(e.Grupo(1).Nome, "");
                 // A single undo consumed all three keystrokes; a second step left over would mean
                 // they were recorded one by one.
                 EXPECT_FALSE(e.PodeDesfazer());
             }},
        Caso{"sair do campo fecha o passo do nome",
             {{1, 2}},
             {},
             1,
             {{A::Nome, 0, 0, "P"}, {A::FimNome}, {A::Nome, 0, 0, "Pr"}, {A::Desfazer}},
             "1-2",
             1,
             true,
             {},
             [](const EdicaoCartao& e) { EXPECT_EQ(e.Grupo(1).Nome, "P"); }},
        Caso{"salvar no meio do nome começa outro passo",
             {{1, 2}},
             {},
             1,
             {{A::Nome, 0, 0, "P"}, {A::Salvar}, {A::Nome, 0, 0, "Pr"}, {A::Desfazer}},
             "1-2",
             1,
             false,
             {},
             [](const EdicaoCartao& e) { EXPECT_EQ(e.Grupo(1).Nome, "P"); }},
        Caso{"célula desfeita e opções desfeitas",
             {{1, 2}},
             {},
             1,
             {{A::Celula, 1, 3},
              {A::Porta, 7},
              {A::Digito, 2},
              {A::Desfazer},
              {A::Desfazer},
              {A::Desfazer}},
             "1-2",
             1,
             false,
             {{1, Lida}},
             [](const EdicaoCartao& e) {
                 // The three undos run in reverse order: the digit returns from 2 to 0, then the
                 // port from 7 to 1, then cell (1, 3) is read again.
                 EXPECT_EQ(e.Layout().PortaSerial, 1);
                 EXPECT_EQ(e.Layout().DigitoVerificador, 0);
             }},
        Caso{"desfazer sem passos não faz nada",
             {{1, 2}},
             {},
             1,
             {{A::Desfazer}, {A::Refazer}},
             "1-2",
             1,
             false,
             {}}),
    NomeDoCaso::PeloNome());

// The picture's rules on a group whose lines lie partly or wholly outside the
// card (only a foreign file holds one): the label column is masked on the
// card's lines of the group alone, and no write aims outside lines 1 to 90.
struct CasoFora {
    const char* nome;
    int F, L;
};

class ForaDoCartao : public ::testing::TestWithParam<CasoFora> {};

TEST_P(ForaDoCartao, SoAsLinhasDoCartao) {
    const CasoFora& caso = GetParam();
    EdicaoCartao e;
    LayoutArquivo l = e.Layout();
    // The untouched model already has one group, so replacing slot 1 is enough. Type 3 is chosen
    // because it masks column 1, which makes the group's lines visible in the mask.
    l.Grupos[1] = TGrupo{"", caso.F, caso.L, 3, true};
    e.Carregar(l);
    for (int r = 1; r <= ConstantesCartao::MaxLinhas; ++r) {
        // Uses comparisons only. Computing the length for the extreme row, 2147483647 -
        // (-2147483647) + 1, would overflow an int.
        const bool noGrupo = caso.L >= caso.F && r >= caso.F && r <= caso.L;
        ASSERT_EQ(e.Layout().Mascara.Celula(r, 1), noGrupo ? '1' : '0') << "linha " << r;
    }
    EXPECT_EQ(e.Layout().Mascara[TamanhoMascara], '0');
    EXPECT_EQ(e.Layout().Mascara.LinhasForaDoCartao(), 0);
}

// One row for each way of leaving the card: an empty range, an overrun at the bottom, one at the
// top, and bounds near the limits of int that would expose overflow or a loop over every line of
// the group.
INSTANTIATE_TEST_SUITE_P(Linhas, ForaDoCartao,
                         ::testing::Values(CasoFora{"L antes de F", 8, 5},
                                           CasoFora{"passa da linha 90", 88, 95},
                                           CasoFora{"antes da linha 1", -3, 2},
                                           CasoFora{"extremos", -2147483647, 2147483647}),
                         NomeDoCaso::PeloNome());

// Makes five more edits than the history holds, then undoes until it refuses: exactly MaxDesfazer
// steps must remain, the five oldest having been dropped.
TEST(EdicaoHistorico, GuardaOsUltimosPassos) {
    EdicaoCartao e;
    e.DefinirNumGrupos(1);
    // The line alternates between 2 and 1 so that each call is a real change and records a step;
    // repeating one value would not fill the history. After the first five edits the last line is
    // 2, the oldest state undo can still reach.
    for (std::size_t i = 0; i < EdicaoCartao::MaxDesfazer + 5; ++i)
        e.DefinirLinhaFinal(i % 2 == 0 ? 2 : 1);
    std::size_t desfeitos = 0;
    // Desfazer returns false when nothing is left, which ends the loop.
    while (e.Desfazer())
        ++desfeitos;
    EXPECT_EQ(desfeitos, EdicaoCartao::MaxDesfazer);
    // The saved state left the history: no state reached is the saved one.
    EXPECT_TRUE(e.Alterado());
}

// Pins the card a new model starts with, since other tests build on it: carregar and ForaDoCartao
// both begin from this layout.
TEST(EdicaoInicio, CartaoPadrao) {
    const EdicaoCartao e;
    const LayoutArquivo& l = e.Layout();
    EXPECT_EQ(l.PortaSerial, 1);
    EXPECT_EQ(l.FormaLeitura, 'B');
    EXPECT_EQ(l.NumGrupos, 1);
    EXPECT_EQ(l.NumLinhas, 1);
    EXPECT_EQ(l.DigitoVerificador, 0);
    EXPECT_EQ(e.Grupo(1), (TGrupo{"", 1, 1, 0, true}));
    // Runs over all the mask's characters, the one beyond the last cell included.
    for (int i = 1; i <= TamanhoMascara; ++i)
        ASSERT_EQ(l.Mascara[i], '0') << i;
    EXPECT_FALSE(e.Alterado());
    // With a single group no later one needs a line, so it may extend to the end of the card.
    EXPECT_EQ(e.MaximoLinhaFinal(), 90);
}

} // namespace
