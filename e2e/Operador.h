#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include <initializer_list>
#include <stdexcept>

class QAbstractButton;
class QComboBox;
class QSpinBox;
class QWidget;

// The run stops at the first thing that does not go as planned.
struct FalhaPlano : std::runtime_error {
    explicit FalhaPlano(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
};

// One line of the plan on the standard output, flushed at once.
void Planejar(const QString& linha);

// A key as xdotool names it and as Qt delivers it.
struct Tecla {
    const char* nome;
    Qt::Key codigo;
    Qt::KeyboardModifiers modificador;
};

namespace Teclas {
inline constexpr Tecla CtrlA{"ctrl+a", Qt::Key_A, Qt::ControlModifier};
inline constexpr Tecla CtrlC{"ctrl+c", Qt::Key_C, Qt::ControlModifier};
inline constexpr Tecla Fim{"End", Qt::Key_End, Qt::NoModifier};
inline constexpr Tecla Tab{"Tab", Qt::Key_Tab, Qt::NoModifier};
inline constexpr Tecla Enter{"Return", Qt::Key_Return, Qt::NoModifier};
inline constexpr Tecla AltN{"alt+n", Qt::Key_N, Qt::AltModifier};
inline constexpr Tecla Inicio{"Home", Qt::Key_Home, Qt::NoModifier};
inline constexpr Tecla Baixo{"Down", Qt::Key_Down, Qt::NoModifier};
inline constexpr Tecla F3{"F3", Qt::Key_F3, Qt::NoModifier};
inline constexpr Tecla CtrlS{"ctrl+s", Qt::Key_S, Qt::ControlModifier};
inline constexpr Tecla CtrlZ{"ctrl+z", Qt::Key_Z, Qt::ControlModifier};
inline constexpr Tecla CtrlY{"ctrl+y", Qt::Key_Y, Qt::ControlModifier};
inline constexpr Tecla CtrlShiftZ{"ctrl+shift+z", Qt::Key_Z,
                                  Qt::ControlModifier | Qt::ShiftModifier};
} // namespace Teclas

// The operator's hand on an offscreen window: each action is performed with
// the input events Qt would get from the screen, at a place taken from the
// live widgets by common/tests/apoio/LugarDeClique (where the windows' tests
// click too), and written to the plan first, in the window's own
// coordinates (its client area's top-left is 0 0), so that the script can
// replay it with real events. An action that misses its control fails.
class Operador {
public:
    explicit Operador(QWidget* janela);

    // A click at a point of the control (its own coordinates), which must lie
    // on the control and not on another one covering it.
    void Clicar(QWidget* controle, QPoint ponto);
    void ClicarCentro(QWidget* controle);
    // A radio button where its click area is, as Qt tests it.
    void ClicarRadio(QAbstractButton* botao);
    // Clicks on the up (+) or down (-) arrow, one at a time; each must step
    // the value by one.
    void Setas(QSpinBox* spin, int cliques);
    // Opens the list with a click and clicks the entry in the list's window.
    void EscolherNaLista(QComboBox* lista, int entrada);
    // Keys to the control with the keyboard focus.
    void Pressionar(std::initializer_list<Tecla> teclas);
    void Digitar(const QString& texto);

private:
    void clicarNaJanela(QWidget* janela, QPoint ponto);
    QWidget* janela_;
};
