#pragma once

// Grading small answers files written out in the tests, through the same
// steps the command takes: the key, the class list, then the rows one by one.

#include "Correcao.h"
#include "Gabarito.h"
#include "LeituraCsv.h"
#include "Turma.h"

#include <string>
#include <vector>

namespace RespostasTeste {

struct Graduacao {
    ResultadoCorrecao r;
    std::string erro; // the first refusal: the key's, the class list's or the grading's
};

// Rows without their line ends: "\r\n" is put after each.
inline std::string Arquivo(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas)
        texto += l + "\r\n";
    return texto;
}

inline Graduacao Corrigir(const std::string& respostas, const std::string& gabarito,
                          const OpcoesCorrecao& opcoes = {}, const std::string& turma = {}) {
    Graduacao g;
    const char sep = Csv::SeparadorDeResultados(respostas.substr(0, respostas.find('\r')));
    const Csv::Tabela tabela = Csv::LerTabela(respostas, sep);
    const Csv::Tabela chave = Csv::LerTabela(
        gabarito, Csv::SeparadorDeResultados(gabarito.substr(0, gabarito.find('\r'))));
    const LeituraGabarito lg =
        LerGabarito(chave.linhas, tabela.linhas.front(), opcoes.colunaVersao);
    if (!lg.erro.empty()) {
        g.erro = lg.erro;
        return g;
    }
    LeituraTurma lt;
    if (!turma.empty()) {
        lt = LerTurma(
            Csv::LerTabela(turma, Csv::SeparadorDeLista(turma.substr(0, turma.find('\r')))).linhas);
        if (!lt.erro.empty()) {
            g.erro = lt.erro;
            return g;
        }
    }
    Corretor corretor(tabela.linhas.front(), lg.gabarito, turma.empty() ? nullptr : &lt.turma,
                      opcoes, g.r);
    if (!corretor.Erro().empty()) {
        g.erro = corretor.Erro();
        return g;
    }
    std::vector<std::string_view> campos;
    for (std::size_t l = 1; l < tabela.linhas.size(); ++l) {
        campos.assign(tabela.linhas[l].begin(), tabela.linhas[l].end());
        corretor.Acrescentar(campos);
    }
    corretor.Concluir();
    return g;
}

} // namespace RespostasTeste
