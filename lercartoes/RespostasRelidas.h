#pragma once

// The answers file read a second time, for the workbook's answer cells: a
// million cards' answers need not stay in memory while they are graded (a
// file on the disk holds them already). The rows come again in the same
// order, checked against what the grading read (each card's number, the
// rows' count and a fingerprint of every field), so that a file changed in
// between fails the workbook instead of showing answers beside grades they
// did not give. A pipe cannot be read twice: then the grading keeps them.

#include "Entrada.h"
#include "LeituraCsv.h"
#include "ResultadoCorrecao.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The answers' rows in UTF-8: a file saved again by a spreadsheet in the
// Windows code page (its header not UTF-8) is read as such; a row that is
// not UTF-8 in a UTF-8 file is refused. The converted fields live in
// guardados until the next row.
class TextoRespostas {
public:
    // From the header: false when it is not UTF-8 (then every row is converted).
    bool Utf8(const std::vector<std::string_view>& cabecalho);
    // False: a field is not UTF-8.
    bool Converter(std::vector<std::string_view>& campos);

private:
    bool cp1252_ = false;
    std::vector<std::string> guardados_;
};

// A fingerprint of rows (FNV-1a over each field and its end): the same rows
// in the same order give the same value.
class ImpressaoRespostas {
public:
    void Acrescentar(const std::vector<std::string_view>& campos);
    std::uint64_t Valor() const { return valor_; }

private:
    std::uint64_t valor_ = 14695981039346656037ull;
};

class RespostasRelidas {
public:
    // nome: the answers file the grading read; separador: its separator;
    // impressao: the fingerprint of its header and rows as graded (after
    // their conversion to UTF-8); r: the grading, for each card's number.
    RespostasRelidas(std::string nome, char separador, std::uint64_t impressao,
                     const ResultadoCorrecao& r);

    // Card `cartao`'s row (asked in order, from 0): false with erro
    // (Portuguese) when the file cannot be read or is not the one graded.
    bool Linha(std::size_t cartao, std::vector<std::string_view>& campos, std::string& erro);
    // After the last card: false with erro when the file held other rows
    // than those graded (more of them, or another fingerprint).
    bool Concluir(std::string& erro);

private:
    bool abrir(std::string& erro);
    std::string mudou() const;

    std::string nome_;
    char separador_;
    std::uint64_t esperada_;
    const ResultadoCorrecao& r_;
    Entrada entrada_;
    std::unique_ptr<Csv::LeitorCsv> leitor_;
    TextoRespostas texto_;
    ImpressaoRespostas impressao_;
    std::size_t proximo_ = 0;
};
