#pragma once

#include "ConstantesCartao.h"

#include <span>
#include <string_view>

// The card data text the reader delivers: 12 characters per card line, '0'
// no mark, '1' mark, 'X' cell read with error, ended by a zero byte within a
// buffer of 1081 bytes. No widgets here: the counting is tested on its own.
namespace TextoCartao {

struct Contagem {
    int caracteres = 0; // before the first zero byte, or the whole buffer without one
    int linhas = 0;     // (caracteres + 1) / 12, at most 90
};

// Never reads past the end of the buffer it is given.
Contagem Contar(std::span<const char> dados);

// The card's text as the reader delivered it: the characters before the
// first zero byte, at most the 1080 of a full card.
std::string_view Texto(std::string_view bruto);

enum class Celula { SemMarca, Marca, Erro, Outra };

constexpr Celula Classificar(char c) {
    switch (c) {
    case '0':
        return Celula::SemMarca;
    case '1':
        return Celula::Marca;
    case 'X':
        return Celula::Erro;
    default:
        return Celula::Outra;
    }
}

} // namespace TextoCartao
