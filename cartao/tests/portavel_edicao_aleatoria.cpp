// Random operator actions on the editing model, seeded and reproducible:
// after every action the group table keeps its invariants, the mask its
// rules, undo then redo comes back to the same state, and now and then the
// whole history is undone to its start and redone to where it was.
//
// Environment:
//   QUADREL_SOAK_ACOES    number of actions (default 10000)
//   QUADREL_SOAK_SEMENTE  seed (default 1)
#include "EdicaoCartao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// An unset or empty variable gives the default. Text that doesn't begin with a number is read by
// atoi as 0, not as the default.
int doAmbiente(const char* nome, int padrao) {
    const char* valor = std::getenv(nome);
    return valor && *valor ? std::atoi(valor) : padrao;
}

// What each slot above the group count must hold. Data left there by a removed group could
// otherwise reappear when a group is added.
const TGrupo GrupoLivre{std::string(), 0, 0, 0, true};

// Empty when the state holds every rule.
std::string verificar(const EdicaoCartao& e) {
    // References, not copies: the function only reads the model, and it runs after every action.
    const LayoutArquivo& l = e.Layout();
    const vet& g = l.Grupos;
    const int n = l.NumGrupos;
    const int f = e.GrupoEmFoco();
    // Has to come first, because the checks below index the table with n and f and would read
    // outside it if either were out of range.
    if (n < 1 || n > MaxGrupos || f < 1 || f > n)
        return "1: n = " + std::to_string(n) + ", foco " + std::to_string(f);
    if (g[1].LinhaInicial != 1)
        return "2: o grupo 1 começa na linha " + std::to_string(g[1].LinhaInicial);
    for (int k = 2; k <= n; ++k)
        if (g[k].LinhaInicial != g[k - 1].LinhaFinal + 1)
            return "3: o grupo " + std::to_string(k) + " não segue o anterior";
    for (int k = 1; k <= n; ++k)
        if (g[k].LinhaFinal < g[k].LinhaInicial)
            return "4: o grupo " + std::to_string(k) + " não tem linha";
    if (g[n].LinhaFinal > ConstantesCartao::MaxLinhas || l.NumLinhas != g[n].LinhaFinal)
        return "5: o cartão termina na linha " + std::to_string(g[n].LinhaFinal);
    // The limit offered to the operator may never be lower than the line the focused group already
    // ends on.
    if (e.MaximoLinhaFinal() < g[f].LinhaFinal)
        return "8: a linha final passa do máximo";
    for (int k = n + 1; k <= MaxGrupos; ++k)
        if (!(g[k] == GrupoLivre))
            return "o grupo " + std::to_string(k) + " fora de uso guarda dados";
    const TMascara& m = l.Mascara;
    // The Habilitado test sits in the loop condition, so enabled groups are skipped; their masks
    // may hold any mix of '0' and '1'.
    for (int k = 1; k <= n; ++k)
        for (int r = g[k].LinhaInicial; !g[k].Habilitado && r <= g[k].LinhaFinal; ++r)
            for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
                if (m.Celula(r, c) != '1')
                    return "célula lida num grupo desabilitado";
    // Lines given up when the card shrinks must be cleared, or their old mask would show again
    // when it grows.
    for (int r = g[n].LinhaFinal + 1; r <= ConstantesCartao::MaxLinhas; ++r)
        for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
            if (m.Celula(r, c) != '0')
                return "célula mascarada após o fim do cartão";
    // Stops before the last character, which the next check covers with a stricter rule: it must
    // stay '0'.
    for (int i = 1; i < TamanhoMascara; ++i)
        if (m[i] != '0' && m[i] != '1')
            return "caractere inválido na máscara";
    if (m[TamanhoMascara] != '0' || m.LinhasForaDoCartao() != 0)
        return "escrita fora das linhas 1 a 90";
    // One of the random names contains a line feed, so this fails if the model ever stores it as
    // typed.
    for (int k = 1; k <= n; ++k)
        if (g[k].Nome.find_first_of("\r\n") != std::string::npos)
            return "nome com quebra de linha";
    if (l.PortaSerial < 1 || l.PortaSerial > 9 || (l.FormaLeitura != 'U' && l.FormaLeitura != 'B'))
        return "porta ou forma de leitura inválida";
    return {};
}

