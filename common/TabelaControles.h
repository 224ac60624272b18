#pragma once

// A window's controls, declared once each in a table the window kit reads:
// kind, object name, parent, place, text, hint, face and Tab position. The
// kit creates the controls in the table's order (which is also their stacking
// order), names them, places them, keeps each in its form member and builds
// the Tab chain; the tests, the end-to-end reference and the package check
// read the same table. What a control starts with (a range, list entries,
// a colour of its own) the window sets after the table is built.

#include "Figuras.h"
#include "GrupoRadio.h"

#include <QRect>
#include <QStringList>

#include <span>

class QWidget;

namespace KitJanela {

enum class Tipo {
    Logotipo,     // the maker's logo, drawn at the place's size
    NomePrograma, // the banner's program name: large, bold, red
    Faixa,        // a banner line: bold serif, red on its own band
    Caixa,        // a framed group box; `texto` is its caption
    Rotulo,       // a label; of no size, it is sized to its text
    Botao,        // a push button with a glyph; Enter clicks it when focused
    BotaoSimples, // a push button without a glyph, for controls added later
    Visor,        // a line edit shown, not typed into
    Texto,        // a line edit the operator types into
    Lista,        // a drop-down list
    Numero,       // a spin box
    Radio,        // a GrupoRadio: `itens` at `lugaresItens`, Tab by `parada`
    Moldura,      // a sunken frame behind the controls it groups
    BarraStatus,  // a status bar without a size grip
    AreaCartao,   // the card picture's scroll area
    ImagemCartao, // the card picture, inside its AreaCartao
};

struct Controle {
    // Keeps the created control in the form's member (see Membro).
    void (*membro)(QWidget* janela, QWidget* controle) = nullptr;
    Tipo tipo = Tipo::Rotulo;
    const char* nome = "";
    const char* pai = ""; // the parent's object name; empty: the window's page
    QRect lugar{};         // relative to the parent; a label of no size fits its text
    QString texto{};
    QString dica{};
    int ordemTab = 0; // the place in the Tab chain from 1; 0: none of its own
    int pixels = 13;  // the face's character height; 0: the parent's face
    bool negrito = false;
    Figuras::Glifo glifo = Figuras::Glifo::Ok;
    QStringList itens{}; // a radio group's items
    QList<QRect> lugaresItens{};
    GrupoRadio::Parada parada = GrupoRadio::Parada::NoEscolhido;
    // A label followed on its line by a control at this x: its text (a dotted
    // leader) is cut short of the control instead of running under it.
    int limite = 0;
    // Makes the widget of the kind when the window needs a subclass of it.
    QWidget* (*criar)(QWidget* pai) = nullptr;
};

// The function that keeps a control in the form member M.
template <auto M> struct MembroDe;
template <class Janela, class W, W* Janela::*M> struct MembroDe<M> {
    static void guardar(QWidget* janela, QWidget* controle) {
        static_cast<Janela*>(janela)->*M = dynamic_cast<W*>(controle);
    }
};
template <auto M> inline constexpr auto Membro = &MembroDe<M>::guardar;

// Creates the table's controls on the window (parent "" is `pagina`),
// names and places them and fills the form's members.
void CriarControles(QWidget* janela, QWidget* pagina, std::span<const Controle> tabela);

// The Tab chain of the table's positions; a radio group's items take its
// position one after the other.
void OrdemTabulacao(QWidget* janela, std::span<const Controle> tabela);

// The widgets of the Tab chain, in the table's order.
QList<QWidget*> ParadasDeTab(QWidget* janela, std::span<const Controle> tabela);

// The text a control shows: a button's or label's text, a line edit's, a
// box's caption; empty for the others.
QString TextoDe(const QWidget* controle);

} // namespace KitJanela
