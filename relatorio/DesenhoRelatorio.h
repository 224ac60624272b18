#pragma once

// Draws the report's pages on a paint device of A4 pages (QPdfWriter): the
// layout in millimetres, turned into the device's pixels here, so that the
// fonts keep their point sizes.

#include "CorrecoesRelatorio.h"
#include "ResultadoCorrecao.h"

#include <QPagedPaintDevice>

// Draws every page; false when the painter could not start on the device.
bool DesenharRelatorio(QPagedPaintDevice& dispositivo, const ResultadoCorrecao& resultado,
                       const CorrecoesRelatorio& correcoes = {});

// How many pages the report of this result takes.
int PaginasDoRelatorio(const ResultadoCorrecao& resultado);
// How many pages the list of corrections takes after them (0: none).
int PaginasDasCorrecoes(const CorrecoesRelatorio& correcoes);
