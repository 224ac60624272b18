/*
 * Turns graded cards into statistics per question and for the whole test. The constructor reads
 * the keys and settles which version counts for which question, and which questions must be pooled
 * by each card's own key. Acrescentar then adds cards one by one to sums, to counts per T and to a
 * packed row of bits. Itens works the figures out of these without changing them, and Concluir
 * calls it and uses the sum of p(1 - p) for the reliability. Everything is indexed by the
 * question's position, so the result passed at the end must list the same questions in the same
 * order as at construction.
 */
#include "AnaliseItens.h"

#include "Gabarito.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A key grades a question unless it is empty (the version leaves it out) or consists of the
// annulment mark alone.
bool normal(const std::vector<std::string>& aceitos) {
    return !aceitos.empty() && !(aceitos.size() == 1 && aceitos.front() == MarcaAnulada);
}

// Codes below Branco are the option's own character, so 65 becomes "A".
std::string rotulo(std::size_t categoria) {
    switch (categoria) {
    case AnaliseItens::Branco:
        return "branco";
    case AnaliseItens::Varias:
        return "várias";
    case AnaliseItens::Ilegivel:
        return "ilegível";
    case AnaliseItens::DoGabarito:
        return "gabarito";
    default:
        return std::string(1, static_cast<char>(categoria));
    }
}

} // namespace

// T runs from 0 to the number of questions, so each question gets one more count than there are
// questions: with 3 questions, quantos_ has 3 rows of 4.
AnaliseItens::AnaliseItens(const std::vector<QuestaoCorrigida>& questoes, std::size_t versoes,
                           int versao)
    : questoes_(questoes.size()), versao_(versao), conta_(versoes * questoes.size(), 0),
      porVersao_(questoes.size(), 0), somas_(questoes.size()),
      quantos_(questoes.size() * (questoes.size() + 1), 0) {
    for (std::size_t q = 0; q < questoes_; ++q) {
        const QuestaoCorrigida& questao = questoes[q];
        const std::vector<std::string>* primeira = nullptr;
        // A question may carry fewer keys than there are versions; the flags of the missing ones
        // stay 0, meaning not graded.
        for (std::size_t v = 0; v < versoes && v < questao.gabarito.size(); ++v) {
            const std::vector<std::string>& aceitos = questao.gabarito[v];
            // Annulled everywhere: its shares still show what was marked.
            conta_[v * questoes_ + q] = normal(aceitos) || (questao.anulada && !aceitos.empty());
            // An analysis of a single version has only one key per question, so it never pools by
            // the card's own key.
            if (!normal(aceitos) || versao_ >= 0)
                continue;
            // Each key is compared with the last one that grades the question. That is enough to
            // find any difference: with A, A, B the third sets the flag.
            if (primeira && *primeira != aceitos)
                porVersao_[q] = 1;
            primeira = &aceitos;
        }
    }
}

void AnaliseItens::Reservar(std::size_t cartoes) {
    // Rounded up to whole words: 10 cards of 7 questions are 70 bits, so 2 words. This only
    // reserves room; the vectors also grow without it.
    bits_.reserve((cartoes * questoes_ + 63) / 64);
    t_.reserve(cartoes);
    versoes_.reserve(cartoes);
}

