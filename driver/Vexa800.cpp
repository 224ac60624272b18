// The exported C functions of the stand-in library: thin calls into one
// simulated reader whose settings come from the VEXA800_* environment. No
// exception leaves them: each answers as a failure instead (SemExcecao.h).
#include "Vexa800.h"

#include "SemExcecao.h"
#include "Simulador.h"

// The header is C and spells the size out; it must be the card's.
static_assert(VEXA800_TAMANHO_DADOS == ConstantesCartao::TamanhoDados);

namespace {
Simulador& leitora() {
    static Simulador instancia(ConfiguracaoSimulador::DoAmbiente());
    return instancia;
}

constexpr auto Falso = [] { return false; };
constexpr auto Nada = [] {};
} // namespace

extern "C" {

VEXA800_API bool VEXA800_CONVENCAO Inicializa(int porta) {
    return SemExcecao(
        "Inicializa",
        [&] {
            // Reread at each opening, so that a port change also reloads the deck.
            leitora().Configurar(ConfiguracaoSimulador::DoAmbiente());
            return leitora().Inicializa(porta);
        },
        Falso);
}

VEXA800_API void VEXA800_CONVENCAO Testa_Comunicacao(unsigned char* resposta) {
    SemExcecao(
        "Testa_Comunicacao", [&] { leitora().Testa_Comunicacao(resposta); },
        [&] {
            if (resposta) // the answer is always written: no answer is 0
                *resposta = 0;
        });
}

VEXA800_API bool VEXA800_CONVENCAO Envia_Configuracao(unsigned char linhas, char sentido) {
    return SemExcecao(
        "Envia_Configuracao", [&] { return leitora().Envia_Configuracao(linhas, sentido); }, Falso);
}

VEXA800_API void VEXA800_CONVENCAO Le_Cartao(unsigned char* lendo) {
    SemExcecao(
        "Le_Cartao", [&] { leitora().Le_Cartao(lendo); },
        [&] {
            if (lendo) // reading ends
                *lendo = 0;
        });
}

VEXA800_API bool VEXA800_CONVENCAO Recebe_Cartao(char* dados) {
    return SemExcecao(
        "Recebe_Cartao", [&] { return leitora().Recebe_Cartao(dados); }, Falso);
}

VEXA800_API void VEXA800_CONVENCAO Cancela_Leitura(void) {
    SemExcecao(
        "Cancela_Leitura", [] { leitora().Cancela_Leitura(); }, Nada);
}

VEXA800_API bool VEXA800_CONVENCAO Finaliza(void) {
    return SemExcecao(
        "Finaliza", [] { return leitora().Finaliza(); }, Falso);
}

} // extern "C"
