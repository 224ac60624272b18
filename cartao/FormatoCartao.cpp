/*
 * Checks a card's text against the layout's line count and words the result for the operator. The
 * check reports a single defect, the first found in a fixed order: cut line, foreign character,
 * broken card line, too few lines. The description relies on the position, byte and sizes stored
 * along with that defect.
 */
#include "FormatoCartao.h"

#include "ConstantesCartao.h"

#include <algorithm>

namespace {

bool valido(char c) {
    return (c == '0') | (c == '1') | (c == 'X');
}

} // namespace

// The sizes are filled in before the first return, so every result carries them. A cut text is
// reported as such without looking at its characters.
ConferenciaCartao ConferirCartao(std::string_view texto, int linhasDoLayout, bool cortado) {
    ConferenciaCartao c;
    c.tamanho = texto.size();
    c.linhas = std::clamp(linhasDoLayout, 0, ConstantesCartao::MaxLinhas);
    if (cortado) {
        c.defeito = DefeitoCartao::Longo;
        return c;
    }
    // Without this return an empty text would count as zero lines and be reported as too short.
    if (texto.empty()) // a blank card
        return c;
    // Branch-free over the whole text first: almost every card is all cells.
    unsigned char outras = 0;
    for (const char ch : texto)
        outras |= static_cast<unsigned char>(!valido(ch));
    if (outras) {
        const auto i = std::find_if_not(texto.begin(), texto.end(), valido);
        c.defeito = DefeitoCartao::Caractere;
        c.posicao = static_cast<std::size_t>(i - texto.begin()) + 1;
        c.caractere = *i;
        return c;
    }
    constexpr auto Colunas = static_cast<std::size_t>(ConstantesCartao::Colunas);
    // With 3 layout lines, 30 characters are a broken line (30 % 12 is 6) and 24 are too short; 48
    // pass, since extra whole lines are no defect.
    if (texto.size() % Colunas != 0)
        c.defeito = DefeitoCartao::LinhaIncompleta;
    else if (texto.size() / Colunas < static_cast<std::size_t>(c.linhas))
        c.defeito = DefeitoCartao::Curto;
    return c;
}

std::string DescreverDefeito(const ConferenciaCartao& c) {
    switch (c.defeito) {
    case DefeitoCartao::Nenhum:
        break;
    case DefeitoCartao::Caractere: {
        // Unsigned, so that the shift below gives a hex digit's index from 0 to 15 for bytes from
        // 0x80 up too.
        const auto b = static_cast<unsigned char>(c.caractere);
        std::string qual;
        if (c.caractere == ' ')
            qual = "um espaço";
        else if (c.caractere == '\t')
            qual = "uma tabulação";
        else if (b > 0x20 && b < 0x7F)
            qual = std::string("o caractere '") + c.caractere + "'";
        else {
            static constexpr char Hex[] = "0123456789ABCDEF";
            qual = std::string("o byte 0x") + Hex[b >> 4] + Hex[b & 15];
            // UTF-16 stores plain digits with a zero byte each, and its byte-order mark consists
            // of FE and FF.
            if (b == 0 || b == 0xFE || b == 0xFF)
                qual += " (arquivo em UTF-16?)";
        }
        return qual + " na posição " + std::to_string(c.posicao) + ", onde só cabem 0, 1 e X";
    }
    case DefeitoCartao::LinhaIncompleta:
        return std::to_string(c.tamanho) + " caracteres, que não formam linhas inteiras de " +
               std::to_string(ConstantesCartao::Colunas);
    case DefeitoCartao::Curto: {
        const std::size_t l = c.tamanho / static_cast<std::size_t>(ConstantesCartao::Colunas);
        return std::to_string(l) + (l == 1 ? " linha" : " linhas") + " de cartão, e o layout tem " +
               std::to_string(c.linhas);
    }
    case DefeitoCartao::Longo:
        return "mais de " + std::to_string(ConstantesCartao::MaxCelulas) +
               " caracteres (o resto foi ignorado)";
    }
    return {};
}