// Both arrays hold one entry per question. Entries of certas must be 0 or 1, since they are
// shifted into the bits, and t must lie between 0 and the number of questions, since it is used as
// an index.
void AnaliseItens::Acrescentar(const std::uint8_t* categorias, const std::uint8_t* certas, int t,
                               std::size_t versao) {
    // Returns before anything is stored, so that n_, t_, versoes_ and the rows of bits keep the
    // same card index.
    if (versao_ >= 0 && versao != static_cast<std::size_t>(versao_))
        return;
    const std::size_t base = static_cast<std::size_t>(n_) * questoes_;
    // Rows are not aligned to words. With 7 questions the tenth card starts at bit 63 and runs on
    // into the second word; the new word starts at zero and the old one keeps its bits.
    bits_.resize((base + questoes_ + 63) / 64, 0);
    for (std::size_t q = 0; q < questoes_; ++q) {
        if (!conta(versao, q))
            continue;
        Soma& s = somas_[q];
        const std::uint64_t c = certas[q];
        // If version 0 keys A and version 1 keys C, a version 1 card marking C counts under
        // DoGabarito, while a version 0 card marking C stays under C as a wrong choice.
        const std::uint8_t categoria = porVersao_[q] && c ? DoGabarito : categorias[q];
        ++s.cartoes[categoria];
        s.somaT[categoria] += t;
        s.certas += static_cast<std::int64_t>(c);
        s.somaTCertas += static_cast<std::int64_t>(c) * t;
        ++s.n;
        s.somaT1 += t;
        s.somaT2 += static_cast<std::int64_t>(t) * t;
        ++quantos_[q * (questoes_ + 1) + static_cast<std::size_t>(t)];
        bits_[(base + q) / 64] |= c << ((base + q) % 64);
    }
    t_.push_back(static_cast<std::uint16_t>(t));
    versoes_.push_back(static_cast<std::uint16_t>(versao));
    ++n_;
    somaT_ += t;
    somaT2_ += static_cast<std::int64_t>(t) * t;
}

// Whether a category is the key's answer: of this analysis's version, or of
// every version that grades the question.
bool AnaliseItens::doGabarito(const QuestaoCorrigida& q, std::size_t categoria) const {
    // Without this flag, a question with no key to look at would report every category as its
    // answer.
    bool algum = false;
    for (std::size_t v = 0; v < q.gabarito.size(); ++v) {
        if ((versao_ >= 0 && v != static_cast<std::size_t>(versao_)) || !normal(q.gabarito[v]))
            continue;
        bool aceita = false;
        for (const std::string& a : q.gabarito[v])
            aceita = aceita || (Categoria(a) == categoria);
        if (!aceita)
            return false;
        algum = true;
    }
    return algum;
}

// Whether a key this analysis looks at accepts the category.
bool AnaliseItens::aceitaEmAlguma(const QuestaoCorrigida& q, std::size_t categoria) const {
    // One accepting key is enough here, whereas doGabarito needs all of them to agree.
    for (std::size_t v = 0; v < q.gabarito.size(); ++v)
        if (versao_ < 0 || v == static_cast<std::size_t>(versao_))
            for (const std::string& a : q.gabarito[v])
                if (Categoria(a) == categoria)
                    return true;
    return false;
}

