#pragma once

// What grading a set of answers gives: each card's figures, the review list
// and the item analysis. Filled by the grading, read by every output (the
// grades CSV, the workbook, the printed report), so that they show the same
// numbers. Plain C++.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How one card's answer to one graded question was counted.
enum class Acerto : std::uint8_t {
    NaoCorrigida, // not graded for this card (empty key cell, or the card not graded)
    Certa,        // the key accepts it, or the question is annulled
    Errada,       // marked, and the key does not accept it (several marks included)
    Branca,       // nothing marked
    Ilegivel,     // a cell read with error ('?' in the value)
};

// What an answer's value is, for its count and the option shares: its option
// (one ASCII character, by its code), blank, several marks or a read error.
namespace ClasseDoValor {
inline constexpr std::uint8_t Branco = 128, Varias = 129, Ilegivel = 130;
inline std::uint8_t De(std::string_view valor) {
    if (valor.size() == 1) {
        const auto c = static_cast<unsigned char>(valor[0]);
        return c == '?' ? Ilegivel : c < 128 ? c : Varias;
    }
    if (valor.empty())
        return Branco;
    return valor.find('?') != std::string_view::npos ? Ilegivel : Varias;
}
} // namespace ClasseDoValor

// How one version grades one question, ready for a fast test: the grading
// counts each answer by it, and the outputs tell again how an answer counted
// from the answer and this, instead of keeping that per answer.
struct ChaveQuestao {
    enum class Tipo : std::uint8_t { NaoCorrige, Anulada, Normal } tipo = Tipo::NaoCorrige;
    std::array<std::uint64_t, 2> unicos{}; // accepted one-character (ASCII) values
    std::vector<std::string> longos;       // the others

    // aceitos: the key cell's values (empty: not graded; "*": annulled).
    explicit ChaveQuestao(const std::vector<std::string>& aceitos = {});
    // classe: ClasseDoValor::De(valor).
    Acerto Avaliar(std::uint8_t classe, std::string_view valor) const {
        switch (tipo) {
        case Tipo::NaoCorrige:
            return Acerto::NaoCorrigida;
        case Tipo::Anulada:
            return Acerto::Certa;
        case Tipo::Normal:
            break;
        }
        switch (classe) {
        case ClasseDoValor::Branco:
            return Acerto::Branca;
        case ClasseDoValor::Ilegivel:
            return Acerto::Ilegivel;
        case ClasseDoValor::Varias:
            for (const std::string& a : longos)
                if (a == valor)
                    return Acerto::Certa;
            return Acerto::Errada;
        default:
            return (unicos[classe / 64] >> (classe % 64)) & 1u ? Acerto::Certa : Acerto::Errada;
        }
    }
    Acerto Avaliar(std::string_view valor) const {
        return Avaliar(ClasseDoValor::De(valor), valor);
    }
};

// A question the key grades for at least one version, in the answers' column order.
struct QuestaoCorrigida {
    std::string coluna;     // the answers' column name, e.g. "Questões:7"
    std::size_t indice = 0; // its place among the answers' columns (0 = "cartao")
    double peso = 1;        // the "peso" row's value, 1 by default
    bool anulada = false;   // '*' in the key of every version that grades it
    // Per version (in the order of ResultadoCorrecao::versoes): the key's
    // accepted values ("B", "AC", "B|D" split), empty when not graded there.
    std::vector<std::vector<std::string>> gabarito;
};

// One card's figures. Its texts point into ResultadoCorrecao's own storage, so
// that a million cards fit in little memory: no per-card heap allocation.
struct NotaCartao {
    std::string_view cartao;        // the "cartao" field as read
    std::string_view inscricao;     // the registration field as read ("" without one)
    std::string_view versao;        // the version field as read (with --versao)
    std::int32_t turma = -1;        // its row in ResultadoCorrecao::turma, -1 when not listed
    std::int32_t versaoIndice = -1; // its key row in ResultadoCorrecao::versoes, -1 when none
    bool corrigido = false;         // false: the figures below are empty in every output
    std::int32_t certas = 0, erradas = 0, brancas = 0, ilegiveis = 0;
    std::int32_t acertosBrutos = 0; // T: right answers among graded, not annulled questions
    double pontos = 0;
    double nota = 0;              // max(0, pontos) / its version's maximum * escala
    std::optional<bool> aprovado; // with --aprovacao
    std::int32_t posicao = 0;     // rank by nota, 1 = highest, ties share the best rank
    // Rank among the graded cards of its class (ResultadoCorrecao::colunaDaTurma),
    // ties sharing the best; 0 without one.
    std::int32_t posicaoTurma = 0;
    std::uint8_t motivos = 0; // its review reasons: bits of MotivosRevisao, in that order
    // 100 x (graded cards with a lower nota + half of those with the same
    // nota, itself included) / N: the middle of its rank's share.
    double percentil = 0;
};

