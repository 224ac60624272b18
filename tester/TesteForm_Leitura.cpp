// The reading loop, the buttons that stop it or leave the program, and the
// counters with the card numbers.
#include "TTesteForm.h"

#include "ImagemCartao.h"
#include "Vexa800.h"

// Recebe_Cartao fills DadosCartao up to the driver's size.
static_assert(VEXA800_TAMANHO_DADOS == ConstantesCartao::TamanhoDados);

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
QString cartoes(std::int32_t n, const char* um, const char* varios) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? um : varios));
}
} // namespace

void TTesteForm::BitBtn3Click() {
    // Window events are handled inside Le_Cartao, so this handler can be
    // re-entered from there; a second loop nested in the first would read
    // cards the outer one never counts.
    if (lacoDeLeitura_)
        return;
    lacoDeLeitura_ = true;
    Desabilitar(BitBtn1);
    Desabilitar(BitBtn3);
    BitBtn4->setEnabled(true);
    MostrarStatus(QStringLiteral("     Status : Lendo os Cartões !"));

    // Handlers run inside Le_Cartao; should one of them destroy this window,
    // nothing of it may be touched after the call returns.
    const QPointer<TTesteForm> guarda(this);
    std::int32_t lidos = 0;    // in this reading, for the status at its end
    std::int32_t semDados = 0; // of them, cards whose data never arrived
    unsigned char lendo = 1;
    do {
        CartaoComErro = false;
        lendo = 1;
        Le_Cartao(&lendo);
        if (!guarda)
            return;
        if (lendo != 0) {
            const bool recebido = Recebe_Cartao(DadosCartao.data());
            if (recebido)
                MostraCartao();
            ++lidos;
            semDados += recebido ? 0 : 1;
            contarCartao(recebido);
        }
    } while (lendo != 0);

    lacoDeLeitura_ = false;
    BitBtn1->setEnabled(true);
    BitBtn3->setEnabled(true);
    BitBtn5->setEnabled(true);
    if (BitBtn4->isEnabled()) {
        // No stop ran (it turns "&Parar Leitura" off): the reader ended
        // reading by itself. There is nothing left to stop, and a stop pressed
        // now would take "&Sair" away for good.
        Desabilitar(BitBtn4);
        mostrarFimDaLeitura(lidos, semDados);
    }
}

// A card that passed is counted even when its data did not arrive; such a
// card was not read, so it also counts with error, and the status names it.
void TTesteForm::contarCartao(bool recebido) {
    ++CartoesLidos;
    if (recebido) {
        LblCartao->setText(QStringLiteral("Cartão %1").arg(CartoesLidos));
        // The status moves on with the next card: a card without data is
        // no longer the news.
        if (!ultimaFalha_.isEmpty())
            MostrarStatus(QStringLiteral("     Status : Lendo os Cartões !"));
    } else {
        // The picture keeps the previous card, and its number with it.
        MostrarFalha(QStringLiteral("     Status : Lendo os Cartões ! Cartão %1 sem dados, "
                                    "contado com erro")
                         .arg(CartoesLidos));
    }
    if (CartaoComErro || !recebido) {
        ++CartoesComErro;
        ultimoComErro_.numero = CartoesLidos;
        ultimoComErro_.semDados = !recebido;
        if (recebido)
            ultimoComErro_.dados = DadosCartao;
        else
            ultimoComErro_.dados.fill('\0');
        BitMostrarErro->setEnabled(true);
    }
    mostrarContadores();
}

void TTesteForm::mostrarContadores() {
    Edit2->setText(QString::number(CartoesLidos));
    Edit3->setText(QString::number(CartoesComErro));
}

void TTesteForm::mostrarFimDaLeitura(std::int32_t lidos, std::int32_t semDados) {
    QString texto = QStringLiteral("     Status : Leitura encerrada pela leitora ! ") +
                    cartoes(lidos, "cartão lido", "cartões lidos");
    if (semDados > 0)
        texto += QStringLiteral(", %1 sem dados").arg(semDados);
    MostrarStatus(texto);
}

void TTesteForm::BitBtn4Click() {
    // Only a running loop enables "&Sair" again when it ends.
    if (lacoDeLeitura_)
        Desabilitar(BitBtn5);
    Cancela_Leitura();
    Desabilitar(BitBtn4);
    MostrarStatus(QStringLiteral("     Status : Aguardando Leitura ou Mudança na Configuração !"));
}

void TTesteForm::BitBtn5Click() {
    close();
}

void TTesteForm::BitZerarClick() {
    CartoesLidos = 0;
    CartoesComErro = 0;
    mostrarContadores();
    // The numbers start again at 1: the old ones would name other cards.
    ultimoComErro_ = {};
    Desabilitar(BitMostrarErro);
    LblCartao->clear();
}

void TTesteForm::BitMostrarErroClick() {
    if (ultimoComErro_.numero == 0)
        return;
    // A card without data is drawn as an empty card, as its empty text is.
    desenharCartao(ultimoComErro_.dados);
    LblCartao->setText(QStringLiteral("Cartão %1 %2")
                           .arg(ultimoComErro_.numero)
                           .arg(ultimoComErro_.semDados ? QStringLiteral("sem dados")
                                                        : QStringLiteral("com erro")));
}
