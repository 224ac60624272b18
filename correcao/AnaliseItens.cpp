#include "AnaliseItens.h"

#include "Gabarito.h"

#include <algorithm>
#include <cmath>
#include <string>

AnaliseItens::AnaliseItens(const std::vector<QuestaoCorrigida>& questoes)
    : questoes_(questoes.size()), somas_(questoes.size()) {}

void AnaliseItens::Reservar(std::size_t cartoes) {
    bits_.reserve((cartoes * questoes_ + 63) / 64);
    t_.reserve(cartoes);
}

void AnaliseItens::Acrescentar(const std::uint8_t* categorias, const std::uint8_t* certas, int t) {
    const std::size_t base = static_cast<std::size_t>(n_) * questoes_;
    bits_.resize((base + questoes_ + 63) / 64, 0);
    for (std::size_t q = 0; q < questoes_; ++q) {
        Soma& s = somas_[q];
        ++s.cartoes[categorias[q]];
        s.somaT[categorias[q]] += t;
        const std::uint64_t c = certas[q];
        s.certas += static_cast<std::int64_t>(c);
        s.somaTCertas += static_cast<std::int64_t>(c) * t;
        bits_[(base + q) / 64] |= c << ((base + q) % 64);
    }
    t_.push_back(static_cast<std::uint16_t>(t));
    ++n_;
    somaT_ += t;
    somaT2_ += static_cast<std::int64_t>(t) * t;
}

namespace {

// Whether a category is the key's answer for every version that grades the question.
bool doGabarito(const QuestaoCorrigida& q, std::size_t categoria) {
    bool algum = false;
    for (const std::vector<std::string>& aceitos : q.gabarito) {
        if (aceitos.empty() || (aceitos.size() == 1 && aceitos.front() == MarcaAnulada))
            continue;
        bool aceita = false;
        for (const std::string& a : aceitos)
            aceita = aceita || (AnaliseItens::Categoria(a) == categoria);
        if (!aceita)
            return false;
        algum = true;
    }
    return algum;
}

// Whether any version's key accepts the category.
bool aceitaEmAlguma(const QuestaoCorrigida& q, std::size_t categoria) {
    for (const std::vector<std::string>& aceitos : q.gabarito)
        for (const std::string& a : aceitos)
            if (AnaliseItens::Categoria(a) == categoria)
                return true;
    return false;
}

std::string rotulo(std::size_t categoria) {
    switch (categoria) {
    case AnaliseItens::Branco:
        return "branco";
    case AnaliseItens::Varias:
        return "várias";
    case AnaliseItens::Ilegivel:
        return "ilegível";
    default:
        return std::string(1, static_cast<char>(categoria));
    }
}

} // namespace

