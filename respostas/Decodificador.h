#pragma once

// Decoding a card by its layout: the card data text in, one value per item
// out. Which columns of a group are answers, and what each answer says, comes
// from the one table of group types; nothing here restates it. Plain C++.

#include "ArquivoConfiguracao.h"
#include "ConstantesCartao.h"

#include <cstdint>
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
    // Every value run together, in column order; value i ends at Fins()[i].
    std::string_view Valores() const { return std::string_view(valores_.data(), tamanho_); }
    const std::vector<std::uint32_t>& Fins() const { return fins_; }

private:
    friend class Decodificador;
    int erros_ = 0;
    std::string valores_; // room for the longest values; the first tamanho_ are used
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
    // The options column i's question can give, one character each in card
    // order ("ABCDE"), the cells the mask leaves unread left out; empty for
    // a column that is no question with option texts (a registration, a
    // binary cell, options without texts).
    std::string Opcoes(std::size_t i) const;

    // Decodes a card text (TextoCartao::Texto is applied here too); characters
    // past its end are unmarked.
    void Decodificar(std::string_view texto, CartaoDecodificado& cartao) const;

private:
    enum class Modo : std::uint8_t {
        Binario,   // one character per cell: "1", "0", "?"
        Questao,   // the marked options' texts run together, "?" on error
        Inscricao, // one character per line: the digit, "-", "*" or "?"
    };
    struct Item {
        Modo modo;
        std::uint8_t linha;        // first card line, from 0
        std::uint8_t linhas;       // lines (more than one for a registration number)
        std::uint8_t deslocamento; // a question's first option column, from 0
        std::uint32_t mascaras;    // in mascaras_: per line, the cells read (bit c-1 for column c)
        std::uint32_t respostas;   // in respostas_: a question's value for each set of marks
    };
    // A question's value for one set of marked options (at most one
    // character per column). Sixteen bytes, so that finding one is a shift.
    struct alignas(16) Resposta {
        char texto[ConstantesCartao::Colunas];
        std::uint8_t tamanho;
    };
    std::uint32_t tabelaDeRespostas(std::string_view textos, bool semTexto);
    void acrescentarItem(std::string coluna, Modo modo, int linha, int linhas);

    std::vector<std::string> colunas_;
    std::vector<Item> itens_;
    std::vector<std::uint16_t> mascaras_;
    std::vector<Resposta> respostas_;
    std::vector<std::pair<std::string, std::uint32_t>> tabelas_; // options' texts -> respostas_
    int linhasLidas_ = 0; // card lines that hold a read group
};
