// The exported C functions of the stand-in library: thin calls into one
// simulated reader whose settings come from the VEXA800_* environment.
#include "Vexa800.h"

#include "Simulador.h"

namespace {
Simulador& leitora() {
    static Simulador instancia(ConfiguracaoSimulador::DoAmbiente());
    return instancia;
}
} // namespace

extern "C" {

VEXA800_API bool VEXA800_CONVENCAO Inicializa(int porta) {
    // Reread at each opening, so that a port change also reloads the deck.
    leitora().Configurar(ConfiguracaoSimulador::DoAmbiente());
    return leitora().Inicializa(porta);
}

VEXA800_API void VEXA800_CONVENCAO Testa_Comunicacao(unsigned char* resposta) {
    leitora().Testa_Comunicacao(resposta);
}

VEXA800_API bool VEXA800_CONVENCAO Envia_Configuracao(unsigned char linhas, char sentido) {
    return leitora().Envia_Configuracao(linhas, sentido);
}

VEXA800_API void VEXA800_CONVENCAO Le_Cartao(unsigned char* lendo) {
    leitora().Le_Cartao(lendo);
}

VEXA800_API bool VEXA800_CONVENCAO Recebe_Cartao(char* dados) {
    return leitora().Recebe_Cartao(dados);
}

VEXA800_API void VEXA800_CONVENCAO Cancela_Leitura(void) {
    leitora().Cancela_Leitura();
}

VEXA800_API bool VEXA800_CONVENCAO Finaliza(void) {
    return leitora().Finaliza();
}

} // extern "C"
