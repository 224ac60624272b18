#pragma once

// What a school reads beside each grade, worked out once the grades and the
// class-list join are done: the percent score and the percentile, the rank
// and the summary of each class, and the grades' rows in the order asked,
// with the listed students who handed in no card. Plain C++.

#include "ResultadoCorrecao.h"

#include <string>
#include <string_view>
#include <vector>

// The place of the column so named among colunas, compared without case
// (ASCII letters); -1 when none.
std::ptrdiff_t ColunaDaLista(const std::vector<std::string>& colunas, std::string_view nome);

// A text's key in the name and class orders: lower case, the accents of
// Latin letters dropped ("Álvaro" -> "alvaro", "Ç" -> "c"). Byte order of
// the key, the same on every machine whatever its locale.
std::string ChaveDeOrdem(std::string_view texto);

// Fills each graded card's percentil and posicaoTurma, the
// per-class summaries and the rows in r.ordem. presentes: per class-list
// row, whether a card names it (empty without a list). Needs the ranks and
// the cards' class-list rows.
void Classificar(ResultadoCorrecao& r, const std::vector<bool>& presentes);
