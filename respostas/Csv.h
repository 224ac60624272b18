#pragma once

// The results file: UTF-8 without a byte-order mark, CR LF after every row, a
// field in double quotes (inner quotes doubled) only when it holds the
// separator, a quote, CR or LF. Plain C++.

#include "Decodificador.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Csv {

inline constexpr std::string_view FimDeLinha = "\r\n";

// A separator is one ASCII character that cannot be confused with quoting or
// a row's end.
bool SeparadorValido(char separador);

// The separator an operator typed: one valid character, or "tab" (or "\\t")
// for a tab, which is awkward to type in a shell; nothing when refused.
std::optional<char> SeparadorDoTexto(std::string_view texto);

void AcrescentarCampo(std::string& saida, std::string_view campo, char separador);

// A column name as the header shows it. A spreadsheet runs a cell that
// starts with '=', '+', '-' or '@' (or a tab or CR) as a formula: such a name
// gets a leading apostrophe, as spreadsheet security guidance recommends.
// A name that starts with an apostrophe gets one more, so that two names
// stay two columns.
std::string CelulaDeCabecalho(std::string_view nome);

// "cartao", "erros", then the decoder's columns; with its CR LF.
std::string Cabecalho(const std::vector<std::string>& colunas, char separador);

// The card's number, its error count and its values; with its CR LF.
void AcrescentarLinha(std::string& saida, std::int64_t numero, const CartaoDecodificado& cartao,
                      char separador);

// Whether rows may be appended to an existing file, judged from its size, its
// first bytes (at least the header's length, when the file is that long) and
// its last bytes (up to UltimosBytes). The header must be the one expected,
// byte for byte, and the last row complete; numbering goes on after it. An
// empty file takes the header and starts at 1.
inline constexpr std::size_t UltimosBytes = 64 * 1024;
struct Anexo {
    bool aceito = false;
    bool escreverCabecalho = false;
    std::int64_t proximoNumero = 1;
    std::string motivo; // Portuguese, when refused
};
Anexo ConferirAnexo(std::string_view cabecalho, char separador, std::uint64_t tamanho,
                    std::string_view inicio, std::string_view fim);

} // namespace Csv