// somaPQ is added to, not set, so the caller starts it at zero; null leaves the sum out.
std::vector<AnaliseItem> AnaliseItens::Itens(const ResultadoCorrecao& r, double* somaPQ) const {
    // The minimum applies to all the cards of the analysis. A single question may be graded by
    // fewer.
    const bool estatisticas = n_ >= MinimoCartoes;
    const std::size_t colunasT = questoes_ + 1;

    // D27 per question, among the cards its version grades: by T, highest
    // first, ties in the answers' order; the groups found from the count of
    // each T, without sorting the cards.
    std::vector<std::int64_t> grupo(questoes_, 0), nSup(questoes_, 0), pularInf(questoes_, 0);
    std::vector<std::size_t> tSup(questoes_, 0), tInf(questoes_, 0);
    std::vector<std::int64_t> superiores(questoes_, 0), inferiores(questoes_, 0);
    if (estatisticas) {
        for (std::size_t q = 0; q < questoes_; ++q) {
            const std::int64_t* quantos = quantos_.data() + q * colunasT;
            grupo[q] = (27 * somas_[q].n + 99) / 100; // ceil(0.27 n) without rounding error
            if (grupo[q] == 0)
                continue;
            // Walks down from the highest T until the group is full. For a group of 3 with one
            // card at T = 9 and four at T = 8, it stops at 8 and takes the first 2 of the tied
            // cards. The counts add up to at least the group, so t stays in range.
            std::size_t t = questoes_;
            std::int64_t acima = 0;
            while (acima + quantos[t] < grupo[q])
                acima += quantos[t--];
            tSup[q] = t;
            nSup[q] = grupo[q] - acima;
            t = 0;
            std::int64_t abaixo = 0;
            while (abaixo + quantos[t] < grupo[q])
                abaixo += quantos[t++];
            tInf[q] = t;
            // Ties rank in the cards' order, so the lower group takes the last ones. For a group
            // of 3 with one card at T = 2 and five at T = 3, the first 3 of the five are passed
            // over.
            pularInf[q] = quantos[t] - (grupo[q] - abaixo);
        }
        std::vector<std::int64_t> vistosSup(questoes_, 0), vistosInf(questoes_, 0);
        for (std::size_t c = 0; c < t_.size(); ++c) {
            const std::size_t t = t_[c];
            for (std::size_t q = 0; q < questoes_; ++q) {
                if (!conta(versoes_[c], q) || grupo[q] == 0)
                    continue;
                // The counter moves only when T equals the limit, because the comparisons before
                // it cut the expression short.
                const bool sup = t > tSup[q] || (t == tSup[q] && vistosSup[q]++ < nSup[q]);
                const bool inf = t < tInf[q] || (t == tInf[q] && vistosInf[q]++ >= pularInf[q]);
                // A card can be in both groups: when just one card grades the question it is the
                // whole of each, and D27 comes out as 0.
                if (sup || inf) {
                    const bool certa = bit(c, q);
                    superiores[q] += sup && certa;
                    inferiores[q] += inf && certa;
                }
            }
        }
    }

    std::vector<AnaliseItem> itens;
    for (std::size_t qi = 0; qi < questoes_; ++qi) {
        const QuestaoCorrigida& q = r.questoes[qi];
        const Soma& s = somas_[qi];
        const double n = static_cast<double>(s.n);
        AnaliseItem item;
        item.coluna = q.coluna;
        item.anulada = q.anulada;
        // For one version alone, a key that does not grade means annulled if it holds the mark,
        // but merely left out if it is empty.
        if (versao_ >= 0 && !q.anulada && !normal(q.gabarito[static_cast<std::size_t>(versao_)]))
            item.anulada = !q.gabarito[static_cast<std::size_t>(versao_)].empty();
        for (std::size_t c = 0; c < Categorias; ++c) {
            // Blank, several marks and read error are listed even with no cards; an option is
            // listed only if it was chosen or is the key.
            const bool especial = c >= Branco && c != DoGabarito;
            const bool gabarito =
                c == DoGabarito ? porVersao_[qi] != 0 : !porVersao_[qi] && doGabarito(q, c);
            if (!especial && s.cartoes[c] == 0 && !gabarito)
                continue;
            CategoriaResposta cat;
            cat.rotulo = rotulo(c);
            cat.parcela = n > 0 ? static_cast<double>(s.cartoes[c]) / n : 0;
            if (s.cartoes[c] > 0)
                cat.mediaAcertos =
                    static_cast<double>(s.somaT[c]) / static_cast<double>(s.cartoes[c]);
            cat.gabarito = gabarito;
            item.categorias.push_back(std::move(cat));
        }
        // The share of right answers is plain counting, given for any number
        // of cards; the rest needs enough of them.
        if (!item.anulada && s.n > 0)
            item.p = static_cast<double>(s.certas) / n;
        if (estatisticas && !item.anulada && s.n > 0) {
            // p was set just above under the same conditions.
            const double p = *item.p;
            if (somaPQ)
                *somaPQ += p * (1 - p);
            // rpb: c against Y = T - c, from sums: ΣY = ΣT - Σc, ΣcY = Σ_{c=1} T - Σc,
            // ΣY² = ΣT² - 2 Σ_{c=1} T + Σc.
            const double somaY = static_cast<double>(s.somaT1 - s.certas);
            const double somaY2 = static_cast<double>(s.somaT2 - 2 * s.somaTCertas + s.certas);
            const double somaCY = static_cast<double>(s.somaTCertas - s.certas);
            // With T = 3, 3, 1, 1 and the first two cards right, ΣY = 6, ΣY² = 10 and ΣcY = 4, so
            // both variances are 0.25 and rpb is 1.
            const double mediaY = somaY / n;
            const double varY = somaY2 / n - mediaY * mediaY;
            // Zero when all or none got it right. rpb then stays unset, as it would divide by
            // zero, and an unset rpb raises no flag.
            const double varC = p * (1 - p);
            if (varY > 1e-12 && varC > 1e-12)
                item.rpb = (somaCY / n - p * mediaY) / std::sqrt(varC * varY);
            item.d27 = grupo[qi] > 0 ? static_cast<double>(superiores[qi] - inferiores[qi]) /
                                           static_cast<double>(grupo[qi])
                                     : 0.0;
            const LimiaresItens& limiar = r.limiares;
            if (p >= limiar.facil)
                item.sinais.push_back("fácil");
            if (p < limiar.dificil)
                item.sinais.push_back("difícil");
            if (item.rpb && *item.rpb < limiar.discrimina)
                item.sinais.push_back("discrimina pouco");
            bool revisar = item.rpb && *item.rpb < 0;
            if (s.certas > 0) {
                const double mediaCertas =
                    static_cast<double>(s.somaTCertas) / static_cast<double>(s.certas);
                // A wrong option chosen by a handful of strong cards is chance,
                // not a key to check: it takes a share of the cards. Pooled by
                // each card's own key, every letter counted is a wrong choice.
                const double minimo =
                    std::max<double>(limiar.distratorCartoes, limiar.distratorParcela * n);
                // Only options are looked at, not blanks or unreadable answers. One that is
                // popular enough, and whose cards have a higher mean T than those that answered
                // right, is enough for the flag.
                for (std::size_t c = 0; c < Branco; ++c)
                    if (static_cast<double>(s.cartoes[c]) >= minimo &&
                        (porVersao_[qi] || !aceitaEmAlguma(q, c)) &&
                        static_cast<double>(s.somaT[c]) / static_cast<double>(s.cartoes[c]) >
                            mediaCertas)
                        revisar = true;
            }
            if (revisar)
                item.sinais.push_back("revisar gabarito");
        }
        // Annulled questions get an item too, so items and questions keep matching positions.
        itens.push_back(std::move(item));
    }
    return itens;
}

