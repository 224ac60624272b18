#pragma once

// The answers as a workbook: one sheet "Respostas" with the CSV's columns
// ("cartao", "erros", then one per item), the card's number and error count as
// numbers and every answer a text cell, so that a registration number keeps
// its leading zeros. Rows are written one at a time in the library's
// constant-memory mode (one row in memory, the rest in a temporary file), so a
// deck of any size fits; the file itself appears only at Concluir. Plain C++.

#include "Decodificador.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;

class PlanilhaRespostas {
public:
    PlanilhaRespostas();
    ~PlanilhaRespostas(); // an unfinished workbook is dropped: no file is written
    PlanilhaRespostas(const PlanilhaRespostas&) = delete;
    PlanilhaRespostas& operator=(const PlanilhaRespostas&) = delete;

    // Starts the workbook that Concluir writes to caminho, and its header.
    // Empty when done, else why (Portuguese).
    std::string Abrir(const std::string& caminho, const std::vector<std::string>& colunas);

    // The next card's row. False when it cannot be written (Erro() says why):
    // a sheet holds at most PastaXlsx::LinhasDeDados rows.
    bool Linha(std::int64_t numero, const CartaoDecodificado& cartao);
    // The same from values already split (a CSV row read back).
    bool Linha(std::int64_t numero, std::int64_t erros,
               const std::vector<std::string_view>& valores);

    // Writes the file. Empty when done, else why; a failed write may leave a
    // partial file at caminho, for the caller to remove.
    std::string Concluir();

    std::int64_t Linhas() const { return linhas_; }
    std::string Erro() const { return erro_; }

private:
    bool celula(int codigo);

    lxw_workbook* pasta_ = nullptr;
    lxw_worksheet* folha_ = nullptr;
    std::size_t colunas_ = 0;
    std::int64_t linhas_ = 0;
    std::string texto_;
    std::string erro_;
};
