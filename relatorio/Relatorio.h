#pragma once

// The printed report of a grading, as a PDF of A4 pages: the summary and the
// grades' histogram, a small bar chart per graded question (the share of each
// answer, the key's in another colour), the items table with its flags; page
// numbers at the foot; when the answers were corrected by hand before the
// grading, pages listing those corrections and the cards set aside follow,
// numbered on their own so that the pages before them are the same report. Portuguese throughout.
// Drawn with QPdfWriter and QPainter: needs a QGuiApplication, which the offscreen platform gives
// without a display (see CriarAplicacaoDeDesenho).

#include "CorrecoesRelatorio.h"
#include "ResultadoCorrecao.h"

#include <QCoreApplication>
#include <QIODevice>

#include <memory>
#include <string>

// Writes the report under a hidden name beside caminho, which then takes its
// name. Empty when written, else the reason in Portuguese; nothing is left
// behind on failure.
// correcoes: what was changed by hand (none: no such pages).
std::string GravarRelatorio(const std::string& caminho, const ResultadoCorrecao& resultado,
                            const CorrecoesRelatorio& correcoes = {});

// Draws the report into an open device (a hidden file its caller saves with
// the command's other outputs, whose writes that caller checks). False when
// it could not be drawn.
bool EscreverRelatorio(QIODevice& arquivo, const ResultadoCorrecao& resultado,
                       const CorrecoesRelatorio& correcoes = {});

// The students' sheets (a page per card, see DesenhoBoletins.h) into an open
// device, as EscreverRelatorio. Empty when drawn, else the reason in
// Portuguese: the grading must have kept each card's answers
// (OpcoesCorrecao::detalhes).
std::string EscreverBoletins(QIODevice& arquivo, const ResultadoCorrecao& resultado);
// The same saved at caminho as GravarRelatorio saves the report.
std::string GravarBoletins(const std::string& caminho, const ResultadoCorrecao& resultado);

// The application a program that draws the report needs: a QGuiApplication
// on the offscreen platform (Windows: its own), whatever display there is (a terminal over SSH
// or a CI machine makes the same file). Programs that do not draw keep their
// QCoreApplication.
std::unique_ptr<QCoreApplication> CriarAplicacaoDeDesenho(int& argc, char** argv);
