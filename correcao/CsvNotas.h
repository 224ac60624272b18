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
// "posicao", "percentual", "percentil", "posicao_turma" (with a class
// column), "motivo" (the card's review reasons, "; " between them); with
// its CR LF.
std::string Cabecalho(const ResultadoCorrecao& r, char separador);

void AcrescentarLinha(std::string& saida, const ResultadoCorrecao& r, const NotaCartao& cartao,
                      char separador);

// A listed student with no card (a row of r.turma): no card, no figures,
// motivo "ausente".
void AcrescentarAusente(std::string& saida, const ResultadoCorrecao& r, std::size_t aluno,
                        char separador);

// One of r.linhas, whichever it is.
void AcrescentarLinha(std::string& saida, const ResultadoCorrecao& r, const LinhaNotas& linha,
                      char separador);

// The whole review list: "cartao", the registration column's name (or
// "inscricao"), "motivo"; a row per item, the answers' order, then the absent.
std::string ListaDeRevisao(const ResultadoCorrecao& r, char separador);

// A figure with two decimals, "-0.25" or "-0,25".
void AcrescentarNumero(std::string& saida, double valor, char marcaDecimal);

} // namespace CsvNotas
