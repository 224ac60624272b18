/*
 * Tabulates at compile time which spellings of an integer line are accepted and which are refused,
 * so that both test frameworks check the same rules. Accepted rows allow spaces and tabs around
 * the number, leading zeros and a minus sign; the refused ones sit next to them or just past the
 * 32-bit limits.
 */
#pragma once

// Cases of the configuration-file format shared by its GoogleTest and Qt Test
// tests.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace CasosFormato {

// One line of the file read as a 32-bit integer, or refused.
struct Inteiro {
    const char* nome;
    // A view, not a C string, so that a row can carry a zero byte by giving its length.
    std::string_view linha;
    // Empty means refused, which keeps a refusal distinct from a line that reads as 0, such as
    // "-0".
    std::optional<std::int32_t> valor;
};

inline constexpr std::int32_t Maximo = std::numeric_limits<std::int32_t>::max();
// Its magnitude is one more than Maximo, so reading the digits as a positive 32-bit number and
// then negating would overflow.
inline constexpr std::int32_t Minimo = std::numeric_limits<std::int32_t>::min();
inline constexpr std::nullopt_t Recusado = std::nullopt;

// The array's size is deduced from the rows, so each must be spelt Inteiro{...}. 4294967297 is
// 2^32 + 1: cut to 32 bits it would pass as 1.
inline constexpr std::array Inteiros{
    Inteiro{"0", "0", 0},
    Inteiro{"90", "90", 90},
    Inteiro{"-1", "-1", -1},
    Inteiro{"-0", "-0", 0},
    Inteiro{"zeros à esquerda", "007", 7},
    Inteiro{"brancos antes", "  12", 12},
    Inteiro{"brancos depois", "12  ", 12},
    Inteiro{"tabulações e sinal", "\t -90 \t", -90},
    Inteiro{"máximo", "2147483647", Maximo},
    Inteiro{"mínimo", "-2147483648", Minimo},
    Inteiro{"vazia", "", Recusado},
    Inteiro{"só brancos", " \t ", Recusado},
    Inteiro{"sinal +", "+1", Recusado},
    Inteiro{"só o sinal", "-", Recusado},
    Inteiro{"sinal duplo", "--1", Recusado},
    Inteiro{"branco depois do sinal", "- 1", Recusado},
    Inteiro{"branco no meio", "1 2", Recusado},
    Inteiro{"letra depois", "1a", Recusado},
    Inteiro{"letra antes", "a1", Recusado},
    Inteiro{"hexadecimal 0x", "0x1F", Recusado},
    Inteiro{"hexadecimal $", "$1F", Recusado},
    Inteiro{"decimal", "1.0", Recusado},
    Inteiro{"expoente", "1e3", Recusado},
    Inteiro{"acima de 32 bits", "2147483648", Recusado},
    Inteiro{"abaixo de 32 bits", "-2147483649", Recusado},
    Inteiro{"32 bits mais 1: não dá a volta", "4294967297", Recusado},
    Inteiro{"enorme", "99999999999999999999999", Recusado},
    Inteiro{"CR no fim", "1\r", Recusado},
    Inteiro{"tabulação vertical", "\v1", Recusado},
    Inteiro{"byte 0", std::string_view("1\0", 2), Recusado},
    Inteiro{"dígito de largura cheia", "\xEF\xBC\x91", Recusado},
};

} // namespace CasosFormato
