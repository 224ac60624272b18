#pragma once

// Whether a card text is what the format says a card is: whole card lines of
// '0', '1' and 'X', as many as the layout's card has, or nothing at all (a
// blank card). Anything else is still decoded as the format says (another
// character is an unmarked cell, missing lines are unmarked), but it usually
// means a damaged deck: a stray blank or tab shifting the cells, a lower-case
// 'x', a cut line, a file in UTF-16. Plain C++.

#include <cstddef>
#include <string>
#include <string_view>

enum class DefeitoCartao {
    Nenhum,
    Caractere,       // a character other than '0', '1' or 'X'
    LinhaIncompleta, // a length that is no whole number of card lines
    Curto,           // fewer card lines than the layout's card
    Longo,           // longer than a full card, cut (deck lines only)
};

struct ConferenciaCartao {
    DefeitoCartao defeito = DefeitoCartao::Nenhum;
    std::size_t posicao = 0; // Caractere: where, from 1
    char caractere = 0;      // Caractere: which
    std::size_t tamanho = 0; // the text's length
    int linhas = 0;          // Curto: the layout's card lines
};

// texto: the card text (a deck line without its line end, or what the driver
// delivered up to its zero byte); linhasDoLayout: the layout's line count;
// cortado: the deck line was longer than a full card.
ConferenciaCartao ConferirCartao(std::string_view texto, int linhasDoLayout, bool cortado = false);

// Why, in Portuguese, e.g. "caractere 'x' na posição 17".
std::string DescreverDefeito(const ConferenciaCartao& c);
