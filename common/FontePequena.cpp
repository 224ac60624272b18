/*
 * Looks up the 3 x 5 bitmap of a character in two constant tables, one for the digits and one for
 * the letters A to E, and returns a pointer into them that stays valid for the whole run.
 */
#include "FontePequena.h"

namespace FontePequena {

namespace {
using G = std::array<std::uint8_t, AlturaGlifo>;
constexpr G digitos[10] = {
    {0b111, 0b101, 0b101, 0b101, 0b111}, // 0
    {0b010, 0b110, 0b010, 0b010, 0b111}, // 1
    {0b111, 0b001, 0b111, 0b100, 0b111}, // 2
    {0b111, 0b001, 0b011, 0b001, 0b111}, // 3
    {0b101, 0b101, 0b111, 0b001, 0b001}, // 4
    {0b111, 0b100, 0b111, 0b001, 0b111}, // 5
    {0b111, 0b100, 0b111, 0b101, 0b111}, // 6
    {0b111, 0b001, 0b010, 0b010, 0b010}, // 7
    {0b111, 0b101, 0b111, 0b101, 0b111}, // 8
    {0b111, 0b101, 0b111, 0b001, 0b111}, // 9
};
constexpr G letras[5] = {
    {0b010, 0b101, 0b111, 0b101, 0b101}, // A
    {0b110, 0b101, 0b110, 0b101, 0b110}, // B
    {0b011, 0b100, 0b100, 0b100, 0b011}, // C
    {0b110, 0b101, 0b101, 0b101, 0b110}, // D
    {0b111, 0b100, 0b110, 0b100, 0b111}, // E
};
} // namespace

const G* Glifo(char caractere) {
    if (caractere >= '0' && caractere <= '9')
        return &digitos[caractere - '0'];
    // Lower case is not folded, so 'c' ends at null, while 'C' - 'A' = 2 picks the third letter.
    if (caractere >= 'A' && caractere <= 'E')
        return &letras[caractere - 'A'];
    return nullptr;
}

} // namespace FontePequena
