#include "FormatoCartao.h"

#include "ConstantesCartao.h"

#include <algorithm>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define FORMATOCARTAO_SSE2 1
#endif

namespace {

bool valido(char c) {
    return c == '0' || c == '1' || c == 'X';
}

// Where the first character other than '0', '1' and 'X' lies from i on, or
// the size. 16 characters at a time where the machine can.
std::size_t primeiroInvalido(std::string_view t, std::size_t i) {
#ifdef FORMATOCARTAO_SSE2
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i um = _mm_set1_epi8('1');
    const __m128i erro = _mm_set1_epi8('X');
    for (; i + 16 <= t.size(); i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + i));
        const __m128i bons = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(x, zero), _mm_cmpeq_epi8(x, um)), _mm_cmpeq_epi8(x, erro));
        if (_mm_movemask_epi8(bons) != 0xFFFF)
            break;
    }
#endif
    for (; i < t.size(); ++i)
        if (!valido(t[i]))
            return i;
    return t.size();
}

} // namespace

ConferenciaCartao ConferirCartao(std::string_view texto, int linhasDoLayout, bool cortado,
                                 std::size_t conferidos) {
    ConferenciaCartao c;
    c.tamanho = texto.size();
    c.linhas = std::clamp(linhasDoLayout, 0, ConstantesCartao::MaxLinhas);
    if (cortado) {
        c.defeito = DefeitoCartao::Longo;
        return c;
    }
    if (texto.empty()) // a blank card
        return c;
    if (const std::size_t i = primeiroInvalido(texto, std::min(conferidos, texto.size()));
        i < texto.size()) {
        c.defeito = DefeitoCartao::Caractere;
        c.posicao = i + 1;
        c.caractere = texto[i];
        return c;
    }
    constexpr auto Colunas = static_cast<std::size_t>(ConstantesCartao::Colunas);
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
