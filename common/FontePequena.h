#pragma once

#include <array>
#include <cstdint>

// Our own tiny raster face for the card's texts (line numbers, division
// labels, digits, letters A to E). System fonts at 5 or 6 points are either
// antialiased smudges or too wide for a 12-pixel cell, and their pixels change
// with the font stack; these glyphs are crisp and identical everywhere.
namespace FontePequena {

inline constexpr int LarguraGlifo = 3;
inline constexpr int AlturaGlifo = 5;
inline constexpr int Avanco = LarguraGlifo + 1; // one blank column between characters
inline constexpr int MargemSuperior = 1;        // glyph rows start one pixel below the origin

// Character cell heights: "Small Fonts" 5 points and 6 points at 96 dpi.
enum class Tamanho { Pontos5 = 7, Pontos6 = 8 };

// Rows top to bottom; bit 2 is the leftmost pixel. Null when the face has no
// glyph for the character (it then takes its advance and draws nothing).
const std::array<std::uint8_t, AlturaGlifo>* Glifo(char caractere);

} // namespace FontePequena