// The order of the grades' rows (corrigir --ordem). Listed students with no
// card follow the cards in the card and grade orders, and take their place
// by name or class in the others.
enum class OrdemNotas : std::uint8_t { Cartao, Nota, Nome, Turma };

// One row of the grades: a card (its place in ResultadoCorrecao::cartoes) or
// a listed student with no card (a row of ResultadoCorrecao::turma).
struct LinhaNotas {
    std::uint32_t indice = 0;
    bool ausente = false;
};

// One class of the class list (its "Turma" column): over its graded cards.
struct ResumoTurma {
    std::string turma;  // the column's value, "" for students without one
    int alunos = 0;     // listed students of the class
    int ausentes = 0;   // of them, with no card
    int corrigidos = 0; // N: graded cards of its students
    std::optional<double> media, desvio, mediana, minimo, maximo; // of the grade
    int aprovados = 0;                                            // with --aprovacao
};

// A card's review reasons, in the order of their bits (1, 2, 4, ...).
inline constexpr const char* MotivosRevisao[] = {
    "versão não reconhecida", "resposta com erro de leitura", "inscrição ilegível",
    "inscrição repetida",     "inscrição fora da turma",
};

// A card's review reasons as the grades show them: "; " between them.
inline std::string TextoDosMotivos(std::uint8_t motivos) {
    std::string texto;
    for (std::size_t b = 0; b < std::size(MotivosRevisao); ++b)
        if (motivos & (1u << b))
            texto += (texto.empty() ? "" : "; ") + std::string(MotivosRevisao[b]);
    return texto;
}

// A card or a student that needs a person's eye, and why (Portuguese).
struct ItemRevisao {
    std::string cartao; // "" for a listed student with no card
    std::string inscricao;
    std::string motivo; // e.g. "inscrição repetida", "ausente", "versão não reconhecida"
};

// One answer category of a question: an option, blank, several marks or read error.
struct CategoriaResposta {
    std::string rotulo;                 // "A", "B", ..., "branco", "várias", "ilegível"
    double parcela = 0;                 // share of the graded cards
    std::optional<double> mediaAcertos; // mean T of those cards; empty when none chose it
    bool gabarito = false;              // the key's answer (for every version that grades it)
};

struct AnaliseItem {
    std::string coluna;
    bool anulada = false;      // annulled questions have no statistics
    std::optional<double> p;   // share of right answers
    std::optional<double> rpb; // point-biserial with T without this question
    std::optional<double> d27; // upper 27 % minus lower 27 %
    std::vector<CategoriaResposta> categorias;
    std::vector<std::string> sinais; // "fácil", "difícil", "discrimina pouco", "revisar gabarito"
};

struct ResumoCorrecao {
    int cartoes = 0;                                              // rows in the answers
    int corrigidos = 0;                                           // N
    std::optional<double> media, desvio, mediana, minimo, maximo; // of the grade
    std::optional<double> kr20;
    std::optional<double> epm; // in right answers (the raw score T)
    std::optional<double>
        epmNota;       // the same on the grade's scale: its deviation times sqrt(1 - KR-20)
    int questoes = 0;  // k: graded, not annulled questions
    int aprovados = 0; // with --aprovacao
    int revisar = 0;   // entries of the review list
    std::string
        semEstatisticas; // why the statistics are empty (fewer than 10 graded cards), Portuguese
};

// Every answer of every card, row-major, at about a byte each: a value of one
// character (most of them) kept in place, a longer one as a view into the
// result's texts, looked up by its place. Reads as a vector of views.
class TabelaRespostas {
public:
    // valor: one character is copied; a longer value must outlive the table.
    void push_back(std::string_view valor) {
        if (valor.size() == 1 && valor[0] != Longo && valor[0] != Vazio) {
            curtas_.push_back(valor[0]);
            return;
        }
        if (!valor.empty())
            longas_.emplace_back(curtas_.size(), valor);
        curtas_.push_back(valor.empty() ? Vazio : Longo);
    }
    std::size_t size() const { return curtas_.size(); }
    bool empty() const { return curtas_.empty(); }
    void reserve(std::size_t n) { curtas_.reserve(n); }
    std::string_view operator[](std::size_t i) const {
        if (curtas_[i] == Vazio)
            return {};
        if (curtas_[i] != Longo)
            return {&curtas_[i], 1};
        const auto it = std::lower_bound(longas_.begin(), longas_.end(), i,
                                         [](const std::pair<std::size_t, std::string_view>& l,
                                            std::size_t j) { return l.first < j; });
        return it->second;
    }

private:
    // Bytes no one-character value takes: it is stored among the longer ones.
    static constexpr char Vazio = '\0', Longo = '\x01';
    std::vector<char> curtas_;
    std::vector<std::pair<std::size_t, std::string_view>> longas_; // in place order
};

