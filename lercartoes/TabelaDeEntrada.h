#pragma once

// A key or a class list, read whole from its file the one way corrigir and
// Leitura both read it: a size limit, UTF-8 with or without its byte-order
// mark, or the Windows code page of a spreadsheet's plain "CSV" turned into
// UTF-8 (never copied into a workbook as it was), the separator from the
// header.

#include "LeituraCsv.h"

#include <optional>
#include <string>
#include <vector>

struct TabelaDeEntrada {
    std::optional<Csv::Tabela> tabela; // set when read
    std::string erro;                  // why not, naming the file
    std::vector<std::string> avisos;   // what was read otherwise than it stands
};

// papel names the file in the messages ("o gabarito", "a lista da turma");
// deResultados: a results file of lercartoes (header "cartao" and its
// separator), otherwise a list whose separator is guessed.
TabelaDeEntrada LerTabelaDeEntrada(const std::string& nome, const std::string& papel,
                                   bool deResultados);

// Whether the bytes are valid UTF-8.
bool EmUtf8(std::string_view texto);
