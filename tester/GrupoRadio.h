#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

// A captioned group of exclusive radio items, addressed by position like the
// classic radio group. Handlers connect to Itens()->idClicked (operator only):
// DefinirItemIndex, used by code, emits no click.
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
    QButtonGroup* itens_;
};
