// The window: its controls at their fixed places, start-up, showing the
// focused group and "Ajuda".

#include "ArquivosDoPrograma.h"
#include "Cores.h"
#include "FacesWindows.h"
#include "Figuras.h"
#include "ImagemCartao.h"
#include "JanelaAjuda.h"
#include "Plataforma.h"
#include "SpinSemDigitacao.h"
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
#include <QRadioButton>
#include <QScrollArea>

using namespace TextosQuadrel;

namespace {

QFont fonte(int altura = 13, bool negrito = false,
            const QString& familia = QStringLiteral("MS Sans Serif")) {
    QFont f(familia);
    f.setFamilies(FacesWindows::ComGemea(familia));
    f.setPixelSize(altura);
    f.setBold(negrito);
    return f;
}

// The gap a label leaves before the control that follows it on its line.
constexpr int FolgaRotulo = 4;

template <typename W> W* colocar(W* w, int x, int y, int largura, int altura) {
    w->setGeometry(x, y, largura, altura);
    return w;
}

QLabel* rotulo(QWidget* pai, const QString& texto, int x, int y) {
    auto* l = new QLabel(texto, pai);
    l->setFont(fonte());
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A label followed on its line by a control at x = limite: its text (a
// dotted leader) is cut short of that control instead of running under it.
QLabel* rotuloAte(QWidget* pai, const QString& texto, int x, int y, int limite) {
    QLabel* l = rotulo(pai, texto, x, y);
    l->resize(std::min(l->width(), limite - FolgaRotulo - x), l->height());
    return l;
}

// A spin box in the plain face, also inside a box with a bold caption.
QSpinBox* spin(QWidget* pai) {
    auto* s = new SpinSemDigitacao(pai);
    s->setFont(fonte());
    return s;
}

QLabel* textoEstatico(QWidget* pai, const QString& texto, const QFont& f, const QColor& fundo) {
    auto* l = new QLabel(texto, pai);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Cores::clRed);
    if (fundo.isValid()) {
        p.setColor(QPalette::Window, fundo);
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
    return l;
}

QGroupBox* caixaGrupo(QWidget* pai, const QString& titulo, bool negrito) {
    auto* g = new QGroupBox(titulo, pai);
    g->setFont(fonte(13, negrito));
    return g;
}

QPushButton* botao(QWidget* pai, const QString& texto, Figuras::Glifo glifo) {
    auto* b = new QPushButton(Figuras::GlifoBotao(glifo), texto, pai);
    b->setFont(fonte(13, true));
    return b;
}

QLineEdit* visorSomenteLeitura(QWidget* pai, const QString& texto) {
    auto* e = new QLineEdit(texto, pai);
    e->setFont(fonte());
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, Qt::gray);
    e->setPalette(p);
    return e;
}

// A radio group: a framed caption with its items, one button per item.
QButtonGroup* grupoRadio(QGroupBox* moldura, const QStringList& itens,
                         const QList<QPoint>& posicoes) {
    auto* grupo = new QButtonGroup(moldura);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], moldura);
        r->setFont(fonte());
        r->move(posicoes[i]);
        r->adjustSize();
        grupo->addButton(r, i);
    }
    return grupo;
}

} // namespace

TFrmConfig::TFrmConfig(QWidget* pai) : QWidget(pai) {
    criarControles();
    definirOrdemTabulacao();
    conectarEventos();
    conectarFimDeSessao();
    FormCreate();
}

TFrmConfig::~TFrmConfig() = default;

