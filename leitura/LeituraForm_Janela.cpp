// Start-up, the keys, help and every way of closing.
#include "LeituraForm.h"

#include "ArquivosDoPrograma.h"
#include "Dialogos.h"
#include "JanelaAjuda.h"
#include "Vexa800.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QShortcut>
#include <QUrl>

// Builds the window, ties its controls to the handlers, decides which of them are enabled and
// guards the closing. The shortcuts go through the buttons, so the enabled states set by
// estadoDosBotoes also decide which of those keys work. The states are worked out from the
// sessions, the reviews, the card shown and the reading flags, so code that changes one of these
// has to call it again. Closing passes through closeEvent, which refuses during a reading, then
// settles unsaved corrections, then finishes with the reader.
TLeituraForm::TLeituraForm(QWidget* pai) : QWidget(pai) {
    setupUi(this);
    // Set before a handler can run, because BitCorrigirNotasClick calls it without checking that
    // it holds a function.
    AbrirResultado = [](const QString& caminho) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
    };
    LstCartoes->header()->setStretchLastSection(true);
    LstCartoes->installEventFilter(this);
    EdtValor->installEventFilter(this);
    conectarEventos();
    EdtLidos->setText(QStringLiteral("0"));
    EdtComErro->setText(QStringLiteral("0"));
    EdtRevisar->setText(QStringLiteral("0"));
    // With no session yet, Nova and Continuar are the only controls this call enables.
    estadoDosBotoes();
}

TLeituraForm::~TLeituraForm() = default;

void TLeituraForm::conectarEventos() {
    const auto ligar = [this](QPushButton* botao, void (TLeituraForm::*handler)()) {
        connect(botao, &QPushButton::clicked, this, handler);
    };
    ligar(BitNova, &TLeituraForm::BitNovaClick);
    ligar(BitContinuar, &TLeituraForm::BitContinuarClick);
    ligar(BitEnviar, &TLeituraForm::BitEnviarClick);
    ligar(BitIniciar, &TLeituraForm::BitIniciarClick);
    ligar(BitParar, &TLeituraForm::BitPararClick);
    ligar(BitCorrigir, &TLeituraForm::BitCorrigirClick);
    ligar(BitDesfazer, &TLeituraForm::BitDesfazerClick);
    ligar(BitProximo, &TLeituraForm::BitProximoClick);
    ligar(BitDescartar, &TLeituraForm::BitDescartarClick);
    ligar(BitSalvar, &TLeituraForm::BitSalvarClick);
    ligar(BitGabarito, &TLeituraForm::BitGabaritoClick);
    ligar(BitLerGabarito, &TLeituraForm::BitLerGabaritoClick);
    ligar(BitAlternar, &TLeituraForm::BitAlternarClick);
    ligar(BitTurma, &TLeituraForm::BitTurmaClick);
    ligar(BitCorrigirNotas, &TLeituraForm::BitCorrigirNotasClick);
    ligar(BitAjuda, &TLeituraForm::BitAjudaClick);
    // Goes through close(), so Sair meets the same checks in closeEvent as the window's own close
    // button.
    connect(BitSair, &QPushButton::clicked, this, &QWidget::close);
    // Enter calls the handler without passing by the button; estadoDosBotoes enables and disables
    // both fields together with BitCorrigir and BitDescartar.
    connect(EdtValor, &QLineEdit::returnPressed, this, &TLeituraForm::BitCorrigirClick);
    connect(EdtMotivo, &QLineEdit::returnPressed, this, &TLeituraForm::BitDescartarClick);
    connect(ChkAprovacao, &QCheckBox::toggled, SpeAprovacao, &QWidget::setEnabled);
    // The current item is null once the list is emptied. The card is found by the index stored in
    // the item, not by its row.
    connect(LstCartoes, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* atual) {
        if (atual)
            mostrarCartao(atual->data(0, Qt::UserRole).toInt());
    });
    // This also fires when the combo is cleared or refilled by code, hence the checks. The entry's
    // data, not its position, is the index into the card's values.
    connect(CobItem, &QComboBox::currentIndexChanged, this, [this] {
        if (!revisao_ || mostrado_ < 0 || CobItem->currentIndex() < 0)
            return;
        const auto item = static_cast<std::size_t>(CobItem->currentData().toInt());
        EdtValor->setText(
            QString::fromStdString(revisao_->Valores(static_cast<std::size_t>(mostrado_))[item]));
        LblAceita->setText(QStringLiteral("Aceita: ") +
                           QString::fromStdString(sessao_->Mapa().Descrever(item)));
    });
    // The signal comes from the operator's choice, not from code filling the combo. The first
    // entry gives -1 and the third gives 1, and the choice goes to the students' review even with
    // the key on screen.
    connect(CobVersao, &QComboBox::activated, this, [this](int indice) {
        if (!revisao_)
            return;
        revisaoAlunos()->DefinirColunaVersao(indice - 1);
        atualizarLista();
    });

    // The keys of the steps; the buttons' own accelerators do the rest.
    const auto tecla = [this](const QKeySequence& sequencia, QPushButton* botao) {
        // The key clicks the button, so it runs the same handler and does nothing while the button
        // is disabled.
        auto* atalho = new QShortcut(sequencia, this);
        connect(atalho, &QShortcut::activated, botao, [botao] {
            if (botao->isEnabled())
                botao->click();
        });
    };
    tecla(QKeySequence(Qt::CTRL | Qt::Key_N), BitNova);
    tecla(QKeySequence(Qt::CTRL | Qt::Key_O), BitContinuar);
    tecla(QKeySequence(Qt::CTRL | Qt::Key_S), BitSalvar);
    tecla(QKeySequence(Qt::CTRL | Qt::Key_Z), BitDesfazer);
    tecla(QKeySequence(Qt::Key_F3), BitProximo);
    tecla(QKeySequence(Qt::CTRL | Qt::Key_G), BitLerGabarito);
    tecla(QKeySequence(Qt::CTRL | Qt::Key_T), BitAlternar);
    tecla(QKeySequence(Qt::Key_F1), BitAjuda);
    // Parar is enabled only during a reading not yet stopped, so this key has no effect at other
    // times.
    tecla(QKeySequence(Qt::Key_Escape), BitParar);
}

