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

// An interface, made by NovaPlanilhaRespostas: lercartoes reaches it through
// the workbook module, which it loads only when a workbook is asked for.
class PlanilhaRespostas {
public:
    // An unfinished workbook is dropped: no file is written.
    virtual ~PlanilhaRespostas() = default;

    // Starts the workbook that Concluir writes to caminho, and its header.
    // Empty when done, else why (Portuguese).
    virtual std::string Abrir(const std::string& caminho,
                              const std::vector<std::string>& colunas) = 0;

    // The next card's row. False when it cannot be written (Erro() says why):
    // a sheet holds at most PastaXlsx::LinhasDeDados rows.
    virtual bool Linha(std::int64_t numero, const CartaoDecodificado& cartao) = 0;
    // The same from values already split (a CSV row read back).
    virtual bool Linha(std::int64_t numero, std::int64_t erros,
                       const std::vector<std::string_view>& valores) = 0;

    // Writes the file. Empty when done, else why; a failed write may leave a
    // partial file at caminho, for the caller to remove.
    virtual std::string Concluir() = 0;

    virtual std::int64_t Linhas() const = 0;
    virtual std::string Erro() const = 0;
};

// A new answers workbook (a build without libxlsxwriter gives one that
// refuses, saying so).
std::unique_ptr<PlanilhaRespostas> NovaPlanilhaRespostas();
