#pragma once

// Test access to the configurator's model, which the form keeps private, and
// small helpers that act on the window as an operator would.

#include "TFrmConfig.h"

#include "common/tests/apoio/AcoesDeTeste.h"
#include "common/tests/apoio/LugarDeClique.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

struct AcessoFrmConfig {
    static bool& LinhaFinalAtiva(TFrmConfig& f) { return f.LinhaFinalAtiva; }
    static bool& AtualizandoHabilitado(TFrmConfig& f) { return f.AtualizandoHabilitado; }
    static bool& ModoMascara(TFrmConfig& f) { return f.ModoMascara; }
    // The layout the model shows, to read or to set up directly (no step of
    // undo; a redraw then applies the picture's rules).
    static LayoutArquivo& Dados(TFrmConfig& f) { return f.Modelo.atual().layout; }
    static EdicaoCartao& Modelo(TFrmConfig& f) { return f.Modelo; }
    static std::int32_t& PortaSerial(TFrmConfig& f) { return Dados(f).PortaSerial; }
    static char& FormaLeitura(TFrmConfig& f) { return Dados(f).FormaLeitura; }
    static std::int32_t& NumLinhas(TFrmConfig& f) { return Dados(f).NumLinhas; }
    static vet& Grupos(TFrmConfig& f) { return Dados(f).Grupos; }
    static std::int32_t& DigitoVerificador(TFrmConfig& f) { return Dados(f).DigitoVerificador; }
    static std::int32_t& NumGrupos(TFrmConfig& f) { return Dados(f).NumGrupos; }
    static TMascara& Mascara(TFrmConfig& f) { return Dados(f).Mascara; }
    static QString& ArquivoInf(TFrmConfig& f) { return f.ArquivoInf; }
    static QString& DirPrograma(TFrmConfig& f) { return f.DirPrograma; }
    static QString& DiretorioDialogos(TFrmConfig& f) { return f.DiretorioDialogos; }
    // Clears the unsaved-changes mark as a save does, so a test can see an
    // action set it again.
    static void LimparMarca(TFrmConfig& f) { f.DefinirMarca(false); }
    // Sets the mark without a change.
    static void MarcarAlteracao(TFrmConfig& f) { f.DefinirMarca(true); }
    // What the end of the desktop session asks of the window (Qt's session
    // manager cannot be made in a test).
    static bool PodeEncerrarSessao(TFrmConfig& f, bool podeInteragir) {
        return f.PodeEncerrarSessao(podeInteragir);
    }
    // The whole model as the file commands see it, all ten group entries included.
    static LayoutArquivo Layout(const TFrmConfig& f) { return f.LayoutAtual(); }
    static void DesenharGrupo(TFrmConfig& f, int tipo, int F, int L) {
        switch (tipo) {
        case 0:
            f.Canvas_12(F, L);
            break;
        case 1:
            f.Canvas_10(F, L);
            break;
        case 7:
            f.Canvas_10Desl1(F, L);
            break;
        case 8:
            f.Canvas_10Desl2(F, L);
            break;
        case 3:
            f.Canvas_5(F, L);
            break;
        case 4:
            f.Canvas_3(F, L);
            break;
        case 5:
            f.Canvas_2(F, L);
            break;
        case 6:
            f.Canvas_1(F, L);
            break;
        default:
            QFAIL("renderer type not covered here");
        }
    }
};

namespace Operador {

// One step of a spin box's arrow, as the operator's click on it would do.
inline void Seta(QAbstractSpinBox* spin, bool paraCima) {
    spin->setFocus();
    QTest::keyClick(spin, paraCima ? Qt::Key_Up : Qt::Key_Down);
}

// Steps a spin box with its arrow until it shows the value.
inline void AjustarSpin(QSpinBox* spin, int valor) {
    while (spin->value() < valor && spin->value() < spin->maximum())
        Seta(spin, true);
    while (spin->value() > valor && spin->value() > spin->minimum())
        Seta(spin, false);
}

// Picks a list entry as the operator does: opens the list and clicks the entry.
inline void Escolher(QComboBox* lista, int indice) {
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    QTRY_VERIFY(vista->isVisible());
    const QModelIndex item = lista->model()->index(indice, lista->modelColumn());
    vista->scrollTo(item);
    const QPoint ponto = LugarDeClique::EntradaDaLista(lista, indice);
    // A press starts the popup's own click handling; the release selects.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, ponto);
    QTRY_VERIFY(!vista->isVisible());
}

using AcoesDeTeste::ClicarRadio;

inline void Clicar(QAbstractButton* botao) {
    QTest::mouseClick(botao, Qt::LeftButton);
}

// One click on a spin box's arrow button (the box takes the focus first),
// with the modifier keys given.
inline void ClicarSeta(QSpinBox* spin, bool paraCima, Qt::KeyboardModifiers teclas = {}) {
    QTest::mouseClick(spin, Qt::LeftButton, teclas, LugarDeClique::Seta(spin, paraCima));
}

// Picks a list entry with the mouse as the operator does: a click on the
// list's arrow (which gives the list the focus and opens it), then on the entry.
inline void ClicarLista(QComboBox* lista, int indice) {
    QTest::mouseClick(lista, Qt::LeftButton, {}, LugarDeClique::SetaDaLista(lista));
    QAbstractItemView* vista = lista->view();
    QTRY_VERIFY(vista->isVisible());
    vista->scrollTo(lista->model()->index(indice, lista->modelColumn()));
    const QPoint ponto = LugarDeClique::EntradaDaLista(lista, indice);
    // The open list ignores a release until the mouse has moved away from the
    // click that opened it: move away, then onto the entry, as a hand does.
    for (const QPoint p : {QPoint(-100, -100), ponto}) {
        QMouseEvent movimento(QEvent::MouseMove, p, vista->viewport()->mapToGlobal(p), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista->viewport(), &movimento);
    }
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, ponto);
    QTRY_VERIFY(!vista->isVisible());
}

// Types text into a widget key by key, accented letters included.
inline void Teclar(QWidget* campo, const QString& texto) {
    for (const QChar ch : texto) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(campo, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Clicks into a text field and types, as the operator does.
inline void Digitar(QWidget* campo, const QString& texto) {
    QTest::mouseClick(campo, Qt::LeftButton);
    Teclar(campo, texto);
}

// Clicks into a text field, selects its text and pastes over it.
inline void Colar(QLineEdit* campo, const QString& texto) {
    QGuiApplication::clipboard()->setText(texto);
    QTest::mouseClick(campo, Qt::LeftButton);
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
}

// A left-button press and release on the card picture, in its own pixels.
inline void ClicarCartao(TFrmConfig& f, QPoint ponto) {
    QTest::mouseClick(f.ImgCartao, Qt::LeftButton, {}, ponto);
}

// A click on a card cell, where the operator aims.
inline void ClicarCelula(TFrmConfig& f, int linha, int coluna) {
    ClicarCartao(f, LugarDeClique::Celula(linha, coluna));
}

} // namespace Operador
