#pragma once

// The command line: a command, its files and its options, or why it is
// refused. Plain C++, so that its rules are tested on their own.

#include "ResultadoCorrecao.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The reader's port range in the messages' words: "1 a 9".
std::string FaixaDePortas();

enum class Comando { Nenhum, Ler, Decodificar, Verificar, Corrigir };

// corrigir: grading the answers by a key (its files and numbers as given).
struct OpcoesCorrigir {
    std::string gabarito;
    std::optional<std::string> versao, turma, inscricao;
    std::optional<std::string> relatorio; // a .pdf
    std::optional<std::string> revisar;   // the whole review list, a CSV
    std::optional<std::string> layout;    // the cards' layout: each question's options
    std::optional<std::string> boletins;  // a .pdf: a page per student
    std::string titulo;                   // the exam's name, for the report and the workbook
    double errada = 0, branca = 0, escala = 10;
    std::optional<double> aprovacao;
    OrdemNotas ordem = OrdemNotas::Cartao; // --ordem: the grades' rows
    LimiaresItens limiares;                // --facil, --dificil, --discrimina, --distrator-*
    bool erradaPositiva = false;           // --errada-positiva: a positive --errada is meant
    bool separadorDado = false;            // --separador given: else the answers' own
    bool planilha = false;                 // --saida names a .xlsx
};

struct Opcoes {
    Comando comando = Comando::Nenhum;
    bool ajuda = false; // --help: the program's, or the command's when one is given
    bool versao = false;
    std::vector<std::string> arquivos; // the layout(s), then the card file of decodificar
    std::optional<std::string> saida;
    bool anexar = false;
    std::optional<int> porta;
    std::optional<std::int64_t> limite;
    char separador = ',';
    bool estrito = false; // a card text outside the format stops the work (exit 1)
    OpcoesCorrigir corrigir;
};

struct Argumentos {
    Opcoes opcoes;
    std::string erro; // Portuguese, without the program's name; empty when accepted
};

// args: the arguments after the program's name, UTF-8.
Argumentos LerArgumentos(const std::vector<std::string>& args);

const char* NomeDoComando(Comando comando);

// Whether an output name asks for a workbook: it ends in ".xlsx", any case.
bool NomeDePlanilha(std::string_view nome);
