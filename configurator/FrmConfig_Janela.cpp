// The window: its form (TFrmConfig.ui), what the controls start with,
// start-up, showing the focused group and "Ajuda".

#include "ArquivosDoPrograma.h"
#include "JanelaAjuda.h"
#include "KitJanela.h"
#include "TFrmConfig.h"
#include "TextosQuadrel.h"
#include "TiposGrupo.h"

#include <QDir>
#include <QFileInfo>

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
    GrbRdgLeitura->ReunirItens(GrupoRadio::Parada::EmCadaItem);
    GrbRdgHabilitado->ReunirItens(GrupoRadio::Parada::EmCadaItem);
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
    KitJanela::Habilitar(this, BitSalvar, alterado);
    setWindowModified(alterado);
    if (alterado)
        SairSemSalvar = false; // a new edit: the next close asks again
}

void TFrmConfig::FormCreate() {
    PortaSerial = 1;
    FormaLeitura = 'B';
    LinhaFinalAtiva = true;
    AtualizandoHabilitado = false;
    ModoMascara = false;
    Mascara.Preencher('0');
    for (int k = 1; k <= MaxGrupos; ++k)
        Grupos[k].Habilitado = true;

    // Only a plain, visible file counts; a folder of that name does not.
    const QFileInfo executavel(QDir::current(), NomeExecutavel);
    DirPrograma = executavel.isFile() && !executavel.isHidden()
                      ? executavel.absolutePath() + QLatin1Char('/')
                      : QString();
    DefinirLocais(); // beside the program, or per user when its folder is not writable
    const bool existeRegistro = !RegistroExistente().isEmpty();

    SpeLinhaFinal->setMaximum(90);
    CobDivisao->setCurrentIndex(0);

    if (existeRegistro)
        AbrirUltimoArquivo();
    else
        MontarCartaoPrimeiraVez();
    DefinirMarca(false);
}

// Called only at start-up, while the controls still show one group on line 1.
// The port, the direction and the mask keep what FormCreate gave them.
void TFrmConfig::MontarCartaoPrimeiraVez() {
    AplicarLayout(CartaoPadrao(LayoutAtual()));
    SpeNumGrupo->setEnabled(false);
    DefinirArquivoAtual(QString());
    AlinharJanela(Carga::CartaoPadrao);
}

void TFrmConfig::AtualizarRegistro() {
    const int f = std::clamp(SpeNumGrupo->value(), 1, MaxGrupos);
    const TGrupo& g = Grupos[f];
    EdtNome->setText(QString::fromStdString(g.Nome));
    CobDivisao->setCurrentIndex(g.Tipo >= 0 && g.Tipo <= MaxTipo ? g.Tipo : -1);

    LinhaFinalAtiva = false;
    SpeLinhaFinal->setValue(g.LinhaFinal);
    LinhaFinalAtiva = true;
    EdtLinhaInicial->setText(QString::number(g.LinhaInicial));

    AtualizandoHabilitado = true;
    RdgHabilitado->button(g.Habilitado ? 0 : 1)->setChecked(true);
    AtualizandoHabilitado = false;

    if (const TiposGrupo::Tipo* tipo = TiposGrupo::Buscar(g.Tipo); tipo && tipo->inscricao()) {
        Cobdigito->setEnabled(true);
        Cobdigito->setCurrentIndex(
            DigitoVerificador >= 0 && DigitoVerificador <= MaxDigitoVerificador ? DigitoVerificador
                                                                                : -1);
    } else {
        Cobdigito->setEnabled(false);
    }

    const int n = std::clamp(NumGrupos, 1, MaxGrupos);
    Mascara.DefinirLinhas(std::int64_t{Grupos[n].LinhaFinal} + 1, ConstantesCartao::MaxLinhas, '0');
    Canvas();
}

void TFrmConfig::BitAjudaClick() {
    JanelaAjuda::MostrarConteudo(
        this,
        ArquivosDoPrograma::ArquivoAjuda(QStringLiteral("Quadrel.hlp"), {DirPrograma, QString()}));
}