// Each pass picks one weighted action, performs it and verifies the entire state. Some actions
// also carry checks of their own, because verificar sees only one state and can't judge a
// transition.
TEST(EdicaoAleatoria, RegrasEHistorico) {
    const int acoes = doAmbiente("QUADREL_SOAK_ACOES", 10000);
    const auto semente = static_cast<unsigned>(doAmbiente("QUADREL_SOAK_SEMENTE", 1));
    // The generator's sequence is fixed by the standard, but the way uniform_int_distribution maps
    // it to a range is not, so a failing seed replays the same actions only with the same standard
    // library.
    std::mt19937 sorte(semente);
    // Both ends are included: ate(0, 99) can return 0 and 99.
    const auto ate = [&sorte](int de, int a) {
        return std::uniform_int_distribution<int>(de, a)(sorte);
    };
    // Five names, matched by the ate(0, 4) that picks one; adding a name means widening that range
    // too.
    const std::vector<std::string> nomes = {"", "a", "Prova 1", "Matemática", "um\ndois"};

    EdicaoCartao e;
    bool modoMascara = false;
    int passosNaLinha90 = 0;
    int maisGrupos = 0;
    for (int passo = 1; passo <= acoes; ++passo) {
        // A roll from 0 to 99, so the width of each branch is its share in percent: 10 for the
        // group count, 22 for the last line, 8 for undo followed by redo, 2 for the whole history.
        const int acao = ate(0, 99);
        std::string feito;
        if (acao < 10) {
            // One time in ten a jump of up to 10 either way, otherwise one step up or down. The
            // result may be 0, negative or above 10, so refusals get exercised as well.
            const int m = e.NumGrupos() + (ate(0, 9) == 0 ? ate(-10, 10) : (ate(0, 1) ? 1 : -1));
            e.DefinirNumGrupos(m);
            feito = "grupos " + std::to_string(m);
        } else if (acao < 20) {
            // May step to 0 or past the last group; the focus has to remain on an existing one.
            const int f = e.GrupoEmFoco() + (ate(0, 1) ? 1 : -1);
            e.FocarGrupo(f);
            feito = "foco " + std::to_string(f);
        } else if (acao < 42) {
            const int atual = e.Grupo(e.GrupoEmFoco()).LinhaFinal;
            // Mostly moves by one line, as an operator would, with occasional jumps from -5 to 100
            // that pass both ends of the card.
            const int v = ate(0, 9) == 0 ? ate(-5, 100) : atual + (ate(0, 1) ? 1 : -1);
            e.DefinirLinhaFinal(v);
            feito = "linha final " + std::to_string(v);
        } else if (acao < 50) {
            // The values -1 and 11 lie just outside the range of types 0 to 10.
            const int t = ate(-1, 11);
            e.DefinirTipo(t);
            feito = "tipo " + std::to_string(t);
        } else if (acao < 57) {
            const bool h = ate(0, 1) != 0;
            e.DefinirHabilitado(h);
            feito = h ? "habilitado" : "desabilitado";
        } else if (acao < 63) {
            const std::string& nome = nomes[static_cast<std::size_t>(ate(0, 4))];
            e.DefinirNome(nome);
            // Closing the name step one time in three gives the history both merged and separate
            // name edits.
            if (ate(0, 2) == 0)
                e.TerminarNome();
            feito = "nome " + nome;
        } else if (acao < 66) {
            e.DefinirDigitoVerificador(ate(-2, 5));
            feito = "digito";
        } else if (acao < 68) {
            e.DefinirPortaSerial(ate(0, 10));
            feito = "porta";
        } else if (acao < 70) {
            e.DefinirFormaLeitura("UBx"[ate(0, 2)]);
            feito = "forma";
        } else if (acao < 73) {
            // Tracked here so that each call really switches the mode instead of repeating the
            // current one.
            modoMascara = !modoMascara;
            e.MascaraManual(modoMascara);
            feito = "botao da mascara";
        } else if (acao < 82) {
            // Line and column each reach one past both edges, 0 to 91 and 0 to 13, so toggles
            // outside the card are tried too.
            const int r = ate(0, 91);
            const int c = ate(0, 13);
            const LayoutArquivo antes = e.Layout();
            const bool mudou = e.AlternarCelula(r, c);
            int diferentes = 0;
            for (int i = 1; i <= TamanhoMascara; ++i)
                diferentes += antes.Mascara[i] != e.Layout().Mascara[i];
            // The returned value has to match the effect: true means exactly one character
            // changed, false means none. A toggle that disturbed other cells would fail here.
            ASSERT_EQ(diferentes, mudou ? 1 : 0) << "semente " << semente << ", passo " << passo;
            feito = "celula";
        } else if (acao < 90) {
            // Copies taken before the undo; references into the model would follow it and compare
            // the state with itself.
            const EdicaoCartao::Estado antes{e.Layout(), e.GrupoEmFoco()};
            if (e.Desfazer()) {
                // A successful undo must always leave something to redo.
                ASSERT_TRUE(e.Refazer());
                const EdicaoCartao::Estado depois{e.Layout(), e.GrupoEmFoco()};
                // Redo comes back to the state, with the picture's rules applied.
                EdicaoCartao refeito;
                // Loading applies the same rules as redo does. A label opened by hand in mask mode
                // comes back masked, so comparing with the old mask directly could fail for a
                // correct redo.
                refeito.Carregar(antes.layout);
                ASSERT_EQ(depois.layout.Grupos, antes.layout.Grupos)
                    << "semente " << semente << ", passo " << passo;
                ASSERT_EQ(depois.layout.Mascara, refeito.Layout().Mascara)
                    << "semente " << semente << ", passo " << passo;
                // The redo cancelled the first undo, so one more is made; the action as a whole
                // then moves the session one step back.
                e.Desfazer();
            }
            feito = "desfazer";
        } else if (acao < 95) {
            e.Refazer();
            feito = "refazer";
        } else if (acao < 98) {
            e.Salvo();
            ASSERT_FALSE(e.Alterado());
            feito = "salvo";
        } else {
            // Back to the start of the history and forward to its end.
            const LayoutArquivo fim = e.Layout();
            // Counts the undos so that exactly as many redos follow. This returns to the starting
            // point even when that was not the newest state of the history.
            int passos = 0;
            while (e.Desfazer())
                ++passos;
            const std::string erro = verificar(e);
            ASSERT_EQ(erro, "") << "semente " << semente << ", passo " << passo << ", inicio";
            for (; passos > 0; --passos)
                ASSERT_TRUE(e.Refazer());
            // Only the groups are compared, because redo reapplies the mask rules and may close a
            // label that had been opened by hand.
            ASSERT_EQ(e.Layout().Grupos, fim.Grupos)
                << "semente " << semente << ", passo " << passo;
            feito = "historia inteira";
        }
        // Runs after every action, and the message carries seed, step and action, which is what it
        // takes to replay a failure.
        const std::string erro = verificar(e);
        ASSERT_EQ(erro, "") << "semente " << semente << ", passo " << passo << " (" << feito << ")";
        passosNaLinha90 += e.Grupo(e.NumGrupos()).LinhaFinal == ConstantesCartao::MaxLinhas;
        maisGrupos = std::max(maisGrupos, e.NumGrupos());
    }
    // The run reached the card's corners: many groups, the last line.
    EXPECT_GE(maisGrupos, 5);
    EXPECT_GT(passosNaLinha90, 0);
}

