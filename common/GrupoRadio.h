#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

// A captioned group of exclusive radio items, addressed by position like the
// classic radio group. The form places the items in the box; ReunirItens
// then numbers them 0, 1, ... in their order. Handlers connect to
// Itens()->idToggled and act on the item that became checked: a change of
// choice, by the operator or by code, runs them; a click on the item already
// chosen does not.
class GrupoRadio : public QGroupBox {
    Q_OBJECT
public:
    // Where the Tab key stops: on the chosen item only (the arrows move the
    // choice inside the group), or on every item.
    enum class Parada { NoEscolhido, EmCadaItem };

    explicit GrupoRadio(QWidget* pai = nullptr);

    // Takes the radio items made in the box, in their order, as items 0, 1, ...
    void ReunirItens(Parada parada);

    int ItemIndex() const { return itens_->checkedId(); }
    void DefinirItemIndex(int indice);
    QRadioButton* Item(int indice) const;
    QButtonGroup* Itens() const { return itens_; }

private:
    void focoNoEscolhido();
    QButtonGroup* itens_;
};
