#pragma once

#include "ArquivoConfiguracao.h"
#include "EdicaoCartao.h"
#include "ModeloCartao.h"
#include "ui_TFrmConfig.h"

#include <QWidget>

#include <string_view>

class QButtonGroup;
class QCloseEvent;

// The configurator's one window: the card layout model, the controls that edit
// it and the card picture. The controls, their places, texts, hints, faces and
// Tab order are the Designer form TFrmConfig.ui, whose members (SpeMaxGrupo,
// BitSalvar, ...) the class takes under their names. The handlers keep the
// names of the events they serve; the class is split over several files by
// concern:
//   FrmConfig_Janela.cpp    making the window, start-up, showing the focused group, help
//   FrmConfig_Fechar.cpp    closing: "Fechar", the window system's close, the session's end
//   FrmConfig_Cartao.cpp    the card picture and the group-type renderers
//   FrmConfig_Edicao.cpp    the editing panel's handlers, undo and redo, and their wiring
//   FrmConfig_Arquivo.cpp   new, open, save and the last-file record
//   FrmConfig_Locais.cpp    where the record and the dialogs' folder live
//   FrmConfig_Mascara.cpp   manual mask editing on the picture
class TFrmConfig : public QWidget, public Ui::TFrmConfig {
    Q_OBJECT
public:
    explicit TFrmConfig(QWidget* pai = nullptr);
    ~TFrmConfig() override;

    // The form's controls lie on its page (Pagina), which scrolls when the
    // window is smaller than designed. The radio groups' boxes are the form's
    // RdgLeitura and RdgHabilitado (GrupoRadio); the handlers use their items:
    QButtonGroup* RdgLeitura;     // its items
    GrupoRadio* GrbRdgLeitura;    // the radio group itself: frame, caption and items
    QButtonGroup* RdgHabilitado;  // its items
    GrupoRadio* GrbRdgHabilitado; // the radio group itself

    // Start-up and window.
    void FormCreate();
    void MontarCartaoPrimeiraVez();
    void AtualizarRegistro();
    void BitFecharClick();
    void BitAjudaClick();

    // The card picture.
    void Canvas();

    // File commands. A failed save ends the command that asked for it; a
    // cancelled save dialog does not.
    enum class ResultadoSalvar { Salvo, Cancelado, Falhou };
    void AbrirUltimoArquivo();
    void BitNovoClick();
    void BitAbrirClick();
    ResultadoSalvar BitSalvarClick();
    ResultadoSalvar SalvarNoArquivoAtual(); // Ctrl+S

    // Editing panel: each handler hands the operator's action to the model
    // (EdicaoCartao) and shows the model.
    void SpeMaxGrupoChange();
    void SpeNumGrupoChange();
    void SpeLinhaFinalChange();
    void CobDivisaoChange();
    void RdgHabilitadoClick();
    void EdtNomeChange(); // each key typed or text pasted
    void EdtNomeExit();
    void CobdigitoChange();
    void CBSerialChange();
    void RdgLeituraClick();
    // Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z: every edit of the layout.
    void Desfazer();
    void Refazer();

    // Manual mask editing.
    void BitMascaraClick();
    void ImgCartaoMouseDown(Qt::MouseButton botao, Qt::KeyboardModifiers shift, int X, int Y);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override; // every way of closing asks as "Fechar"

private:
    friend struct AcessoFrmConfig; // tests read the model

    void prepararControles();
    void conectarEventos();
    void conectarDesfazer();
    // The unsaved-changes mark: set without a change, or cleared as the
    // layout is saved as it is.
    void DefinirMarca(bool alterado);
    void MostrarMarca(); // BitSalvar and the title follow the model's mark
    void Editado();      // after an edit: the mark shown, the next close asks again

    const LayoutArquivo& LayoutAtual() const { return Modelo.Layout(); }
    void AlinharJanela(); // the one way the controls follow the model
    void GravarRegistro(const QString& caminho);
    // The file the layout on screen came from or went to (empty: none): its
    // name in EdtArquivo and in the title, where the save dialog starts.
    void DefinirArquivoAtual(const QString& caminho);
    void DefinirLocais();              // the record's and the dialogs' places, at start-up
    QString RegistroExistente() const; // the record read at start-up; empty when none
    QString PastaDosDialogos();        // DiretorioDialogos, created first when it is per user
    QString EscolherArquivoSalvar();   // the save dialog, then our own overwrite question
    ResultadoSalvar SalvarEm(const QString& caminho);
    void conectarAtalhos(); // Ctrl+N, Ctrl+O, Ctrl+S
    // Before "Novo" or "Abrir" replaces a layout with unsaved changes: asks
    // to save first. False when the command must stop: the question was
    // escaped, or Yes and the save failed (the edits stay on screen, unsaved).
    bool PodeSubstituirLayout();

    // Closing with unsaved changes: true when the window may close (the
    // operator answered No, or the layout was saved).
    bool PodeFechar();
    // The desktop session ends: true when it may end.
    bool PodeEncerrarSessao(bool podeInteragir);
    void conectarFimDeSessao();

    // Group-type renderers: each is one column table handed to DesenharGrupo.
    void Canvas_12(int F, int L);
    void Canvas_10(int F, int L);
    void Canvas_10Desl1(int F, int L);
    void Canvas_10Desl2(int F, int L);
    void Canvas_5(int F, int L);
    void Canvas_3(int F, int L);
    void Canvas_2(int F, int L);
    void Canvas_1(int F, int L);
    void DesenharGrupo(int F, int L, std::string_view colunas);

    // The layout and its editing rules, with undo.
    EdicaoCartao Modelo;
    // Guards: while the window writes these controls, their handlers do nothing.
    bool LinhaFinalAtiva = false;
    bool AtualizandoHabilitado = false;
    bool AtualizandoLeitura = false;
    bool ModoMascara = false;
    bool PerguntandoAntesDeSair = false; // a second close request waits for the answer
    bool SairSemSalvar = false;          // answered No as the session ended
    QString DirPrograma;
    QString ArquivoAtual; // full path; see DefinirArquivoAtual
    // The last-file record, where it is written: DirPrograma followed by
    // "Cfg.inf" when the program's folder is writable, else the per-user one.
    QString ArquivoInf;
    QString ArquivoInfUsuario;          // the per-user record (~/.config/Quadrel/Cfg.inf)
    bool PastaProgramaGravavel = false; // decided once, at start-up

    // Where the file dialogs start: DirPrograma followed by "Config", or the
    // user's documents' Quadrel/Config when the program's folder is not writable.
    QString DiretorioDialogos;
};
