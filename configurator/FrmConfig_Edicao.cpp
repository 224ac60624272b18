// The editing panel: one handler per control. Each hands the operator's
// action to the model (EdicaoCartao), which keeps the groups contiguous
// within the card's 90 lines, resets the masks and keeps the history for
// undo; the handler then shows the model: the mark, and where lines, type or
// enabled flag change, the whole panel and the picture.
//
// The window writes its controls only through AlinharJanela, with their
// signals blocked, so no write from code runs a handler; the wiring below
// runs them for the operator's own actions only.

#include "Cp1252.h"
#include "EscolhaDaLista.h"
#include "TFrmConfig.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QValidator>

#include <algorithm>

namespace {
// A name is one line of the configuration file, in Windows-1252: a line break
// that reaches the name field (pasted, or read from a file) becomes a blank at
// once, and a character the code page cannot hold is refused as it is typed or
// pasted (the field keeps what it had), so that the field always shows the name
// that leaving it stores and a save writes.
class NomeNumaLinha final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override {
        texto.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QList<uint> caracteres = texto.toUcs4();
        const bool cabe = std::all_of(caracteres.begin(), caracteres.end(),
                                      [](uint cp) { return Cp1252::Contem(char32_t{cp}); });
        return cabe ? Acceptable : Invalid;
    }
};

const QKeySequence TeclaDesfazer(Qt::CTRL | Qt::Key_Z);
const QList<QKeySequence> TeclasRefazer = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

bool ehDesfazerOuRefazer(const QKeyEvent& tecla) {
    const QKeySequence sequencia(tecla.keyCombination());
    return sequencia == TeclaDesfazer || TeclasRefazer.contains(sequencia);
}
} // namespace

void TFrmConfig::conectarEventos() {
    connect(SpeMaxGrupo, &QSpinBox::valueChanged, this, [this] { SpeMaxGrupoChange(); });
    connect(SpeNumGrupo, &QSpinBox::valueChanged, this, [this] { SpeNumGrupoChange(); });
    connect(SpeLinhaFinal, &QSpinBox::valueChanged, this, [this] { SpeLinhaFinalChange(); });
    // Lists: only an operator's choice that differs from the entry shown runs
    // a handler, never a selection from code nor a re-pick of the same entry.
    connect(CobDivisao, &EscolhaDaLista::Alterada, this, [this] { CobDivisaoChange(); });
    connect(Cobdigito, &EscolhaDaLista::Alterada, this, [this] { CobdigitoChange(); });
    connect(CBSerial, &EscolhaDaLista::Alterada, this, [this] { CBSerialChange(); });
    // Radio groups: a change of position, by the operator or from code, runs the
    // handler; clicking the position already chosen does not.
    connect(RdgHabilitado, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            RdgHabilitadoClick();
    });
    connect(RdgLeitura, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
        if (marcado)
            RdgLeituraClick();
    });
    EdtNome->setValidator(new NomeNumaLinha(EdtNome));
    // The name is part of the layout from the first key typed.
    connect(EdtNome, &QLineEdit::textEdited, this, [this] { EdtNomeChange(); });
    EdtNome->installEventFilter(this);
    conectarDesfazer();

    connect(BitNovo, &QPushButton::clicked, this, [this] { BitNovoClick(); });
    connect(BitAbrir, &QPushButton::clicked, this, [this] { BitAbrirClick(); });
    connect(BitSalvar, &QPushButton::clicked, this, [this] { BitSalvarClick(); });
    connect(BitMascara, &QPushButton::clicked, this, [this] { BitMascaraClick(); });
    connect(BitAjuda, &QPushButton::clicked, this, [this] { BitAjudaClick(); });
    connect(BitFechar, &QPushButton::clicked, this, [this] { BitFecharClick(); });
    connect(ImgCartao, &ImagemCartao::Pressionado, this, &TFrmConfig::ImgCartaoMouseDown);
    conectarAtalhos();
}

bool TFrmConfig::eventFilter(QObject* objeto, QEvent* evento) {
    // Leaving the name field ends its step of undo; switching windows or
    // opening a popup is not leaving it.
    if (objeto == EdtNome && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            EdtNomeExit();
    }
    // The text fields' own undo would take the window's keys and undo only
    // their text: the keys go to the window's undo instead.
    if (evento->type() == QEvent::ShortcutOverride &&
        (objeto == EdtNome || (Cobdigito->isEditable() && objeto == Cobdigito->lineEdit())) &&
        ehDesfazerOuRefazer(*static_cast<QKeyEvent*>(evento))) {
        evento->ignore();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFrmConfig::conectarDesfazer() {
    connect(new QShortcut(TeclaDesfazer, this), &QShortcut::activated, this,
            [this] { Desfazer(); });
    for (const QKeySequence& tecla : TeclasRefazer)
        connect(new QShortcut(tecla, this), &QShortcut::activated, this, [this] { Refazer(); });
    if (QLineEdit* texto = Cobdigito->lineEdit()) // when the list takes typing
        texto->installEventFilter(this);
}

void TFrmConfig::Editado() {
    SairSemSalvar = false; // a new edit: the next close asks again
    MostrarMarca();
}

void TFrmConfig::SpeMaxGrupoChange() {
    // A refused group shows the count again.
    Modelo.DefinirNumGrupos(SpeMaxGrupo->value());
    Editado();
    AtualizarRegistro();
}

void TFrmConfig::SpeNumGrupoChange() {
    Modelo.FocarGrupo(SpeNumGrupo->value());
    AtualizarRegistro();
}

void TFrmConfig::SpeLinhaFinalChange() {
    if (!LinhaFinalAtiva)
        return;
    Modelo.DefinirLinhaFinal(SpeLinhaFinal->value());
    Editado();
    AtualizarRegistro();
}

void TFrmConfig::CobDivisaoChange() {
    Modelo.DefinirTipo(CobDivisao->currentIndex());
    Editado();
    AtualizarRegistro();
}

void TFrmConfig::RdgHabilitadoClick() {
    if (AtualizandoHabilitado)
        return;
    Modelo.DefinirHabilitado(RdgHabilitado->checkedId() != 1);
    AtualizarRegistro();
    Editado();
}

void TFrmConfig::EdtNomeChange() {
    // The field's validator has already turned any line break into a blank.
    Modelo.DefinirNome(EdtNome->text().toStdString());
    Editado();
}

void TFrmConfig::EdtNomeExit() {
    Modelo.TerminarNome();
}

void TFrmConfig::CobdigitoChange() {
    Modelo.DefinirDigitoVerificador(Cobdigito->currentIndex());
    Editado();
}

void TFrmConfig::CBSerialChange() {
    Modelo.DefinirPortaSerial(CBSerial->currentIndex() + ConstantesCartao::PortaMinima);
    Editado();
}

void TFrmConfig::RdgLeituraClick() {
    if (AtualizandoLeitura)
        return;
    Modelo.DefinirFormaLeitura(RdgLeitura->checkedId() == 0 ? 'U' : 'B');
    Editado();
}

// Undo and redo bring back a whole state, the focused group included: the
// panel and the picture show it again, which ends manual mask editing.
void TFrmConfig::Desfazer() {
    if (!Modelo.Desfazer())
        return;
    SairSemSalvar = false;
    AtualizarRegistro();
}

void TFrmConfig::Refazer() {
    if (!Modelo.Refazer())
        return;
    SairSemSalvar = false;
    AtualizarRegistro();
}
