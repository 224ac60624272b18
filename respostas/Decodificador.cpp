#include "Decodificador.h"

#include "ConstantesCartao.h"
#include "TiposGrupo.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <set>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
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

// A card line's 12 characters start at p; 16 may be read. Escalar: a
// character at a time even where SSE2 is. The bits of the characters that
// are no cell ('0', '1', 'X') are cleared in validas.
template <bool Escalar> Linha classificar(const char* p, unsigned& validas) {
#ifdef DECODIFICADOR_SSE2
    if constexpr (!Escalar) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i marcas = _mm_cmpeq_epi8(x, _mm_set1_epi8('1'));
        const __m128i erros = _mm_cmpeq_epi8(x, _mm_set1_epi8('X'));
        const __m128i celulas =
            _mm_or_si128(_mm_or_si128(marcas, erros), _mm_cmpeq_epi8(x, _mm_set1_epi8('0')));
        validas &= static_cast<unsigned>(_mm_movemask_epi8(celulas));
        return {static_cast<std::uint16_t>(_mm_movemask_epi8(marcas) & 0xFFF),
                static_cast<std::uint16_t>(_mm_movemask_epi8(erros) & 0xFFF)};
    } else
#endif
    {
        Linha l{0, 0};
        unsigned celulas = 0;
        for (int c = 0; c < ConstantesCartao::Colunas; ++c) {
            l.marcas |= static_cast<std::uint16_t>((p[c] == '1') << c);
            l.erros |= static_cast<std::uint16_t>((p[c] == 'X') << c);
            celulas |= static_cast<unsigned>((p[c] == '0' || p[c] == '1' || p[c] == 'X') << c);
        }
        validas &= celulas;
        return l;
    }
}

// The first quantas lines of the text as bits; lines past its end are
// unmarked. Whether every character looked at is a cell.
template <bool Escalar> bool classificarLinhas(std::string_view texto, int quantas, Linha* linhas) {
    constexpr unsigned Todas = (1u << ConstantesCartao::Colunas) - 1;
    unsigned validas = Todas;
    for (int r = 0; r < quantas; ++r) {
        const std::size_t inicio = static_cast<std::size_t>(ConstantesCartao::Colunas * r);
        if (inicio + 16 <= texto.size()) {
            linhas[r] = classificar<Escalar>(texto.data() + inicio, validas);
        } else {
            // The text's end: a copy padded with unmarked cells.
            char resto[16];
            std::memset(resto, '0', sizeof resto);
            if (inicio < texto.size())
                std::memcpy(resto, texto.data() + inicio, texto.size() - inicio);
            linhas[r] = classificar<Escalar>(resto, validas);
        }
    }
    return (validas & Todas) == Todas;
}

// Four cells' characters by their bits (bit i, cell i): '0' or '1' as
// marked, and what an error adds to a '0' to make it a '?'.
constexpr std::array<std::array<char, 4>, 16> quatroCelulas(char sem, char com) {
    std::array<std::array<char, 4>, 16> t{};
    for (int bits = 0; bits < 16; ++bits)
        for (int i = 0; i < 4; ++i)
            t[static_cast<std::size_t>(bits)][static_cast<std::size_t>(i)] =
                (bits >> i) & 1 ? com : sem;
    return t;
}
constexpr auto MarcasDeQuatro = quatroCelulas('0', '1');
constexpr auto ErrosDeQuatro = quatroCelulas(0, '?' - '0');

