#pragma once

#include <QString>

// Compares the expected picture with the screenshot's area at (x, y), pixel
// for pixel (RGB). Returns 0 when equal; otherwise writes a picture of the
// differences, prints how many pixels differ and the first one, and returns 1.
int CompararTela(const QString& esperadoArquivo, const QString& telaArquivo, int x, int y,
                 const QString& diferencasArquivo);
