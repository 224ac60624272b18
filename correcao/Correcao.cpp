/*
 * Checks that the answers' header, the key, the class list and the options fit together, then
 * turns answer rows into graded cards inside a shared ResultadoCorrecao. The constructor resolves
 * the columns and lays out weights and indices per question; Acrescentar grades a row with them
 * and feeds the item analysis; Concluir works across cards, where ranks, repeats and absences can
 * be known. Row grading and closing rely on what the constructor builds last, so they may run only
 * when Erro() is empty. Card texts are views into blocks owned by the result, which must therefore
 * outlive their use.
 */
#include "Correcao.h"

#include "Classificacao.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// The usual size of a text block, in bytes (1 MiB). Many short texts share one, instead of one
// allocation each.
constexpr std::size_t TamanhoBloco = 1 << 20;

std::string listar(const std::vector<std::string>& nomes) {
    std::string texto;
    for (const std::string& n : nomes)
        texto += (texto.empty() ? "" : ", ") + n;
    return texto;
}

// ASCII letters only: the bytes of an accented UTF-8 letter pass unchanged, so names that differ
// in the case of "É" and "é" count as different.
char minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string emMinusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(), minuscula);
    return texto;
}

// The class list's columns go beside the grades' own (and the answers', in
// the workbook): one that repeats a name (any case) takes a suffix, so that
// no column name appears twice in the grades.
std::vector<std::pair<std::string, std::string>>
renomearRepetidas(std::vector<std::string>& colunas, std::vector<std::string> ocupados) {
    std::vector<std::pair<std::string, std::string>> renomeadas;
    // Lower case once here, so that livre compares like with like; names added later go in lower
    // case too.
    for (std::string& o : ocupados)
        o = emMinusculas(o);
    const auto livre = [&](const std::string& nome) {
        return std::find(ocupados.begin(), ocupados.end(), emMinusculas(nome)) == ocupados.end();
    };
    for (std::string& coluna : colunas) {
        if (!livre(coluna)) {
            std::string novo = coluna + " (lista)";
            // Tries suffixes until one is free. With "nota" taken, the list columns "Nota" and
            // "nota" become "Nota (lista)" and "nota (lista 2)", since the first new name is
            // itself taken by then.
            for (int n = 2; !livre(novo); ++n)
                novo = coluna + " (lista " + std::to_string(n) + ")";
            renomeadas.emplace_back(coluna, novo);
            coluna = novo;
        }
        // Added whether renamed or not, so that two equal columns within the list itself also end
        // up apart.
        ocupados.push_back(emMinusculas(coluna));
    }
    return renomeadas;
}

// An empty registration, or one holding any of these three marks, identifies nobody: Concluir
// leaves it out of both the repeat search and the class-list join.
bool inscricaoIlegivel(std::string_view inscricao) {
    return inscricao.empty() || inscricao.find_first_of("-*?") != std::string_view::npos;
}

// Bits of the per-card review reasons, kept while grading.
enum : std::uint8_t {
    // One bit per reason, so that a card can carry several: an unknown version (1) and a repeated
    // registration (8) give 9.
    RevVersao = 1,
    RevLeitura = 2,
    RevIlegivel = 4,
    RevRepetida = 8,
    RevForaDaTurma = 16,
};

} // namespace

