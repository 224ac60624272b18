#pragma once

// The configurator's editing rules on the card layout, without a window: one
// operation per operator action, each keeping the group table's invariants
// and the mask's reset rules, and a history of the layout's states for undo
// and redo. The window forwards the operator's actions here and shows the
// result; it keeps no layout of its own.
//
// Invariants after every operation, with n groups and f the focused group:
//   1 <= n <= 10 and 1 <= f <= n; group 1 starts on line 1, each next group
//   right after the one before, every group has a line, the last ends on
//   line 90 at the latest and is the card's line count; entries past n hold
//   an empty, enabled group on no line.
// Every operation that redraws the picture also applies the picture's rules
// to the mask: the lines past the card's end are read ('0'), the label and
// spare columns of each group's type are masked ('1').
//
// The unsaved-changes mark is set when the layout differs from the state last
// saved, loaded or created (undoing back to it clears the mark), and also by
// the actions that set it without a change: a refused new group, a last line
// that stays, the manual mask button.

#include "ArquivoConfiguracao.h"

#include <cstddef>
#include <string>
#include <vector>

struct AcessoFrmConfig;

class EdicaoCartao {
public:
    // What undo brings back: the layout and the group shown in the panel.
    struct Estado {
        LayoutArquivo layout;
        int foco = 1;
        friend bool operator==(const Estado&, const Estado&) = default;
    };

    // States kept for undo; the oldest go first.
    static constexpr std::size_t MaxDesfazer = 1000;

    // The start values (port 1, direction 'B', every cell read) and the
    // default one-group card, as saved.
    EdicaoCartao();

    const LayoutArquivo& Layout() const { return atual().layout; }
    const TGrupo& Grupo(int k) const {
        return atual().layout.Grupos.at(static_cast<std::size_t>(k));
    }
    int NumGrupos() const { return atual().layout.NumGrupos; }
    int GrupoEmFoco() const { return atual().foco; }
    // The focused group's last line may grow up to here: each group after it
    // keeps one line.
    int MaximoLinhaFinal() const;
    bool Alterado() const;

    // The operator's actions on the editing panel. Values outside their range
    // are held at the bound (group count, focused group, last line) or ignored.
    void DefinirNumGrupos(int m);
    void FocarGrupo(int f);
    void DefinirLinhaFinal(int v);
    void DefinirTipo(int tipo);
    void DefinirHabilitado(bool habilitado);
    // Each key typed into the name field: the focused group's name as it now
    // reads (a line break becomes a blank). The keys typed into one field,
    // until TerminarNome, are one step of undo.
    void DefinirNome(std::string nome);
    void TerminarNome();
    void DefinirDigitoVerificador(int digito);
    void DefinirPortaSerial(int porta);
    void DefinirFormaLeitura(char forma);
    // Manual mask editing: the button switches it on or off (off applies the
    // picture's rules again); a press toggles a cell of an enabled group.
    // True when the cell changed.
    void MascaraManual(bool ligada);
    bool AlternarCelula(int r, int c);
    // The picture's rules applied to the state shown, as every redraw does.
    void Redesenhar();

    // A layout replaced: the default card (the reader's settings kept, every
    // cell read), or one read from a file (its groups past the count not part
    // of it). Either starts a new history, as saved.
    void Novo();
    void Carregar(const LayoutArquivo& layout);
    // The layout as it now is went to its file.
    void Salvo();
    // Sets the mark without a change.
    void MarcarAlterado() { alteradoSemMudanca_ = true; }

    bool PodeDesfazer() const { return indice_ > 0; }
    bool PodeRefazer() const { return indice_ + 1 < historico_.size(); }
    bool Desfazer();
    bool Refazer();

private:
    friend struct ::AcessoFrmConfig; // the window's tests set up layouts directly

    Estado& atual() { return historico_[indice_]; }
    const Estado& atual() const { return historico_[indice_]; }
    // Makes the change on a copy of the state shown and keeps it as a new
    // step when it differs. With `redesenha`, the picture's rules apply first.
    template <class Mudanca> bool Editar(Mudanca&& mudanca, bool redesenha);
    void Reiniciar(Estado estado);

    std::vector<Estado> historico_;
    std::size_t indice_ = 0;         // the state shown
    std::ptrdiff_t indiceSalvo_ = 0; // -1 once the saved state left the history
    bool alteradoSemMudanca_ = false;
    bool nomeAberto_ = false; // the top step is the name being typed
};
