
/*
 * Answers the driver's calls from one script, roteiro, and logs each call there before answering
 * it. Le_Cartao takes the next scripted card, runs its callback while still on the stack, and
 * keeps the card in ultima for Recebe_Cartao to copy out. Tests fill the queues through Atual
 * before the calls that use them, and what they leave stays until Reiniciar.
 */
#include "Vexa800.h"

#include "tester/tests/apoio/DubleVexa800.h"

#include <algorithm>
#include <cstring>

namespace DubleVexa800 {

namespace {
Roteiro roteiro;

// Answers are used up in order: with {false} queued, the first call fails and the next ones get
// padrao.
template <typename T> T proximo(QList<T>& fila, T padrao) {
    return fila.isEmpty() ? padrao : fila.takeFirst();
}

// The card that passed in the latest Le_Cartao.
Leitura ultima;
bool haCartao = false;
} // namespace

Roteiro& Atual() {
    return roteiro;
}

void Reiniciar() {
    roteiro = Roteiro{};
    ultima = Leitura{};
    haCartao = false;
}

Leitura Cartao(const QByteArray& dados, std::function<void()> enquantoEspera) {
    Leitura l;
    l.dados = dados;
    l.enquantoEspera = std::move(enquantoEspera);
    return l;
}

Leitura Encerrar(std::function<void()> enquantoEspera) {
    Leitura l;
    l.fim = Leitura::Fim::LeituraEncerrada;
    l.enquantoEspera = std::move(enquantoEspera);
    return l;
}

} // namespace DubleVexa800

using namespace DubleVexa800;

extern "C" {

bool VEXA800_CONVENCAO Inicializa(int porta) {
    roteiro.chamadas << QStringLiteral("Inicializa %1").arg(porta);
    return proximo(roteiro.inicializa, true);
}

void VEXA800_CONVENCAO Testa_Comunicacao(unsigned char* resposta) {
    roteiro.chamadas << QStringLiteral("Testa_Comunicacao");
    *resposta = proximo<unsigned char>(roteiro.respostas, 1);
}

bool VEXA800_CONVENCAO Envia_Configuracao(unsigned char linhas, char sentido) {
    roteiro.chamadas
        << QStringLiteral("Envia_Configuracao %1 %2").arg(linhas).arg(QLatin1Char(sentido));
    return proximo(roteiro.envia, true);
}

void VEXA800_CONVENCAO Le_Cartao(unsigned char* lendo) {
    roteiro.chamadas << QStringLiteral("Le_Cartao");
    // Cleared first, so that after an ended or cancelled wait Recebe_Cartao fails instead of
    // handing out the previous card.
    haCartao = false;
    Leitura l = proximo(roteiro.leituras, Encerrar());
    // Reset before the callback runs: only a cancel made during this wait counts, not one left
    // from before.
    roteiro.cancelado = false;
    ++roteiro.leiturasEmCurso;
    roteiro.maiorAninhamento = std::max(roteiro.maiorAninhamento, roteiro.leiturasEmCurso);
    if (l.enquantoEspera)
        l.enquantoEspera();
    --roteiro.leiturasEmCurso;
    if (roteiro.cancelado || l.fim == Leitura::Fim::LeituraEncerrada) {
        *lendo = 0;
        return;
    }
    ultima = l;
    haCartao = true;
}

bool VEXA800_CONVENCAO Recebe_Cartao(char* dados) {
    roteiro.chamadas << QStringLiteral("Recebe_Cartao");
    if (!haCartao || !ultima.recebe)
        return false;
    // The zero byte needs room within the buffer: of 1081 bytes, 1080 are left for data; without
    // it all 1081 may be data.
    const qsizetype max = VEXA800_TAMANHO_DADOS - (ultima.terminarComZero ? 1 : 0);
    const qsizetype n = std::min(ultima.dados.size(), max);
    std::memcpy(dados, ultima.dados.constData(), static_cast<std::size_t>(n));
    if (ultima.terminarComZero)
        dados[n] = '\0';
    return true;
}

void VEXA800_CONVENCAO Cancela_Leitura(void) {
    roteiro.chamadas << QStringLiteral("Cancela_Leitura");
    roteiro.cancelado = true;
}

bool VEXA800_CONVENCAO Finaliza(void) {
    roteiro.chamadas << QStringLiteral("Finaliza");
    return proximo(roteiro.finaliza, true);
}

} // extern "C"