// Stops at the first mismatch with erro_ set. The order checks come after the result has begun to
// fill, so after an error the result may be partly written and is not to be used. The resultado
// reference and the turma pointer are kept, not copied: both must live until Concluir ends.
Corretor::Corretor(const std::vector<std::string>& cabecalho, const Gabarito& gabarito,
                   const Turma* turma, const OpcoesCorrecao& opcoes, ResultadoCorrecao& resultado)
    : r_(resultado), opcoes_(opcoes), turma_(turma), colunas_(cabecalho.size()) {
    // The size test comes first: the searches below start two columns in and need those two to
    // exist.
    if (cabecalho.size() < 2 || cabecalho[0] != "cartao" || cabecalho[1] != "erros") {
        erro_ = "o arquivo de respostas não é um CSV do lercartoes (o cabeçalho deve começar "
                "com cartao e erros)";
        return;
    }
    // Skips cartao and erros, so neither can serve as version or registration column. The index
    // still counts from the header's start: the first column after them is 2.
    const auto lugar = [&](const std::string& nome) -> std::ptrdiff_t {
        const auto it = std::find(cabecalho.begin() + 2, cabecalho.end(), nome);
        return it == cabecalho.end() ? -1 : it - cabecalho.begin();
    };
    if (!opcoes.colunaVersao.empty()) {
        versao_ = lugar(opcoes.colunaVersao);
        if (versao_ < 0) {
            erro_ = "a coluna " + opcoes.colunaVersao + " (--versao) não existe nas respostas";
            return;
        }
    }
    if (!opcoes.colunaInscricao.empty()) {
        inscricao_ = lugar(opcoes.colunaInscricao);
        if (inscricao_ < 0) {
            erro_ =
                "a coluna " + opcoes.colunaInscricao + " (--inscricao) não existe nas respostas";
            return;
        }
    } else {
        // Without a named column, the registration is the one column that has no ':' and is not
        // the version. None leaves inscricao_ at -1, which is accepted unless there is a class
        // list; several are an error, as the choice would be a guess.
        std::vector<std::string> candidatas;
        for (std::size_t c = 2; c < cabecalho.size(); ++c)
            if (cabecalho[c].find(':') == std::string::npos &&
                static_cast<std::ptrdiff_t>(c) != versao_) {
                candidatas.push_back(cabecalho[c]);
                inscricao_ = static_cast<std::ptrdiff_t>(c);
            }
        if (candidatas.size() > 1) {
            erro_ = "as respostas têm várias colunas de inscrição (" + listar(candidatas) +
                    "); escolha uma com --inscricao";
            return;
        }
    }
    if (turma && inscricao_ < 0) {
        erro_ = "com --turma, as respostas precisam de uma coluna de inscrição";
        return;
    }

    r_.colunasRespostas = cabecalho;
    r_.colunaInscricao = inscricao_ >= 0 ? cabecalho[static_cast<std::size_t>(inscricao_)] : "";
    r_.colunaVersao = opcoes.colunaVersao;
    r_.versoes = gabarito.versoes;
    r_.maximos = gabarito.maximos;
    r_.questoes = gabarito.questoes;
    r_.escala = opcoes.escala;
    r_.aprovacao = opcoes.aprovacao;
    r_.limiares = opcoes.limiares;
    r_.errada = opcoes.errada;
    r_.branca = opcoes.branca;
    r_.ordem = opcoes.ordem;
    if (turma) {
        r_.colunasTurma = turma->colunas;
        r_.turma = turma->dados;
        r_.inscricoesTurma = turma->inscricoes;
        // Looked up before the renaming below, which could turn "Nome" into "Nome (lista)" and
        // hide it. Renaming keeps the columns in place, so the indices stay valid.
        r_.colunaDaTurma = ColunaDaLista(r_.colunasTurma, "turma");
        r_.colunaDoNome = ColunaDaLista(r_.colunasTurma, "nome");
        // Names already taken in the grades: the answers' columns after the first two, and the
        // fixed ones.
        std::vector<std::string> ocupados(cabecalho.begin() + 2, cabecalho.end());
        for (const char* nome :
             {"cartao", "versao", "certas", "erradas", "brancas", "ilegiveis", "pontos", "nota",
              "situacao", "posicao", "percentual", "percentil", "posicao_turma", "motivo"})
            ocupados.emplace_back(nome);
        r_.colunasRenomeadas = renomearRepetidas(r_.colunasTurma, std::move(ocupados));
    }
    const auto semColuna = [&](const char* ordem, const char* coluna) {
        erro_ = std::string("--ordem ") + ordem + " precisa de uma coluna " + coluna +
                " na lista da turma (--turma)";
        if (turma)
            erro_ += "; a lista tem " + listar(turma->colunas);
    };
    if (opcoes.ordem == OrdemNotas::Nome && r_.colunaDoNome < 0) {
        semColuna("nome", "Nome");
        return;
    }
    if (opcoes.ordem == OrdemNotas::Turma && r_.colunaDaTurma < 0) {
        semColuna("turma", "Turma");
        return;
    }
    // One stored copy per version name, which the cards of that version share as a view.
    for (const std::string& v : r_.versoes)
        nomesVersoes_.push_back(guardar(v));
    // Question columns (those with ':') that the key does not cover are reported, not graded.
    for (std::size_t c = 2; c < cabecalho.size(); ++c) {
        const bool questao = cabecalho[c].find(':') != std::string::npos &&
                             static_cast<std::ptrdiff_t>(c) != versao_ &&
                             static_cast<std::ptrdiff_t>(c) != inscricao_;
        if (questao && std::none_of(r_.questoes.begin(), r_.questoes.end(),
                                    [&](const QuestaoCorrigida& q) { return q.indice == c; }))
            r_.naoCorrigidas.push_back(cabecalho[c]);
    }

    const std::size_t k = r_.questoes.size();
    r_.MontarChaves();
    analise_ = std::make_unique<AnaliseItens>(r_.questoes, r_.versoes.size());
    // With shuffled versions, each version's block too: its own key, its cards.
    if (r_.versoes.size() > 1)
        for (std::size_t v = 0; v < r_.versoes.size(); ++v)
            analisesVersoes_.push_back(std::make_unique<AnaliseItens>(
                r_.questoes, r_.versoes.size(), static_cast<int>(v)));
    // Sized once and overwritten by each graded row, so that grading allocates nothing for them.
    categorias_.resize(k);
    certas_.resize(k);
    for (const QuestaoCorrigida& q : r_.questoes) {
        indices_.push_back(static_cast<std::uint32_t>(q.indice));
        pesos_.push_back(q.peso);
    }
}

