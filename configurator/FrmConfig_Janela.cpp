// The window: its form (TFrmConfig.ui), what the controls start with,
// start-up, showing the focused group and "Ajuda".

#include "ArquivosDoPrograma.h"
#include "JanelaAjuda.h"
#include "KitJanela.h"
#include "TFrmConfig.h"
#include "TextosQuadrel.h"
#include "TiposGrupo.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace TextosQuadrel;

TFrmConfig::TFrmConfig(QWidget* pai) : QWidget(pai) {
    KitJanela::SubstituirFaces();
    KitJanela::PrepararJanela(this);
    setupUi(this);
    prepararControles();
    conectarEventos();
    conectarFimDeSessao();
    FormCreate();
}

TFrmConfig::~TFrmConfig() = default;

void TFrmConfig::prepararControles() {
    // The radio groups number the items the form put in them.
    GrbRdgLeitura = Ui::TFrmConfig::RdgLeitura;
    GrbRdgHabilitado = Ui::TFrmConfig::RdgHabilitado;
    GrbRdgLeitura->ReunirItens(GrupoRadio::Parada::NoEscolhido);
    GrbRdgHabilitado->ReunirItens(GrupoRadio::Parada::NoEscolhido);
    RdgLeitura = GrbRdgLeitura->Itens();
    RdgHabilitado = GrbRdgHabilitado->Itens();
    KitJanela::TeclaDeAjuda(this, BitAjuda);

    // What the controls start with; their places, texts and faces are the form's.
    GrbRdgLeitura->DefinirItemIndex(1);
    BitSalvar->setEnabled(false);
    for (int i = ConstantesCartao::PortaMinima; i <= ConstantesCartao::PortaMaxima; ++i)
        CBSerial->addItem(QStringLiteral("COM %1").arg(i));
    CBSerial->setCurrentIndex(-1);
    SpeMaxGrupo->setRange(1, 10);
    SpeMaxGrupo->setValue(1);
    SpeNumGrupo->setRange(1, 1);
    SpeNumGrupo->setValue(1);
    SpeLinhaFinal->setRange(1, ConstantesCartao::MaxLinhas);
    SpeLinhaFinal->setValue(1);
    // Only its entries: typed text would be stored as -1, which reopens blank.
    Cobdigito->addItems(DigitosVerificadores);
    Cobdigito->setCurrentIndex(0);
    Cobdigito->setEnabled(false);
    GrbRdgHabilitado->DefinirItemIndex(0);
    for (const TiposGrupo::Tipo& tipo : TiposGrupo::Tabela)
        CobDivisao->addItem(QString::fromUtf8(tipo.texto.data(), qsizetype(tipo.texto.size())));
}

void TFrmConfig::DefinirMarca(bool alterado) {
    if (alterado) {
        Modelo.MarcarAlterado();
        SairSemSalvar = false; // a new edit: the next close asks again
    } else {
        Modelo.Salvo();
    }
    MostrarMarca();
}

void TFrmConfig::MostrarMarca() {
    const bool alterado = Modelo.Alterado();
    KitJanela::Habilitar(this, BitSalvar, alterado);
    setWindowModified(alterado);
}

void TFrmConfig::FormCreate() {
    // The model starts with port 1, direction 'B' and every cell read.
    LinhaFinalAtiva = true;
    AtualizandoHabilitado = false;
    ModoMascara = false;

    // Only a plain, visible file counts; a folder of that name does not.
    const QFileInfo executavel(QDir::current(), NomeExecutavel);
    DirPrograma = executavel.isFile() && !executavel.isHidden()
                      ? executavel.absolutePath() + QLatin1Char('/')
                      : QString();
    DefinirLocais(); // beside the program, or per user when its folder is not writable
    const bool existeRegistro = !RegistroExistente().isEmpty();

    if (existeRegistro)
        AbrirUltimoArquivo();
    else
        MontarCartaoPrimeiraVez();
    DefinirMarca(false);
}

