#include "Decodificador.h"

#include "ConstantesCartao.h"
#include "TextoCartao.h"
#include "TiposGrupo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <set>

// SSE2 where the machine has it; DECODIFICADOR_ESCALAR builds the plain loop
// anyway, for its tests.
#if (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)) &&          \
    !defined(DECODIFICADOR_ESCALAR)
#include <emmintrin.h>
#define DECODIFICADOR_SSE2 1
#endif

namespace {

using ConstantesCartao::MaxLinhas;

bool ehBranco(char c) {
    return c == ' ' || c == '\t';
}

// The group's name as a column name: blanks trimmed, "Grupo k" when empty.
std::string nomeDoGrupo(const TGrupo& g, int k) {
    std::string_view nome = g.Nome;
    while (!nome.empty() && ehBranco(nome.front()))
        nome.remove_prefix(1);
    while (!nome.empty() && ehBranco(nome.back()))
        nome.remove_suffix(1);
    return nome.empty() ? "Grupo " + std::to_string(k) : std::string(nome);
}

bool ehResposta(char papel) {
    return papel != TiposGrupo::Rotulo && papel != TiposGrupo::Forcada;
}

// The marked ('1') and erroneous ('X') cells of one card line, as bits.
struct Linha {
    std::uint16_t marcas;
    std::uint16_t erros;
};

// Line r of the text as bits; cells past the text's end are unmarked, and a
// character other than '1' or 'X' is an unmarked cell. With SSE2 (every
// x86-64 build) a line's characters are compared at once: the plain loop
// costs more than the rest of the decoding together.
Linha classificar(std::string_view texto, int r) {
    constexpr auto Colunas = static_cast<std::size_t>(ConstantesCartao::Colunas);
    const std::size_t inicio = static_cast<std::size_t>(r) * Colunas;
    // 16 bytes are looked at, the line's 12 kept; near the text's end, a copy
    // padded with unmarked cells.
    const char* linha = texto.data() + inicio;
    char resto[16];
    if (inicio + sizeof resto > texto.size()) {
        std::memset(resto, '0', sizeof resto);
        if (inicio < texto.size())
            std::memcpy(resto, linha, std::min(Colunas, texto.size() - inicio));
        linha = resto;
    }
#ifdef DECODIFICADOR_SSE2
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(linha));
    const auto bits = [&x](char c) {
        return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(c))) &
                                          ((1u << Colunas) - 1));
    };
    return {bits('1'), bits('X')};
#else
    unsigned marcas = 0;
    unsigned erros = 0;
    for (std::size_t c = 0; c < Colunas; ++c) {
        marcas |= static_cast<unsigned>(linha[c] == '1') << c;
        erros |= static_cast<unsigned>(linha[c] == 'X') << c;
    }
    return {static_cast<std::uint16_t>(marcas), static_cast<std::uint16_t>(erros)};
#endif
}

// Cells read with error: rare, so the count is taken only when there are any.
int contar(unsigned erradas) {
    return erradas ? std::popcount(erradas) : 0;
}

} // namespace

// Every value a question with these options' texts can take, indexed by its
// marked options as bits; made once per kind of division and shared.
std::uint32_t Decodificador::tabelaDeRespostas(std::string_view textos, bool semTexto) {
    for (const auto& [chave, inicio] : tabelas_)
        if (chave == textos)
            return inicio;
    const auto inicio = static_cast<std::uint32_t>(respostas_.size());
    tabelas_.emplace_back(std::string(textos), inicio);
    for (unsigned marcas = 0; marcas < (1u << textos.size()); ++marcas) {
        Resposta r{};
        for (std::size_t o = 0; o < textos.size(); ++o)
            if (marcas & (1u << o))
                r.texto[r.tamanho++] = textos[o];
        if (semTexto && marcas == 0)
            r.texto[r.tamanho++] = '0';
        respostas_.push_back(r);
    }
    return inicio;
}

std::string Decodificador::Opcoes(std::size_t i) const {
    if (i >= itens_.size() || itens_[i].modo != Modo::Questao)
        return {};
    const Item& item = itens_[i];
    for (const auto& [textos, inicio] : tabelas_) {
        if (inicio != item.respostas)
            continue;
        std::string opcoes;
        const std::uint16_t lidas = mascaras_[item.mascaras];
        for (std::size_t o = 0; o < textos.size(); ++o) {
            const char t = textos[o];
            if (t == '\0' || !(lidas & (1u << (item.deslocamento + o))))
                continue;
            if (t == '1')
                return {}; // options without texts: the value is "1" whichever is marked
            opcoes += t;
        }
        return opcoes;
    }
    return {};
}

