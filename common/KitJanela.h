#pragma once

// What both windows share beyond their forms: the designed faces' metric
// twins, the windows' own colours, F1 for help and disabling a control
// without handing the focus on. The controls themselves are declared in each
// window's Designer form (configurator/TFrmConfig.ui, tester/TTesteForm.ui).

#include <QPalette>

class QAbstractButton;
class QWidget;

namespace KitJanela {

// The forms name the Windows faces they were designed with (MS Sans Serif,
// Arial, Times New Roman). Where one is missing its metric twin stands in
// (same advance widths, from the fonts-liberation set), so a text keeps the
// width it was placed for. Set once, before the first window is made.
void SubstituirFaces();

// A window's colours: the classic light face with black text, whatever the
// desktop's theme (a dark theme would otherwise paint white text on the light
// grey face). Call before the form's controls are made, so they inherit it.
void PrepararJanela(QWidget* janela);
QPalette Paleta();

// F1 clicks the window's help button, as on the platform the forms come from.
void TeclaDeAjuda(QWidget* janela, QAbstractButton* ajuda);

// Enables or disables a control. Qt would hand the focus of a control it
// disables to the next one in the tab chain, where Enter or Space would then
// act on whatever that is; the focus goes back to the window instead, so that
// Enter reaches the default button, or nothing.
void Habilitar(QWidget* janela, QWidget* controle, bool habilitado);

} // namespace KitJanela
