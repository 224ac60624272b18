#include "Classificacao.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace {

char minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// U+00C0 to U+00FF without their accents, lower case; '\0' where the letter
// has no plain one (x, ÷, ß, þ).
constexpr char SemAcento[] = "aaaaaaaceeeeiiii"    // À-Ï
                             "dnooooo\0ouuuuy\0\0" // Ð-ß
                             "aaaaaaaceeeeiiii"    // à-ï
                             "dnooooo\0ouuuuy\0y"; // ð-ÿ

// The figures of a class from its graded cards' grades, highest first.
void figuras(const std::vector<double>& notas, ResumoTurma& t) {
    const std::size_t n = notas.size();
    t.corrigidos = static_cast<int>(n);
    if (n == 0)
        return;
    double soma = 0, soma2 = 0;
    for (const double x : notas) {
        soma += x;
        soma2 += x * x;
    }
    const double media = soma / static_cast<double>(n);
    t.media = media;
    t.desvio = std::sqrt(std::max(0.0, soma2 / static_cast<double>(n) - media * media));
    t.maximo = notas.front();
    t.minimo = notas.back();
    t.mediana = n % 2 ? notas[n / 2] : (notas[n / 2 - 1] + notas[n / 2]) / 2;
}

} // namespace

std::ptrdiff_t ColunaDaLista(const std::vector<std::string>& colunas, std::string_view nome) {
    for (std::size_t c = 0; c < colunas.size(); ++c)
        if (colunas[c].size() == nome.size() &&
            std::equal(nome.begin(), nome.end(), colunas[c].begin(),
                       [](char a, char b) { return minuscula(a) == minuscula(b); }))
            return static_cast<std::ptrdiff_t>(c);
    return -1;
}

std::string ChaveDeOrdem(std::string_view texto) {
    std::string chave;
    chave.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        // Latin-1's letters are 0xC3 0x80 to 0xC3 0xBF in UTF-8.
        if (c == 0xC3 && i + 1 < texto.size()) {
            const auto d = static_cast<unsigned char>(texto[i + 1]);
            if (d >= 0x80 && d <= 0xBF && SemAcento[d - 0x80] != '\0') {
                chave += SemAcento[d - 0x80];
                ++i;
                continue;
            }
        }
        chave += minuscula(static_cast<char>(c));
    }
    return chave;
}

