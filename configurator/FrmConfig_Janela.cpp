// The window: its controls at their fixed places, start-up, showing the
// focused group and "Ajuda".

#include "ArquivosDoPrograma.h"
#include "Cores.h"
#include "EscolhaDaLista.h"
#include "Figuras.h"
#include "GrupoRadio.h"
#include "ImagemCartao.h"
#include "JanelaAjuda.h"
#include "KitJanela.h"
#include "Plataforma.h"
#include "TFrmConfig.h"
#include "TabelaControles.h"
#include "TextosQuadrel.h"
#include "TiposGrupo.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

using namespace TextosQuadrel;
using namespace KitJanela;

TFrmConfig::TFrmConfig(QWidget* pai) : QWidget(pai) {
    criarControles();
    definirOrdemTabulacao();
    conectarEventos();
    conectarFimDeSessao();
    FormCreate();
}

TFrmConfig::~TFrmConfig() {
    // The list watchers filter events that Qt still sends while the lists are
    // being destroyed (a focused list loses its focus): they go first.
    qDeleteAll(findChildren<EscolhaDaLista*>());
}

void TFrmConfig::criarControles() {
    PrepararJanela(this, TituloJanela, QLatin1Char('Q'), 0, 0, 812, 588);
    Pagina = PaginaRolavel(this, {812, 588});
    CriarControles(this, Pagina, Controles());

    // What the controls start with; their places and texts are the table's.
    RdgLeitura = GrbRdgLeitura->Itens();
    RdgHabilitado = GrbRdgHabilitado->Itens();
    GrbRdgLeitura->DefinirItemIndex(1);
    EdtArquivo->setFrame(false);
    Cor(EdtArquivo, QPalette::Base, Cores::clInfoBk);
    BitSalvar->setEnabled(false);
    for (int i = ConstantesCartao::PortaMinima; i <= ConstantesCartao::PortaMaxima; ++i)
        CBSerial->addItem(QStringLiteral("COM %1").arg(i));
    CBSerial->setCurrentIndex(-1);
    SpeMaxGrupo->setRange(1, 10);
    SpeMaxGrupo->setValue(1);
    // The numbers the window shows in grey.
    for (QLineEdit* visor : {EdtNumLinha, EdtLinhaInicial})
        Cor(visor, QPalette::Text, Qt::gray);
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

void TFrmConfig::definirOrdemTabulacao() {
    TeclaDeAjuda(this, BitAjuda);
    OrdemTabulacao(this, Controles());
}

void TFrmConfig::DefinirMarca(bool alterado) {
    Habilitar(this, BitSalvar, alterado);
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
