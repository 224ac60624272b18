// Sending the configuration and the reading loop, as Probel does them: the
// port opened on the first send or after a change, the reader tested, the
// layout's line count and the direction sent; then Le_Cartao's wait, inside
// which the window's events (Parar, a close request) are handled. Each card
// is written to the session before the next one is waited for.
#include "LeituraForm.h"

#include "DesenhoCartaoLido.h"
#include "EnvioLeitora.h"
#include "Vexa800.h"

#include <QPointer>

#include <algorithm>
#include <array>

static_assert(VEXA800_TAMANHO_DADOS == ConstantesCartao::TamanhoDados);

void TLeituraForm::BitEnviarClick() {
    if (!sessao_ || lacoDeLeitura_)
        return;
    BitEnviar->setEnabled(false);
    BitIniciar->setEnabled(false);
    const int porta = std::clamp(CBSerial->currentIndex(), 0, 8) + 1;
    const char sentido = RbUnidirecional->isChecked() ? 'U' : 'B';
    const auto linhas = static_cast<unsigned char>(sessao_->Layout().NumLinhas);

    // As Probel sends it.
    const QString falha =
        EnvioLeitora::Enviar({PrimeiraVez, InicializaFalhou, PortaAtual}, porta, linhas, sentido);
    enviado_ = falha.isEmpty();
    estadoDosBotoes();
    if (enviado_) {
        BitIniciar->setFocus();
        mostrarStatus(QStringLiteral("     Status : Aguardando o Início da Leitura !"));
    } else {
        mostrarStatus(falha);
    }
}

void TLeituraForm::BitIniciarClick() {
    // Window events run inside Le_Cartao: a second loop nested in the first
    // would read cards the outer one never writes in order.
    if (lacoDeLeitura_ || !sessao_ || !enviado_)
        return;
    lacoDeLeitura_ = true;
    parado_ = false;
    estadoDosBotoes();
    mostrarStatus(QStringLiteral("     Status : Lendo os Cartões !"));
    // A handler run inside Le_Cartao may destroy the window.
    const QPointer<TLeituraForm> guarda(this);
    int lidos = 0, semDados = 0;
    QString falha;
    unsigned char lendo = 1;
    do {
        lendo = 1;
        Le_Cartao(&lendo);
        if (!guarda)
            return;
        if (lendo == 0)
            break;
        std::array<char, VEXA800_TAMANHO_DADOS> dados{};
        if (!Recebe_Cartao(dados.data())) {
            // The card passed but was not read: nothing is written, it goes again.
            ++semDados;
            mostrarStatus(QStringLiteral("     Status : Lendo os Cartões ! Um cartão passou sem "
                                         "dados: passe-o de novo"));
            continue;
        }
        if (const std::string erro = sessao_->Gravar(std::string_view(dados.data(), dados.size()));
            !erro.empty()) {
            // Nothing more may be read that could not be kept.
            falha = QStringLiteral("     Status : ") + QString::fromStdString(erro) +
                    QStringLiteral(" ! A leitura parou");
            Cancela_Leitura();
            break;
        }
        ++lidos;
        atualizarLista(false);
        mostrarCartaoLido(static_cast<int>(sessao_->Cartoes().size()) - 1);
    } while (lendo != 0);

    lacoDeLeitura_ = false;
    estadoDosBotoes();
    if (!falha.isEmpty()) {
        mostrarStatus(falha);
    } else if (!parado_) {
        QString texto =
            QStringLiteral("     Status : Leitura encerrada pela leitora ! %1 %2")
                .arg(lidos)
                .arg(lidos == 1 ? QStringLiteral("cartão lido") : QStringLiteral("cartões lidos"));
        if (semDados > 0)
            texto += QStringLiteral(", %1 sem dados").arg(semDados);
        mostrarStatus(texto);
    }
}

void TLeituraForm::BitPararClick() {
    if (!lacoDeLeitura_)
        return;
    parado_ = true;
    Cancela_Leitura();
    BitParar->setEnabled(false);
    mostrarStatus(QStringLiteral("     Status : Aguardando Leitura ou Mudança na Configuração !"));
}
