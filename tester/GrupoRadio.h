#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

// A captioned group of exclusive radio items, addressed by position like the
// classic radio group. Handlers connect to Itens()->idToggled and act on the
// item that became checked: a change of choice, by the operator or by code,
// runs them; a click on the item already chosen does not. Tab stops once per
// group, on the chosen item; the arrows move the choice inside it.
class GrupoRadio : public QGroupBox {
    Q_OBJECT
public:
    GrupoRadio(const QString& titulo, const QStringList& itens, QWidget* pai);

    int ItemIndex() const { return itens_->checkedId(); }
    void DefinirItemIndex(int indice);
    QRadioButton* Item(int indice) const;
    QButtonGroup* Itens() const { return itens_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void posicionarItens();
    void focoNoEscolhido();
    QButtonGroup* itens_;
};
