#pragma once

// Checks a live window against its table of controls: each row's control is
// there under its name, of its kind, in its parent, at its place, with its
// text and hint, and the Tab chain visits the table's stops in its order.

#include "TabelaControles.h"

#include <QAbstractScrollArea>
#include <QTest>
#include <QWidget>

namespace ConfereTabela {

// The Qt class each kind is made of.
inline const char* Classe(KitJanela::Tipo tipo) {
    using KitJanela::Tipo;
    switch (tipo) {
    case Tipo::Logotipo:
    case Tipo::NomePrograma:
    case Tipo::Faixa:
    case Tipo::Rotulo:
        return "QLabel";
    case Tipo::Caixa:
        return "QGroupBox";
    case Tipo::Botao:
    case Tipo::BotaoSimples:
        return "QPushButton";
    case Tipo::Visor:
    case Tipo::Texto:
        return "QLineEdit";
    case Tipo::Lista:
        return "QComboBox";
    case Tipo::Numero:
        return "QSpinBox";
    case Tipo::Radio:
        return "GrupoRadio";
    case Tipo::Moldura:
        return "QFrame";
    case Tipo::BarraStatus:
        return "QStatusBar";
    case Tipo::AreaCartao:
        return "QScrollArea";
    case Tipo::ImagemCartao:
        return "ImagemCartao";
    }
    return "";
}

// One row against the window; `pagina` holds the controls of parent "".
inline void Controle(QWidget* janela, QWidget* pagina, const KitJanela::Controle& c) {
    auto* w = janela->findChild<QWidget*>(QLatin1String(c.nome));
    QVERIFY2(w, c.nome);
    QVERIFY2(w->inherits(Classe(c.tipo)), w->metaObject()->className());
    QWidget* pai = *c.pai ? janela->findChild<QWidget*>(QLatin1String(c.pai)) : pagina;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(pai))
        pai = area->viewport(); // a scroll area's contents lie on its viewport
    QCOMPARE(w->parentWidget(), pai);
    if (c.lugar.isEmpty())
        QCOMPARE(w->pos(), c.lugar.topLeft());
    else
        QCOMPARE(w->geometry(), c.lugar);
    if (c.tipo != KitJanela::Tipo::Visor) // a display's text is the window's business
        QCOMPARE(KitJanela::TextoDe(w), c.texto);
    QCOMPARE(w->toolTip(), c.dica);
}

// The live Tab chain, once round from the first expected stop, visits the
// expected stops in their order.
inline void CadeiaTab(const QList<QWidget*>& esperada) {
    QVERIFY(!esperada.isEmpty());
    QList<QWidget*> vista;
    QWidget* w = esperada.first();
    do {
        if (esperada.contains(w) && !vista.contains(w))
            vista << w;
        w = w->nextInFocusChain();
    } while (w != esperada.first());
    QCOMPARE(vista, esperada);
}

// The live Tab chain, from the table's first stop, keeps the table's order.
inline void OrdemTab(QWidget* janela, std::span<const KitJanela::Controle> tabela) {
    CadeiaTab(KitJanela::ParadasDeTab(janela, tabela));
}

} // namespace ConfereTabela
