#include "GrupoRadio.h"

GrupoRadio::GrupoRadio(const QString& titulo, const QStringList& itens, QWidget* pai)
    : QGroupBox(titulo, pai), itens_(new QButtonGroup(this)) {
    itens_->setExclusive(true);
    for (int i = 0; i < itens.size(); ++i)
        itens_->addButton(new QRadioButton(itens.at(i), this), i);
    connect(itens_, &QButtonGroup::idToggled, this, &GrupoRadio::focoNoEscolhido);
    focoNoEscolhido();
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

void GrupoRadio::resizeEvent(QResizeEvent* evento) {
    QGroupBox::resizeEvent(evento);
    posicionarItens();
}

// The items share the height below the caption evenly, one per row.
void GrupoRadio::posicionarItens() {
    const QList<QAbstractButton*> botoes = itens_->buttons();
    if (botoes.isEmpty())
        return;
    constexpr int Topo = 16, Margem = 8, AlturaItem = 18;
    const int faixa = (height() - Topo - 4) / static_cast<int>(botoes.size());
    for (int i = 0; i < botoes.size(); ++i)
        itens_->button(i)->setGeometry(Margem, Topo + i * faixa + (faixa - AlturaItem) / 2,
                                       width() - 2 * Margem, AlturaItem);
}
