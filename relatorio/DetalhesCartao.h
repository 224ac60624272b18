#pragma once

// How one card answered one graded question, read from the grading's
// details. The one place the students' sheets read those details: where
// they are kept may change, and only this function then follows.

#include "ResultadoCorrecao.h"

#include <optional>
#include <string_view>

struct RespostaDoCartao {
    std::string_view marcada; // as read: "B", "AC", "?", "" when blank
    Acerto acerto = Acerto::NaoCorrigida;
};

// Empty when the grading kept no details (OpcoesCorrecao::detalhes unset).
inline std::optional<RespostaDoCartao> RespostaDe(const ResultadoCorrecao& r, std::size_t cartao,
                                                  std::size_t questao) {
    const std::size_t colunas = r.colunasRespostas.size() > 2 ? r.colunasRespostas.size() - 2 : 0;
    const std::size_t questoes = r.questoes.size();
    if (cartao >= r.cartoes.size() || questao >= questoes ||
        r.respostas.size() != colunas * r.cartoes.size() ||
        r.acertos.size() != questoes * r.cartoes.size())
        return std::nullopt;
    const std::size_t indice = r.questoes[questao].indice;
    RespostaDoCartao resposta;
    if (indice >= 2 && indice - 2 < colunas)
        resposta.marcada = r.respostas[cartao * colunas + indice - 2];
    resposta.acerto = r.acertos[cartao * questoes + questao];
    return resposta;
}
