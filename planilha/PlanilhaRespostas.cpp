/*
 * Streams decoded answers into a spreadsheet, row by row, through libxlsxwriter. Abrir creates the
 * workbook, its sheet and the header, Linha appends one card's row, and Concluir adds the filter
 * and closes the file, so they must run in that order. Results of cell writes pass through celula,
 * which turns a failure into the text in erro_, while linhas_ decides where the next row goes.
 */
#include "PlanilhaRespostas.h"

#include "PastaXlsx.h"

PlanilhaRespostas::PlanilhaRespostas() = default;

PlanilhaRespostas::~PlanilhaRespostas() {
    if (pasta_)
        lxw_workbook_free(pasta_);
}

bool PlanilhaRespostas::celula(int codigo) {
    const auto erro = static_cast<lxw_error>(codigo);
    if (erro == LXW_NO_ERROR)
        return true;
    // The first failure is kept, so a later one cannot hide its cause.
    if (erro_.empty())
        erro_ = PastaXlsx::Motivo(erro);
    return false;
}

std::string PlanilhaRespostas::Abrir(const std::string& caminho,
                                     const std::vector<std::string>& colunas) {
    if (colunas.size() + 2 > LXW_COL_MAX)
        return "colunas demais para uma planilha (o máximo é " + std::to_string(LXW_COL_MAX) + ")";
    lxw_workbook_options opcoes = {};
    // In this mode a row is flushed once a later one starts, so rows must be written top to bottom
    // and none revisited.
    opcoes.constant_memory = LXW_TRUE;
    pasta_ = workbook_new_opt(caminho.c_str(), &opcoes);
    if (!pasta_)
        return "memória insuficiente para montar a planilha";
    folha_ = workbook_add_worksheet(pasta_, "Respostas");
    lxw_format* cabecalho = workbook_add_format(pasta_);
    format_set_bold(cabecalho);
    if (!folha_ || !cabecalho)
        return "memória insuficiente para montar a planilha";
    colunas_ = colunas.size();
    bool ok = celula(worksheet_write_string(folha_, 0, 0, "cartao", cabecalho)) &&
              celula(worksheet_write_string(folha_, 0, 1, "erros", cabecalho));
    for (std::size_t i = 0; ok && i < colunas.size(); ++i)
        ok = celula(worksheet_write_string(folha_, 0, static_cast<lxw_col_t>(i + 2),
                                           colunas[i].c_str(), cabecalho));
    worksheet_freeze_panes(folha_, 1, 0);
    return ok ? std::string() : erro_;
}

bool PlanilhaRespostas::Linha(std::int64_t numero, const CartaoDecodificado& cartao) {
    std::vector<std::string_view> valores(cartao.Quantidade());
    for (std::size_t i = 0; i < valores.size(); ++i)
        valores[i] = cartao.Valor(i);
    return Linha(numero, cartao.Erros(), valores);
}

bool PlanilhaRespostas::Linha(std::int64_t numero, std::int64_t erros,
                              const std::vector<std::string_view>& valores) {
    if (linhas_ >= PastaXlsx::LinhasDeDados) {
        erro_ = "a planilha comporta no máximo " + std::to_string(PastaXlsx::LinhasDeDados) +
                " cartões; use um arquivo .csv";
        return false;
    }
    // Row 0 is the header, so the first card, with linhas_ still 0, goes to row 1.
    const auto linha = static_cast<lxw_row_t>(linhas_ + 1);
    if (!celula(worksheet_write_number(folha_, linha, 0, static_cast<double>(numero), nullptr)) ||
        !celula(worksheet_write_number(folha_, linha, 1, static_cast<double>(erros), nullptr)))
        return false;
    // Values past the header's columns are dropped; a shorter row leaves its last cells empty.
    for (std::size_t i = 0; i < valores.size() && i < colunas_; ++i) {
        if (valores[i].empty()) // nothing marked: an empty cell
            continue;
        // A string_view need not end in a null, which the library's C string needs; reusing texto_
        // spares an allocation per cell.
        texto_.assign(valores[i].data(), valores[i].size());
        if (!celula(worksheet_write_string(folha_, linha, static_cast<lxw_col_t>(i + 2),
                                           texto_.c_str(), nullptr)))
            return false;
    }
    ++linhas_;
    return true;
}

std::string PlanilhaRespostas::Concluir() {
    if (!pasta_)
        return "a planilha não foi aberta";
    // The last column's index is colunas_ + 1: with 3 items, columns run from 0 to 4.
    worksheet_autofilter(folha_, 0, 0, static_cast<lxw_row_t>(linhas_),
                         static_cast<lxw_col_t>(colunas_ + 1));
    lxw_workbook* pasta = pasta_;
    pasta_ = nullptr; // workbook_close frees it, whatever its result
    return PastaXlsx::Motivo(workbook_close(pasta));
}
