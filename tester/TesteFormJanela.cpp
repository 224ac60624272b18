// The window: its controls at their fixed places, start-up, the format
// choice, help, the keyboard's default and cancel buttons, and closing.
#include "TesteForm.h"

#include "ArquivosDoPrograma.h"
#include "ConstantesCartao.h"
#include "Cores.h"
#include "Figuras.h"
#include "GrupoRadio.h"
#include "ImagemCartao.h"
#include "JanelaAjuda.h"
#include "KitJanela.h"
#include "Plataforma.h"
#include "Vexa800.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>

using namespace KitJanela;

namespace {

QPushButton* botao(QWidget* pai, const QString& texto, Figuras::Glifo glifo, const QString& dica) {
    return Botao(pai, texto, glifo, dica, false);
}

QLineEdit* contador(QWidget* pai, const QString& dica) {
    QLineEdit* e = Visor(pai, QStringLiteral("0"), Fonte(16));
    e->setToolTip(dica);
    return e;
}

// A plain button, for the controls the form did not have at first.
QPushButton* botaoSemGlifo(QWidget* pai, const QString& texto, const QString& dica) {
    auto* b = new QPushButton(texto, pai);
    b->setFont(Fonte(13));
    b->setToolTip(dica);
    return b;
}

// Probel's radio groups stop the Tab key on the chosen item only.
GrupoRadio* grupoRadio(QWidget* pai, const QString& titulo, const QStringList& itens,
                       const QList<QRect>& lugares) {
    return new GrupoRadio(titulo, itens, lugares, GrupoRadio::Parada::NoEscolhido, pai);
}

const QString TextoAviso =
    QStringLiteral("É necessário parar a leitura antes de sair do programa !");

} // namespace

TTesteForm::TTesteForm(QWidget* pai) : QWidget(pai) {
    criarControles();
    ligarEventos();
    FormCreate();
}

