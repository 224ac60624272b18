#pragma once

// The eleven group types: what each is called in the type list, the role of
// each of its twelve columns, and how its marks are read. The picture (whose
// renderers, common/RenderizadoresGrupo.h, are indexed the same way), the
// editing panel, the tests and the reading tool all index this one table.
// Plain C++: code without Qt uses it too.

#include "ConstantesCartao.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace TiposGrupo {

// How a group's marks become answers.
enum class Leitura {
    Binario,   // each line is one item of twelve binary cells
    Inscricao, // the group is one registration number, a digit per line
    Numerico,  // each line is one numeric answer, 0 to 9
    Questoes,  // each label column of each line starts one question
};

// Column roles, left to right, one character per card column:
//   'L' the division label (running item number), its mask cell forced to '1';
//   'F' the spare column of a ten-digit type, masked and never drawn;
//   '.' an answer cell without text; any other character an answer cell
//       showing (and answering) that character.
inline constexpr char Rotulo = 'L';
inline constexpr char Forcada = 'F';
inline constexpr char SemTexto = '.';

struct Tipo {
    std::string_view texto; // the type list's entry, UTF-8
    std::string_view colunas;
    Leitura leitura;

    // Registration-number types take the layout's check-digit kind.
    constexpr bool inscricao() const { return leitura == Leitura::Inscricao; }
    constexpr char papel(int coluna) const { return colunas[static_cast<std::size_t>(coluna - 1)]; }
};

inline constexpr std::array<Tipo, 11> Tabela = {{
    {"Sem divisão com 12 quadrículas (Binário com 12 dígitos)", "............", Leitura::Binario},
    {"Uma divisão de 10 quadrículas (Inscrição de 0 a 9)", "FL0123456789", Leitura::Inscricao},
    {"Uma divisão de 10 quadrículas (Numérico de 0 a 9)", "FL0123456789", Leitura::Numerico},
    {"Duas divisões de 5 quadrículas (A B C D E)", "LABCDELABCDE", Leitura::Questoes},
    {"Três divisões de 3 quadrículas (A B C)", "LABCLABCLABC", Leitura::Questoes},
    {"Quatro divisões de 2 quadrículas (A B)", "LABLABLABLAB", Leitura::Questoes},
    {"Seis divisões de 1 quadrícula (Binário com 1 dígito)", "L.L.L.L.L.L.", Leitura::Questoes},
    {"Uma divisão de 10 quadrículas (Inscrição de 0 a 9) Desl. 1", "L0123456789F",
     Leitura::Inscricao},
    {"Uma divisão de 10 quadrículas (Inscrição de 0 a 9) Desl. 2", "0123456789FL",
     Leitura::Inscricao},
    {"Uma divisão de 10 quadrículas (Numérico de 0 a 9) Desl. 1", "L0123456789F",
     Leitura::Numerico},
    {"Uma divisão de 10 quadrículas (Numérico de 0 a 9) Desl. 2", "0123456789FL",
     Leitura::Numerico},
}};

inline constexpr int MaxTipo = static_cast<int>(Tabela.size()) - 1;

// The type's entry, or nullptr for a number outside the table (only a damaged
// or foreign file holds one): such a group is neither drawn nor read.
constexpr const Tipo* Buscar(std::int32_t tipo) {
    return tipo >= 0 && tipo <= MaxTipo ? &Tabela[static_cast<std::size_t>(tipo)] : nullptr;
}

constexpr bool TabelaCoerente() {
    for (const Tipo& t : Tabela)
        if (t.colunas.size() != static_cast<std::size_t>(ConstantesCartao::Colunas))
            return false;
    return true;
}
static_assert(TabelaCoerente(), "every type gives a role to each of the twelve columns");

} // namespace TiposGrupo