// The default card at start-up; the port, the direction and the mask keep
// their start values.
void TFrmConfig::MontarCartaoPrimeiraVez() {
    Modelo.Novo();
    DefinirArquivoAtual(QString());
    AtualizarRegistro();
}

void TFrmConfig::AtualizarRegistro() {
    AlinharJanela();
    Canvas();
}

// Brings every control into line with the model: start-up, open, new, undo
// and every edit that redraws. Each control is written with its signals
// blocked, or for the radio groups under their guard, so no handler runs:
// the window only shows, and the model alone decides. A control is written only where it
// shows something else, so the name field keeps its cursor while typed in.
void TFrmConfig::AlinharJanela() {
    const LayoutArquivo& l = Modelo.Layout();
    const int n = Modelo.NumGrupos();
    const int f = Modelo.GrupoEmFoco();
    const TGrupo& g = Modelo.Grupo(f);
    {
        const QSignalBlocker bloqueio(CBSerial);
        CBSerial->setCurrentIndex(l.PortaSerial >= ConstantesCartao::PortaMinima &&
                                          l.PortaSerial <= ConstantesCartao::PortaMaxima
                                      ? l.PortaSerial - ConstantesCartao::PortaMinima
                                      : -1);
    }
    // The radio groups signal (their Tab stop follows the chosen item); the
    // guards keep the handlers out.
    AtualizandoLeitura = true;
    if (l.FormaLeitura == 'B')
        RdgLeitura->button(1)->setChecked(true);
    else if (l.FormaLeitura == 'U')
        RdgLeitura->button(0)->setChecked(true);
    AtualizandoLeitura = false;
    EdtNumLinha->setText(QString::number(l.NumLinhas));
    {
        const QSignalBlocker bloqueio(SpeMaxGrupo);
        SpeMaxGrupo->setValue(n);
    }
    {
        // Qt clamps the value to a new range and signals it: blocked.
        const QSignalBlocker bloqueio(SpeNumGrupo);
        SpeNumGrupo->setMaximum(n);
        SpeNumGrupo->setValue(f);
    }
    KitJanela::Habilitar(this, SpeNumGrupo, n > 1);

    const QString nome = QString::fromStdString(g.Nome);
    if (EdtNome->text() != nome)
        EdtNome->setText(nome);
    {
        const QSignalBlocker bloqueio(CobDivisao);
        CobDivisao->setCurrentIndex(g.Tipo >= 0 && g.Tipo <= MaxTipo ? g.Tipo : -1);
    }
    LinhaFinalAtiva = false;
    {
        const QSignalBlocker bloqueio(SpeLinhaFinal);
        SpeLinhaFinal->setMaximum(Modelo.MaximoLinhaFinal());
        SpeLinhaFinal->setValue(g.LinhaFinal);
    }
    LinhaFinalAtiva = true;
    EdtLinhaInicial->setText(QString::number(g.LinhaInicial));

    AtualizandoHabilitado = true;
    RdgHabilitado->button(g.Habilitado ? 0 : 1)->setChecked(true);
    AtualizandoHabilitado = false;

    // One check digit for the layout, shown greyed where the focused group
    // takes none: the list always shows what the file holds.
    const TiposGrupo::Tipo* tipo = TiposGrupo::Buscar(g.Tipo);
    KitJanela::Habilitar(this, Cobdigito, tipo && tipo->inscricao());
    {
        const QSignalBlocker bloqueio(Cobdigito);
        const int digito = l.DigitoVerificador;
        const int indice = digito >= 0 && digito <= MaxDigitoVerificador ? digito : -1;
        if (Cobdigito->currentIndex() != indice ||
            (indice >= 0 && Cobdigito->currentText() != Cobdigito->itemText(indice)))
            Cobdigito->setCurrentIndex(indice);
    }
    MostrarMarca();
}

void TFrmConfig::BitAjudaClick() {
    JanelaAjuda::MostrarConteudo(
        this,
        ArquivosDoPrograma::ArquivoAjuda(QStringLiteral("Quadrel.hlp"), {DirPrograma, QString()}));
}
