#pragma once

// The class list a school keeps: a header whose first column is the
// registration number, then whatever else (name, class...); one student a row.
// Plain C++.

#include <string>
#include <vector>

struct Turma {
    std::string colunaInscricao;                 // the header's first field
    std::vector<std::string> colunas;            // the header's other fields
    std::vector<std::string> inscricoes;         // per student, as written
    std::vector<std::vector<std::string>> dados; // per student, one value per column
};

struct LeituraTurma {
    Turma turma;
    std::string erro; // Portuguese, when refused
};

// linhas: the file's rows, header first (Csv::LerTabela).
LeituraTurma LerTurma(const std::vector<std::vector<std::string>>& linhas);
