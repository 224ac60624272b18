#include "GrupoRadio.h"

GrupoRadio::GrupoRadio(QWidget* pai) : QGroupBox(pai), itens_(new QButtonGroup(this)) {
    itens_->setExclusive(true);
}

void GrupoRadio::ReunirItens(Parada parada) {
    for (QRadioButton* r : findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (!itens_->buttons().contains(r))
            itens_->addButton(r, int(itens_->buttons().size()));
    if (parada == Parada::NoEscolhido) {
        connect(itens_, &QButtonGroup::idToggled, this, &GrupoRadio::focoNoEscolhido,
                Qt::UniqueConnection);
        focoNoEscolhido();
    }
}

// Only the chosen item takes the focus from Tab, so that entering the group
// lands on it and Space there changes nothing. The others still take a click,
// and the arrows reach them regardless (exclusive buttons move by arrow
// whatever their policy).
void GrupoRadio::focoNoEscolhido() {
    const int escolhido = itens_->checkedId();
    for (QAbstractButton* b : itens_->buttons()) {
        const bool parada = escolhido < 0 || itens_->id(b) == escolhido;
        b->setFocusPolicy(parada ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void GrupoRadio::DefinirItemIndex(int indice) {
    if (QRadioButton* b = Item(indice))
        b->setChecked(true);
}

QRadioButton* GrupoRadio::Item(int indice) const {
    return qobject_cast<QRadioButton*>(itens_->button(indice));
}
