// The reading loop and the buttons that stop it or leave the program.
#include "TesteForm.h"

#include "Vexa800.h"

// Recebe_Cartao fills DadosCartao up to the driver's size.
static_assert(VEXA800_TAMANHO_DADOS == TextoCartao::TamanhoDados);

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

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
    unsigned char lendo = 1;
    do {
        CartaoComErro = false;
        lendo = 1;
        Le_Cartao(&lendo);
        if (!guarda)
            return;
        if (lendo != 0) {
            if (Recebe_Cartao(DadosCartao.data()))
                MostraCartao();
            // Counted even when its data did not arrive.
            ++CartoesLidos;
            Edit2->setText(QString::number(CartoesLidos));
            if (CartaoComErro) {
                ++CartoesComErro;
                Edit3->setText(QString::number(CartoesComErro));
            }
        }
    } while (lendo != 0);

    lacoDeLeitura_ = false;
    // "&Parar Leitura" and the status are left as they are: still on when the
    // reader ended reading by itself.
    BitBtn1->setEnabled(true);
    BitBtn3->setEnabled(true);
    BitBtn5->setEnabled(true);
}

void TTesteForm::BitBtn4Click() {
    Desabilitar(BitBtn5);
    Cancela_Leitura();
    Desabilitar(BitBtn4);
    MostrarStatus(QStringLiteral("     Status : Aguardando Leitura ou Mudança na Configuração !"));
}

void TTesteForm::BitBtn5Click() {
    close();
}
