#pragma once

// The grading of a session's corrected answers: the key and the class list
// read and checked as `lercartoes corrigir` reads them, the rows graded by
// the same Corretor, the workbook and the report written by the same calls,
// so that the same answers give the same files.

#include "Correcao.h"
#include "ResultadoCorrecao.h"

#include <optional>
#include <string>
#include <vector>

struct PedidoNotas {
    std::string gabarito;
    std::optional<std::string> turma;
    OpcoesCorrecao opcoes; // colunaVersao as the header names it
    std::string planilha;  // the workbook's path; empty: none
    std::string relatorio; // the report's path; empty: none
};

// linhas: the header, then one row per card. Fills resultado; empty when
// graded and written, else why not (Portuguese).
std::string CorrigirSessao(const std::vector<std::vector<std::string>>& linhas,
                           const PedidoNotas& pedido, ResultadoCorrecao& resultado);
