// The window: its form (TTesteForm.ui), what the controls start with,
// start-up, the format choice, help, the keyboard's default and cancel
// buttons, and closing.
#include "TTesteForm.h"

#include "ArquivosDoPrograma.h"
#include "ConstantesCartao.h"
#include "Cores.h"
#include "Dialogos.h"
#include "JanelaAjuda.h"
#include "KitJanela.h"
#include "Vexa800.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const QString TextoAviso =
    QStringLiteral("É necessário parar a leitura antes de sair do programa !");

} // namespace

TTesteForm::TTesteForm(QWidget* pai) : QWidget(pai) {
    KitJanela::SubstituirFaces();
    KitJanela::PrepararJanela(this);
    setupUi(this);
    prepararControles();
    conectarEventos();
    FormCreate();
}

void TTesteForm::prepararControles() {
    // The radio groups number the items the form put in them; Tab stops on
    // the chosen one.
    RdgLeitura->ReunirItens(GrupoRadio::Parada::NoEscolhido);
    RdgFormato->ReunirItens(GrupoRadio::Parada::NoEscolhido);

    // What the controls start with; their places, texts and faces are the form's.
    for (int porta = ConstantesCartao::PortaMinima; porta <= ConstantesCartao::PortaMaxima; ++porta)
        CBSerial->addItem(QStringLiteral("COM %1").arg(porta));
    SpeStrobe->setRange(1, 60); // as stored with the form; FormCreate raises the maximum
    SpeStrobe->setValue(38);
    RdgLeitura->DefinirItemIndex(1);
    RdgFormato->DefinirItemIndex(1);
    painelStatus_ = new QLabel(StatusBar1);
    painelStatus_->setTextFormat(Qt::PlainText); // keeps the five leading blanks
    StatusBar1->addWidget(painelStatus_, 1);
    MostrarStatus(QStringLiteral("     Status : "));
}

void TTesteForm::conectarEventos() {
    // A change of choice only: a click on the format already chosen does nothing.
    connect(RdgFormato->Itens(), &QButtonGroup::idToggled, this, [this](int item, bool escolhido) {
        if (escolhido)
            RdgFormatoClick(item);
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TTesteForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TTesteForm::BitBtn2Click);
    KitJanela::TeclaDeAjuda(this, BitBtn2); // F1
    connect(BitBtn3, &QPushButton::clicked, this, &TTesteForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TTesteForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TTesteForm::BitBtn5Click);
    connect(BitZerar, &QPushButton::clicked, this, &TTesteForm::BitZerarClick);
    connect(BitMostrarErro, &QPushButton::clicked, this, &TTesteForm::BitMostrarErroClick);
    // The port list and the line count follow the wheel as Quadrel's do: the
    // list only while it has the keyboard focus, the number never (its arrows
    // and keys step it); a wheel turn takes no focus either.
    for (QWidget* controle : {static_cast<QWidget*>(CBSerial), static_cast<QWidget*>(SpeStrobe)}) {
        controle->setFocusPolicy(Qt::StrongFocus);
        controle->installEventFilter(this);
    }
}

bool TTesteForm::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Wheel &&
        (objeto == SpeStrobe || (objeto == CBSerial && !CBSerial->hasFocus()))) {
        evento->ignore();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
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
        Dialogos::Atual().Aviso(this, QStringLiteral("Aviso"), TextoAviso);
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

// Enter on the focus a disabled button would pass on could click "&Sair"
// during reading; the kit gives the focus back to the window.
void TTesteForm::Desabilitar(QPushButton* botao) {
    KitJanela::Habilitar(this, botao, false);
}

void TTesteForm::MostrarStatus(const QString& texto) {
    ultimaFalha_.clear();
    repeticoesFalha_ = 0;
    painelStatus_->setPalette(StatusBar1->palette());
    painelStatus_->setText(texto);
}

void TTesteForm::MostrarFalha(const QString& texto) {
    repeticoesFalha_ = texto == ultimaFalha_ ? repeticoesFalha_ + 1 : 1;
    ultimaFalha_ = texto;
    QPalette erro = StatusBar1->palette();
    erro.setColor(QPalette::WindowText, Cores::clRed);
    painelStatus_->setPalette(erro);
    painelStatus_->setText(repeticoesFalha_ > 1
                               ? QStringLiteral("%1 (%2ª vez)").arg(texto).arg(repeticoesFalha_)
                               : texto);
}

QString TTesteForm::TextoStatus() const {
    return painelStatus_->text();
}
