#pragma once

// Decks as an operator or an editor writes them, and the cards each holds:
// one table for the deck reader, for the stand-in reader's deck file and for
// `lercartoes decodificar`. Plain C++, for GoogleTest tables.

#include <ostream>
#include <string>
#include <vector>

namespace CasosBaralho {

struct Baralho {
    const char* nome;
    std::string bytes;
    std::vector<std::string> esperados;
};

// A failing GoogleTest row shows its name.
inline void PrintTo(const Baralho& b, std::ostream* os) {
    *os << '"' << b.nome << '"';
}

inline const std::vector<Baralho>& Casos() {
    using std::string;
    static const std::vector<Baralho> casos = {
        {"vazio", "", {}},
        {"um, com LF", "0101\n", {"0101"}},
        {"um, sem fim de linha", "0101", {"0101"}},
        {"CR LF", "01\r\n10\r\n", {"01", "10"}},
        {"linhas vazias", "\n\r\n\n1", {"", "", "", "1"}},
        {"CR no meio fica", "0\r1\n", {"0\r1"}},
        {"linha longa cortada", string(3000, '1') + "\r\n" + "0\n", {string(1080, '1'), "0"}},
        {"1080 e CR", string(1080, 'X') + "\r\n", {string(1080, 'X')}},
        {"1081 sem CR", string(1081, 'X'), {string(1080, 'X')}},
        // A byte-order mark starts no card, whatever follows it.
        {"BOM",
         "\xEF\xBB\xBF"
         "0101\n1\n",
         {"0101", "1"}},
        {"BOM, CR LF",
         "\xEF\xBB\xBF"
         "01\r\n10\r\n",
         {"01", "10"}},
        {"BOM, linhas vazias", "\xEF\xBB\xBF\n\r\n1\n", {"", "", "1"}},
        {"BOM, última sem fim",
         "\xEF\xBB\xBF"
         "X0\n01",
         {"X0", "01"}},
        {"BOM e nada mais", "\xEF\xBB\xBF", {}},
        {"BOM, linha de 1080",
         "\xEF\xBB\xBF" + string(1080, '1') + "\r\n0\n",
         {string(1080, '1'), "0"}},
        {"BOM na segunda linha fica",
         "0\n\xEF\xBB\xBF"
         "1\n",
         {"0", "\xEF\xBB\xBF"
               "1"}},
        {"BOM incompleto fica",
         "\xEF\xBB"
         "1\n",
         {"\xEF\xBB"
          "1"}},
        {"zero no texto", string("1\0002\n", 4), {string("1\0002", 3)}},
    };
    return casos;
}

} // namespace CasosBaralho
