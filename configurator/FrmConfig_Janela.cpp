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
#include "SpinSemDigitacao.h"
#include "TFrmConfig.h"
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

using namespace TextosQuadrel;
using namespace KitJanela;

namespace {

// The gap a label leaves before the control that follows it on its line.
constexpr int FolgaRotulo = 4;

// A label followed on its line by a control at x = limite: its text (a
// dotted leader) is cut short of that control instead of running under it.
QLabel* rotuloAte(QWidget* pai, const QString& texto, int x, int y, int limite) {
    QLabel* l = Rotulo(pai, texto, x, y);
    l->resize(std::min(l->width(), limite - FolgaRotulo - x), l->height());
    return l;
}

// A spin box in the plain face, also inside a box with a bold caption.
QSpinBox* spin(QWidget* pai) {
    auto* s = new SpinSemDigitacao(pai);
    s->setFont(Fonte(13));
    return s;
}

// A number the window shows in grey and the Tab key passes by.
QLineEdit* visorCinza(QWidget* pai, const QString& texto, const QString& dica) {
    QLineEdit* e = Visor(pai, texto, Fonte(13));
    e->setFocusPolicy(Qt::NoFocus);
    Cor(e, QPalette::Text, Qt::gray);
    e->setToolTip(dica);
    return e;
}

// The configurator's radio groups stop the Tab key at every item.
GrupoRadio* grupoRadio(QWidget* pai, const QString& titulo, const QStringList& itens,
                       const QList<QRect>& lugares) {
    return new GrupoRadio(titulo, itens, lugares, GrupoRadio::Parada::EmCadaItem, pai);
}

} // namespace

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
    const QFont titulo = Fonte(19, true, TimesNewRoman);
    Pagina = PaginaRolavel(this, {812, 588});

    // On the form.
    ImgOrvale = Colocar(new QLabel(Pagina), 144, 8, 385, 65);
    ImgOrvale->setPixmap(Figuras::Logotipo({385, 65}));
    StxConfig = Colocar(
        TextoEstatico(Pagina, QStringLiteral("Quadrel"), Fonte(27, true, Arial), Cores::clRed), 8,
        24, 129, 36);
    StxOrvale = Colocar(TextoEstatico(Pagina, QStringLiteral("Orvale - 2006 - www.orvale.com.br"),
                                      titulo, Cores::clRed, Cores::clActiveBorder),
                        13, 77, 505, 26);
    StxPrograma = Colocar(
        TextoEstatico(Pagina, QStringLiteral("Programa de Configuração da Vexa800® - Versão 1.0"),
                      titulo, Cores::clRed, Cores::clActiveBorder),
        32, 104, 448, 26);
    GrbArquivo =
        Colocar(Caixa(Pagina, QStringLiteral("Arquivo da Configuração:"), true), 8, 128, 513, 57);
    GrbCartao =
        Colocar(Caixa(Pagina, QStringLiteral("Configuração da Leitora e do Cartão: "), true), 8,
                188, 513, 129);
    GrbGrupo =
        Colocar(Caixa(Pagina, QStringLiteral("Estrutura do Grupo:"), true), 8, 320, 513, 149);
    GrbMascara =
        Colocar(Caixa(Pagina, QStringLiteral("Máscara do Cartão:"), true), 8, 473, 385, 72);
    // The reading direction lies on the form, over the card box. Items of no
    // size are sized to their texts.
    GrbRdgLeitura =
        Colocar(grupoRadio(Pagina, QStringLiteral("Forma de leitura :"),
                           {QStringLiteral("&Unidirecional"), QStringLiteral("&Bidirecional")},
                           {{8, 28, 0, 0}, {8, 64, 0, 0}}),
                120, 204, 129, 105);
    RdgLeitura = GrbRdgLeitura->Itens();
    GrbRdgLeitura->setToolTip(DicaFormaLeitura);
    GrbRdgLeitura->DefinirItemIndex(1);
    BitAjuda = Colocar(Botao(Pagina, QStringLiteral("A&juda"), Figuras::Glifo::Ajuda,
                             QStringLiteral("Ajuda para configurar a leitora"), true),
                       416, 477, 97, 35);
    BitFechar = Colocar(Botao(Pagina, QStringLiteral("&Fechar"), Figuras::Glifo::Fechar,
                              QStringLiteral("Fecha o programa"), true),
                        416, 515, 97, 35);
    // A click on the card picture takes no focus: it must not end the editing
    // of the name field. The Tab key still reaches the scroll area.
    ScrollBox1 = Colocar(AreaCartao(Pagina), 533, 0, 261, 545);

    // In GrbArquivo.
    LblArquivo = Rotulo(GrbArquivo, QStringLiteral("Arquivo atual"), 6, 25);
    EdtArquivo = Colocar(Visor(GrbArquivo, QString(), Fonte(13)), 88, 24, 129, 22);
    EdtArquivo->setFocusPolicy(Qt::NoFocus);
    EdtArquivo->setFrame(false);
    EdtArquivo->setToolTip(QStringLiteral("Arquivo atual"));
    Cor(EdtArquivo, QPalette::Base, Cores::clInfoBk);
    BitNovo = Colocar(Botao(GrbArquivo, QStringLiteral("&Novo"), Figuras::Glifo::Novo,
                            QStringLiteral("Abre um arquivo novo"), true),
                      227, 16, 86, 33);
    BitAbrir = Colocar(Botao(GrbArquivo, QStringLiteral("&Abrir"), Figuras::Glifo::Abrir,
                             QStringLiteral("Abre um arquivo de configuração do cartão"), true),
                       320, 16, 89, 33);
    BitSalvar = Colocar(Botao(GrbArquivo, QStringLiteral("&Salvar..."), Figuras::Glifo::Salvar,
                              QStringLiteral("Salva o cartão num arquivo de configuração"), true),
                        416, 16, 86, 33);
    BitSalvar->setEnabled(false);

    // In GrbCartao.
    GrbSerial = Colocar(Caixa(GrbCartao, QStringLiteral("Porta serial:")), 8, 16, 105, 105);
    GrbFormato =
        Colocar(Caixa(GrbCartao, QStringLiteral("Formato do Cartão :")), 240, 16, 265, 105);
    GrbFormato->setToolTip(QStringLiteral("Número de linhas e grupos do cartão"));
    CBSerial = Colocar(new QComboBox(GrbSerial), 8, 32, 81, 22);
    CBSerial->setFont(Fonte(13));
    for (int i = ConstantesCartao::PortaMinima; i <= ConstantesCartao::PortaMaxima; ++i)
        CBSerial->addItem(QStringLiteral("COM %1").arg(i));
    CBSerial->setCurrentIndex(-1);

    // In GrbFormato.
    LblNumGrupo = rotuloAte(GrbFormato, QStringLiteral("Número de grupos do cartão............ "),
                            8, 26, 220);
    SpeMaxGrupo = Colocar(spin(GrbFormato), 220, 25, 37, 26);
    SpeMaxGrupo->setRange(1, 10);
    SpeMaxGrupo->setValue(1);
    SpeMaxGrupo->setToolTip(QStringLiteral("Número total de grupos do cartão"));
    LblNumCartao = rotuloAte(
        GrbFormato, QStringLiteral("Número de linhas do cartão.............. "), 8, 66, 220);
    EdtNumLinha = Colocar(visorCinza(GrbFormato, QStringLiteral("1"),
                                     QStringLiteral("Determina a linha inicial do grupo em foco")),
                          220, 61, 21, 24);

    // In GrbGrupo.
    LblNumero = Rotulo(GrbGrupo, QStringLiteral("Número do grupo"), 6, 26);
    SpeNumGrupo = Colocar(spin(GrbGrupo), 116, 25, 37, 26);
    SpeNumGrupo->setRange(1, 1);
    SpeNumGrupo->setValue(1);
    SpeNumGrupo->setToolTip(QStringLiteral("Número do grupo em foco"));
    LblNumInicial = rotuloAte(
        GrbGrupo,
        QStringLiteral("Número da linha inicial do grupo................................."), 174,
        18, 468);
    EdtLinhaInicial =
        Colocar(visorCinza(GrbGrupo, QStringLiteral("1"),
                           QStringLiteral("Determina a linha inicial do grupo em foco")),
                468, 13, 21, 24);
    LblNumFinal = rotuloAte(
        GrbGrupo,
        QStringLiteral("Número da linha final do grupo...................................."), 174,
        42, 468);
    SpeLinhaFinal = Colocar(spin(GrbGrupo), 468, 41, 37, 26);
    SpeLinhaFinal->setRange(1, ConstantesCartao::MaxLinhas);
    SpeLinhaFinal->setValue(1);
    SpeLinhaFinal->setToolTip(QStringLiteral("Determina a linha final do grupo em foco"));
    LblNome = Rotulo(GrbGrupo, QStringLiteral("Nome do grupo"), 6, 58);
    EdtNome = Colocar(new QLineEdit(GrbGrupo), 6, 81, 171, 24);
    EdtNome->setFont(Fonte(13));
    EdtNome->setToolTip(QStringLiteral("Determina o nome do grupo em foco"));
    LblDigito = Rotulo(GrbGrupo, QStringLiteral("Dígito verificador"), 190, 84);
    Cobdigito = Colocar(new QComboBox(GrbGrupo), 296, 80, 81, 24);
    Cobdigito->setFont(Fonte(13));
    // Only its entries: typed text would be stored as -1, which reopens blank.
    Cobdigito->addItems(DigitosVerificadores);
    Cobdigito->setCurrentIndex(0);
    Cobdigito->setEnabled(false); // its hint is deliberately not shown
    GrbRdgHabilitado = Colocar(grupoRadio(GrbGrupo, QStringLiteral("Habilitado :"),
                                          {QStringLiteral("Si&m"), QStringLiteral("Nã&o")},
                                          {{8, 16, 0, 0}, {58, 16, 0, 0}}),
                               396, 66, 109, 39);
    RdgHabilitado = GrbRdgHabilitado->Itens();
    GrbRdgHabilitado->setToolTip(QStringLiteral(
        "Se o grupo em foco não estiver habilitado os campos deste grupo serão desprezadas"));
    GrbRdgHabilitado->DefinirItemIndex(0);
    LblDivisao = Rotulo(GrbGrupo, QStringLiteral("Tipo do grupo"), 6, 114);
    CobDivisao = Colocar(new QComboBox(GrbGrupo), 100, 114, 389, 24);
    CobDivisao->setFont(Fonte(13));
    for (const TiposGrupo::Tipo& tipo : TiposGrupo::Tabela)
        CobDivisao->addItem(QString::fromUtf8(tipo.texto.data(), qsizetype(tipo.texto.size())));
    CobDivisao->setToolTip(QStringLiteral("Determina o tipo do grupo em foco"));

    // In GrbMascara.
    BitMascara = Colocar(
        Botao(GrbMascara, CaptionMascaraDesligado, Figuras::Glifo::Mascara,
              QStringLiteral("Mascara os campos do cartão cujas informações são irrelevantes"),
              true),
        8, 23, 361, 37);

    // In ScrollBox1: the card picture at its own size.
    ImgCartao = new ImagemCartao;
    ScrollBox1->setWidget(ImgCartao);
    ScrollBox1->setWidgetResizable(false);

    // The radio groups go by the names of their items' groups.
    Nomear({{GrbRdgLeitura, "RdgLeitura"},
            {ImgOrvale, "ImgOrvale"},
            {StxOrvale, "StxOrvale"},
            {StxConfig, "StxConfig"},
            {StxPrograma, "StxPrograma"},
            {GrbCartao, "GrbCartao"},
            {GrbMascara, "GrbMascara"},
            {GrbGrupo, "GrbGrupo"},
            {LblNumero, "LblNumero"},
            {LblNumInicial, "LblNumInicial"},
            {LblNumFinal, "LblNumFinal"},
            {SpeNumGrupo, "SpeNumGrupo"},
            {LblNome, "LblNome"},
            {EdtNome, "EdtNome"},
            {LblDivisao, "LblDivisao"},
            {GrbFormato, "GrbFormato"},
            {LblNumGrupo, "LblNumGrupo"},
            {LblNumCartao, "LblNumCartao"},
            {CobDivisao, "CobDivisao"},
            {GrbArquivo, "GrbArquivo"},
            {LblArquivo, "LblArquivo"},
            {EdtArquivo, "EdtArquivo"},
            {BitAbrir, "BitAbrir"},
            {BitSalvar, "BitSalvar"},
            {BitNovo, "BitNovo"},
            {BitMascara, "BitMascara"},
            {SpeMaxGrupo, "SpeMaxGrupo"},
            {SpeLinhaFinal, "SpeLinhaFinal"},
            {EdtLinhaInicial, "EdtLinhaInicial"},
            {GrbRdgHabilitado, "RdgHabilitado"},
            {BitAjuda, "BitAjuda"},
            {BitFechar, "BitFechar"},
            {EdtNumLinha, "EdtNumLinha"},
            {LblDigito, "LblDigito"},
            {Cobdigito, "Cobdigito"},
            {ScrollBox1, "ScrollBox1"},
            {ImgCartao, "ImgCartao"},
            {GrbSerial, "GrbSerial"},
            {CBSerial, "CBSerial"}});
}

void TFrmConfig::definirOrdemTabulacao() {
    TeclaDeAjuda(this, BitAjuda);
    OrdemTabulacao({
        BitNovo,
        BitAbrir,
        BitSalvar,
        RdgLeitura->button(0),
        RdgLeitura->button(1),
        CBSerial,
        SpeMaxGrupo,
        SpeNumGrupo,
        SpeLinhaFinal,
        EdtNome,
        Cobdigito,
        RdgHabilitado->button(0),
        RdgHabilitado->button(1),
        CobDivisao,
        BitMascara,
        BitAjuda,
        BitFechar,
        ScrollBox1,
    });
}

void TFrmConfig::DefinirMarca(bool alterado) {
    // Qt would hand the focus of the disabled button to the next control,
    // where the next Enter or Space would act on whatever that is.
    if (!alterado && BitSalvar->hasFocus())
        setFocus(Qt::OtherFocusReason);
    BitSalvar->setEnabled(alterado);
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