// Undoing every step of a session, whatever it held, comes back to the saved
// layout, unmarked.
TEST(EdicaoAleatoria, DesfazerTudoVoltaAoSalvo) {
    // Fixed seeds, independent of the environment variables, so this test runs the same number of
    // sessions each time.
    for (unsigned semente = 1; semente <= 20; ++semente) {
        std::mt19937 sorte(semente);
        const auto ate = [&sorte](int de, int a) {
            return std::uniform_int_distribution<int>(de, a)(sorte);
        };
        EdicaoCartao e;
        // Leaves a card with a random last line, so that the saved state is not just the default
        // one.
        for (int i = 0; i < 30; ++i)
            e.DefinirLinhaFinal(ate(1, 40));
        // Loading starts a new history with the current layout as the saved state; the undos below
        // must stop here and not run on into the 30 preparatory edits.
        e.Carregar(e.Layout()); // as opened from its file
        const LayoutArquivo salvo = e.Layout();
        // The history has to hold the whole session. Were the oldest step dropped, undo could no
        // longer reach the saved layout.
        const int passos = ate(1, 200);
        for (int i = 0; i < passos; ++i) {
            switch (ate(0, 5)) {
            case 0:
                e.DefinirNumGrupos(e.NumGrupos() + (ate(0, 1) ? 1 : -1));
                break;
            case 1:
                // May name a group that doesn't exist. Focus changes are mixed in because the
                // following edits act on the focused group.
                e.FocarGrupo(ate(1, 10));
                break;
            case 2:
                e.DefinirLinhaFinal(ate(1, 90));
                break;
            case 3:
                e.DefinirTipo(ate(0, 10));
                break;
            case 4:
                e.DefinirHabilitado(ate(0, 1) != 0);
                break;
            default:
                e.AlternarCelula(ate(1, 90), ate(1, 12));
                break;
            }
        }
        while (e.Desfazer()) {
        }
        // Compares the whole layout, mask included, so each undo has to restore the lines and the
        // picture together.
        EXPECT_EQ(e.Layout(), salvo) << "semente " << semente;
        EXPECT_FALSE(e.Alterado()) << "semente " << semente;
    }
}

} // namespace