void TTesteForm::criarControles() {
    PrepararJanela(this, QStringLiteral("Probel - Orvale"), QLatin1Char('P'), 1, 1, 809, 590);
    const QFont titulo = Fonte(19, true, TimesNewRoman);

    // Banner at the top.
    Image2 = Colocar(new QLabel(this), 128, 8, 385, 65);
    Image2->setPixmap(Figuras::Logotipo(QSize(385, 65)));
    StaticText1 =
        Colocar(TextoEstatico(this, QStringLiteral("Probel"), Fonte(27, true, Arial), Cores::clRed),
                8, 24, 113, 36);
    StaticText3 = Colocar(TextoEstatico(this, QStringLiteral("Orvale - 2006 - www.orvale.com.br"),
                                        titulo, Cores::clRed, Cores::clActiveBorder),
                          11, 85, 505, 26);
    StaticText2 =
        Colocar(TextoEstatico(this, QStringLiteral("Programa de Teste da Vexa800® - Versão 1.0"),
                              titulo, Cores::clRed, Cores::clActiveBorder),
                64, 112, 381, 26);

    // The reader's configuration. Children get their own font so that the
    // group box's bold caption does not spread to them.
    GroupBox1 =
        Colocar(Caixa(this, QStringLiteral("Configuração da Leitora: "), true), 32, 144, 449, 225);
    GrpSerial = Colocar(Caixa(GroupBox1, QStringLiteral("Porta Serial:")), 18, 28, 105, 101);
    CBSerial = Colocar(new QComboBox(GrpSerial), 8, 32, 81, 22);
    for (int porta = ConstantesCartao::PortaMinima; porta <= ConstantesCartao::PortaMaxima; ++porta)
        CBSerial->addItem(QStringLiteral("COM %1").arg(porta));
    Label1 = Colocar(Rotulo(GroupBox1, QStringLiteral("Número de Linhas :")), 144, 144, 115, 16);
    SpeStrobe = Colocar(new QSpinBox(GroupBox1), 280, 136, 41, 26);
    SpeStrobe->setFont(Fonte(13));
    SpeStrobe->setRange(1, 60); // as stored with the form; FormCreate raises the maximum
    SpeStrobe->setValue(38);

    // The radio groups and the two upper buttons lie over GroupBox1 but
    // belong to the form.
    RdgLeitura =
        Colocar(grupoRadio(this, QStringLiteral("Forma de leitura :"),
                           {QStringLiteral("&Unidirecional"), QStringLiteral("&Bidirecional")},
                           {{8, 27, 110, 18}, {8, 67, 110, 18}}),
                179, 172, 126, 101);
    RdgLeitura->DefinirItemIndex(1);
    RdgLeitura->setToolTip(DicaFormaLeitura);
    RdgFormato = Colocar(grupoRadio(this, QStringLiteral("Formato do Cartão :"),
                                    {QStringLiteral("&Livre"), QStringLiteral("&Customizado")},
                                    {{8, 27, 118, 18}, {8, 67, 118, 18}}),
                         323, 172, 134, 101);
    RdgFormato->DefinirItemIndex(1);
    RdgFormato->setToolTip(QStringLiteral("Livre: Cartão com qualquer número de linhas - "
                                          "Customizado: Cartão com número de linhas fixo"));

    BitBtn1 = Colocar(botao(this, QStringLiteral("&Enviar Configuração"), Figuras::Glifo::Ok,
                            QStringLiteral("Após configurar a leitura, pressione Enviar "
                                           "Configuração para prosseguir")),
                      72, 320, 169, 33);
    BitBtn2 = Colocar(botao(this, QStringLiteral("&Ajuda"), Figuras::Glifo::Ajuda,
                            QStringLiteral("Ajuda para testar a leitora")),
                      264, 320, 177, 33);

    // Reading.
    Bevel1 = Colocar(new QFrame(this), 32, 376, 449, 50);
    BitBtn3 = Colocar(botao(this, QStringLiteral("&Iniciar Leitura"), Figuras::Glifo::Todos,
                            QStringLiteral("Inicia o processo de leitura dos cartões, Led verde "
                                           "da leitora acende")),
                      56, 384, 121, 33);
    BitBtn4 = Colocar(botao(this, QStringLiteral("&Parar Leitura"), Figuras::Glifo::Cancelar,
                            QStringLiteral("Pára o processo de leitura dos cartões, Led verde da "
                                           "leitora apaga")),
                      200, 384, 121, 33);
    BitBtn5 = Colocar(botao(this, QStringLiteral("&Sair"), Figuras::Glifo::Sair,
                            QStringLiteral("Encerra a comunicação com a leitora e fecha o "
                                           "programa")),
                      343, 384, 106, 33);

    // Counters.
    Bevel2 = Colocar(new QFrame(this), 32, 432, 449, 89);
    Label2 = Colocar(Rotulo(this, QStringLiteral("Número de Cartões Lidos :")), 88, 448, 159, 16);
    Edit2 = Colocar(contador(this, QStringLiteral("Número de cartões lidos pela leitora")), 312,
                    448, 57, 28);
    Label3 = Colocar(Rotulo(this, QStringLiteral("Número de Cartões Lidos com Erro :")), 88, 480,
                     216, 16);
    Edit3 = Colocar(
        contador(this, QStringLiteral("Número de cartões lidos que apresentaram erro de leitora")),
        312, 480, 57, 28);

    for (QFrame* b : {Bevel1, Bevel2}) {
        b->setFrameStyle(QFrame::Box | QFrame::Sunken);
        b->lower(); // behind the buttons and counters it frames
    }

    StatusBar1 = Colocar(new QStatusBar(this), 32, 528, 449, 23);
    StatusBar1->setSizeGripEnabled(false);
    painelStatus_ = new QLabel(StatusBar1);
    painelStatus_->setTextFormat(Qt::PlainText); // keeps the five leading blanks
    StatusBar1->addWidget(painelStatus_, 1);
    MostrarStatus(QStringLiteral("     Status : "));

    // The card read, at the right.
    ScrollBox1 = Colocar(AreaCartao(this), 533, 0, 261, 545);
    ImgCartao = new ImagemCartao;
    ScrollBox1->setWidget(ImgCartao);
    ImgCartao->setGeometry(0, 0, 240, 850);

    // Added later where the form had room: zeroing beside the counters, the
    // card's number below the picture, the last card with error below the
    // status bar, beside the picture.
    BitZerar = Colocar(botaoSemGlifo(this, QStringLiteral("&Zerar"),
                                     QStringLiteral("Zera os contadores; a numeração dos "
                                                    "cartões recomeça em 1")),
                       384, 462, 89, 33);
    LblCartao = Colocar(Rotulo(this, QString()), 533, 551, 261, 16);
    BitMostrarErro =
        Colocar(botaoSemGlifo(this, QStringLiteral("&Mostrar último com erro"),
                              QStringLiteral("Mostra de novo o último cartão contado com erro")),
                322, 556, 159, 30);

    Nomear({{Image2, "Image2"},           {StaticText1, "StaticText1"},
            {StaticText3, "StaticText3"}, {StaticText2, "StaticText2"},
            {GroupBox1, "GroupBox1"},     {GrpSerial, "GrpSerial"},
            {CBSerial, "CBSerial"},       {Label1, "Label1"},
            {SpeStrobe, "SpeStrobe"},     {RdgLeitura, "RdgLeitura"},
            {RdgFormato, "RdgFormato"},   {BitBtn1, "BitBtn1"},
            {BitBtn2, "BitBtn2"},         {Bevel1, "Bevel1"},
            {BitBtn3, "BitBtn3"},         {BitBtn4, "BitBtn4"},
            {BitBtn5, "BitBtn5"},         {Bevel2, "Bevel2"},
            {Label2, "Label2"},           {Edit2, "Edit2"},
            {Label3, "Label3"},           {Edit3, "Edit3"},
            {StatusBar1, "StatusBar1"},   {ScrollBox1, "ScrollBox1"},
            {ImgCartao, "ImgCartao"},     {BitZerar, "BitZerar"},
            {LblCartao, "LblCartao"},     {BitMostrarErro, "BitMostrarErro"}});

    OrdemTabulacao({RdgLeitura->Item(0), RdgLeitura->Item(1), RdgFormato->Item(0),
                    RdgFormato->Item(1), CBSerial, SpeStrobe, BitBtn1, BitBtn2, BitBtn3, BitBtn4,
                    BitBtn5, Edit2, Edit3, BitZerar, BitMostrarErro, ScrollBox1});
}