void AnaliseItens::Concluir(ResultadoCorrecao& r) const {
    const double n = static_cast<double>(n_);
    const bool estatisticas = n_ >= MinimoCartoes;
    ResumoCorrecao& resumo = r.resumo;
    resumo.kr20.reset();
    resumo.epm.reset();
    resumo.questoes = 0;
    for (const QuestaoCorrigida& q : r.questoes)
        resumo.questoes += q.anulada ? 0 : 1;
    if (!estatisticas)
        resumo.semEstatisticas = "com menos de " + std::to_string(MinimoCartoes) +
                                 " cartões corrigidos (" + std::to_string(n_) +
                                 "), a análise dos itens e a fidedignidade não são calculadas";

    // D27: cards by T, highest first, ties in the answers' order. The groups
    // are found from the count of each T, without sorting the cards.
    const std::int64_t grupo = (27 * n_ + 99) / 100; // ceil(0.27 N) without rounding error
    std::vector<std::int64_t> superiores(questoes_, 0), inferiores(questoes_, 0);
    if (estatisticas) {
        std::vector<std::int64_t> quantos(questoes_ + 1, 0);
        for (const std::uint16_t t : t_)
            ++quantos[t];
        // The upper group: every card above tSup, and the first nSup with T = tSup.
        std::size_t tSup = questoes_;
        std::int64_t acima = 0;
        while (acima + quantos[tSup] < grupo) {
            acima += quantos[tSup];
            --tSup;
        }
        const std::int64_t nSup = grupo - acima;
        // The lower group: every card below tInf, and the last nInf with T = tInf.
        std::size_t tInf = 0;
        std::int64_t abaixo = 0;
        while (abaixo + quantos[tInf] < grupo) {
            abaixo += quantos[tInf];
            ++tInf;
        }
        const std::int64_t pularInf = quantos[tInf] - (grupo - abaixo);
        std::int64_t vistosSup = 0, vistosInf = 0;
        for (std::size_t c = 0; c < t_.size(); ++c) {
            const std::size_t t = t_[c];
            const bool sup = t > tSup || (t == tSup && vistosSup++ < nSup);
            const bool inf = t < tInf || (t == tInf && vistosInf++ >= pularInf);
            if (sup || inf)
                for (std::size_t q = 0; q < questoes_; ++q) {
                    const bool certa = bit(c, q);
                    superiores[q] += sup && certa;
                    inferiores[q] += inf && certa;
                }
        }
    }

    const double mediaT = n > 0 ? static_cast<double>(somaT_) / n : 0;
    const double varT = n > 0 ? static_cast<double>(somaT2_) / n - mediaT * mediaT : 0;
    double somaPQ = 0;
    r.itens.clear();
    for (std::size_t qi = 0; qi < questoes_; ++qi) {
        const QuestaoCorrigida& q = r.questoes[qi];
        const Soma& s = somas_[qi];
        AnaliseItem item;
        item.coluna = q.coluna;
        item.anulada = q.anulada;
        for (std::size_t c = 0; c < Categorias; ++c) {
            const bool especial = c >= Branco;
            const bool gabarito = doGabarito(q, c);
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
        if (estatisticas && !q.anulada) {
            const double p = static_cast<double>(s.certas) / n;
            item.p = p;
            somaPQ += p * (1 - p);
            // rpb: c against Y = T - c, from sums: ΣY = ΣT - Σc, ΣcY = Σ_{c=1} T - Σc,
            // ΣY² = ΣT² - 2 Σ_{c=1} T + Σc.
            const double somaY = static_cast<double>(somaT_ - s.certas);
            const double somaY2 = static_cast<double>(somaT2_ - 2 * s.somaTCertas + s.certas);
            const double somaCY = static_cast<double>(s.somaTCertas - s.certas);
            const double mediaY = somaY / n;
            const double varY = somaY2 / n - mediaY * mediaY;
            const double varC = p * (1 - p);
            if (varY > 1e-12 && varC > 1e-12)
                item.rpb = (somaCY / n - p * mediaY) / std::sqrt(varC * varY);
            item.d27 = grupo > 0 ? static_cast<double>(superiores[qi] - inferiores[qi]) /
                                       static_cast<double>(grupo)
                                 : 0.0;
            if (p >= 0.85)
                item.sinais.push_back("fácil");
            if (p < 0.30)
                item.sinais.push_back("difícil");
            if (item.rpb && *item.rpb < 0.10)
                item.sinais.push_back("discrimina pouco");
            bool revisar = item.rpb && *item.rpb < 0;
            if (s.certas > 0) {
                const double mediaCertas =
                    static_cast<double>(s.somaTCertas) / static_cast<double>(s.certas);
                // A wrong option chosen by a handful of strong cards is chance,
                // not a key to check: it takes a share of the cards.
                const double minimo = std::max<double>(MinimoDistrator, ParcelaDistrator * n);
                for (std::size_t c = 0; c < Branco; ++c)
                    if (static_cast<double>(s.cartoes[c]) >= minimo && !aceitaEmAlguma(q, c) &&
                        static_cast<double>(s.somaT[c]) / static_cast<double>(s.cartoes[c]) >
                            mediaCertas)
                        revisar = true;
            }
            if (revisar)
                item.sinais.push_back("revisar gabarito");
        }
        r.itens.push_back(std::move(item));
    }
    const int k = resumo.questoes;
    if (estatisticas && k >= 2 && varT > 1e-12) {
        const double kr20 = k / (k - 1.0) * (1 - somaPQ / varT);
        resumo.kr20 = kr20;
        resumo.epm = std::sqrt(varT) * std::sqrt(std::max(0.0, 1 - kr20));
    }
}
