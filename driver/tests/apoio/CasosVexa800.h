#pragma once

// The reading shared by the GoogleTest and Qt Test tests of the stand-in
// library: a deck named by the environment read to its end, and the record of
// calls it leaves.

#include <array>
#include <string_view>

namespace CasosVexa800 {

// Two cards with CR LF line ends, as a Windows editor writes them.
inline constexpr std::string_view Baralho = "010000000000\r\n0000000000X0\r\n";
inline constexpr std::array<std::string_view, 2> Cartoes{"010000000000", "0000000000X0"};

// Opened on this port and configured so; the deck read until no card is left.
inline constexpr int Porta = 5;
inline constexpr int Linhas = 2;
inline constexpr char Forma = 'U';
inline constexpr std::array<std::string_view, 9> Registro{
    "Inicializa 5",  "Testa_Comunicacao", "Envia_Configuracao 2 U",
    "Le_Cartao",     "Recebe_Cartao",     "Le_Cartao",
    "Recebe_Cartao", "Le_Cartao",         "Finaliza"};

} // namespace CasosVexa800
