#pragma once

#include <QObject>
#include <QString>

class QComboBox;

// The operator's choice in a list, as the original lists signalled it. Qt's
// `activated` also fires when the operator re-picks the entry already shown
// (re-picking a group's type would then wipe its hand masks): `Alterada` fires
// only when the choice differs from what the list showed before the operator
// acted. A wheel turn reaches the list only while it has the keyboard focus.
// Selections from code raise neither signal.
class EscolhaDaLista : public QObject {
    Q_OBJECT
public:
    // Watches the list from now on; create it once the list is editable or not.
    explicit EscolhaDaLista(QComboBox* lista);

signals:
    void Alterada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void VigiarPopup();
    void Lembrar();
    void Escolhida(int indice);

    QComboBox* lista_;
    QObject* vista_ = nullptr; // the popup's item view, once Qt has built it
    // What the list showed when the operator's last action began.
    int indiceMostrado_ = -1;
    QString textoMostrado_;
};
