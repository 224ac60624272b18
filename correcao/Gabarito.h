#pragma once

// The answer key, read as a card: the answers' header, then a row per exam
// version (its "cartao" field names the version) and perhaps a row "peso"
// with each question's weight. Plain C++.

#include "ResultadoCorrecao.h"

#include <string>
#include <vector>

struct Gabarito {
    std::vector<std::string> versoes;       // the key rows' "cartao" fields, in order
    std::vector<QuestaoCorrigida> questoes; // in the answers' column order
    std::vector<double> maximos;            // per version, the sum of its questions' weights
};

// What a key cell says: empty (not graded), "*" (annulled) or the accepted
// values, split at '|'.
inline constexpr std::string_view MarcaAnulada = "*";

// An exam has a handful of versions; a key of more rows is refused.
inline constexpr std::size_t MaximoVersoes = 1000;

struct LeituraGabarito {
    Gabarito gabarito;
    std::string erro;                // Portuguese, when refused
    std::vector<std::string> avisos; // what was read otherwise than written, Portuguese
};

// linhas: the key file's rows, its header first. colunasRespostas: the
// answers' header. Columns that are not questions: "cartao", "erros", those
// without ':' (registration numbers) and colunaVersao. porVersao: whether the
// cards name their key row (--versao); without it the key holds exactly one.
LeituraGabarito LerGabarito(const std::vector<std::vector<std::string>>& linhas,
                            const std::vector<std::string>& colunasRespostas,
                            const std::string& colunaVersao);

// The key's values against what each question can give (from the cards'
// layout): opcoes[indice] the options of the answers' column indice, one
// character each ("ABCDE"; empty: not known, not checked). The refusal
// naming the version, the column and the value; empty when every value fits.
std::string ConferirOpcoes(const Gabarito& gabarito, const std::vector<std::string>& opcoes);
