#pragma once

#include <QScrollArea>

// The scroll area that shows the card picture. A click on the picture takes
// no focus (it would end the editing of a text field); the Tab key stops
// there, where the arrow keys scroll the card, and the frame shows the focus,
// which the styles draw nowhere on a scroll area.
class AreaCartao : public QScrollArea {
    Q_OBJECT
public:
    explicit AreaCartao(QWidget* pai = nullptr);

protected:
    bool event(QEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
};
