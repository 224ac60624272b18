#pragma once

// Cases of the card data text shared by its GoogleTest and Qt Test tests.

#include "TextoCartao.h"

#include <array>

namespace CasosTextoCartao {

// A text of `caracteres` bytes before the zero byte (none when it fills the
// buffer) and the card lines it makes.
struct Contagem {
    const char* nome;
    int caracteres;
    int linhas;
};

inline constexpr std::array Contagens{
    Contagem{"vazio", 0, 0},
    Contagem{"10", 10, 0},
    Contagem{"11: a 12a cai no zero", 11, 1},
    Contagem{"12", 12, 1},
    Contagem{"22", 22, 1},
    Contagem{"23", 23, 2},
    Contagem{"24", 24, 2},
    Contagem{"1079", 1079, 90},
    Contagem{"1080", 1080, 90},
    Contagem{"1081: sem byte zero", 1081, 90},
};

struct Classificacao {
    char byte;
    TextoCartao::Celula celula;
};

// Bytes above 127 are counted apart, whatever the signedness of char.
inline constexpr std::array Classificacoes{
    Classificacao{'0', TextoCartao::Celula::SemMarca},
    Classificacao{'1', TextoCartao::Celula::Marca},
    Classificacao{'X', TextoCartao::Celula::Erro},
    Classificacao{'x', TextoCartao::Celula::Outra},
    Classificacao{'\0', TextoCartao::Celula::Outra},
    Classificacao{' ', TextoCartao::Celula::Outra},
    Classificacao{'\x80', TextoCartao::Celula::Outra},
    Classificacao{'\xB0', TextoCartao::Celula::Outra},
    Classificacao{'\xFF', TextoCartao::Celula::Outra},
};

} // namespace CasosTextoCartao
