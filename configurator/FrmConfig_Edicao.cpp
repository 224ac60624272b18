// The editing panel: one handler per control. Each keeps the groups
// contiguous within the card's 90 lines, sets the unsaved-changes mark and,
// where lines, type or enabled flag change, shows the group and redraws.
//
// Qt raises some events where the original form raised none (a spin box range
// that clamps the value) and vice versa; the wiring below makes every write
// from code run exactly the handlers the editing rules expect.

#include "Cp1252.h"
#include "EscolhaDaLista.h"
#include "TFrmConfig.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QValidator>

#include <algorithm>

namespace {
// Changes a spin box's upper bound without running its change handler, even
// when the bound clamps the value shown.
void definirMaximo(QSpinBox* spin, int maximo) {
    const QSignalBlocker bloqueio(spin);
    spin->setMaximum(maximo);
}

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
    EdtNome->installEventFilter(this);

    connect(BitNovo, &QPushButton::clicked, this, [this] { BitNovoClick(); });
    connect(BitAbrir, &QPushButton::clicked, this, [this] { BitAbrirClick(); });
    connect(BitSalvar, &QPushButton::clicked, this, [this] { BitSalvarClick(); });
    connect(BitMascara, &QPushButton::clicked, this, [this] { BitMascaraClick(); });
    connect(BitAjuda, &QPushButton::clicked, this, [this] { BitAjudaClick(); });
    connect(BitFechar, &QPushButton::clicked, this, [this] { BitFecharClick(); });
    connect(ImgCartao, &ImagemCartao::Pressionado, this, &TFrmConfig::ImgCartaoMouseDown);
}

bool TFrmConfig::eventFilter(QObject* objeto, QEvent* evento) {
    // Leaving the name field stores the name; switching windows or opening a
    // popup is not leaving it.
    if (objeto == EdtNome && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            EdtNomeExit();
    }
    return QWidget::eventFilter(objeto, evento);
}

int TFrmConfig::GrupoEmFoco() const {
    return SpeNumGrupo->value();
}

void TFrmConfig::SpeMaxGrupoChange() {
    const int antigo = NumGrupos;
    const int m = SpeMaxGrupo->value();
    DefinirMarca(true);
    if (m > antigo) {
        if (Grupos[antigo].LinhaFinal >= ConstantesCartao::MaxLinhas) {
            // No line left for another group: show the count again (which runs
            // this handler once more, nested, with nothing to add or remove).
            SpeMaxGrupo->setValue(NumGrupos);
        } else {
            definirMaximo(SpeNumGrupo, m);
            for (int k = antigo + 1; k <= m; ++k) {
                // Only a change of several steps at once (never the operator's)
                // could run out of lines; the surplus is refused.
                if (Grupos[k - 1].LinhaFinal >= ConstantesCartao::MaxLinhas) {
                    definirMaximo(SpeNumGrupo, NumGrupos);
                    const QSignalBlocker bloqueio(SpeMaxGrupo);
                    SpeMaxGrupo->setValue(NumGrupos);
                    break;
                }
                NumGrupos = k;
                EdtNumLinha->setText(QString::number(EdtNumLinha->text().toInt() + 1));
                const std::int32_t linha = Grupos[k - 1].LinhaFinal + 1;
                Grupos[k] = TGrupo{std::string(), linha, linha, Grupos[k - 1].Tipo, true};
                SpeNumGrupo->setEnabled(true);
            }
        }
    } else {
        const int f = GrupoEmFoco();
        definirMaximo(SpeNumGrupo, m);
        if (f > m)
            SpeNumGrupoChange(); // the focus moved to the new last group
        for (int k = antigo; k > m; --k) {
            NumGrupos = m;
            Grupos[k] = TGrupo{std::string(), 0, 0, 0, true};
        }
        if (m == 1 && antigo > 1)
            SpeNumGrupo->setEnabled(false);
        EdtNumLinha->setText(QString::number(Grupos[NumGrupos].LinhaFinal));
    }
    SpeNumGrupoChange();
}

void TFrmConfig::SpeNumGrupoChange() {
    definirMaximo(SpeLinhaFinal, GrupoEmFoco() - NumGrupos + ConstantesCartao::MaxLinhas);
    AtualizarRegistro();
}

void TFrmConfig::SpeLinhaFinalChange() {
    if (!LinhaFinalAtiva)
        return;
    DefinirMarca(true);
    const int f = GrupoEmFoco();
    const int v = SpeLinhaFinal->value();
    Grupos[f].LinhaFinal = std::max(v, Grupos[f].LinhaInicial);
    // A shorter group hands its lines to the next one; a longer one takes them,
    // pushing one-line groups down.
    for (int i = f; i < NumGrupos; ++i) {
        Grupos[i + 1].LinhaInicial = Grupos[i].LinhaFinal + 1;
        if (Grupos[i + 1].LinhaInicial > Grupos[i + 1].LinhaFinal)
            Grupos[i + 1].LinhaFinal = Grupos[i + 1].LinhaInicial;
    }
    EdtNumLinha->setText(QString::number(Grupos[NumGrupos].LinhaFinal));
    // The groups from f on lose their hand masks, unless f is the last group;
    // a disabled last group still masks the line it may have gained.
    for (int g = f; g <= NumGrupos; ++g)
        if (f != NumGrupos || !Grupos[g].Habilitado)
            RedefinirMascara(g);
    AtualizarRegistro();
}

void TFrmConfig::CobDivisaoChange() {
    DefinirMarca(true);
    const int f = GrupoEmFoco();
    Grupos[f].Tipo = CobDivisao->currentIndex();
    RedefinirMascara(f);
    AtualizarRegistro();
}

// A group's lines read again, its hand masks gone; a disabled group stays
// wholly masked, as its panel says.
void TFrmConfig::RedefinirMascara(int g) {
    const TGrupo& grupo = Grupos[g];
    Mascara.DefinirLinhas(grupo.LinhaInicial, grupo.LinhaFinal, grupo.Habilitado ? '0' : '1');
}

void TFrmConfig::RdgHabilitadoClick() {
    if (AtualizandoHabilitado)
        return;
    TGrupo& g = Grupos[GrupoEmFoco()];
    g.Habilitado = RdgHabilitado->checkedId() != 1;
    Mascara.DefinirLinhas(g.LinhaInicial, g.LinhaFinal, g.Habilitado ? '0' : '1');
    AtualizarRegistro();
    DefinirMarca(true);
}

void TFrmConfig::EdtNomeExit() {
    // The field's validator has already turned any line break into a blank.
    Grupos[GrupoEmFoco()].Nome = EdtNome->text().toStdString();
    DefinirMarca(true);
}

void TFrmConfig::CobdigitoChange() {
    DefinirMarca(true);
    DigitoVerificador = Cobdigito->currentIndex();
}

void TFrmConfig::CBSerialChange() {
    DefinirMarca(true);
    PortaSerial = CBSerial->currentIndex() + 1;
}

void TFrmConfig::RdgLeituraClick() {
    DefinirMarca(true);
    FormaLeitura = RdgLeitura->checkedId() == 0 ? 'U' : 'B';
}
