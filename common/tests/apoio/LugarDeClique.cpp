/*
 * Finds click points from a widget's live geometry, style or model, and for card cells from the
 * grid's own rectangles. For arrows and radio buttons it fills a style option from the widget,
 * asks the style for the part's rectangle and returns its centre. Nothing is clicked or scrolled
 * here, so the caller brings the widget into the wanted state first.
 */
#include "LugarDeClique.h"

#include "GeometriaCartao.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

namespace LugarDeClique {

QPoint Controle(const QWidget* controle) {
    return controle->rect().center();
}

QPoint Radio(const QAbstractButton* botao) {
    // The option as the button fills it for its own hit test: the text
    // widens the area.
    QStyleOptionButton opcao;
    // initFrom copies only what widgets have in common, such as state, rectangle and font; text
    // and icon must be added by hand.
    opcao.initFrom(botao);
    opcao.text = botao->text();
    opcao.icon = botao->icon();
    opcao.iconSize = botao->iconSize();
    return botao->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opcao, botao).center();
}

QPoint Seta(const QSpinBox* spin, bool paraCima) {
    QStyleOptionSpinBox opcao;
    opcao.initFrom(spin);
    opcao.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown |
                        QStyle::SC_SpinBoxEditField;
    // The style places the arrows according to symbols and frame, so both come from the live box.
    opcao.buttonSymbols = spin->buttonSymbols();
    opcao.frame = spin->hasFrame();
    opcao.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QStyle::SubControl seta = paraCima ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &opcao, seta, spin).center();
}

QPoint SetaDaLista(const QComboBox* lista) {
    QStyleOptionComboBox opcao;
    opcao.initFrom(lista);
    opcao.editable = lista->isEditable();
    opcao.subControls = QStyle::SC_All;
    return lista->style()
        ->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxArrow, lista)
        .center();
}

QPoint EntradaDaLista(const QComboBox* lista, int entrada) {
    // An entry out of range gives an invalid index and so no usable point.
    const QModelIndex item = lista->model()->index(entrada, lista->modelColumn());
    return lista->view()->visualRect(item).center();
}

QPoint Celula(int linha, int coluna) {
    const GeometriaCartao::Retangulo celula = GeometriaCartao::RetanguloCelula(linha, coluna);
    // Right and bottom lie just outside the cell, hence the -1: cell 1,1 is {40, 11, 52, 19} and
    // gives (45, 14).
    return {(celula.esquerda + celula.direita - 1) / 2, (celula.topo + celula.base - 1) / 2};
}

QPoint NaJanela(const QWidget* controle, QPoint ponto) {
    return controle->mapTo(controle->window(), ponto);
}

} // namespace LugarDeClique