void TFrmConfig::criarControles() {
    setWindowTitle(QStringLiteral("Quadrel - Orvale"));
    setWindowIcon(Figuras::IconeJanela(QLatin1Char('Q')));
    setGeometry(0, 0, 812, 588);
    setFont(fonte(11));
    QPalette p = palette();
    p.setColor(QPalette::Window, Cores::clBtnFace);
    setPalette(p);
    setAutoFillBackground(true);

    // On the form.
    ImgOrvale = colocar(new QLabel(this), 144, 8, 385, 65);
    ImgOrvale->setPixmap(Figuras::Logotipo({385, 65}));
    StxConfig = colocar(textoEstatico(this, QStringLiteral("Quadrel"),
                                      fonte(27, true, QStringLiteral("Arial")), QColor()),
                        8, 24, 129, 36);
    StxOrvale = colocar(textoEstatico(this, QStringLiteral("Orvale - 2006 - www.orvale.com.br"),
                                      fonte(19, true, QStringLiteral("Times New Roman")),
                                      Cores::clActiveBorder),
                        13, 77, 505, 26);
    StxPrograma = colocar(
        textoEstatico(this, QStringLiteral("Programa de Configuração da Vexa800® - Versão 1.0"),
                      fonte(19, true, QStringLiteral("Times New Roman")), Cores::clActiveBorder),
        32, 104, 448, 26);
    GrbArquivo = colocar(caixaGrupo(this, QStringLiteral("Arquivo da Configuração:"), true), 8, 128,
                         513, 57);
    GrbCartao =
        colocar(caixaGrupo(this, QStringLiteral("Configuração da Leitora e do Cartão: "), true), 8,
                188, 513, 129);
    GrbGrupo =
        colocar(caixaGrupo(this, QStringLiteral("Estrutura do Grupo:"), true), 8, 320, 513, 149);
    GrbMascara =
        colocar(caixaGrupo(this, QStringLiteral("Máscara do Cartão:"), true), 8, 473, 385, 72);
    // The reading direction lies on the form, over the card box.
    GrbRdgLeitura =
        colocar(caixaGrupo(this, QStringLiteral("Forma de leitura :"), false), 120, 204, 129, 105);
    RdgLeitura = grupoRadio(GrbRdgLeitura,
                            {QStringLiteral("&Unidirecional"), QStringLiteral("&Bidirecional")},
                            {{8, 28}, {8, 64}});
    GrbRdgLeitura->setToolTip(QStringLiteral("Unidirecional: Cartão por trás, leitura em sentido "
                                             "único - Bidirecional: Cartão pela prente, "
                                             "leitura em dois sentidos"));
    RdgLeitura->button(1)->setChecked(true);
    BitAjuda =
        colocar(botao(this, QStringLiteral("A&juda"), Figuras::Glifo::Ajuda), 416, 477, 97, 35);
    BitAjuda->setToolTip(QStringLiteral("Ajuda para configurar o leitora"));
    BitFechar =
        colocar(botao(this, QStringLiteral("&Fechar"), Figuras::Glifo::Fechar), 416, 515, 97, 35);
    BitFechar->setToolTip(QStringLiteral("Fecha o programa"));
    ScrollBox1 = colocar(new QScrollArea(this), 533, 0, 261, 545);
    // A click on the card picture takes no focus: it must not end the editing
    // of the name field. The Tab key still reaches the scroll area.
    ScrollBox1->setFocusPolicy(Qt::TabFocus);

    // In GrbArquivo.
    LblArquivo = rotulo(GrbArquivo, QStringLiteral("Arquivo atual"), 6, 25);
    EdtArquivo = colocar(new QLineEdit(GrbArquivo), 88, 24, 129, 22);
    EdtArquivo->setFont(fonte());
    EdtArquivo->setReadOnly(true);
    EdtArquivo->setFocusPolicy(Qt::NoFocus);
    EdtArquivo->setFrame(false);
    EdtArquivo->setToolTip(QStringLiteral("Arquivo atual"));
    {
        QPalette pe = EdtArquivo->palette();
        pe.setColor(QPalette::Base, Cores::clInfoBk);
        EdtArquivo->setPalette(pe);
    }
    BitNovo =
        colocar(botao(GrbArquivo, QStringLiteral("&Novo"), Figuras::Glifo::Novo), 227, 16, 86, 33);
    BitNovo->setToolTip(QStringLiteral("Abre um arquivo novo"));
    BitAbrir = colocar(botao(GrbArquivo, QStringLiteral("&Abrir"), Figuras::Glifo::Abrir), 320, 16,
                       89, 33);
    BitAbrir->setToolTip(QStringLiteral("Abre um arquivo de configuração do cartão"));
    BitSalvar = colocar(botao(GrbArquivo, QStringLiteral("&Salvar..."), Figuras::Glifo::Salvar),
                        416, 16, 86, 33);
    BitSalvar->setToolTip(QStringLiteral("Salva o cartão num arquivo de configuração"));
    BitSalvar->setEnabled(false);

    // In GrbCartao.
    GrbSerial =
        colocar(caixaGrupo(GrbCartao, QStringLiteral("Porta serial:"), false), 8, 16, 105, 105);
    GrbFormato = colocar(caixaGrupo(GrbCartao, QStringLiteral("Formato do Cartão :"), false), 240,
                         16, 265, 105);
    GrbFormato->setToolTip(QStringLiteral("Número de linhas e grupos do cartão"));
    CBSerial = colocar(new QComboBox(GrbSerial), 8, 32, 81, 22);
    CBSerial->setFont(fonte());
    for (int i = 1; i <= 9; ++i)
        CBSerial->addItem(QStringLiteral("COM %1").arg(i));
    CBSerial->setCurrentIndex(-1);

    // In GrbFormato.
    LblNumGrupo = rotuloAte(GrbFormato, QStringLiteral("Número de grupos do cartão............ "),
                            8, 26, 220);
    SpeMaxGrupo = colocar(spin(GrbFormato), 220, 25, 37, 26);
    SpeMaxGrupo->setRange(1, 10);
    SpeMaxGrupo->setValue(1);
    SpeMaxGrupo->setToolTip(QStringLiteral("Número total de grupos do cartão"));
    LblNumCartao = rotuloAte(
        GrbFormato, QStringLiteral("Número de linhas do cartão.............. "), 8, 66, 220);
    EdtNumLinha = colocar(visorSomenteLeitura(GrbFormato, QStringLiteral("1")), 220, 61, 21, 24);
    EdtNumLinha->setToolTip(QStringLiteral("Determina a linha inicial do grupo em foco"));

    // In GrbGrupo.
    LblNumero = rotulo(GrbGrupo, QStringLiteral("Número do grupo"), 6, 26);
    SpeNumGrupo = colocar(spin(GrbGrupo), 116, 25, 37, 26);
    SpeNumGrupo->setRange(1, 1);
    SpeNumGrupo->setValue(1);
    SpeNumGrupo->setToolTip(QStringLiteral("Número do grupo em foco"));
    LblNumInicial = rotuloAte(
        GrbGrupo,
        QStringLiteral("Número da linha inicial do grupo................................."), 174,
        18, 468);
    EdtLinhaInicial = colocar(visorSomenteLeitura(GrbGrupo, QStringLiteral("1")), 468, 13, 21, 24);
    EdtLinhaInicial->setToolTip(QStringLiteral("Determina a linha inicial do grupo em foco"));
    LblNumFinal = rotuloAte(
        GrbGrupo,
        QStringLiteral("Número da linha final do grupo...................................."), 174,
        42, 468);
    SpeLinhaFinal = colocar(spin(GrbGrupo), 468, 41, 37, 26);
    SpeLinhaFinal->setRange(1, 90);
    SpeLinhaFinal->setValue(1);
    SpeLinhaFinal->setToolTip(QStringLiteral("Determina a linha final do grupo em foco"));
    LblNome = rotulo(GrbGrupo, QStringLiteral("Nome do grupo"), 6, 58);
    EdtNome = colocar(new QLineEdit(GrbGrupo), 6, 81, 171, 24);
    EdtNome->setFont(fonte());
    EdtNome->setToolTip(QStringLiteral("Determina o nome do grupo em foco"));
    LblDigito = rotulo(GrbGrupo, QStringLiteral("Dígito verificador"), 190, 84);
    Cobdigito = colocar(new QComboBox(GrbGrupo), 296, 80, 81, 24);
    Cobdigito->setFont(fonte());
    Cobdigito->setEditable(true);
    Cobdigito->setInsertPolicy(QComboBox::NoInsert);
    // Without this Qt completes typed text inline to an entry after the typed
    // text was already taken, so the field would show an entry that is not the
    // value stored.
    Cobdigito->setCompleter(nullptr);
    Cobdigito->addItems(DigitosVerificadores);
    Cobdigito->setCurrentIndex(0);
    Cobdigito->setEnabled(false); // its hint is deliberately not shown
    GrbRdgHabilitado =
        colocar(caixaGrupo(GrbGrupo, QStringLiteral("Habilitado :"), false), 396, 66, 109, 39);
    RdgHabilitado = grupoRadio(GrbRdgHabilitado, {QStringLiteral("Si&m"), QStringLiteral("Nã&o")},
                               {{8, 16}, {58, 16}});
    GrbRdgHabilitado->setToolTip(QStringLiteral(
        "Se o grupo em foco não estiver habilitado os campos deste grupo serão desprezadas"));
    RdgHabilitado->button(0)->setChecked(true);
    LblDivisao = rotulo(GrbGrupo, QStringLiteral("Tipo do grupo"), 6, 114);
    CobDivisao = colocar(new QComboBox(GrbGrupo), 100, 114, 389, 24);
    CobDivisao->setFont(fonte());
    for (const TiposGrupo::Tipo& tipo : TiposGrupo::Tabela)
        CobDivisao->addItem(QString::fromUtf8(tipo.texto.data(), qsizetype(tipo.texto.size())));
    CobDivisao->setToolTip(QStringLiteral("Determina o tipo do grupo em foco"));

    // In GrbMascara.
    BitMascara = colocar(botao(GrbMascara, CaptionMascaraDesligado, Figuras::Glifo::Mascara), 8, 23,
                         361, 37);
    BitMascara->setToolTip(
        QStringLiteral("Mascara os campos do cartão cujas informações são irrelevantes"));

    // In ScrollBox1: the card picture at its own size.
    ImgCartao = new ImagemCartao;
    ScrollBox1->setWidget(ImgCartao);
    ScrollBox1->setWidgetResizable(false);
}

void TFrmConfig::definirOrdemTabulacao() {
    const QList<QWidget*> ordem = {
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
    };
    for (int i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void TFrmConfig::DefinirMarca(bool alterado) {
    BitSalvar->setEnabled(alterado);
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
    EdtArquivo->clear();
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
    Mascara.DefinirLinhas(std::int64_t{Grupos[n].LinhaFinal} + 1, MaxLinhasCartao, '0');
    Canvas();
}

void TFrmConfig::BitAjudaClick() {
    JanelaAjuda::MostrarConteudo(
        this,
        ArquivosDoPrograma::ArquivoAjuda(QStringLiteral("Quadrel.hlp"), {DirPrograma, QString()}));
}
