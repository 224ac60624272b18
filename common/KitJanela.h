#pragma once

// The pieces both windows are built from: the designed faces with their
// metric twins, controls at fixed places, the colours of a control, buttons
// with glyphs, read-only displays, the tab order and the controls' names.
// The radio group is GrupoRadio.

#include "Figuras.h"

#include <QFont>
#include <QPalette>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSize;
class QWidget;

namespace KitJanela {

// The Windows faces the windows were designed with.
inline const QString SansSerif = QStringLiteral("MS Sans Serif");
inline const QString Arial = QStringLiteral("Arial");
inline const QString TimesNewRoman = QStringLiteral("Times New Roman");

// The hint of both windows' reading-direction radio group.
inline const QString DicaFormaLeitura =
    QStringLiteral("Unidirecional: Cartão por trás, leitura em sentido único - Bidirecional: "
                   "Cartão pela frente, leitura em dois sentidos");

// The designed faces are not on every machine. Each is followed by its metric
// twin (same advance widths, from the fonts-liberation set), so a text keeps
// the width it was placed for: Times New Roman by a serif face, Arial and MS
// Sans Serif by a sans-serif one. Only the installed faces are listed (the
// designed face itself when none is), so the first one listed is the one used.
QStringList FacesComGemea(const QString& face);

// A face at a character height in pixels, the designed face first where it
// is installed.
QFont Fonte(int pixels, bool negrito = false, const QString& face = SansSerif);

// A window: caption, icon letter, designed place and size, face and colours.
// The window keeps its own colours whatever the desktop's theme (Paleta): a
// dark theme would otherwise paint white text on the light grey face.
void PrepararJanela(QWidget* janela, const QString& titulo, QChar icone, int x, int y, int largura,
                    int altura);

// The windows' colours: the classic light face with black text.
QPalette Paleta();

// The window's fixed-place contents, on a page that scrolls when the window
// is smaller than the designed size (a small screen, a large scale): the
// controls are placed on the page, not on the window.
QWidget* PaginaRolavel(QWidget* janela, const QSize& tamanhoDesenhado);

// F1 clicks the window's help button, as on the platform the forms come from.
void TeclaDeAjuda(QWidget* janela, QAbstractButton* ajuda);

// Enables or disables a control. Qt would hand the focus of a control it
// disables to the next one in the tab chain, where Enter or Space would then
// act on whatever that is; the focus goes back to the window instead, so that
// Enter reaches the default button, or nothing.
void Habilitar(QWidget* janela, QWidget* controle, bool habilitado);

// The scroll area that shows the card picture. A click on the picture takes
// no focus (it would end the editing of a text field); the Tab key stops
// there, where the arrow keys scroll the card, and the frame shows the focus.
QScrollArea* AreaCartao(QWidget* pai);

template <typename W> W* Colocar(W* w, int x, int y, int largura, int altura) {
    w->setGeometry(x, y, largura, altura);
    return w;
}

// One colour of a control's palette.
void Cor(QWidget* w, QPalette::ColorRole papel, const QColor& cor);
// A background painted in the colour, not the parent's.
void Fundo(QWidget* w, const QColor& cor);

// A label in the plain face; the second is also placed, sized to its text.
QLabel* Rotulo(QWidget* pai, const QString& texto);
QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y);

// A caption in its own face and text colour, on a background of its own when
// fundo is valid.
QLabel* TextoEstatico(QWidget* pai, const QString& texto, const QFont& fonte, const QColor& cor,
                      const QColor& fundo = QColor());

// A framed box; its face is the caption's and also its children's unless
// they set their own.
QGroupBox* Caixa(QWidget* pai, const QString& titulo, bool negrito = false);

// A push button; Enter clicks it while it has the focus, as Space does.
QPushButton* Botao(QWidget* pai, const QString& texto, Figuras::Glifo glifo, const QString& dica,
                   bool negrito);

// A line edit the operator reads but does not type into.
QLineEdit* Visor(QWidget* pai, const QString& texto, const QFont& fonte);

// A list's popup once Qt has built it, else null: asking the list for its
// view would build it.
QWidget* PopupDaLista(const QComboBox* lista);

// The Tab key visits the controls in this order.
void OrdemTabulacao(const QList<QWidget*>& ordem);

// The controls' names, as tests and tools look them up.
void Nomear(std::initializer_list<std::pair<QWidget*, const char*>> nomes);

} // namespace KitJanela
