// Sending the configuration to the reader: open the port on the first send or
// after a port change, test the reader, send line count and direction.
#include "TTesteForm.h"

#include "GrupoRadio.h"
#include "Vexa800.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

void TTesteForm::BitBtn1Click() {
    Desabilitar(BitBtn1);
    Desabilitar(BitBtn3);
    Desabilitar(BitBtn5);

    const int porta = std::clamp(CBSerial->currentIndex(), 0, 8) + 1;
    const char sentido = RdgLeitura->ItemIndex() == 0 ? 'U' : 'B';
    if (RdgFormato->ItemIndex() == 1) {
        // The spin box's value, never its text: a text being edited (empty,
        // a lone sign, out of range) would send a half-converted number.
        NumLinhasCartao = static_cast<std::uint8_t>(
            std::clamp(SpeStrobe->value(), 1, ConstantesCartao::MaxLinhas));
    }

    // A step that fails says so in the status, with what the operator can
    // check before sending again.
    auto portaNaoAbriu = [](int p) {
        return QStringLiteral("     Status : Porta COM %1 não abriu ! Verifique a porta e o cabo")
            .arg(p);
    };
    const QString semResposta =
        QStringLiteral("     Status : Leitora não responde ! Verifique se está ligada e o cabo");
    const QString recusada =
        QStringLiteral("     Status : Configuração recusada ! Verifique a leitora e envie de novo");
    QString falha;

    // The driver writes the answer; until it does there is none. The checks of
    // the answer differ on purpose: the first send, and a retry after a port
    // failed to open, take any answer but 0 as the reader's; a send on the
    // port already open, or after a change of port, takes only 1. That is how
    // this program has always talked to the reader, so a reader that answers
    // another value is configured by the first opening and refused afterwards.
    unsigned char resposta = 0;
    bool enviado = false;
    auto testarEEnviar = [&](bool qualquerResposta) {
        Testa_Comunicacao(&resposta);
        if (qualquerResposta ? resposta == 0 : resposta != 1)
            falha = semResposta;
        else if (!(enviado = Envia_Configuracao(NumLinhasCartao, sentido)))
            falha = recusada;
    };
    if (PrimeiraVez || InicializaFalhou) {
        // A port that failed to open is opened again as at the first send
        // (reader off, cable out): testing a port that was never opened would
        // fail forever. Nothing is open, so nothing is closed first.
        PortaAtual = static_cast<std::uint8_t>(porta);
        InicializaFalhou = !Inicializa(porta);
        if (InicializaFalhou)
            falha = portaNaoAbriu(porta);
        else
            testarEEnviar(true);
    } else if (porta == PortaAtual) {
        testarEEnviar(false);
    } else if (Finaliza()) {
        // A port that would not close stays recorded: the next send with the
        // new port tries to close it again.
        PortaAtual = static_cast<std::uint8_t>(porta);
        InicializaFalhou = !Inicializa(porta);
        if (InicializaFalhou)
            falha = portaNaoAbriu(porta);
        else
            testarEEnviar(false);
    } else {
        falha =
            QStringLiteral("     Status : Porta COM %1 não fechou ! Envie de novo").arg(PortaAtual);
    }

    if (enviado) {
        BitBtn3->setEnabled(true);
        BitBtn3->setFocus();
        MostrarStatus(QStringLiteral("     Status : Aguardando o Início da Leitura !"));
    } else {
        MostrarFalha(falha); // reading stays off
    }
    BitBtn1->setEnabled(true);
    BitBtn5->setEnabled(true);
    PrimeiraVez = false;
}
