#pragma once

// Where the operator's hand lands: the one place that computes the click
// points of controls, list entries, radio items and card cells, for the
// windows' tests and the end-to-end plan alike. Each point is taken from the
// live widget and its style, so it follows the control wherever the window
// puts it.

#include <QPoint>

class QAbstractButton;
class QComboBox;
class QSpinBox;
class QWidget;

namespace LugarDeClique {

// The middle of a control, in its own coordinates.
QPoint Controle(const QWidget* controle);

// Where a radio button takes clicks, as Qt tests it: the middle of a wide
// button may lie outside that area.
QPoint Radio(const QAbstractButton* botao);

// The middle of a spin box's up or down arrow.
QPoint Seta(const QSpinBox* spin, bool paraCima);

// The middle of a drop-down list's arrow, which opens the list.
QPoint SetaDaLista(const QComboBox* lista);

// The middle of an entry of the open list, in its view's viewport (scroll
// the entry into view first).
QPoint EntradaDaLista(const QComboBox* lista, int entrada);

// The middle of a card cell's painted area, in picture pixels.
QPoint Celula(int linha, int coluna);

// A point of a control in its window's client area (top-left 0 0), where a
// click from the screen lands.
QPoint NaJanela(const QWidget* controle, QPoint ponto);

} // namespace LugarDeClique
