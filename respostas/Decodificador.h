#pragma once

// Decoding a card by its layout: the card data text in, one value per item
// out. Which columns of a group are answers, and what each answer says, comes
// from the one table of group types; nothing here restates it. Plain C++.

#include "ArquivoConfiguracao.h"

#include "ConstantesCartao.h"
#include "TextoCartao.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One decoded card: the count of answer cells read with error and the values
// in column order. Reused from card to card, so that decoding allocates
// nothing once it has warmed up.
class CartaoDecodificado {
public:
    int Erros() const { return erros_; }
    std::size_t Quantidade() const { return fins_.size(); }
    std::string_view Valor(std::size_t i) const {
        const std::size_t inicio = i == 0 ? 0 : fins_[i - 1];
        return std::string_view(valores_.data() + inicio, fins_[i] - inicio);
    }
    // Every value run together, in column order, followed by at least Folga
    // readable bytes (so that short values may be copied in fixed blocks).
    std::string_view Valores() const { return std::string_view(valores_.data(), tamanho_); }
    std::uint32_t Fim(std::size_t i) const { return fins_[i]; }
    // Where every value ends in Valores(), in column order.
    std::span<const std::uint32_t> Fins() const { return fins_; }
    // How many of the text's first characters the decoding saw to be cells
    // ('0', '1', 'X'): what the format check need not look at again.
    std::size_t Conferidos() const { return conferidos_; }
    static constexpr std::size_t Folga = 16;
    // Whether some value of this layout could ever hold c (known when the
    // decoding is planned): a character none can hold needs no search.
    bool PodeConter(char c) const {
        const auto b = static_cast<unsigned char>(c);
        return (alfabeto_[b / 64] >> (b % 64)) & 1u;
    }

private:
    friend class Decodificador;
    int erros_ = 0;
    std::size_t conferidos_ = 0;
    std::array<std::uint64_t, 4> alfabeto_{}; // PodeConter, one bit per character
    std::vector<char> valores_; // room for the longest card; the first tamanho_ are used
    std::size_t tamanho_ = 0;
    std::vector<std::uint32_t> fins_; // where each value ends in valores_
};

class Decodificador {
public:
    // Plans the decoding once: the items of every enabled group whose type is
    // in the table, in group order and, within a group, by number.
    explicit Decodificador(const LayoutArquivo& layout);

    // The items' column names, without the leading "cartao" and "erros".
    const std::vector<std::string>& Colunas() const { return colunas_; }

    // Decodes a card text (TextoCartao::Texto is applied here too); characters past
    // its end are unmarked.
    void Decodificar(std::string_view texto, CartaoDecodificado& cartao) const;

    // The same a character at a time, as a build without SSE2 decodes: the
    // tests compare it with the fast path on one machine.
    void DecodificarEscalar(std::string_view texto, CartaoDecodificado& cartao) const;

    // Whether a card's CSV row may be written straight from the card, in one
    // pass: when no value this layout can give holds the separator, a quote,
    // CR or LF, and the separator is no digit (the numbers never need quotes).
    bool LinhaDireta(char separador) const;

    // The most bytes DecodificarLinha writes for one card of this layout.
    std::size_t MaiorLinha() const;

    struct LinhaEscrita {
        char* fim;              // where the row ends
        int erros;              // the card's answer cells read with error
        std::size_t conferidos; // as CartaoDecodificado::Conferidos
    };
    // Decodes a card straight into its CSV row at destino, which has room for
    // MaiorLinha() bytes: the card's number, its error count, the values, CR
    // LF; the same bytes as Csv::AcrescentarLinha of the decoded card. Only
    // when LinhaDireta(separador).
    LinhaEscrita DecodificarLinha(std::string_view texto, std::int64_t numero, char separador,
                                  char* destino) const;
    LinhaEscrita DecodificarLinhaEscalar(std::string_view texto, std::int64_t numero,
                                         char separador, char* destino) const;

private:
    enum class Modo : std::uint8_t {
        Binario,   // one character per cell: "1", "0", "?"
        Questao,   // the marked options' texts run together, "?" on error
        Inscricao, // one character per line: the digit, "-", "*" or "?"
        Celula,    // a question of one cell without text: "1", "0", "?"
    };
    struct Item {
        Modo modo;
        std::uint8_t linha;        // first card line, from 0
        std::uint8_t linhas;       // lines (more than one for a registration number)
        std::uint8_t deslocamento; // a question's first option column, from 0
        std::uint16_t mascara;     // the first line's, held here to spare a load per item
        std::uint32_t mascaras;    // in mascaras_: per line, the cells read (bit c-1 for column c)
        std::uint32_t respostas;   // in respostas_: a question's value for each set of marks
    };
    // A question's value for one set of marked options, copied whole in
    // one 16-byte move.
    struct Resposta {
        char texto[15];
        std::uint8_t tamanho;
    };
    static_assert(sizeof(Resposta::texto) >= ConstantesCartao::Colunas);
    // Consecutive items of one mode, decoded by one loop: the switch on the
    // mode is taken once per run, not once per item.
    struct Trecho {
        Modo modo;
        std::uint32_t primeiro;
        std::uint32_t fim;
    };
    std::uint32_t tabelaDeRespostas(std::string_view textos, bool semTexto);

    bool podeConter(char c) const {
        const auto b = static_cast<unsigned char>(c);
        return (alfabeto_[b / 64] >> (b % 64)) & 1u;
    }

    // Decodes the card's values to inicio on: each after the separator when
    // EmLinha (a row), else each end noted in fins, counted from inicio; the
    // errors added to erros, the characters seen to be cells in conferidos.
    // Returns where the values end.
    template <bool Escalar, bool EmLinha>
    char* escreverValores(std::string_view texto, char* inicio, std::uint32_t* fins, char separador,
                          int& erros, std::size_t& conferidos) const;
    template <bool Escalar>
    void decodificar(std::string_view texto, CartaoDecodificado& cartao) const;
    template <bool Escalar>
    LinhaEscrita decodificarLinha(std::string_view texto, std::int64_t numero, char separador,
                                  char* destino) const;

    void acrescentarItem(std::string coluna, Modo modo, int linha, int linhas);
    void planejarTrechos();

    std::vector<std::string> colunas_;
    std::vector<Item> itens_;
    std::vector<Trecho> trechos_;
    std::array<std::uint64_t, 4> alfabeto_{}; // every character a value may hold
    std::vector<std::uint16_t> mascaras_;
    std::vector<Resposta> respostas_;
    std::vector<std::pair<std::string, std::uint32_t>> tabelas_; // options' texts -> respostas_
    int linhasLidas_ = 0;         // card lines that hold a read group
    std::size_t maiorCartao_ = 0; // characters of the longest possible values
};