void Decodificador::acrescentarItem(std::string coluna, Modo modo, int linha, int linhas) {
    colunas_.push_back(std::move(coluna));
    itens_.push_back({modo, static_cast<std::uint8_t>(linha - 1), static_cast<std::uint8_t>(linhas),
                      0, static_cast<std::uint32_t>(mascaras_.size()), 0});
    linhasLidas_ = std::max(linhasLidas_, linha - 1 + linhas);
}

Decodificador::Decodificador(const LayoutArquivo& layout) {
    std::set<std::string> usados{"cartao", "erros"}; // the CSV's first two columns
    const int numGrupos = std::clamp(layout.NumGrupos, 0, ConstantesCartao::MaxGrupos);
    for (int k = 1; k <= numGrupos; ++k) {
        const TGrupo& g = layout.Grupos[static_cast<std::size_t>(k)];
        const TiposGrupo::Tipo* tipo = TiposGrupo::Buscar(g.Tipo);
        // The reader accepts only groups within the card; a layout built
        // otherwise still never indexes outside it.
        if (!g.Habilitado || !tipo || g.LinhaInicial < 1 || g.LinhaFinal > MaxLinhas ||
            g.LinhaFinal < g.LinhaInicial)
            continue;
        const int primeira = g.LinhaInicial;
        const int n = g.LinhaFinal - g.LinhaInicial + 1;
        // A name met before (or "cartao", "erros") would give columns that
        // cannot be told apart: the group's name takes " (2)", " (3)", ...
        // until every column of the group is new.
        const std::string base = nomeDoGrupo(g, k);
        for (int vez = 1;; ++vez) {
            const std::size_t colunas = colunas_.size(), itens = itens_.size(),
                              mascaras = mascaras_.size();
            const std::string nome = vez == 1 ? base : base + " (" + std::to_string(vez) + ")";
            const auto numerada = [&](int numero) { return nome + ":" + std::to_string(numero); };

            // The answer cells of line r, columns de..ate, that the mask leaves read.
            const auto lidas = [&](int r, int de, int ate) {
                std::uint16_t bits = 0;
                for (int c = de; c <= ate; ++c)
                    if (ehResposta(tipo->papel(c)) && layout.Mascara.Celula(r, c) != '1')
                        bits |= static_cast<std::uint16_t>(1u << (c - 1));
                return bits;
            };
            // A question on columns de..ate: where its options start, and what
            // each set of marks among them answers.
            const auto opcoes = [&](int de, int ate) {
                Item& item = itens_.back();
                std::string textos;
                bool semTexto = true;
                int primeiraOpcao = 0;
                for (int c = de; c <= ate; ++c) {
                    const char papel = tipo->papel(c);
                    if (!ehResposta(papel))
                        continue;
                    if (textos.empty())
                        primeiraOpcao = c;
                    // Options lie side by side; a gap would shift the bits.
                    textos.resize(static_cast<std::size_t>(c - primeiraOpcao), '\0');
                    textos += papel == TiposGrupo::SemTexto ? '1' : papel;
                    semTexto = semTexto && papel == TiposGrupo::SemTexto;
                }
                item.deslocamento = static_cast<std::uint8_t>(primeiraOpcao - 1);
                item.respostas = tabelaDeRespostas(textos, semTexto);
            };

            switch (tipo->leitura) {
            case TiposGrupo::Leitura::Binario:
                for (int i = 0; i < n; ++i) {
                    acrescentarItem(numerada(i + 1), Modo::Binario, primeira + i, 1);
                    mascaras_.push_back(lidas(primeira + i, 1, ConstantesCartao::Colunas));
                }
                break;
            case TiposGrupo::Leitura::Numerico:
                for (int i = 0; i < n; ++i) {
                    acrescentarItem(numerada(i + 1), Modo::Questao, primeira + i, 1);
                    opcoes(1, ConstantesCartao::Colunas);
                    mascaras_.push_back(lidas(primeira + i, 1, ConstantesCartao::Colunas));
                }
                break;
            case TiposGrupo::Leitura::Inscricao:
                acrescentarItem(nome, Modo::Inscricao, primeira, n);
                opcoes(1, ConstantesCartao::Colunas);
                for (int i = 0; i < n; ++i)
                    mascaras_.push_back(lidas(primeira + i, 1, ConstantesCartao::Colunas));
                break;
            case TiposGrupo::Leitura::Questoes: {
                // Division d starts at its label column; its options run to the
                // next label column. Numbers run down division 0, then 1, ...
                std::vector<int> rotulos;
                for (int c = 1; c <= ConstantesCartao::Colunas; ++c)
                    if (tipo->papel(c) == TiposGrupo::Rotulo)
                        rotulos.push_back(c);
                for (std::size_t d = 0; d < rotulos.size(); ++d) {
                    const int de = rotulos[d] + 1;
                    const int ate =
                        d + 1 < rotulos.size() ? rotulos[d + 1] - 1 : ConstantesCartao::Colunas;
                    for (int i = 0; i < n; ++i) {
                        acrescentarItem(numerada(i + 1 + static_cast<int>(d) * n), Modo::Questao,
                                        primeira + i, 1);
                        opcoes(de, ate);
                        mascaras_.push_back(lidas(primeira + i, de, ate));
                    }
                }
                break;
            }
            }
            bool repetido = false;
            for (std::size_t i = colunas; i < colunas_.size(); ++i)
                repetido = repetido || usados.count(colunas_[i]) != 0;
            if (!repetido) {
                usados.insert(colunas_.begin() + static_cast<std::ptrdiff_t>(colunas),
                              colunas_.end());
                break;
            }
            colunas_.resize(colunas);
            itens_.resize(itens);
            mascaras_.resize(mascaras);
        }
    }
}