namespace {

// A class-list row's value in a column, "" when there is none.
std::string_view valorDaLista(const ResultadoCorrecao& r, std::int32_t aluno,
                              std::ptrdiff_t coluna) {
    if (aluno < 0 || coluna < 0)
        return {};
    const std::vector<std::string>& dados = r.turma[static_cast<std::size_t>(aluno)];
    const auto c = static_cast<std::size_t>(coluna);
    return c < dados.size() ? std::string_view(dados[c]) : std::string_view();
}

void percentis(ResultadoCorrecao& r) {
    std::vector<NotaCartao>& cartoes = r.cartoes;
    // From the ranks, without sorting again: equal grades share a rank, so
    // a rank's count is its ties, and the cards below it are those after them.
    std::size_t n = 0;
    for (const NotaCartao& c : cartoes)
        n += c.corrigido ? 1 : 0;
    std::vector<std::uint32_t> empatados(n + 1, 0);
    for (const NotaCartao& c : cartoes)
        if (c.corrigido && c.posicao >= 1 && static_cast<std::size_t>(c.posicao) <= n)
            ++empatados[static_cast<std::size_t>(c.posicao)];
    for (NotaCartao& c : cartoes) {
        if (!c.corrigido || c.posicao < 1)
            continue;
        const auto posicao = static_cast<std::size_t>(c.posicao);
        const double iguais = empatados[posicao];
        const double abaixo = static_cast<double>(n - (posicao - 1)) - iguais;
        c.percentil = 100 * (abaixo + iguais / 2) / static_cast<double>(n);
    }
}

// Per class: its students, its graded cards by grade, the ranks within it.
void turmas(ResultadoCorrecao& r, const std::vector<bool>& presentes) {
    std::vector<NotaCartao>& cartoes = r.cartoes;
    const auto valor = [&](std::int32_t aluno, std::ptrdiff_t coluna) {
        return valorDaLista(r, aluno, coluna);
    };
    r.turmas.clear();
    if (r.colunaDaTurma >= 0) {
        // The distinct classes by their text, then in the order of their keys.
        std::unordered_map<std::string_view, std::size_t> grupos;
        std::vector<std::string_view> textos;
        std::vector<std::size_t> daLinha(r.turma.size());
        for (std::size_t s = 0; s < r.turma.size(); ++s) {
            const auto [it, nova] =
                grupos.emplace(valor(static_cast<std::int32_t>(s), r.colunaDaTurma), textos.size());
            if (nova)
                textos.push_back(it->first);
            daLinha[s] = it->second;
        }
        std::vector<std::pair<std::string, std::string_view>> chaves;
        for (const std::string_view t : textos)
            chaves.emplace_back(ChaveDeOrdem(t), t);
        std::vector<std::size_t> ordem(textos.size());
        std::iota(ordem.begin(), ordem.end(), std::size_t{0});
        std::sort(ordem.begin(), ordem.end(),
                  [&](std::size_t a, std::size_t b) { return chaves[a] < chaves[b]; });
        std::vector<std::size_t> lugar(textos.size());
        for (std::size_t i = 0; i < ordem.size(); ++i) {
            lugar[ordem[i]] = i;
            ResumoTurma t;
            t.turma = std::string(textos[ordem[i]]);
            r.turmas.push_back(t);
        }
        for (std::size_t s = 0; s < r.turma.size(); ++s) {
            daLinha[s] = lugar[daLinha[s]];
            ResumoTurma& t = r.turmas[daLinha[s]];
            ++t.alunos;
            if (s < presentes.size() && !presentes[s])
                ++t.ausentes;
        }
        // Each class's graded cards, highest grade first (by the whole exam's rank).
        std::vector<std::vector<std::uint32_t>> porTurma(r.turmas.size());
        for (std::size_t i = 0; i < cartoes.size(); ++i)
            if (cartoes[i].corrigido && cartoes[i].turma >= 0)
                porTurma[daLinha[static_cast<std::size_t>(cartoes[i].turma)]].push_back(
                    static_cast<std::uint32_t>(i));
        for (std::vector<std::uint32_t>& cartoesDaTurma : porTurma)
            std::stable_sort(cartoesDaTurma.begin(), cartoesDaTurma.end(),
                             [&](std::uint32_t a, std::uint32_t b) {
                                 return cartoes[a].posicao < cartoes[b].posicao;
                             });
        std::vector<double> notas;
        for (std::size_t t = 0; t < porTurma.size(); ++t) {
            notas.clear();
            for (std::size_t j = 0; j < porTurma[t].size(); ++j) {
                NotaCartao& c = cartoes[porTurma[t][j]];
                const NotaCartao* anterior = j > 0 ? &cartoes[porTurma[t][j - 1]] : nullptr;
                c.posicaoTurma = anterior && anterior->nota == c.nota
                                     ? anterior->posicaoTurma
                                     : static_cast<std::int32_t>(j + 1);
                notas.push_back(c.nota);
                if (c.aprovado.value_or(false))
                    ++r.turmas[t].aprovados;
            }
            figuras(notas, r.turmas[t]);
        }
    }
}

// The rows: every card, then every listed student with no card; then in the order asked.
void linhas(ResultadoCorrecao& r, const std::vector<bool>& presentes) {
    const std::vector<NotaCartao>& cartoes = r.cartoes;
    const auto valor = [&](std::int32_t aluno, std::ptrdiff_t coluna) {
        return valorDaLista(r, aluno, coluna);
    };
    r.linhas.clear();
    r.linhas.reserve(cartoes.size());
    for (std::size_t i = 0; i < cartoes.size(); ++i)
        r.linhas.push_back({static_cast<std::uint32_t>(i), false});
    for (std::size_t s = 0; s < presentes.size(); ++s)
        if (!presentes[s])
            r.linhas.push_back({static_cast<std::uint32_t>(s), true});
    const auto aluno = [&](const LinhaNotas& l) {
        return l.ausente ? static_cast<std::int32_t>(l.indice) : cartoes[l.indice].turma;
    };
    switch (r.ordem) {
    case OrdemNotas::Cartao:
        break;
    case OrdemNotas::Nota:
        // Graded cards by grade, then the others in the answers' order, then the absent.
        std::stable_sort(
            r.linhas.begin(), r.linhas.end(), [&](const LinhaNotas& a, const LinhaNotas& b) {
                const auto grupo = [&](const LinhaNotas& l) {
                    return l.ausente ? 2 : cartoes[l.indice].corrigido ? 0 : 1;
                };
                if (grupo(a) != grupo(b))
                    return grupo(a) < grupo(b);
                return grupo(a) == 0 && cartoes[a.indice].nota > cartoes[b.indice].nota;
            });
        break;
    case OrdemNotas::Nome:
    case OrdemNotas::Turma: {
        // The students ranked once by their keys (the same keys, the same
        // rank); then the rows by their student's rank, stably. Rows of no
        // listed student, or whose value is empty, last in the answers' order.
        const bool porTurma = r.ordem == OrdemNotas::Turma;
        const std::ptrdiff_t coluna = porTurma ? r.colunaDaTurma : r.colunaDoNome;
        // A student's key in one text: the class's key and text, then the
        // name's, each ended by a zero byte, which sorts before any other, so
        // that comparing the texts compares the parts in turn.
        std::vector<std::pair<std::string, std::uint32_t>> chaves(r.turma.size());
        for (std::size_t a = 0; a < chaves.size(); ++a) {
            const auto s = static_cast<std::int32_t>(a);
            std::string& k = chaves[a].first;
            if (porTurma) {
                k += ChaveDeOrdem(valor(s, r.colunaDaTurma));
                k += '\0';
                k += valor(s, r.colunaDaTurma);
                k += '\0';
            }
            k += ChaveDeOrdem(valor(s, r.colunaDoNome));
            k += '\0';
            k += valor(s, r.colunaDoNome);
            chaves[a].second = static_cast<std::uint32_t>(a);
        }
        std::sort(chaves.begin(), chaves.end());
        std::vector<std::uint32_t> posto(chaves.size());
        for (std::size_t i = 0; i < chaves.size(); ++i)
            posto[chaves[i].second] = i > 0 && chaves[i - 1].first == chaves[i].first
                                          ? posto[chaves[i - 1].second]
                                          : static_cast<std::uint32_t>(i);
        chaves = {};
        // Each row's place worked out once: the sort then reads only these.
        constexpr std::uint32_t SemValor = 0xFFFFFFFF;
        std::vector<std::pair<std::uint32_t, LinhaNotas>> lugares;
        lugares.reserve(r.linhas.size());
        for (const LinhaNotas& l : r.linhas) {
            const std::int32_t a = aluno(l);
            lugares.emplace_back(
                valor(a, coluna).empty() ? SemValor : posto[static_cast<std::size_t>(a)], l);
        }
        std::stable_sort(lugares.begin(), lugares.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (std::size_t i = 0; i < lugares.size(); ++i)
            r.linhas[i] = lugares[i].second;
        break;
    }
    }
}

} // namespace

void Classificar(ResultadoCorrecao& r, const std::vector<bool>& presentes) {
    percentis(r);
    turmas(r, presentes);
    linhas(r, presentes);
}