void TTesteForm::ligarEventos() {
    // A change of choice only: a click on the format already chosen does nothing.
    connect(RdgFormato->Itens(), &QButtonGroup::idToggled, this, [this](int item, bool escolhido) {
        if (escolhido)
            RdgFormatoClick(item);
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TTesteForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TTesteForm::BitBtn2Click);
    TeclaDeAjuda(this, BitBtn2); // F1
    connect(BitBtn3, &QPushButton::clicked, this, &TTesteForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TTesteForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TTesteForm::BitBtn5Click);
    connect(BitZerar, &QPushButton::clicked, this, &TTesteForm::BitZerarClick);
    connect(BitMostrarErro, &QPushButton::clicked, this, &TTesteForm::BitMostrarErroClick);
}

void TTesteForm::FormCreate() {
    PrimeiraVez = true;
    CartoesLidos = 0;
    Edit2->setText(QStringLiteral("0"));
    CartoesComErro = 0;
    Edit3->setText(QStringLiteral("0"));
    Desabilitar(BitBtn3);
    Desabilitar(BitBtn4);
    Desabilitar(BitMostrarErro); // no card with error yet
    MostrarStatus(QStringLiteral("     Status : Aguardando Configuração do Cartão !"));
    SpeStrobe->setMaximum(ConstantesCartao::MaxLinhas);
    CBSerial->setCurrentIndex(0);
}

void TTesteForm::RdgFormatoClick(int item) {
    NumLinhasCartao = 0;
    const bool customizado = item == 1;
    Label1->setVisible(customizado);
    SpeStrobe->setVisible(customizado);
    if (customizado) {
        SpeStrobe->setFocus();
        SpeStrobe->repaint();
    }
}

void TTesteForm::BitBtn2Click() {
    // A bare name, as the platform's help viewer takes it: the current folder
    // first, then beside the program, then the installed package's data folder.
    JanelaAjuda::MostrarConteudo(this, ArquivosDoPrograma::ArquivoAjuda(
                                           QStringLiteral("Probel.hlp"),
                                           {QString(), QCoreApplication::applicationDirPath()}));
}

bool TTesteForm::LeituraEmAndamento() const {
    // The loop itself counts too: between a stop and the return of Le_Cartao
    // the buttons already look idle, but the driver call is still on the stack.
    return lacoDeLeitura_ || (!BitBtn3->isEnabled() && BitBtn4->isEnabled());
}

void TTesteForm::FormClose(AcaoFechar& acao) {
    if (LeituraEmAndamento()) {
        acao = AcaoFechar::Nenhuma;
        // A box that waited for its OK would keep the driver's wait, and with
        // it the reading, from going on while it shows.
        Plataforma::Atual().Aviso(this, QStringLiteral("Aviso"), TextoAviso);
        return;
    }
    if (PrimeiraVez)
        return; // nothing was ever opened
    MostrarStatus(QStringLiteral("     Status : Finalizando e Fechando a Porta Serial !"));
    StatusBar1->repaint(); // visible while the port closes
    Desabilitar(BitBtn5);
    Finaliza(); // the program ends whatever the driver says
}

void TTesteForm::closeEvent(QCloseEvent* evento) {
    AcaoFechar acao = AcaoFechar::Fechar;
    FormClose(acao);
    evento->setAccepted(acao == AcaoFechar::Fechar);
}

void TTesteForm::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    const bool semModificador = (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && semModificador) {
        // A focused button takes Enter itself; elsewhere the default button does.
        auto* focado = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* alvo = focado ? focado : BitBtn1;
        if (alvo->isEnabled() && alvo->isVisible())
            alvo->click();
        return;
    }
    if (tecla == Qt::Key_Escape && semModificador) {
        if (BitBtn4->isEnabled() && BitBtn4->isVisible())
            BitBtn4->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Qt would hand the focus of a disabled button to the next control of the tab
// chain, where Enter or Space then clicks whatever that is ("&Sair" during
// reading). The focus goes back to the window instead, so that Enter reaches
// the default button, or nothing while that is off.
void TTesteForm::Desabilitar(QPushButton* botao) {
    if (focusWidget() == botao)
        setFocus(Qt::OtherFocusReason);
    botao->setEnabled(false);
}

void TTesteForm::MostrarStatus(const QString& texto) {
    painelStatus_->setText(texto);
}

QString TTesteForm::TextoStatus() const {
    return painelStatus_->text();
}
