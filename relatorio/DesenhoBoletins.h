#pragma once

// Draws the students' sheets on a paint device of A4 pages (QPdfWriter): a
// page per card, in the answers' order (the order of the grades), with each
// answer, the key's value of each question the student missed, the points
// of each question, the total, the grade and the rank. An exam too long for
// one page goes on over as many as it needs.

#include "ResultadoCorrecao.h"

#include <QPagedPaintDevice>

// False when the painter could not start on the device.
bool DesenharBoletins(QPagedPaintDevice& dispositivo, const ResultadoCorrecao& resultado);

// How many pages the sheets take: those of one card times the cards.
int PaginasDosBoletins(const ResultadoCorrecao& resultado);
