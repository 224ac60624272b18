#pragma once

// What the tests of the reader test program share: a fresh window per test,
// the operator's clicks, and a compact view of the button states.

#include "GrupoRadio.h"
#include "JanelaAjuda.h"
#include "TTesteForm.h"

#include "common/tests/apoio/AcoesDeTeste.h"
#include "common/tests/apoio/DialogosRoteirizados.h"
#include "tester/tests/apoio/DubleVexa800.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

namespace Apoio {

using AcoesDeTeste::ClicarRadio;

inline void Clicar(QPushButton* botao) {
    QTest::mouseClick(botao, Qt::LeftButton);
}

// The operator picks a port and presses "&Enviar Configuração".
inline void Enviar(TTesteForm& f, int porta) {
    f.CBSerial->setCurrentIndex(porta - 1);
    Clicar(f.BitBtn1);
}

// The help window, when one is showing.
inline JanelaAjuda* AjudaAberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<JanelaAjuda*>(w); a && a->isVisible())
            return a;
    return nullptr;
}

// A key pressed on the keyboard: through the window system to whatever has
// the focus, shortcuts and propagation to the parents included.
inline void Tecla(TTesteForm& f, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(f.windowHandle(), tecla, mod);
}

// "E1 I0 P0 S1": enabled state of Enviar, Iniciar, Parar and Sair.
inline QString Botoes(const TTesteForm& f) {
    auto b = [](const char* nome, const QPushButton* p) {
        return QString::fromLatin1(nome) + (p->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
    };
    return QStringList{b("E", f.BitBtn1), b("I", f.BitBtn3), b("P", f.BitBtn4), b("S", f.BitBtn5)}
        .join(QLatin1Char(' '));
}

inline QString Status(const char* texto) {
    return QStringLiteral("     Status : ") + QString::fromUtf8(texto);
}

// The status text shows whole in the status bar's panel.
inline bool StatusCabe(const TTesteForm& f) {
    const QLabel* painel = f.StatusBar1->findChild<QLabel*>();
    return painel && painel->fontMetrics().horizontalAdvance(f.TextoStatus()) <=
                         painel->contentsRect().width();
}

// A fresh window on screen, a fresh driver script, scripted message boxes.
struct Janela {
    DialogosRoteirizados dialogos;
    std::unique_ptr<TTesteForm> form;

    Janela() {
        DubleVexa800::Reiniciar();
        form = std::make_unique<TTesteForm>();
        form->show();
        // Active, so that focus, Enter and the accelerators work as on a desktop.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window not active");
    }
    TTesteForm& operator*() { return *form; }
    TTesteForm* operator->() { return form.get(); }
    QStringList& chamadas() { return DubleVexa800::Atual().chamadas; }
};

} // namespace Apoio
