#include "AnaliseItens.h"

#include "Gabarito.h"

#include <algorithm>
#include <cmath>
#include <string>

std::uint8_t AnaliseItens::Categoria(std::string_view valor) {
    if (valor.empty())
        return Branco;
    if (valor.find('?') != std::string_view::npos)
        return Ilegivel;
    if (valor.size() == 1 && static_cast<unsigned char>(valor[0]) < 128)
        return static_cast<std::uint8_t>(valor[0]);
    return Varias;
}

AnaliseItens::AnaliseItens(const std::vector<QuestaoCorrigida>& questoes)
    : questoes_(questoes.size()), somas_(questoes.size()) {}

void AnaliseItens::Reservar(std::size_t cartoes) {
    bits_.reserve((cartoes * questoes_ + 63) / 64);
    t_.reserve(cartoes);
}

void AnaliseItens::Acrescentar(const std::uint8_t* categorias, const std::vector<bool>& certas,
                               int t) {
    const std::size_t base = static_cast<std::size_t>(n_) * questoes_;
    bits_.resize((base + questoes_ + 63) / 64, 0);
    for (std::size_t q = 0; q < questoes_; ++q) {
        Soma& s = somas_[q];
        ++s.cartoes[categorias[q]];
        s.somaT[categorias[q]] += t;
        if (certas[q]) {
            ++s.certas;
            s.somaTCertas += t;
            bits_[(base + q) / 64] |= std::uint64_t{1} << ((base + q) % 64);
        }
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

    // D27: cards by T, highest first, ties in the answers' order (a counting sort).
    const std::int64_t grupo = (27 * n_ + 99) / 100; // ceil(0.27 N) without rounding error
    std::vector<std::int64_t> superiores(questoes_, 0), inferiores(questoes_, 0);
    if (estatisticas) {
        int maiorT = 0;
        for (const std::uint16_t t : t_)
            maiorT = std::max<int>(maiorT, t);
        std::vector<std::size_t> inicio(static_cast<std::size_t>(maiorT) + 2, 0);
        for (const std::uint16_t t : t_)
            ++inicio[static_cast<std::size_t>(maiorT - t) + 1];
        for (std::size_t i = 1; i < inicio.size(); ++i)
            inicio[i] += inicio[i - 1];
        std::vector<std::uint32_t> ordem(t_.size());
        for (std::size_t c = 0; c < t_.size(); ++c)
            ordem[inicio[static_cast<std::size_t>(maiorT - t_[c])]++] =
                static_cast<std::uint32_t>(c);
        const std::size_t g = static_cast<std::size_t>(grupo);
        for (std::size_t i = 0; i < g; ++i)
            for (std::size_t q = 0; q < questoes_; ++q) {
                superiores[q] += bit(ordem[i], q);
                inferiores[q] += bit(ordem[ordem.size() - 1 - i], q);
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
                for (std::size_t c = 0; c < Branco; ++c)
                    if (s.cartoes[c] > 0 && !aceitaEmAlguma(q, c) &&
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
