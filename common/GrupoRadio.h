#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

// A captioned group of exclusive radio items at fixed places, in the plain
// face of the windows, addressed by
// position like the classic radio group. Handlers connect to
// Itens()->idToggled and act on the item that became checked: a change of
// choice, by the operator or by code, runs them; a click on the item already
// chosen does not.
class GrupoRadio : public QGroupBox {
    Q_OBJECT
public:
    // Where the Tab key stops: on the chosen item only (the arrows move the
    // choice inside the group), or on every item.
    enum class Parada { NoEscolhido, EmCadaItem };

    // Items at the given places; an item of no size in `lugares` is sized to
    // its text.
    GrupoRadio(const QString& titulo, const QStringList& itens, const QList<QRect>& lugares,
               Parada parada, QWidget* pai);

    int ItemIndex() const { return itens_->checkedId(); }
    void DefinirItemIndex(int indice);
    QRadioButton* Item(int indice) const;
    QButtonGroup* Itens() const { return itens_; }

private:
    void focoNoEscolhido();
    QButtonGroup* itens_;
};
