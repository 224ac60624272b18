#pragma once

// Sending a configuration to the reader, as Probel and Leitura both do it:
// the port opened on the first send, after an opening that failed, or after a
// change of port (the old one closed first); the reader tested; the line
// count and the direction sent.

#include <QString>

#include <cstdint>

namespace EnvioLeitora {

// What a window keeps between two sends.
struct Estado {
    bool& PrimeiraVez;        // no send tried yet
    bool& InicializaFalhou;   // the latest Inicializa failed: the next send opens again
    std::uint8_t& PortaAtual; // the port given to the latest Inicializa
};

// One send. Returns the status text of the step that failed ("     Status :
// ..."), or an empty text when the reader took the configuration.
// PrimeiraVez is false afterwards.
QString Enviar(Estado estado, int porta, unsigned char linhas, char sentido);

} // namespace EnvioLeitora
