/*
 * Reads the answer key's rows into a Gabarito and checks that its values can occur on a card.
 * LerGabarito works in stages that build on each other: it places the key's columns among the
 * answers' columns, separates the version rows from the weight row, then builds the questions and
 * sums each version's weights. The first problem sets erro and returns, possibly with gabarito
 * half filled, so erro must be looked at before the key is used. ConferirOpcoes then compares a
 * finished key with the options each question offers.
 */
#include "Gabarito.h"

#include "Numero.h"

#include <algorithm>

namespace {

constexpr std::string_view LinhaPeso = "peso";

// The version column is compared by name because it may contain ':' itself and would otherwise be
// graded as a question.
bool ehQuestao(const std::string& coluna, const std::string& colunaVersao) {
    return coluna != "cartao" && coluna != "erros" && coluna != colunaVersao &&
           coluna.find(':') != std::string::npos;
}

// "B|D" gives B and D; "B|" gives B and an empty value, which valorImpossivel refuses. An empty
// cell would give one empty value, so the caller skips such cells first.
std::vector<std::string> aceitos(const std::string& celula) {
    std::vector<std::string> valores;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t barra = celula.find('|', inicio);
        // Without another bar, barra is npos and the length runs past the end; substr cuts it to
        // what is left.
        valores.push_back(celula.substr(inicio, barra - inicio));
        if (barra == std::string::npos)
            return valores;
        inicio = barra + 1;
    }
}

