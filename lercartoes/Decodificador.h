#pragma once

// Decoding a card by its layout: the card data text in, one value per item
// out. Which columns of a group are answers, and what each answer says, comes
// from the one table of group types; nothing here restates it. Plain C++.

#include "ArquivoConfiguracao.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The card data text as the reader delivers it: the characters before the
// first zero byte, at most the 1080 of a full card.
std::string_view TextoDoCartao(std::string_view bruto);

// One decoded card: the count of answer cells read with error and the values
// in column order. Reused from card to card, so that decoding allocates
// nothing once it has warmed up.
class CartaoDecodificado {
public:
    int Erros() const { return erros_; }
    std::size_t Quantidade() const { return fins_.size(); }
    std::string_view Valor(std::size_t i) const {
        const std::size_t inicio = i == 0 ? 0 : fins_[i - 1];
        return std::string_view(valores_).substr(inicio, fins_[i] - inicio);
    }

private:
    friend class Decodificador;
    int erros_ = 0;
    std::string valores_;             // every value, run together
    std::vector<std::uint32_t> fins_; // where each value ends in valores_
};

class Decodificador {
public:
    // Plans the decoding once: the items of every enabled group whose type is
    // in the table, in group order and, within a group, by number.
    explicit Decodificador(const LayoutArquivo& layout);

    // The items' column names, without the leading "cartao" and "erros".
    const std::vector<std::string>& Colunas() const { return colunas_; }

    // Decodes a card text (TextoDoCartao is applied here too); characters past
    // its end are unmarked.
    void Decodificar(std::string_view texto, CartaoDecodificado& cartao) const;

private:
    enum class Modo : std::uint8_t {
        Binario,   // one character per cell: "1", "0", "?"
        Questao,   // the marked options' texts run together, "?" on error
        Inscricao, // one character per line: the digit, "-", "*" or "?"
    };
    struct Celula {
        std::uint16_t posicao; // offset in the card text
        char texto;            // what the option answers; '\0' for a cell without text
        std::uint8_t linha;    // line within the group (registration numbers)
        bool mascarada;        // never marked, never an error
    };
    struct Item {
        Modo modo;
        bool semTexto;          // a question whose options carry no text: "1" or "0"
        std::uint8_t linhas;    // lines of a registration number
        std::uint32_t primeira; // its cells in celulas_
        std::uint32_t fim;
    };

    void acrescentarItem(std::string coluna, Modo modo, std::uint8_t linhas);

    std::vector<std::string> colunas_;
    std::vector<Item> itens_;
    std::vector<Celula> celulas_;
};
