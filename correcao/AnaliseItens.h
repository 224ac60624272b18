#pragma once

// The item analysis, gathered card by card while grading (only per-card
// figures, per-question sums and each card's right/wrong bits are kept, so
// that a million cards fit in little memory) and worked out at the end.
// Each question's figures are over the cards whose version grades it (a
// question left out of, or annulled in, one version is judged by the
// others). Pooled over the versions, or for one version alone. Plain C++.

#include "ResultadoCorrecao.h"

#include <array>
#include <cstdint>
#include <vector>

class AnaliseItens {
public:
    // How a card answered a question, for the per-option shares.
    static constexpr std::uint8_t Branco = ClasseDoValor::Branco, Varias = ClasseDoValor::Varias,
                                  Ilegivel = ClasseDoValor::Ilegivel;
    // Pooled over versions that key a question differently: the card chose
    // its own version's key, whatever letter that is.
    static constexpr std::uint8_t DoGabarito = 131;
    static constexpr std::size_t Categorias = 132; // ASCII options, then the four above
    // A value's category: its option (one ASCII character), blank, several marks, read error.
    static std::uint8_t Categoria(std::string_view valor) { return ClasseDoValor::De(valor); }

    // questoes: every graded question (annulled ones included, left out of
    // the statistics), with their keys for `versoes` versions. versao: the
    // one version this analysis is for (its cards and its key), or -1 for
    // every card.
    AnaliseItens(const std::vector<QuestaoCorrigida>& questoes, std::size_t versoes,
                 int versao = -1);
    void Reservar(std::size_t cartoes);

    // One graded card of version `versao`: per question its category and
    // whether it counts as right (c = 1); T is the count of those. A card of
    // another version than this analysis's is left out.
    void Acrescentar(const std::uint8_t* categorias, const std::uint8_t* certas, int t,
                     std::size_t versao);

    // Fills r.itens, the reliability figures of r.resumo and, with fewer than
    // MinimoCartoes cards, r.resumo.semEstatisticas.
    void Concluir(ResultadoCorrecao& r) const;
    // The items alone (one version's block); somaPQ gets Σ p(1 - p).
    std::vector<AnaliseItem> Itens(const ResultadoCorrecao& r, double* somaPQ = nullptr) const;

    // The flags' thresholds are r.limiares.
    static constexpr int MinimoCartoes = 10;

private:
    struct Soma {
        std::array<std::int64_t, Categorias> cartoes{};
        std::array<std::int64_t, Categorias> somaT{};
        std::int64_t certas = 0, somaTCertas = 0;
        std::int64_t n = 0, somaT1 = 0, somaT2 = 0; // the cards whose version grades it
    };
    bool bit(std::size_t cartao, std::size_t questao) const {
        const std::size_t i = cartao * questoes_ + questao;
        return (bits_[i / 64] >> (i % 64)) & 1u;
    }
    bool conta(std::size_t versao, std::size_t questao) const {
        return conta_[versao * questoes_ + questao] != 0;
    }
    bool doGabarito(const QuestaoCorrigida& q, std::size_t categoria) const;
    bool aceitaEmAlguma(const QuestaoCorrigida& q, std::size_t categoria) const;

    std::size_t questoes_;
    int versao_;
    std::vector<std::uint8_t> conta_;     // [versao * questoes + q]: the version grades it
    std::vector<std::uint8_t> porVersao_; // per question: pooled by the card's own key
    std::vector<Soma> somas_;
    std::vector<std::int64_t> quantos_;  // [q * (questoes + 1) + T]: cards grading q with that T
    std::vector<std::uint64_t> bits_;    // card-major: one bit per card and question
    std::vector<std::uint16_t> t_;       // per card
    std::vector<std::uint16_t> versoes_; // per card
    std::int64_t n_ = 0, somaT_ = 0, somaT2_ = 0;
};