bool numeroDeLeitura(const std::string& nome) {
    // all_of is true for an empty range, hence the separate test.
    return !nome.empty() &&
           std::all_of(nome.begin(), nome.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why a key cell's value is one no card gives; empty when it is fine.
std::string valorImpossivel(const std::string& valor) {
    if (valor.empty())
        return "uma alternativa vazia (\"|\" a mais)";
    // Only the characters listed here are refused, so a digit passes as well as a capital;
    // ConferirOpcoes is the stricter test when the options are known.
    for (const char c : valor) {
        if (c == ' ' || c == '\t')
            return "espaços";
        if (c >= 'a' && c <= 'z')
            return "letras minúsculas (os cartões dão maiúsculas)";
        if (c == '/' || c == ',' || c == ';' || c == '+' || c == '-')
            return std::string("\"") + c + "\" (para aceitar mais de uma resposta, use \"|\": B|D)";
    }
    return {};
}

} // namespace

// Each row needs at least one field, as its front is read directly. A row shorter than the header
// counts as having empty cells at its end, while a longer one is refused. The pointers kept into
// linhas are used only during the call; what is returned is copied.
LeituraGabarito LerGabarito(const std::vector<std::vector<std::string>>& linhas,
                            const std::vector<std::string>& colunasRespostas,
                            const std::string& colunaVersao) {
    LeituraGabarito r;
    Gabarito& g = r.gabarito;
    const bool porVersao = !colunaVersao.empty();
    if (linhas.empty() || linhas.front().empty() || linhas.front().front() != "cartao") {
        r.erro = "o gabarito não é um arquivo do lercartoes (o cabeçalho deve começar com "
                 "\"cartao\")";
        return r;
    }
    const std::vector<std::string>& cabecalho = linhas.front();
    // Each key column's place among the answers' columns.
    std::vector<std::size_t> lugar(cabecalho.size());
    for (std::size_t c = 0; c < cabecalho.size(); ++c) {
        // Applies to each key column, not just the questions, so a misspelt heading is refused
        // instead of silently leaving a question ungraded.
        const auto it = std::find(colunasRespostas.begin(), colunasRespostas.end(), cabecalho[c]);
        if (it == colunasRespostas.end()) {
            r.erro = "a coluna " + cabecalho[c] + " do gabarito não existe nas respostas";
            return r;
        }
        // Two columns of the same name would get the same place and grade one answer twice.
        for (std::size_t antes = 0; antes < c; ++antes)
            if (cabecalho[antes] == cabecalho[c]) {
                r.erro = "a coluna " + cabecalho[c] + " aparece duas vezes no gabarito";
                return r;
            }
        lugar[c] = static_cast<std::size_t>(it - colunasRespostas.begin());
    }

    // The version column, when the key has it.
    std::size_t colunaDaVersao = cabecalho.size();
    if (porVersao)
        for (std::size_t c = 0; c < cabecalho.size(); ++c)
            if (cabecalho[c] == colunaVersao)
                colunaDaVersao = c;

    const std::vector<std::string>* pesos = nullptr;
    std::vector<const std::vector<std::string>*> chaves;
    std::size_t alem = 0; // key rows past MaximoVersoes
    for (std::size_t l = 1; l < linhas.size(); ++l) {
        const std::vector<std::string>& linha = linhas[l];
        if (linha.size() > cabecalho.size()) {
            r.erro = "a linha " + std::to_string(l + 1) +
                     " do gabarito tem mais campos que o "
                     "cabeçalho";
            return r;
        }
        std::string nome = linha.front();
        // colunaDaVersao equals the header's size when there is none, so this one size test covers
        // both that case and a row too short to reach the column. The weight row keeps its name
        // whatever its version cell says.
        if (nome != LinhaPeso && colunaDaVersao < linha.size() && !linha[colunaDaVersao].empty()) {
            const std::string& versao = linha[colunaDaVersao];
            // A row named 3 with version B becomes B; one named A with version B is refused, since
            // either could be the mistake.
            if (nome.empty() || numeroDeLeitura(nome)) {
                nome = versao; // a key card read by ler: its number is the reading order
            } else if (nome != versao) {
                r.erro = "a linha " + std::to_string(l + 1) + " do gabarito se chama " + nome +
                         " no campo cartao, mas a coluna " + colunaVersao + " diz " + versao +
                         "; corrija uma das duas";
                return r;
            }
        }
        if (nome == LinhaPeso) {
            if (pesos) {
                r.erro = "o gabarito tem duas linhas \"peso\"";
                return r;
            }
            pesos = &linha;
            continue;
        }
        // Without a version column the name is not needed to match cards, so it may be empty.
        if (porVersao && nome.empty()) {
            r.erro =
                "a linha " + std::to_string(l + 1) + " do gabarito não dá a versão no campo cartao";
            return r;
        }
        // One row beyond the maximum is stored so that the size test after the loop notices the
        // excess. With 1200 distinct key rows, 1001 are stored and alem reaches 199, and the
        // message gives their sum.
        if (g.versoes.size() > MaximoVersoes) {
            ++alem; // refused below, without searching every row among the others
            continue;
        }
        if (std::find(g.versoes.begin(), g.versoes.end(), nome) != g.versoes.end()) {
            r.erro = "o gabarito tem duas linhas para a versão " + nome;
            return r;
        }
        // versoes and chaves grow together, so an index v means the same key row in both, and
        // later in maximos and in each question's gabarito.
        g.versoes.push_back(nome);
        chaves.push_back(&linha);
    }
    if (chaves.empty()) {
        r.erro = "o gabarito não tem uma linha de respostas";
        return r;
    }
    if (chaves.size() > MaximoVersoes) {
        r.erro = "o gabarito tem " + std::to_string(chaves.size() + alem) +
                 " linhas de respostas; o máximo é " + std::to_string(MaximoVersoes) +
                 " versões da prova";
        return r;
    }
    if (!porVersao && chaves.size() > 1) {
        r.erro = "o gabarito tem " + std::to_string(chaves.size()) +
                 " linhas de respostas; para várias versões da prova, use --versao COLUNA";
        return r;
    }

    // The questions in the answers' column order.
    std::vector<std::size_t> ordem(cabecalho.size());
    for (std::size_t c = 0; c < ordem.size(); ++c)
        ordem[c] = c;
    // Sorts the key's column numbers by their place in the answers: places 0, 3, 2 give the order
    // 0, 2, 1. The places are distinct because repeated names were refused, so the result does not
    // depend on how sort treats ties.
    std::sort(ordem.begin(), ordem.end(),
              [&](std::size_t a, std::size_t b) { return lugar[a] < lugar[b]; });
    g.maximos.assign(chaves.size(), 0);
    for (const std::size_t c : ordem) {
        if (!ehQuestao(cabecalho[c], colunaVersao))
            continue;
        QuestaoCorrigida q;
        q.coluna = cabecalho[c];
        // c counts the key's columns and indice the answers'; they differ as soon as the key omits
        // or reorders a column.
        q.indice = lugar[c];
        // One entry per version; an entry left empty means that this version does not grade the
        // question.
        q.gabarito.resize(chaves.size());
        bool corrigida = false;
        // Only versions that grade the question can clear this: the cells "*", empty, "*" make it
        // annulled, while "*" and "B" do not.
        bool todasAnuladas = true;
        for (std::size_t v = 0; v < chaves.size(); ++v) {
            const std::string celula = c < chaves[v]->size() ? (*chaves[v])[c] : std::string();
            if (celula.empty())
                continue;
            // Tested on the whole cell before the split, so "B|?" is refused although B was read.
            if (celula.find('?') != std::string::npos) {
                r.erro = "o gabarito da versão " + g.versoes[v] +
                         " tem um erro de leitura na "
                         "coluna " +
                         q.coluna + "; corrija a célula";
                return r;
            }
            corrigida = true;
            if (celula != MarcaAnulada)
                todasAnuladas = false;
            // An annulled cell is stored as the single value "*", so it is not empty: its weight
            // counts in the maximum, and ChaveQuestao recognises it in this form.
            q.gabarito[v] = aceitos(celula);
            if (celula == MarcaAnulada)
                continue;
            for (std::string& valor : q.gabarito[v]) {
                if (const std::string motivo = valorImpossivel(valor); !motivo.empty()) {
                    r.erro = "o gabarito" +
                             (porVersao ? " da versão " + g.versoes[v] : std::string()) +
                             " tem na coluna " + q.coluna + " o valor \"" + celula +
                             "\", que nenhum cartão dá: " + motivo;
                    return r;
                }
                // Several marks are given in the card's order, A before C.
                if (valor.size() > 1 &&
                    std::all_of(valor.begin(), valor.end(),
                                [](char letra) { return letra >= 'A' && letra <= 'Z'; }) &&
                    !std::is_sorted(valor.begin(), valor.end())) {
                    // Avaliar compares several marks as whole text, so a key of CA would never
                    // match a card's AC. The stored value is sorted in place, and this copy keeps
                    // the original spelling for the notice.
                    const std::string escrito = valor;
                    std::sort(valor.begin(), valor.end());
                    r.avisos.push_back("o valor " + escrito + " da coluna " + q.coluna +
                                       " do gabarito foi lido como " + valor +
                                       ", na ordem em que os cartões dão as marcas");
                }
            }
        }
        // An empty weight cell, or no weight row, leaves the default of 1. The test comes before
        // ungraded questions are dropped, so a bad weight refuses the key even for one of those.
        if (pesos && c < pesos->size() && !(*pesos)[c].empty()) {
            const std::optional<double> peso = Numero::Ler((*pesos)[c]);
            if (!peso || *peso < 0) {
                r.erro = "o peso da coluna " + q.coluna +
                         " não é um número maior ou igual a zero: " + (*pesos)[c];
                return r;
            }
            if (*peso > Numero::MaximoPeso) {
                r.erro = "o peso da coluna " + q.coluna + " passa de " +
                         Numero::Texto(Numero::MaximoPeso) + ": " + (*pesos)[c];
                return r;
            }
            q.peso = *peso;
        }
        if (!corrigida)
            continue;
        q.anulada = todasAnuladas;
        // With weights 1 and 2, a version grading both questions has a maximum of 3 and one
        // grading only the second has 2. This must run before the move below, which takes
        // q.gabarito away.
        for (std::size_t v = 0; v < chaves.size(); ++v)
            if (!q.gabarito[v].empty())
                g.maximos[v] += q.peso;
        g.questoes.push_back(std::move(q));
    }
    // Percentual divides by this maximum, so a version with zero must not get through.
    for (std::size_t v = 0; v < chaves.size(); ++v)
        if (!(g.maximos[v] > 0)) {
            r.erro = "o gabarito" + (porVersao ? " da versão " + g.versoes[v] : std::string()) +
                     " não corrige nenhuma questão (ou a soma dos pesos é zero)";
            return r;
        }
    return r;
}

std::string ConferirOpcoes(const Gabarito& g, const std::vector<std::string>& opcoes) {
    for (const QuestaoCorrigida& q : g.questoes) {
        // A list shorter than the answers' header leaves the columns past its end unchecked, like
        // those with empty options.
        if (q.indice >= opcoes.size() || opcoes[q.indice].empty())
            continue;
        const std::string& podem = opcoes[q.indice];
        for (std::size_t v = 0; v < q.gabarito.size(); ++v)
            for (const std::string& valor : q.gabarito[v]) {
                // The annulment sign is not an option, and without this skip it would be looked up
                // among the letters and refused.
                if (valor == MarcaAnulada)
                    continue;
                // Each mark is looked up on its own: with options ABCD, AC fits and AE is refused
                // for its E.
                for (const char c : valor)
                    if (podem.find(c) == std::string::npos)
                        return "o gabarito" +
                               (g.versoes.size() > 1 ? " da versão " + g.versoes[v]
                                                     : std::string()) +
                               " tem na coluna " + q.coluna + " o valor \"" + valor +
                               "\", que nenhum cartão dá: a questão só tem as opções " + podem;
            }
    }
    return {};
}
