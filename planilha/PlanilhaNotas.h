#pragma once

// The grades workbook: sheets "Notas" (one row per card and per listed
// student with no card, as the grades CSV, then the card's answers with the
// wrong ones shaded), "Itens" (the item analysis), "Resumo" (the summary and
// the grades' histogram chart), "Turmas" (each class's figures, with a class
// column in the class list) and "Revisar" (the review list). Registration
// numbers and answers are text cells, figures numbers at full precision
// shown with two or three decimals by the cell's format; the columns before
// the answers as wide as their longest text. Plain C++ on libxlsxwriter.

#include "ResultadoCorrecao.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Each card's answers row for the "Notas" sheet, asked once per card in the
// cards' order (cartao: its place in resultado.cartoes): fills campos with
// every answers' column, valid until the next call, and returns true; false
// stops the workbook, erro saying why in Portuguese. For answers read again
// from their file rather than kept in memory.
using RespostasDosCartoes = std::function<bool(
    std::size_t cartao, std::vector<std::string_view>& campos, std::string& erro)>;

// Writes the workbook under a hidden name beside caminho, which then takes
// its name (an existing file is replaced only once the new one is complete).
// Empty when written, else the reason in Portuguese; nothing is left behind
// on failure.
std::string GravarPlanilhaNotas(const std::string& caminho, const ResultadoCorrecao& resultado);

// Writes the workbook straight into arquivo (a hidden file its caller saves
// with the command's other outputs); nome is the final name, for messages.
// The answers' cells from respostas when given, else from those kept in
// resultado (none when it kept none).
std::string EscreverPlanilhaNotas(const std::string& arquivo, const std::string& nome,
                                  const ResultadoCorrecao& resultado,
                                  const RespostasDosCartoes& respostas = {});
