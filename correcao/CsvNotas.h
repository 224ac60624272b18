#pragma once

// The grades CSV: one row per card in the answers' order, UTF-8 and CR LF as
// the answers file; a decimal comma when the separator is ';' (spreadsheets
// in Portuguese), a point otherwise; figures with two decimals; a card that
// could not be graded keeps its row with its figures empty. Plain C++.

#include "ResultadoCorrecao.h"

#include <string>

namespace CsvNotas {

// "cartao", the registration, the class list's columns, "versao" (with
// --versao), the counts, "pontos", "nota", "situacao" (with --aprovacao),
// "posicao"; with its CR LF.
std::string Cabecalho(const ResultadoCorrecao& r, char separador);

void AcrescentarLinha(std::string& saida, const ResultadoCorrecao& r, const NotaCartao& cartao,
                      char separador);

// A figure with two decimals, "-0.25" or "-0,25".
void AcrescentarNumero(std::string& saida, double valor, char marcaDecimal);

} // namespace CsvNotas
