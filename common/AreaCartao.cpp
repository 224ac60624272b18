/*
 * Draws a focus frame over the scroll area once the base class has handled the paint event, and
 * repaints whenever focus comes or goes.
 */
#include "AreaCartao.h"

#include <QEvent>
#include <QPainter>

AreaCartao::AreaCartao(QWidget* pai) : QScrollArea(pai) {
    setFocusPolicy(Qt::TabFocus);
}

bool AreaCartao::event(QEvent* evento) {
    const bool tratado = QScrollArea::event(evento);
    if (evento->type() == QEvent::Paint && hasFocus()) {
        QPainter pintor(this);
        pintor.setPen(QPen(palette().color(QPalette::Highlight), 2));
        pintor.setBrush(Qt::NoBrush);
        // Inset by one pixel because the 2-wide pen is centred on the path.
        pintor.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    return tratado;
}

void AreaCartao::focusInEvent(QFocusEvent* evento) {
    QScrollArea::focusInEvent(evento);
    update();
}

void AreaCartao::focusOutEvent(QFocusEvent* evento) {
    QScrollArea::focusOutEvent(evento);
    update();
}
