#include "EnvioLeitora.h"

#include "Vexa800.h"

namespace EnvioLeitora {

QString Enviar(Estado e, int porta, unsigned char linhas, char sentido) {
    // A step that fails says so, with what the operator can check before
    // sending again.
    const auto portaNaoAbriu = [](int p) {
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
    // these programs have always talked to the reader, so a reader that
    // answers another value is configured by the first opening and refused
    // afterwards.
    unsigned char resposta = 0;
    const auto testarEEnviar = [&](bool qualquerResposta) {
        Testa_Comunicacao(&resposta);
        if (qualquerResposta ? resposta == 0 : resposta != 1)
            falha = semResposta;
        else if (!Envia_Configuracao(linhas, sentido))
            falha = recusada;
    };
    if (e.PrimeiraVez || e.InicializaFalhou) {
        // A port that failed to open is opened again as at the first send
        // (reader off, cable out): testing a port that was never opened would
        // fail forever. Nothing is open, so nothing is closed first.
        e.PortaAtual = static_cast<std::uint8_t>(porta);
        e.InicializaFalhou = !Inicializa(porta);
        if (e.InicializaFalhou)
            falha = portaNaoAbriu(porta);
        else
            testarEEnviar(true);
    } else if (porta == e.PortaAtual) {
        testarEEnviar(false);
    } else if (Finaliza()) {
        // A port that would not close stays recorded: the next send with the
        // new port tries to close it again.
        e.PortaAtual = static_cast<std::uint8_t>(porta);
        e.InicializaFalhou = !Inicializa(porta);
        if (e.InicializaFalhou)
            falha = portaNaoAbriu(porta);
        else
            testarEEnviar(false);
    } else {
        falha = QStringLiteral("     Status : Porta COM %1 não fechou ! Envie de novo")
                    .arg(e.PortaAtual);
    }
    e.PrimeiraVez = false;
    return falha;
}

} // namespace EnvioLeitora
