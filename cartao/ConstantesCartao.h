#pragma once

// The card's size and the reader's port range, in one place for every
// program, the driver and the tools; each has this one name.
// Plain integers only: code without Qt uses it too.

namespace ConstantesCartao {

inline constexpr int MaxLinhas = 90;                   // card lines
inline constexpr int Colunas = 12;                     // cells per card line
inline constexpr int MaxCelulas = MaxLinhas * Colunas; // 1080 cells, the whole card
inline constexpr int TamanhoDados = MaxCelulas + 1;    // card data text and its zero byte
inline constexpr int TamanhoMascara = MaxCelulas + 1;  // the mask keeps one spare character
inline constexpr int MaxGrupos = 10;

// The reader's serial port: COM1 to COM9.
inline constexpr int PortaMinima = 1;
inline constexpr int PortaMaxima = 9;

} // namespace ConstantesCartao
