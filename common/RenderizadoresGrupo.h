#pragma once

// Which renderer draws each group type in the card picture: a table indexed
// like TiposGrupo::Tabela. Types that differ only in what the digits stand
// for share one; a renderer draws the column roles the type table gives it.
// Only the windows draw, so this lives beside the picture's grid.

#include "TiposGrupo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace RenderizadoresGrupo {

enum class Renderizador {
    Canvas_12,
    Canvas_10,
    Canvas_10Desl1,
    Canvas_10Desl2,
    Canvas_5,
    Canvas_3,
    Canvas_2,
    Canvas_1
};

// One entry per group type, in the type table's order.
inline constexpr std::array<Renderizador, TiposGrupo::Tabela.size()> Tabela = {{
    Renderizador::Canvas_12,      // Binário com 12 dígitos
    Renderizador::Canvas_10,      // Inscrição de 0 a 9
    Renderizador::Canvas_10,      // Numérico de 0 a 9
    Renderizador::Canvas_5,       // A B C D E
    Renderizador::Canvas_3,       // A B C
    Renderizador::Canvas_2,       // A B
    Renderizador::Canvas_1,       // Binário com 1 dígito
    Renderizador::Canvas_10Desl1, // Inscrição Desl. 1
    Renderizador::Canvas_10Desl2, // Inscrição Desl. 2
    Renderizador::Canvas_10Desl1, // Numérico Desl. 1
    Renderizador::Canvas_10Desl2, // Numérico Desl. 2
}};

// The renderer of a type found in the type table.
constexpr Renderizador DoTipo(const TiposGrupo::Tipo& tipo) {
    return Tabela[static_cast<std::size_t>(&tipo - TiposGrupo::Tabela.data())];
}

// The column roles a renderer draws (the same for every type it serves).
constexpr std::string_view Colunas(Renderizador r) {
    for (std::size_t i = 0; i < Tabela.size(); ++i)
        if (Tabela[i] == r)
            return TiposGrupo::Tabela[i].colunas;
    return {};
}

constexpr bool TabelaCoerente() {
    for (std::size_t a = 0; a < Tabela.size(); ++a)
        for (std::size_t b = 0; b < Tabela.size(); ++b)
            if (Tabela[a] == Tabela[b] &&
                TiposGrupo::Tabela[a].colunas != TiposGrupo::Tabela[b].colunas)
                return false;
    return true;
}
static_assert(TabelaCoerente(),
              "the types a renderer draws give the same role to each of the twelve columns");

} // namespace RenderizadoresGrupo
