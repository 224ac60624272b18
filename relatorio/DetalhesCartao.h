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
    const std::size_t questoes = r.questoes.size();
    if (cartao >= r.cartoes.size() || questao >= questoes || !r.ComRespostas() ||
        r.chaves.size() != r.versoes.size() * questoes)
        return std::nullopt;
    const std::size_t indice = r.questoes[questao].indice;
    RespostaDoCartao resposta;
    if (indice >= 2 && indice < r.colunasRespostas.size())
        resposta.marcada = r.Resposta(cartao, indice);
    resposta.acerto = r.AcertoDe(cartao, questao);
    return resposta;
}
