#pragma once

// Grading a stream of answer rows by a key: each card's points, grade and
// counts as it comes; at the end the ranks, the class-list join, the review
// list and the item analysis. Fills a ResultadoCorrecao. Plain C++.

#include "AnaliseItens.h"
#include "Gabarito.h"
#include "ResultadoCorrecao.h"
#include "Turma.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OpcoesCorrecao {
    double errada = 0; // points of a wrong answer, times the weight (e.g. -0.25)
    double branca = 0; // points of a blank, times the weight
    double escala = 10;
    std::optional<double> aprovacao;
    std::string colunaVersao;    // "" without --versao
    std::string colunaInscricao; // "": the answers' one column without ':', if any
    bool detalhes = false;       // keep every answer (ResultadoCorrecao::Resposta)
    LimiaresItens limiares;
    OrdemNotas ordem = OrdemNotas::Cartao; // nome and turma need those columns in the class list
};

// A grade as the outputs show it: rounded to two decimals.
inline double NotaMostrada(double nota) {
    return std::round(nota * 100) / 100;
}

// The review list's reasons.
namespace MotivoRevisao {
inline constexpr const char* Versao = "versão não reconhecida";
inline constexpr const char* Leitura = "resposta com erro de leitura";
inline constexpr const char* InscricaoIlegivel = "inscrição ilegível";
inline constexpr const char* InscricaoRepetida = "inscrição repetida";
inline constexpr const char* ForaDaTurma = "inscrição fora da turma";
inline constexpr const char* Ausente = "ausente";
} // namespace MotivoRevisao

class Corretor {
public:
    // cabecalho: the answers' header. turma: nullptr without a class list.
    // Erro() says, in Portuguese, when they do not fit together.
    Corretor(const std::vector<std::string>& cabecalho, const Gabarito& gabarito,
             const Turma* turma, const OpcoesCorrecao& opcoes, ResultadoCorrecao& resultado);
    const std::string& Erro() const { return erro_; }

    // Room for about this many cards, so that a million cards do not pass
    // through doubling copies.
    void Reservar(std::size_t cartoes);

    // One answers row, as many fields as the header.
    void Acrescentar(const std::vector<std::string_view>& campos);

    // The ranks, the class-list join, the review list and the item analysis;
    // once, after the last row.
    void Concluir();

private:
    std::string_view guardar(std::string_view texto);

    ResultadoCorrecao& r_;
    OpcoesCorrecao opcoes_;
    const Turma* turma_;
    std::string erro_;
    std::size_t colunas_ = 0;
    std::ptrdiff_t inscricao_ = -1;
    std::ptrdiff_t versao_ = -1;
    std::vector<std::string_view> nomesVersoes_;                 // in r_.textos
    std::unique_ptr<AnaliseItens> analise_;                      // every card
    std::vector<std::unique_ptr<AnaliseItens>> analisesVersoes_; // one per version, when several
    std::vector<std::uint32_t> indices_;   // per question, its answers' column
    std::vector<double> pesos_;            // per question
    std::vector<std::uint8_t> categorias_; // scratch, per question
    std::vector<std::uint8_t> certas_;     // scratch, per question: 1 when it counts in T
    char* bloco_ = nullptr;                // the current text block
    std::size_t livre_ = 0;
};
