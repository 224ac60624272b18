#pragma once

// The item analysis, gathered card by card while grading (only per-card
// figures, per-question sums and each card's right/wrong bits are kept, so
// that a million cards fit in little memory) and worked out at the end.
// Plain C++.

#include "ResultadoCorrecao.h"

#include <array>
#include <cstdint>
#include <vector>

class AnaliseItens {
public:
    // How a card answered a question, for the per-option shares.
    static constexpr std::uint8_t Branco = 128, Varias = 129, Ilegivel = 130;
    static constexpr std::size_t Categorias = 131; // ASCII options, then the three above
    // A value's category: its option (one ASCII character), blank, several marks, read error.
    static std::uint8_t Categoria(std::string_view valor) {
        if (valor.size() == 1) {
            const auto c = static_cast<unsigned char>(valor[0]);
            return c == '?' ? Ilegivel : c < 128 ? c : Varias;
        }
        if (valor.empty())
            return Branco;
        return valor.find('?') != std::string_view::npos ? Ilegivel : Varias;
    }

    // questoes: every graded question (annulled ones included, left out of the statistics).
    explicit AnaliseItens(const std::vector<QuestaoCorrigida>& questoes);
    void Reservar(std::size_t cartoes);

    // One graded card: per question its category and whether it counts as
    // right (c = 1); T is the count of those.
    void Acrescentar(const std::uint8_t* categorias, const std::uint8_t* certas, int t);

    // Fills r.itens, the reliability figures of r.resumo and, with fewer than
    // MinimoCartoes cards, r.resumo.semEstatisticas.
    void Concluir(ResultadoCorrecao& r) const;
    static constexpr int MinimoCartoes = 10;
    // "revisar gabarito" for a wrong option whose cards score above those
    // right: only when at least this many cards, and this share, chose it.
    static constexpr int MinimoDistrator = 3;
    static constexpr double ParcelaDistrator = 0.05;

private:
    struct Soma {
        std::array<std::int64_t, Categorias> cartoes{};
        std::array<std::int64_t, Categorias> somaT{};
        std::int64_t certas = 0, somaTCertas = 0;
    };
    bool bit(std::size_t cartao, std::size_t questao) const {
        const std::size_t i = cartao * questoes_ + questao;
        return (bits_[i / 64] >> (i % 64)) & 1u;
    }

    std::size_t questoes_;
    std::vector<Soma> somas_;
    std::vector<std::uint64_t> bits_; // card-major: one bit per card and question
    std::vector<std::uint16_t> t_;    // per card
    std::int64_t n_ = 0, somaT_ = 0, somaT2_ = 0;
};