void Decodificador::Decodificar(std::string_view bruto, CartaoDecodificado& cartao) const {
    const std::string_view texto = TextoCartao::Texto(bruto);
    std::array<Linha, MaxLinhas> linhas;
    for (int r = 0; r < linhasLidas_; ++r)
        linhas[static_cast<std::size_t>(r)] = classificar(texto, r);

    // Room for the longest values this layout can give (no item writes more
    // than one character per cell of its lines), and for the whole of a
    // question's answer copied after the last.
    const std::size_t maior =
        mascaras_.size() * ConstantesCartao::Colunas + sizeof(Resposta::texto);
    if (cartao.valores_.size() < maior)
        cartao.valores_.resize(maior);
    cartao.fins_.resize(itens_.size());
    // Held in locals: the values are written through a char pointer, which
    // could alias the members and would have them loaded again per item.
    char* const inicio = cartao.valores_.data();
    std::uint32_t* const fins = cartao.fins_.data();
    const std::uint16_t* const mascaras = mascaras_.data();
    const Resposta* const respostas = respostas_.data();
    const Item* const itens = itens_.data();
    const std::size_t quantos = itens_.size();
    char* v = inicio;
    int erros = 0;
    for (std::size_t n = 0; n < quantos; ++n) {
        const Item item = itens[n];
        const std::uint16_t* const mascara = mascaras + item.mascaras;
        const Linha l = linhas[item.linha];
        const unsigned marcas = l.marcas & mascara[0];
        const unsigned erradas = l.erros & mascara[0];
        switch (item.modo) {
        case Modo::Binario:
            erros += contar(erradas);
            for (int c = 0; c < ConstantesCartao::Colunas; ++c)
                *v++ = (erradas >> c) & 1u ? '?' : ((marcas >> c) & 1u ? '1' : '0');
            break;
        case Modo::Questao:
            erros += contar(erradas);
            if (erradas) {
                *v++ = '?';
            } else {
                // The answer copied whole, a fixed move, and only its length
                // kept: marks fall at random, and a copy of their length
                // would be a branch missed per question.
                const Resposta& r = respostas[item.respostas + (marcas >> item.deslocamento)];
                std::memcpy(v, r.texto, sizeof r.texto);
                v += r.tamanho;
            }
            break;
        case Modo::Inscricao:
            for (int i = 0; i < item.linhas; ++i) {
                const Linha li = linhas[static_cast<std::size_t>(item.linha + i)];
                const unsigned erradasNaLinha = li.erros & mascara[i];
                erros += contar(erradasNaLinha);
                const Resposta& r =
                    respostas[item.respostas + ((li.marcas & mascara[i]) >> item.deslocamento)];
                *v++ = erradasNaLinha
                           ? '?'
                           : (r.tamanho == 0 ? '-' : (r.tamanho == 1 ? r.texto[0] : '*'));
            }
            break;
        }
        fins[n] = static_cast<std::uint32_t>(v - inicio);
    }
    cartao.tamanho_ = static_cast<std::size_t>(v - inicio);
    cartao.erros_ = erros;
}