// The item flags' thresholds (corrigir's options; these defaults otherwise).
struct LimiaresItens {
    double facil = 0.85;      // "fácil": p at least this
    double dificil = 0.30;    // "difícil": p below this
    double discrimina = 0.10; // "discrimina pouco": rpb below this
    // "revisar gabarito" for a wrong option whose cards score above those
    // right: only when at least this many cards, and this share, chose it.
    int distratorCartoes = 3;
    double distratorParcela = 0.05;
};

struct ResultadoCorrecao {
    std::vector<std::string> colunasRespostas; // the answers' header, "cartao" and "erros" included
    std::string colunaInscricao;               // "" without one
    std::vector<std::string> colunasTurma;     // the class list's columns after the registration
    std::string colunaVersao;                  // "" without --versao
    std::vector<std::string> versoes;          // the key rows' "cartao" fields, in the key's order
    std::vector<double> maximos; // per version: the sum of its graded questions' weights
    std::vector<std::vector<std::string>> turma; // the class list's rows, without the registration
    std::vector<std::string> inscricoesTurma;    // the class list's registrations, same rows
    // In colunasTurma: the class column ("Turma" in any case) and the name
    // column ("Nome" in any case), -1 without one. Found before a column
    // name that repeats another of the grades' is given a suffix.
    std::ptrdiff_t colunaDaTurma = -1, colunaDoNome = -1;
    // Class-list columns renamed because the grades already have that name:
    // "nota" -> "nota (lista)"; said on standard error.
    std::vector<std::pair<std::string, std::string>> colunasRenomeadas;
    double escala = 10;
    std::optional<double> aprovacao;
    double errada = 0, branca = 0; // points of a wrong and of a blank answer, times the weight
    std::string titulo;            // the exam's name (--titulo), "" without one
    LimiaresItens limiares;
    std::vector<QuestaoCorrigida> questoes;
    // The answers' question columns the key gives no value in any version:
    // not graded, and said so.
    std::vector<std::string> naoCorrigidas;
    // Per version and question ([versao * questoes.size() + q]): how the
    // version grades it. Filled by MontarChaves() from questoes.
    std::vector<ChaveQuestao> chaves;
    std::vector<NotaCartao> cartoes; // in the answers' order
    // Only when the grading is asked to keep the answers (OpcoesCorrecao::
    // detalhes); empty otherwise. Row-major, a row per card, one value per
    // answers' column after "erros". Read through Resposta().
    TabelaRespostas respostas;
    std::vector<ItemRevisao> revisao;
    OrdemNotas ordem = OrdemNotas::Cartao;
    // The grades' rows (CSV and workbook) in that order: every card, then
    // (or among them) every listed student with no card.
    std::vector<LinhaNotas> linhas;
    // With a class column: one per class, in the order of their names.
    std::vector<ResumoTurma> turmas;
    // One per QuestaoCorrigida, same order, over every card. With several
    // versions that key a question differently, its shares are counted by
    // each card's own key: "gabarito" for the card's key, a letter for a
    // wrong choice of that letter.
    std::vector<AnaliseItem> itens;
    // With several versions: the same per version (its cards, its key), in
    // the order of versoes; empty with one.
    std::vector<std::vector<AnaliseItem>> itensPorVersao;
    ResumoCorrecao resumo;

    // Where the cards' texts live (blocks that never move once written).
    std::vector<std::unique_ptr<char[]>> textos;

    // chaves from questoes and versoes.
    void MontarChaves();
    // Whether the answers were kept (Resposta() and AcertoDe() can be read).
    bool ComRespostas() const {
        return colunasRespostas.size() > 2 &&
               respostas.size() == (colunasRespostas.size() - 2) * cartoes.size();
    }
    // A card's value in an answers' column (2 = the first after "erros", as
    // QuestaoCorrigida::indice); with ComRespostas().
    std::string_view Resposta(std::size_t cartao, std::size_t coluna) const {
        return respostas[cartao * (colunasRespostas.size() - 2) + coluna - 2];
    }
    // How a card's answer to questoes[questao] counted; with ComRespostas()
    // and chaves.
    Acerto AcertoDe(std::size_t cartao, std::size_t questao) const {
        const NotaCartao& n = cartoes[cartao];
        if (!n.corrigido || n.versaoIndice < 0)
            return Acerto::NaoCorrigida;
        return chaves[static_cast<std::size_t>(n.versaoIndice) * questoes.size() + questao].Avaliar(
            Resposta(cartao, questoes[questao].indice));
    }
};

// A graded card's percent score: max(0, pontos) over its version's maximum,
// times 100 (the grade on a scale of 100). Worked out when shown, so that a
// million cards do not carry it.
inline double Percentual(const ResultadoCorrecao& r, const NotaCartao& c) {
    return std::max(0.0, c.pontos) / r.maximos[static_cast<std::size_t>(c.versaoIndice)] * 100;
}
