#pragma once

// What each column of a session can hold and which cells of the card feed
// it, learnt from the decoder itself: a card with one cell read with error
// shows which column that cell belongs to, a card with one mark shows what
// that cell answers. Nothing of the group-type table is restated here, so a
// new type reviews as it decodes. Plain C++.

#include "ArquivoConfiguracao.h"
#include "Decodificador.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ItemMapa {
    std::string nome;
    bool inscricao = false;                   // a registration number (no ':' in its name)
    std::vector<std::pair<int, int>> celulas; // (line, column) from 1, in card order
    std::string vazio;                        // the value of the column without a mark
    std::vector<std::string> unicos;          // per cell, the value with that one mark
    // A value of one character per position (registration numbers, binary
    // cells): each position is the blank's or what a mark there gives.
    bool posicional = false;
};

class MapaItens {
public:
    MapaItens(const LayoutArquivo& layout, const Decodificador& decodificador);

    const std::vector<ItemMapa>& Itens() const { return itens_; }

    // Whether the item can hold this value: what some set of marks among its
    // cells decodes to (a question: blank, or its options in order), never a
    // read error or several marks in one position.
    bool Aceita(std::size_t item, std::string_view valor) const;
    // What the item can hold, for the operator ("A, B, C, D, E ou vazio").
    std::string Descrever(std::size_t item) const;
    // A question answered by one mark (several marks there are worth a look).
    bool UmaMarca(std::size_t item) const;

private:
    std::vector<ItemMapa> itens_;
};
