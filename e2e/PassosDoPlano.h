#pragma once

// What the offscreen sessions of every program share (ReferenciaE2e.cpp):
// a number of a step, a step's arguments, the window shown and active, the
// steps run one by one into the plan, and the script's check.

#include <QString>
#include <QStringList>

#include <functional>

class ImagemCartao;
class DialogosDoPlano;
class QScrollArea;
class QWidget;

int inteiro(const QString& texto, const QString& passo);
void exigir(const QStringList& p, qsizetype minimo, const QString& passo);
void mostrar(QWidget& janela);
void executar(QWidget& janela, DialogosDoPlano& dialogos, const QStringList& passos,
              const std::function<void(const QString&, const QStringList&)>& passo);
// The script's check NAME; with a card drawn, its visible part is written to
// <folder>/<name>.png and its place in the window goes to the plan.
void conferir(QWidget& janela, QScrollArea* area, ImagemCartao* imagem, const QString& pasta,
              const QString& nome);

// One session of Leitura (ReferenciaLeitura.cpp).
int leitura(const QString& pasta, const QString& baralho, const QStringList& passos);