// A line's 12 cells as "0", "1" and "?", four at a time. The two words add
// byte by byte without a carry, since no cell is both marked and erroneous.
static_assert(ConstantesCartao::Colunas % 4 == 0);
void escreverCelulas(char* v, unsigned marcas, unsigned erradas) {
    for (int k = 0; k < ConstantesCartao::Colunas / 4; ++k) {
        std::uint32_t m, e;
        std::memcpy(&m, MarcasDeQuatro[(marcas >> (4 * k)) & 15u].data(), 4);
        std::memcpy(&e, ErrosDeQuatro[(erradas >> (4 * k)) & 15u].data(), 4);
        m += e;
        std::memcpy(v + 4 * k, &m, 4);
    }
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

void Decodificador::acrescentarItem(std::string coluna, Modo modo, int linha, int linhas) {
    colunas_.push_back(std::move(coluna));
    itens_.push_back({modo, static_cast<std::uint8_t>(linha - 1), static_cast<std::uint8_t>(linhas),
                      0, 0, static_cast<std::uint32_t>(mascaras_.size()), 0});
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
    // A value is at most one character per column of its lines; a question's
    // value is copied whole, over the room of the ones after it.
    maiorCartao_ = mascaras_.size() * ConstantesCartao::Colunas + itens_.size() +
                   std::max(sizeof(Resposta), CartaoDecodificado::Folga);
    planejarTrechos();
}

void Decodificador::planejarTrechos() {
    // A question whose only answers are "0" and "1" needs no table: a
    // character is written, not a 16-byte answer.
    for (const auto& [textos, inicio] : tabelas_) {
        if (textos.size() != 1)
            continue;
        const Resposta& sem = respostas_[inicio];
        const Resposta& com = respostas_[inicio + 1];
        if (sem.tamanho != 1 || sem.texto[0] != '0' || com.tamanho != 1 || com.texto[0] != '1')
            continue;
        for (Item& item : itens_)
            if (item.modo == Modo::Questao && item.respostas == inicio)
                item.modo = Modo::Celula;
    }
    for (Item& item : itens_)
        item.mascara = mascaras_[item.mascaras];
    for (std::size_t n = 0; n < itens_.size(); ++n) {
        if (trechos_.empty() || trechos_.back().modo != itens_[n].modo)
            trechos_.push_back({itens_[n].modo, static_cast<std::uint32_t>(n), 0});
        trechos_.back().fim = static_cast<std::uint32_t>(n + 1);
    }
    // What the values are made of: the binary cells, a registration number's
    // signs, and the options' texts.
    const auto acrescentar = [this](char c) {
        const auto b = static_cast<unsigned char>(c);
        alfabeto_[b / 64] |= std::uint64_t{1} << (b % 64);
    };
    for (const char c : std::string_view("01?-*"))
        acrescentar(c);
    for (const auto& [textos, inicio] : tabelas_)
        for (const char c : textos)
            acrescentar(c);
}

template <bool Escalar, bool EmLinha>
char* Decodificador::escreverValores(std::string_view texto, char* const inicio,
                                     std::uint32_t* const fins, const char separador, int& erros,
                                     std::size_t& conferidos) const {
    // Each line is looked at 16 characters at a time. When every character
    // is a cell, none is the zero byte that would end the text sooner: the
    // search for it is left to the cards that need it.
    std::array<Linha, MaxLinhas> linhas;
    const std::string_view bruto = texto.substr(0, ConstantesCartao::MaxCelulas);
    if (classificarLinhas<Escalar>(bruto, linhasLidas_, linhas.data())) {
        conferidos = std::min(bruto.size(),
                              static_cast<std::size_t>(ConstantesCartao::Colunas * linhasLidas_));
    } else {
        conferidos = 0;
        texto = TextoCartao::Texto(bruto);
        if (texto.size() != bruto.size())
            classificarLinhas<Escalar>(texto, linhasLidas_, linhas.data());
    }

    char* v = inicio;
    // A value begins: in a row, after its separator.
    const auto abrir = [&] {
        if constexpr (EmLinha)
            *v++ = separador;
    };
    // A value ends: in a card, where it ends is noted.
    const auto fechar = [&](std::uint32_t n) {
        if constexpr (!EmLinha)
            fins[n] = static_cast<std::uint32_t>(v - inicio);
    };
    static constexpr Resposta Interrogacao{{'?'}, 1};
    // Held in locals: the values are written through a char pointer, which
    // could alias the members, and would make them be read again per item.
    const Item* const itens = itens_.data();
    const std::uint16_t* const mascaras = mascaras_.data();
    const Resposta* const respostas = respostas_.data();
    for (const Trecho& t : trechos_) {
        const std::uint32_t fim = t.fim;
        switch (t.modo) {
        case Modo::Binario:
            for (std::uint32_t n = t.primeiro; n < fim; ++n) {
                const Item& item = itens[n];
                const unsigned mascara = item.mascara;
                const Linha& l = linhas[item.linha];
                const unsigned erradas = l.erros & mascara;
                if (erradas) // rare; a plain x86-64 build has no popcount instruction
                    erros += std::popcount(erradas);
                abrir();
                escreverCelulas(v, l.marcas & mascara, erradas);
                v += ConstantesCartao::Colunas;
                fechar(n);
            }
            break;
        case Modo::Questao:
            for (std::uint32_t n = t.primeiro; n < fim; ++n) {
                const Item& item = itens[n];
                const unsigned mascara = item.mascara;
                const Linha& l = linhas[item.linha];
                const unsigned erradas = l.erros & mascara;
                // Marks fall at random: a table instead of branches.
                const Resposta* r =
                    &respostas[item.respostas + ((l.marcas & mascara) >> item.deslocamento)];
                if (erradas) {
                    erros += std::popcount(erradas);
                    r = &Interrogacao;
                }
                abrir();
                std::memcpy(v, r, sizeof(Resposta));
                v += r->tamanho;
                fechar(n);
            }
            break;
        case Modo::Celula:
            for (std::uint32_t n = t.primeiro; n < fim; ++n) {
                const Item& item = itens[n];
                const unsigned mascara = item.mascara;
                const Linha& l = linhas[item.linha];
                const unsigned erradas = l.erros & mascara;
                char c = (l.marcas & mascara) ? '1' : '0';
                if (erradas) {
                    erros += std::popcount(erradas);
                    c = '?';
                }
                abrir();
                *v++ = c;
                fechar(n);
            }
            break;
        case Modo::Inscricao:
            for (std::uint32_t n = t.primeiro; n < fim; ++n) {
                const Item& item = itens[n];
                const std::uint16_t* mascara = mascaras + item.mascaras;
                abrir();
                for (int i = 0; i < item.linhas; ++i) {
                    const Linha& l = linhas[static_cast<std::size_t>(item.linha + i)];
                    const unsigned erradas = l.erros & mascara[i];
                    if (erradas)
                        erros += std::popcount(erradas);
                    const Resposta& r =
                        respostas[item.respostas + ((l.marcas & mascara[i]) >> item.deslocamento)];
                    const char digito = r.tamanho == 0 ? '-' : (r.tamanho == 1 ? r.texto[0] : '*');
                    *v++ = erradas ? '?' : digito;
                }
                fechar(n);
            }
            break;
        }
    }
    return v;
}

template <bool Escalar>
void Decodificador::decodificar(std::string_view texto, CartaoDecodificado& cartao) const {
    if (cartao.valores_.size() < maiorCartao_)
        cartao.valores_.resize(maiorCartao_);
    cartao.fins_.resize(itens_.size());
    cartao.alfabeto_ = alfabeto_;
    char* const inicio = cartao.valores_.data();
    int erros = 0;
    const char* const fim = escreverValores<Escalar, false>(texto, inicio, cartao.fins_.data(),
                                                            '\0', erros, cartao.conferidos_);
    cartao.tamanho_ = static_cast<std::size_t>(fim - inicio);
    cartao.erros_ = erros;
}

bool Decodificador::LinhaDireta(char separador) const {
    return !(separador >= '0' && separador <= '9') && !podeConter(separador) && !podeConter('"') &&
           !podeConter('\r') && !podeConter('\n');
}

namespace {
// An int64's digits and sign, with room to spare.
constexpr std::size_t DigitosDeNumero = 24;
} // namespace

std::size_t Decodificador::MaiorLinha() const {
    // The two numbers, a separator after each, the values with theirs, CR LF.
    return 2 * (DigitosDeNumero + 1) + maiorCartao_ + itens_.size() + 2;
}

template <bool Escalar>
Decodificador::LinhaEscrita Decodificador::decodificarLinha(std::string_view texto,
                                                            std::int64_t numero, char separador,
                                                            char* const destino) const {
    // The error count comes before the values but is known after them: room
    // for one digit is left, and the values move on the rare card with more.
    char* p = std::to_chars(destino, destino + DigitosDeNumero, numero).ptr;
    *p++ = separador;
    char* const valores = p + 1;
    int erros = 0;
    std::size_t conferidos = 0;
    char* fim =
        escreverValores<Escalar, true>(texto, valores, nullptr, separador, erros, conferidos);
    char digitos[DigitosDeNumero];
    const auto n = static_cast<std::size_t>(
        std::to_chars(digitos, digitos + DigitosDeNumero, erros).ptr - digitos);
    if (n > 1) {
        std::memmove(valores + n - 1, valores, static_cast<std::size_t>(fim - valores));
        fim += n - 1;
    }
    std::memcpy(p, digitos, n);
    *fim++ = '\r';
    *fim++ = '\n';
    return {fim, erros, conferidos};
}

void Decodificador::Decodificar(std::string_view texto, CartaoDecodificado& cartao) const {
    decodificar<false>(texto, cartao);
}

void Decodificador::DecodificarEscalar(std::string_view texto, CartaoDecodificado& cartao) const {
    decodificar<true>(texto, cartao);
}

Decodificador::LinhaEscrita Decodificador::DecodificarLinha(std::string_view texto,
                                                            std::int64_t numero, char separador,
                                                            char* destino) const {
    return decodificarLinha<false>(texto, numero, separador, destino);
}

Decodificador::LinhaEscrita Decodificador::DecodificarLinhaEscalar(std::string_view texto,
                                                                   std::int64_t numero,
                                                                   char separador,
                                                                   char* destino) const {
    return decodificarLinha<true>(texto, numero, separador, destino);
}