void AnaliseItens::Concluir(ResultadoCorrecao& r) const {
    const double n = static_cast<double>(n_);
    const bool estatisticas = n_ >= MinimoCartoes;
    ResumoCorrecao& resumo = r.resumo;
    // Cleared first, so that figures from an earlier run do not remain when they cannot be worked
    // out this time.
    resumo.kr20.reset();
    resumo.epm.reset();
    resumo.questoes = 0;
    for (const QuestaoCorrigida& q : r.questoes)
        resumo.questoes += q.anulada ? 0 : 1;
    if (!estatisticas)
        resumo.semEstatisticas = "com menos de " + std::to_string(MinimoCartoes) +
                                 " cartões corrigidos (" + std::to_string(n_) +
                                 "), só a parcela de acertos de cada questão é dada: as outras "
                                 "estatísticas dos itens e a fidedignidade não são calculadas";
    double somaPQ = 0;
    r.itens = Itens(r, &somaPQ);
    const double mediaT = n > 0 ? static_cast<double>(somaT_) / n : 0;
    // Divides by n and not n - 1, in line with p(1 - p), which is the same kind of variance for
    // one question.
    const double varT = n > 0 ? static_cast<double>(somaT2_) / n - mediaT * mediaT : 0;
    const int k = resumo.questoes;
    // k - 1 and varT are both divisors, so one question alone, or cards that all have the same T,
    // give no reliability.
    if (estatisticas && k >= 2 && varT > 1e-12) {
        // With k = 4, a sum of 0.8 and varT = 2, this is 4/3 × 0.6 = 0.8, and epm is about 0.63.
        const double kr20 = k / (k - 1.0) * (1 - somaPQ / varT);
        resumo.kr20 = kr20;
        // The lower limit keeps a kr20 slightly above 1 from putting a negative number under the
        // root.
        resumo.epm = std::sqrt(varT) * std::sqrt(std::max(0.0, 1 - kr20));
    }
}
