#pragma once

#include <QComboBox>
#include <QString>

// A list that tells the operator's choice as the original lists signalled it.
// Qt's `activated` also fires when the operator re-picks the entry already
// shown (re-picking a group's type would then wipe its hand masks):
// `Alterada` fires only when the choice differs from what the list showed
// before the operator acted. A wheel turn reaches the list only while it has
// the keyboard focus. Selections from code raise neither signal.
class EscolhaDaLista : public QComboBox {
    Q_OBJECT
public:
    explicit EscolhaDaLista(QWidget* pai = nullptr);

    void showPopup() override;

signals:
    void Alterada();

protected:
    // Every operator action that can end in `activated` starts with one of
    // these, or with the popup showing (also when opened from code).
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void Lembrar();
    void Escolhida(int indice);

    // What the list showed when the operator's last action began.
    int indiceMostrado_ = -1;
    QString textoMostrado_;
};
