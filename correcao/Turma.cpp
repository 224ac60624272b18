/*
 * Turns the rows of a class list into registration numbers with their rows of values, or into a
 * refusal message. The header comes first because its width bounds every later row. The first bad
 * row ends the reading and leaves the students before it in turma, so erro must be checked before
 * turma is used.
 */
#include "Turma.h"

#include <unordered_set>

namespace {

// Spreadsheets may leave spaces around a cell's text.
std::string aparado(const std::string& texto) {
    std::size_t inicio = 0, fim = texto.size();
    while (inicio < fim && (texto[inicio] == ' ' || texto[inicio] == '\t'))
        ++inicio;
    while (fim > inicio && (texto[fim - 1] == ' ' || texto[fim - 1] == '\t'))
        --fim;
    return texto.substr(inicio, fim - inicio);
}

bool soDigitos(const std::string& texto) {
    if (texto.empty())
        return false;
    for (const char c : texto)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

LeituraTurma LerTurma(const std::vector<std::vector<std::string>>& linhas) {
    LeituraTurma r;
    Turma& t = r.turma;
    if (linhas.empty()) {
        r.erro = "a lista da turma está vazia";
        return r;
    }
    const std::vector<std::string>& cabecalho = linhas.front();
    // front() needs at least one field, here and in each student's row below.
    const std::string primeira = aparado(cabecalho.front());
    // A header names its columns: a first field that is a registration number
    // (or nothing) means the header is missing.
    if (primeira.empty() || soDigitos(primeira)) {
        r.erro = "a lista da turma não tem cabeçalho: a primeira linha deve dar os nomes das "
                 "colunas, a primeira a da inscrição";
        return r;
    }
    t.colunaInscricao = primeira;
    for (std::size_t c = 1; c < cabecalho.size(); ++c)
        t.colunas.push_back(aparado(cabecalho[c]));
    std::unordered_set<std::string> vistas;
    for (std::size_t l = 1; l < linhas.size(); ++l) {
        const std::vector<std::string>& linha = linhas[l];
        // A longer row would write past the end of dados below; a shorter one is accepted.
        if (linha.size() > cabecalho.size()) {
            r.erro = "a linha " + std::to_string(l + 1) +
                     " da lista da turma tem mais campos que o cabeçalho";
            return r;
        }
        std::string inscricao = aparado(linha.front());
        if (inscricao.empty()) {
            r.erro = "a linha " + std::to_string(l + 1) + " da lista da turma não tem inscrição";
            return r;
        }
        // Compared as trimmed text: " 12" repeats "12", but "012" does not.
        if (!vistas.insert(inscricao).second) {
            r.erro = "a inscrição " + inscricao + " aparece duas vezes na lista da turma";
            return r;
        }
        t.inscricoes.push_back(std::move(inscricao));
        // Sized by the header, so missing cells stay empty: under four header fields, the row
        // "7,Ana" gives "Ana", "", "". Values keep their spaces, unlike the column names.
        std::vector<std::string> dados(t.colunas.size());
        for (std::size_t c = 1; c < linha.size(); ++c)
            dados[c - 1] = linha[c];
        t.dados.push_back(std::move(dados));
    }
    return r;
}