// analise_ exists from a constructor without error until Concluir, so this belongs between the
// two, best before the first row.
void Corretor::Reservar(std::size_t cartoes) {
    r_.cartoes.reserve(cartoes);
    analise_->Reservar(cartoes);
}

// Copies a text to the end of the current block and returns a view of the copy. The blocks
// themselves do not move when r_.textos grows, so earlier views stay valid.
std::string_view Corretor::guardar(std::string_view texto) {
    if (texto.empty())
        return {};
    // A text that does not fit starts a new block and leaves the old one's remainder unused: with
    // 10 bytes free, 12 bytes open a new block. A text above TamanhoBloco gets a block of exactly
    // its size.
    if (texto.size() > livre_) {
        const std::size_t tamanho = std::max(TamanhoBloco, texto.size());
        r_.textos.push_back(std::make_unique<char[]>(tamanho));
        bloco_ = r_.textos.back().get();
        livre_ = tamanho;
    }
    char* destino = bloco_;
    std::memcpy(destino, texto.data(), texto.size());
    bloco_ += texto.size();
    livre_ -= texto.size();
    return {destino, texto.size()};
}

// Grades one row and appends its card. Fields are read by header position without a check, so a
// shorter row must not get here.
void Corretor::Acrescentar(const std::vector<std::string_view>& campos) {
    NotaCartao n;
    n.cartao = guardar(campos[0]);
    if (inscricao_ >= 0)
        n.inscricao = guardar(campos[static_cast<std::size_t>(inscricao_)]);
    if (versao_ >= 0) {
        const std::string_view valor = campos[static_cast<std::size_t>(versao_)];
        for (std::size_t v = 0; v < nomesVersoes_.size(); ++v)
            if (nomesVersoes_[v] == valor) {
                n.versaoIndice = static_cast<std::int32_t>(v);
                n.versao = nomesVersoes_[v];
            }
        // An unknown version keeps its text, so that the outputs can show what was read.
        if (n.versaoIndice < 0)
            n.versao = guardar(valor);
    } else {
        // Without a version column every card is graded by the first version's key.
        n.versaoIndice = 0;
    }
    const std::size_t k = r_.questoes.size();
    if (opcoes_.detalhes)
        for (std::size_t c = 2; c < colunas_; ++c)
            r_.respostas.push_back(campos[c].size() == 1 ? campos[c] : guardar(campos[c]));
    // With no key to grade by, the card is kept ungraded: it stays out of the ranks and the item
    // analysis, and Concluir lists it for review.
    if (n.versaoIndice < 0) {
        r_.cartoes.push_back(n);
        return;
    }
    n.corrigido = true;
    // The keys lie version after version, k to each: with 40 questions, version 1 starts at key
    // 40.
    const ChaveQuestao* chaves = r_.chaves.data() + static_cast<std::size_t>(n.versaoIndice) * k;
    double pontos = 0;
    for (std::size_t q = 0; q < k; ++q) {
        const std::string_view valor = campos[indices_[q]];
        const std::uint8_t categoria = AnaliseItens::Categoria(valor);
        const Acerto a = chaves[q].Avaliar(categoria, valor);
        categorias_[q] = categoria;
        // A right answer under a key that is not Normal earns its points but stays out of
        // acertosBrutos and certas_, the score the item analysis works with.
        const bool conta = a == Acerto::Certa && chaves[q].tipo == ChaveQuestao::Tipo::Normal;
        certas_[q] = conta;
        switch (a) {
        case Acerto::Certa:
            ++n.certas;
            n.acertosBrutos += conta ? 1 : 0;
            pontos += pesos_[q];
            break;
        case Acerto::Errada:
            ++n.erradas;
            pontos += opcoes_.errada * pesos_[q];
            break;
        case Acerto::Branca:
            ++n.brancas;
            pontos += opcoes_.branca * pesos_[q];
            break;
        // Neither points nor penalty; the count alone sends the card to review.
        case Acerto::Ilegivel:
            ++n.ilegiveis;
            break;
        case Acerto::NaoCorrigida:
            break;
        }
    }
    n.pontos = pontos;
    // Penalties can make pontos negative; the grade stops at 0 while pontos keeps its sign. With
    // weights of 1, errada -0.25, 12 right and 8 wrong of 20: 12 - 2 = 10 points, 10 / 20 * 10 =
    // grade 5.
    n.nota = std::max(0.0, pontos) / r_.maximos[static_cast<std::size_t>(n.versaoIndice)] *
             opcoes_.escala;
    // The pass mark judges the grade as every output shows it, to the cent:
    // 5.9951 is shown 6,00 and passes a mark of 6.
    if (opcoes_.aprovacao)
        n.aprovado = NotaMostrada(n.nota) >= *opcoes_.aprovacao;
    const auto versao = static_cast<std::size_t>(n.versaoIndice);
    analise_->Acrescentar(categorias_.data(), certas_.data(), n.acertosBrutos, versao);
    if (!analisesVersoes_.empty())
        analisesVersoes_[versao]->Acrescentar(categorias_.data(), certas_.data(), n.acertosBrutos,
                                              versao);
    r_.cartoes.push_back(n);
}

