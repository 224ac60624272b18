#pragma once

#include <QImage>

#include <span>

// A card as the reader delivered it, drawn on the card picture's surface:
// the same grid as the configurator's picture, each line whole (number, mark,
// twelve cells coloured from the card text). Probel and Leitura draw with it.
namespace DesenhoCartaoLido {

// Repaints the whole surface; true when a cell was read with error.
bool Desenhar(QImage& superficie, std::span<const char> dados);

// An outline around a cell (line and column from 1), in the gap between
// cells, so that the cell's own colours stay as read.
void Contornar(QImage& superficie, int linha, int coluna);

} // namespace DesenhoCartaoLido
