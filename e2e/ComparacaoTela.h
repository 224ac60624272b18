#pragma once

#include <QString>

// Compares the expected picture with the screenshot's area at (x, y), pixel
// for pixel (RGB). Returns 0 when equal; otherwise writes a picture of the
// differences, prints how many pixels differ and the first one, and returns 1.
// With a radius, the area may lie up to that many pixels away in x and in y
// (the place found is printed), for a window whose layouts place the picture
// by the faces' metrics, which another font engine rounds otherwise.
int CompararTela(const QString& esperadoArquivo, const QString& telaArquivo, int x, int y,
                 const QString& diferencasArquivo, int raio = 0);