// Enter on the list of cards goes to the next one to review. Ctrl+Z in the
// value field undoes the last correction, not the typing: a line edit takes
// that key for itself unless its shortcut override is held back.
bool TLeituraForm::eventFilter(QObject* objeto, QEvent* evento) {
    // Swallowed without being accepted, the event leaves the key unclaimed, and Qt goes on to the
    // BitDesfazer shortcut. While that button is disabled, Ctrl+Z here does nothing.
    if (objeto == EdtValor && evento->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Undo))
        return true;
    if (objeto == LstCartoes && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            BitProximoClick();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// The status takes the window's width, never more (a path in it would push
// the controls out of sight); the whole text shows in its tooltip.
void TLeituraForm::mostrarStatus(const QString& texto) {
    LblStatus->setText(texto);
    // Drops the blanks that indent the status texts.
    LblStatus->setToolTip(texto.trimmed());
}

void TLeituraForm::estadoDosBotoes() {
    const bool aberta = sessao_ != nullptr;
    const bool livre = !lacoDeLeitura_;
    BitNova->setEnabled(livre);
    BitContinuar->setEnabled(livre);
    BitEnviar->setEnabled(aberta && livre);
    BitIniciar->setEnabled(aberta && livre && enviado_);
    // Goes off once Parar has run, though the loop may still be waiting for Le_Cartao to return;
    // until the loop ends, livre stays false.
    BitParar->setEnabled(lacoDeLeitura_ && !parado_);
    const bool cartao = aberta && mostrado_ >= 0;
    for (QWidget* w : {static_cast<QWidget*>(BitCorrigir), static_cast<QWidget*>(BitDescartar),
                       static_cast<QWidget*>(EdtValor), static_cast<QWidget*>(EdtMotivo),
                       static_cast<QWidget*>(CobItem)})
        w->setEnabled(cartao);
    // Undoing, saving and moving to the next card don't ask for livre: cards can be reviewed
    // during a reading, since Le_Cartao's wait handles the window's events.
    BitDesfazer->setEnabled(revisao_ && !revisao_->Correcoes().empty());
    BitSalvar->setEnabled(revisao_ && revisao_->Alterada());
    BitProximo->setEnabled(aberta);
    BitCorrigirNotas->setEnabled(aberta && livre);
    // There is one other session at most: once it exists this button goes off and Alternar can
    // come on.
    BitLerGabarito->setEnabled(aberta && livre && !outraSessao_);
    BitAlternar->setEnabled(livre && outraSessao_ != nullptr);
}

bool TLeituraForm::conferirCorrecoes(const QString& pergunta) {
    // The students' corrections and the key's alike.
    std::vector<Revisao*> alteradas;
    for (Revisao* r : {revisao_.get(), outraRevisao_.get()})
        if (r && r->Alterada())
            alteradas.push_back(r);
    if (alteradas.empty())
        return true;
    switch (Dialogos::Atual().Pergunta(this, QStringLiteral("Leitura"), pergunta)) {
    case Dialogos::Resposta::Sim:
        // A failed save drops the command; a review saved before it in this loop stays saved.
        for (Revisao* r : alteradas)
            if (const std::string erro = r->Salvar(); !erro.empty()) {
                Dialogos::Atual().Erro(this, QStringLiteral("Erro!"), QString::fromStdString(erro));
                return false;
            }
        estadoDosBotoes();
        return true;
    // Nothing is thrown away here: the corrections stay in memory and the caller goes on.
    case Dialogos::Resposta::Nao:
        return true;
    default:
        return false; // escaped: the command is dropped
    }
}

void TLeituraForm::closeEvent(QCloseEvent* evento) {
    // The reading loop is still on the stack when this event arrives, inside Le_Cartao, so the
    // window has to outlive it.
    if (lacoDeLeitura_) {
        evento->ignore();
        // A box that waited for its OK would hold up the driver's wait.
        Dialogos::Atual().Aviso(
            this, QStringLiteral("Aviso"),
            QStringLiteral("É necessário parar a leitura antes de sair do programa !"));
        return;
    }
    if (!conferirCorrecoes(
            QStringLiteral("As correções não foram salvas. Salvar antes de sair ?"))) {
        evento->ignore();
        return;
    }
    if (!PrimeiraVez) {
        mostrarStatus(QStringLiteral("     Status : Finalizando e Fechando a Porta Serial !"));
        // Painted at once, because Finaliza runs before the event loop could reach an ordinary
        // update.
        LblStatus->repaint();
        Finaliza();
    }
    evento->accept();
}

void TLeituraForm::BitAjudaClick() {
    JanelaAjuda::MostrarConteudo(this, ArquivosDoPrograma::ArquivoAjuda(
                                           QStringLiteral("Leitura.hlp"),
                                           {QString(), QCoreApplication::applicationDirPath()}));
}
