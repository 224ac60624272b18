#pragma once

// Reading CSV files back: the results lercartoes writes (its separator is the
// character after "cartao" in the header), a key typed or read as a card, a
// class list saved by a spreadsheet with any of ',' ';' or tab. Fields may be
// quoted as Csv.h writes them (inner quotes doubled, separators and line ends
// inside the quotes); rows end in LF or CR LF; a UTF-8 byte-order mark at the
// start is skipped. Plain C++.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Csv {

// The separator of a lercartoes results header (its first row): the character
// after "cartao"; 0 when the row does not start that way.
char SeparadorDeResultados(std::string_view primeiraLinha);

// The separator of a class list: the first ',' ';' or tab of its first row
// (outside quotes); ',' when it has none (a single column).
char SeparadorDeLista(std::string_view primeiraLinha);

// Reads rows one at a time from a stream: memory stays at one buffer (grown
// only for a row longer than it) whatever the file's size. A row longer than
// MaximoLinha is a defect: no card, key or class list has one.
class LeitorCsv {
public:
    static constexpr std::size_t MaximoLinha = 1024 * 1024;

    // Fills destino with up to maximo bytes: the count, 0 at the end of the
    // input, or a negative number on a read error.
    using Fonte = std::function<std::ptrdiff_t(char* destino, std::size_t maximo)>;

    explicit LeitorCsv(Fonte fonte, std::size_t tamanhoBuffer = 256 * 1024);

    // The first row's raw text (up to its line end, at most about MaximoLinha
    // bytes) without consuming it, for choosing the separator; empty for an
    // empty input.
    std::string_view EspiarPrimeiraLinha();
    void DefinirSeparador(char separador) { separador_ = separador; }

    // The next row's fields, valid until the next call; false at the end of
    // the input, after a read error (Falhou) or a quote never closed (Defeito).
    // Empty lines are skipped.
    bool Proxima(std::vector<std::string_view>& campos);

    bool Falhou() const { return falhou_; }
    const std::string& Defeito() const { return defeito_; }
    // The line where the last row returned starts, from 1.
    std::int64_t Linha() const { return linha_; }
    // The bytes searched for line ends so far: about the input's size however
    // it arrives (a pipe hands over a few kilobytes at a time).
    std::uint64_t Varridos() const { return varridos_; }

private:
    bool encher();
    // Where the row starting at inicio_ ends (its LF, or fim_ at the end of
    // the input); npos when more bytes are needed. aspas: the row has a quote.
    std::size_t fimDaLinha(bool& aspas, std::int64_t& quebras);
    void dividir(char* inicio, char* fim, bool aspas, std::vector<std::string_view>& campos);

    Fonte fonte_;
    std::vector<char> buffer_;
    std::size_t inicio_ = 0;
    std::size_t fim_ = 0;
    bool acabou_ = false;
    bool falhou_ = false;
    bool primeira_ = true;
    char separador_ = ',';
    std::int64_t linha_ = 0;
    std::int64_t proximaLinha_ = 1;
    std::string defeito_;
    // Of the row at inicio_: the bytes already searched for its end, and what
    // they held (a quote; inside quotes at the end; line ends inside quotes).
    std::size_t varrido_ = 0;
    bool aspasVistas_ = false, dentro_ = false;
    std::int64_t quebras_ = 0;
    std::uint64_t varridos_ = 0;
};

// A whole small file (a key, a class list) as rows of fields.
struct Tabela {
    std::vector<std::vector<std::string>> linhas; // the header first
    std::vector<std::int64_t> numeros;            // each row's line in the file, from 1
    std::string defeito;                          // Portuguese; empty when read whole
};
Tabela LerTabela(std::string_view texto, char separador);

} // namespace Csv
