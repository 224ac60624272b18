#pragma once

#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QWheelEvent>

#include <algorithm>

// A spin box the operator changes only with its arrows and the Up and Down
// keys, one step per event: no typing, cutting or pasting into its text, no
// wheel, no page keys, and no tenfold step with Ctrl (Qt's own extras, which
// would add or move several groups at once).
class SpinSemDigitacao : public QSpinBox {
public:
    explicit SpinSemDigitacao(QWidget* pai = nullptr) : QSpinBox(pai) {
        lineEdit()->setReadOnly(true);
        setContextMenuPolicy(Qt::NoContextMenu);
        // A wheel turn over the box must not take the focus either (that
        // would end the editing of the name field).
        setFocusPolicy(Qt::StrongFocus);
    }

    void stepBy(int passos) override { QSpinBox::stepBy(std::clamp(passos, -1, 1)); }

protected:
    void wheelEvent(QWheelEvent* evento) override { evento->ignore(); }
    void keyPressEvent(QKeyEvent* evento) override {
        if (evento->key() == Qt::Key_PageUp || evento->key() == Qt::Key_PageDown) {
            evento->ignore();
            return;
        }
        QSpinBox::keyPressEvent(evento);
    }
};
