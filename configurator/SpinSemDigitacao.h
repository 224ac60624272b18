#pragma once

#include <QLineEdit>
#include <QSpinBox>

// A spin box the operator changes only with its arrows and the Up and Down
// keys: no typing, cutting or pasting into its text.
class SpinSemDigitacao : public QSpinBox {
public:
    explicit SpinSemDigitacao(QWidget* pai = nullptr) : QSpinBox(pai) {
        lineEdit()->setReadOnly(true);
        setContextMenuPolicy(Qt::NoContextMenu);
    }
};