void Corretor::Concluir() {
    std::vector<NotaCartao>& cartoes = r_.cartoes;
    ResumoCorrecao& resumo = r_.resumo;
    // Cleared before the item analysis, which receives r_ and may write to the summary.
    resumo = ResumoCorrecao{};
    resumo.cartoes = static_cast<int>(cartoes.size());
    // The item analysis first: its per-card bits are freed before the
    // ranks and the review list take their own memory.
    analise_->Concluir(r_);
    analise_.reset();
    r_.itensPorVersao.clear();
    // In version order; empty when there is a single version.
    for (const std::unique_ptr<AnaliseItens>& a : analisesVersoes_)
        r_.itensPorVersao.push_back(a->Itens(r_));
    analisesVersoes_.clear();

    // Ranks: by grade, highest first; equal grades share the best rank.
    {
        std::vector<std::uint32_t> ordem;
        ordem.reserve(static_cast<std::size_t>(std::count_if(
            cartoes.begin(), cartoes.end(), [](const NotaCartao& c) { return c.corrigido; })));
        for (std::size_t i = 0; i < cartoes.size(); ++i)
            if (cartoes[i].corrigido)
                ordem.push_back(static_cast<std::uint32_t>(i));
        // Equal grades share a rank: their order among themselves does not matter.
        std::sort(ordem.begin(), ordem.end(), [&](std::uint32_t a, std::uint32_t b) {
            return cartoes[a].nota > cartoes[b].nota;
        });
        const std::size_t n = ordem.size();
        resumo.corrigidos = static_cast<int>(n);
        double soma = 0, soma2 = 0;
        for (std::size_t i = 0; i < n; ++i) {
            NotaCartao& c = cartoes[ordem[i]];
            // Grades 9, 8, 8, 7 rank 1, 2, 2, 4. The comparison uses the unrounded grades, so
            // 8.001 and 8.004 rank apart though both are shown as 8,00.
            c.posicao = i > 0 && c.nota == cartoes[ordem[i - 1]].nota
                            ? cartoes[ordem[i - 1]].posicao
                            : static_cast<std::int32_t>(i + 1);
            soma += c.nota;
            soma2 += c.nota * c.nota;
            if (c.aprovado.value_or(false))
                ++resumo.aprovados;
        }
        if (n > 0) {
            const double media = soma / static_cast<double>(n);
            resumo.media = media;
            // Rounding can take the variance of equal grades just below zero; the max keeps the
            // root defined.
            resumo.desvio =
                std::sqrt(std::max(0.0, soma2 / static_cast<double>(n) - media * media));
            resumo.maximo = cartoes[ordem.front()].nota;
            resumo.minimo = cartoes[ordem.back()].nota;
            // The middle grade, or the mean of the middle two: for four cards, those at places 1
            // and 2 counting from 0.
            resumo.mediana =
                n % 2 ? cartoes[ordem[n / 2]].nota
                      : (cartoes[ordem[n / 2 - 1]].nota + cartoes[ordem[n / 2]].nota) / 2;
            // The standard error of measurement on the grade scale: a deviation of 2 with a KR-20
            // of 0.84 gives 2 * sqrt(0.16) = 0.8.
            if (resumo.kr20)
                resumo.epmNota = *resumo.desvio * std::sqrt(std::max(0.0, 1 - *resumo.kr20));
        }
    }

    // Review reasons per card; repeated registrations by an open-addressing
    // table of card indices (no node per card).
    std::vector<std::uint8_t> motivos(cartoes.size(), 0);
    for (std::size_t i = 0; i < cartoes.size(); ++i) {
        if (!cartoes[i].corrigido)
            motivos[i] |= RevVersao;
        if (cartoes[i].ilegiveis > 0)
            motivos[i] |= RevLeitura;
    }
    // Empty without a class list, so the loop over absent students below then adds nothing.
    std::vector<bool> presentes(turma_ ? turma_->inscricoes.size() : 0, false);
    if (inscricao_ >= 0) {
        // A power of two, so that the mask wraps the index, and at least twice the cards, so that
        // a free slot exists and each probe ends: 1000 cards take 2048 slots.
        std::size_t tamanho = 16;
        while (tamanho < 2 * cartoes.size())
            tamanho *= 2;
        std::vector<std::uint32_t> tabela(tamanho, 0); // card index + 1
        const std::hash<std::string_view> espalhar;
        for (std::size_t i = 0; i < cartoes.size(); ++i) {
            const std::string_view inscricao = cartoes[i].inscricao;
            if (inscricaoIlegivel(inscricao)) {
                motivos[i] |= RevIlegivel;
                continue;
            }
            for (std::size_t h = espalhar(inscricao) & (tamanho - 1);;
                 h = (h + 1) & (tamanho - 1)) {
                if (tabela[h] == 0) {
                    tabela[h] = static_cast<std::uint32_t>(i + 1);
                    break;
                }
                // The slot keeps the first card with a registration. Later ones are compared with
                // it and mark it as well, so every card of a repeated group is flagged.
                const std::size_t primeiro = tabela[h] - 1;
                if (cartoes[primeiro].inscricao == inscricao) {
                    motivos[primeiro] |= RevRepetida;
                    motivos[i] |= RevRepetida;
                    break;
                }
            }
        }
        if (turma_) {
            std::unordered_map<std::string_view, std::int32_t> lista;
            // emplace keeps the first row if a registration is listed twice. The keys are views
            // into turma_, which does not change meanwhile.
            for (std::size_t s = 0; s < turma_->inscricoes.size(); ++s)
                lista.emplace(turma_->inscricoes[s], static_cast<std::int32_t>(s));
            for (std::size_t i = 0; i < cartoes.size(); ++i) {
                // An unreadable registration is already flagged; calling it outside the class too
                // would say more than is known.
                if (motivos[i] & RevIlegivel)
                    continue;
                const auto it = lista.find(cartoes[i].inscricao);
                if (it == lista.end()) {
                    motivos[i] |= RevForaDaTurma;
                } else {
                    cartoes[i].turma = it->second;
                    presentes[static_cast<std::size_t>(it->second)] = true;
                }
            }
        }
    }
    r_.revisao.clear();
    constexpr std::pair<std::uint8_t, const char*> Motivos[] = {
        {RevVersao, MotivoRevisao::Versao},
        {RevLeitura, MotivoRevisao::Leitura},
        {RevIlegivel, MotivoRevisao::InscricaoIlegivel},
        {RevRepetida, MotivoRevisao::InscricaoRepetida},
        {RevForaDaTurma, MotivoRevisao::ForaDaTurma},
    };
    for (std::size_t i = 0; i < cartoes.size(); ++i)
        cartoes[i].motivos = motivos[i];
    // One entry per reason, in the table's order, so a card with two reasons appears twice, and
    // resumo.revisar counts entries, not cards.
    for (std::size_t i = 0; i < cartoes.size(); ++i)
        for (const auto& [bit, motivo] : Motivos)
            if (motivos[i] & bit)
                r_.revisao.push_back(ItemRevisao{std::string(cartoes[i].cartao),
                                                 std::string(cartoes[i].inscricao), motivo});
    // Listed students no card names come after all the cards, with no card to show.
    for (std::size_t s = 0; s < presentes.size(); ++s)
        if (!presentes[s])
            r_.revisao.push_back(ItemRevisao{"", turma_->inscricoes[s], MotivoRevisao::Ausente});
    resumo.revisar = static_cast<int>(r_.revisao.size());
    // Last, since it reads the ranks, each card's class-list row and presentes, all set above.
    Classificar(r_, presentes);
}
