/*
 * Turns a reviewed session into grades and files, and its corrections into the lists the report
 * prints. CorrigirSessao reads the key, then the class list if one was given, feeds the corrected
 * rows to a Corretor, concludes, and writes the workbook and the report that have a path. The
 * first failure stops it and its text is returned. RelatoDaRevisao is independent of the grading:
 * its result reaches the report through the request's correcoes.
 */
#include "NotasSessao.h"

#include "LeituraCsv.h"
#include "PlanilhaNotas.h"
#include "Relatorio.h"
#include "TabelaDeEntrada.h"

#include <algorithm>
#include <string_view>

namespace {
// A key (as a results file) or a class list: its rows, or why not, read as
// lercartoes corrigir reads them.
std::optional<Csv::Tabela> lerTabela(const std::string& nome, const std::string& papel,
                                     bool deResultados, std::string& erro) {
    TabelaDeEntrada lida = LerTabelaDeEntrada(nome, papel, deResultados);
    // The reason is handed out apart from the table: the caller tests the optional and reads erro
    // only when it is empty.
    erro = lida.erro;
    return std::move(lida.tabela);
}
} // namespace

CorrecoesRelatorio RelatoDaRevisao(const Revisao& revisao) {
    const std::vector<CartaoLido>& cartoes = revisao.Sessao().Cartoes();
    const std::vector<ItemMapa>& itens = revisao.Sessao().Mapa().Itens();
    const auto coluna =
        std::find_if(itens.begin(), itens.end(), [](const ItemMapa& i) { return i.inscricao; });
    // Corrections name a card by its number, so the row is searched for first. No registration
    // column, no such card, or a value with '-', '*' or '?' in it gives an empty text, never a
    // partial registration.
    const auto inscricao = [&](std::int64_t numero) {
        if (coluna == itens.end())
            return std::string();
        const auto cartao = std::find_if(cartoes.begin(), cartoes.end(),
                                         [&](const CartaoLido& c) { return c.numero == numero; });
        if (cartao == cartoes.end())
            return std::string();
        const std::string& valor =
            revisao.Valores(static_cast<std::size_t>(cartao - cartoes.begin()))
                .at(static_cast<std::size_t>(coluna - itens.begin()));
        return valor.find_first_of("-*?") == std::string::npos ? valor : std::string();
    };
    CorrecoesRelatorio relato;
    const std::string_view descarte(Revisao::Descarte);
    // A discard is kept among the corrections with a special item, its reason following the
    // Descarte prefix in novo. The min keeps substr within a text shorter than the prefix, which
    // then gives an empty reason.
    for (const Correcao& c : revisao.Correcoes()) {
        const std::string cartao = std::to_string(c.cartao);
        if (c.item == Revisao::ItemDescarte)
            relato.descartes.push_back({cartao, inscricao(c.cartao),
                                        c.novo.substr(std::min(c.novo.size(), descarte.size())),
                                        c.quando});
        else
            relato.correcoes.push_back(
                {cartao, inscricao(c.cartao), c.item, c.lido, c.novo, c.quando});
    }
    return relato;
}

std::string CorrigirSessao(const std::vector<std::vector<std::string>>& linhas,
                           const PedidoNotas& pedido, ResultadoCorrecao& resultado) {
    if (linhas.empty())
        return "a sessão não tem cabeçalho";
    const std::vector<std::string>& cabecalho = linhas.front();
    std::string erro;
    const std::optional<Csv::Tabela> chave = lerTabela(pedido.gabarito, "o gabarito", true, erro);
    if (!chave)
        return erro;
    const LeituraGabarito gabarito =
        LerGabarito(chave->linhas, cabecalho, pedido.opcoes.colunaVersao);
    if (!gabarito.erro.empty())
        return pedido.gabarito + ": " + gabarito.erro;
    // Declared outside the if because the Corretor receives a pointer to its contents; without a
    // class list it receives null.
    LeituraTurma turma;
    if (pedido.turma) {
        const std::optional<Csv::Tabela> lista =
            lerTabela(*pedido.turma, "a lista da turma", false, erro);
        if (!lista)
            return erro;
        turma = LerTurma(lista->linhas);
        if (!turma.erro.empty())
            return *pedido.turma + ": " + turma.erro;
    }
    // A copy, since the detail depends on whether a workbook is asked for and not on the caller's
    // option.
    OpcoesCorrecao opcoes = pedido.opcoes;
    // The workbook shows every answer and shades the wrong ones.
    opcoes.detalhes = !pedido.planilha.empty();
    // Clears what an earlier grading left. A key or a class list refused above leaves the caller's
    // result untouched.
    resultado = ResultadoCorrecao();
    Corretor corretor(cabecalho, gabarito.gabarito, pedido.turma ? &turma.turma : nullptr, opcoes,
                      resultado);
    if (!corretor.Erro().empty())
        return corretor.Erro();
    std::vector<std::string_view> campos;
    // Row 0 is the header. The views point into linhas, and the same vector is refilled for each
    // card.
    for (std::size_t k = 1; k < linhas.size(); ++k) {
        campos.assign(linhas[k].begin(), linhas[k].end());
        corretor.Acrescentar(campos);
    }
    corretor.Concluir();
    // Written only after Concluir. If the workbook fails, the report is not tried, though
    // resultado is already filled.
    if (!pedido.planilha.empty())
        if (std::string falha = GravarPlanilhaNotas(pedido.planilha, resultado); !falha.empty())
            return falha;
    if (!pedido.relatorio.empty())
        if (std::string falha = GravarRelatorio(pedido.relatorio, resultado, pedido.correcoes);
            !falha.empty())
            return falha;
    return {};
}
