#pragma once

// The A4 page both PDFs are drawn on: its drawing area (the page less its
// 15 mm margins) and the band of the page number, in millimetres.

namespace PaginaRelatorio {

constexpr double Largura = 180;
constexpr double Altura = 267;
constexpr double Rodape = 8; // the page number's band at the foot

} // namespace PaginaRelatorio
