#include "GrupoRadio.h"

#include "KitJanela.h"

GrupoRadio::GrupoRadio(const QString& titulo, const QStringList& itens, const QList<QRect>& lugares,
                       Parada parada, QWidget* pai)
    : QGroupBox(pai), itens_(new QButtonGroup(this)) {
    // The plain face before the caption and the items are measured in it.
    setFont(KitJanela::Fonte(13));
    setTitle(titulo);
    itens_->setExclusive(true);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), this);
        const QRect lugar = lugares.value(i);
        if (lugar.isEmpty()) {
            r->move(lugar.topLeft());
            r->adjustSize();
        } else {
            r->setGeometry(lugar);
        }
        itens_->addButton(r, i);
    }
    if (parada == Parada::NoEscolhido) {
        connect(itens_, &QButtonGroup::idToggled, this, &GrupoRadio::focoNoEscolhido);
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
