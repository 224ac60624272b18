#include "EscolhaDaLista.h"

#include <QWheelEvent>

EscolhaDaLista::EscolhaDaLista(QWidget* pai) : QComboBox(pai) {
    // Without wheel focus a wheel turn neither focuses the list nor, through
    // wheelEvent, changes it.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, &EscolhaDaLista::Escolhida);
}

void EscolhaDaLista::showPopup() {
    // The entry shown stays until the pick inside the open popup.
    Lembrar();
    QComboBox::showPopup();
}

void EscolhaDaLista::keyPressEvent(QKeyEvent* evento) {
    Lembrar();
    QComboBox::keyPressEvent(evento);
}

void EscolhaDaLista::mousePressEvent(QMouseEvent* evento) {
    Lembrar();
    QComboBox::mousePressEvent(evento);
}

void EscolhaDaLista::mouseDoubleClickEvent(QMouseEvent* evento) {
    Lembrar();
    QComboBox::mouseDoubleClickEvent(evento);
}

void EscolhaDaLista::wheelEvent(QWheelEvent* evento) {
    if (!hasFocus()) {
        evento->accept(); // taken, and nothing changes
        return;
    }
    Lembrar();
    QComboBox::wheelEvent(evento);
}

void EscolhaDaLista::focusOutEvent(QFocusEvent* evento) {
    Lembrar();
    QComboBox::focusOutEvent(evento);
}

void EscolhaDaLista::Lembrar() {
    indiceMostrado_ = currentIndex();
    textoMostrado_ = currentText();
}

void EscolhaDaLista::Escolhida(int indice) {
    const bool mudou = indice != indiceMostrado_ || currentText() != textoMostrado_;
    Lembrar();
    if (mudou)
        emit Alterada();
}
