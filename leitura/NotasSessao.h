#pragma once

// The grading of a session's corrected answers: the key and the class list
// read and checked as `lercartoes corrigir` reads them, the rows graded by
// the same Corretor, the workbook and the report written by the same calls,
// so that the same answers give the same files; the report then lists the
// corrections and the cards set aside, after the grading's own pages.

#include "Correcao.h"
#include "CorrecoesRelatorio.h"
#include "ResultadoCorrecao.h"
#include "Revisao.h"

#include <optional>
#include <string>
#include <vector>

struct PedidoNotas {
    std::string gabarito;
    std::optional<std::string> turma;
    OpcoesCorrecao opcoes;        // colunaVersao as the header names it
    std::string planilha;         // the workbook's path; empty: none
    std::string relatorio;        // the report's path; empty: none
    CorrecoesRelatorio correcoes; // listed at the report's end; none: corrigir's report
};

// The review's corrections and cards set aside, as the report lists them:
// in the order they were made, each card's registration as corrected when
// it is legible.
CorrecoesRelatorio RelatoDaRevisao(const Revisao& revisao);

// linhas: the header, then one row per card. Fills resultado; empty when
// graded and written, else why not (Portuguese).
std::string CorrigirSessao(const std::vector<std::vector<std::string>>& linhas,
                           const PedidoNotas& pedido, ResultadoCorrecao& resultado);
