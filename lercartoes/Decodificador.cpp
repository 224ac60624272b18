/*
 * Turns a layout into a flat plan once, then runs each card text through it. The constructor walks
 * the usable groups, adding a column name and an item together, and gives each item a contiguous
 * range of one shared cell list, with positions, masks and answer texts already settled.
 * Decodificar only follows those ranges and appends one value per item to the caller's card, so
 * value i belongs to column i. It changes nothing in the decoder, and the card's earlier contents
 * are replaced.
 */
#include "Decodificador.h"

#include "ConstantesCartao.h"
#include "TiposGrupo.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int ColunasPorLinha = ConstantesCartao::Colunas;
using ConstantesCartao::MaxCelulas;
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

// A cell without text still counts as an answer; only labels and forced cells are left out.
bool ehResposta(char papel) {
    return papel != TiposGrupo::Rotulo && papel != TiposGrupo::Forcada;
}

char textoDaResposta(char papel) {
    return papel == TiposGrupo::SemTexto ? '\0' : papel;
}

} // namespace

std::string_view TextoDoCartao(std::string_view bruto) {
    // Cut before the search, so memchr looks no further than a full card.
    bruto = bruto.substr(0, MaxCelulas);
    if (const void* zero = std::memchr(bruto.data(), '\0', bruto.size()))
        bruto = bruto.substr(
            0, static_cast<std::size_t>(static_cast<const char*>(zero) - bruto.data()));
    return bruto;
}

// The new item's range is empty, both ends at the current end of celulas_. Its cells must be
// appended before the next item is added, or the ranges would no longer match their items.
void Decodificador::acrescentarItem(std::string coluna, Modo modo, std::uint8_t linhas) {
    colunas_.push_back(std::move(coluna));
    const auto fim = static_cast<std::uint32_t>(celulas_.size());
    itens_.push_back({modo, false, linhas, fim, fim});
}

Decodificador::Decodificador(const LayoutArquivo& layout) {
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
        const std::string nome = nomeDoGrupo(g, k);
        const auto numerada = [&](int numero) { return nome + ":" + std::to_string(numero); };

        // Adds the answer cells of line r, columns de..ate, to the last item.
        const auto celulas = [&](int r, int de, int ate) {
            Item& item = itens_.back();
            bool algumaComTexto = false;
            for (int c = de; c <= ate; ++c) {
                const char papel = tipo->papel(c);
                if (!ehResposta(papel))
                    continue;
                const bool mascarada = layout.Mascara.Celula(r, c) == '1';
                algumaComTexto = algumaComTexto || textoDaResposta(papel) != '\0';
                celulas_.push_back({static_cast<std::uint16_t>(ColunasPorLinha * (r - 1) + (c - 1)),
                                    textoDaResposta(papel), static_cast<std::uint8_t>(r - primeira),
                                    mascarada});
            }
            // Also true for a question left with no answer cells at all, which therefore decodes
            // as "0".
            item.semTexto = item.modo == Modo::Questao && !algumaComTexto;
            item.fim = static_cast<std::uint32_t>(celulas_.size());
        };

        switch (tipo->leitura) {
        case TiposGrupo::Leitura::Binario:
            for (int i = 1; i <= n; ++i) {
                acrescentarItem(numerada(i), Modo::Binario, 1);
                celulas(primeira + i - 1, 1, ColunasPorLinha);
            }
            break;
        case TiposGrupo::Leitura::Numerico:
            for (int i = 1; i <= n; ++i) {
                acrescentarItem(numerada(i), Modo::Questao, 1);
                celulas(primeira + i - 1, 1, ColunasPorLinha);
            }
            break;
        case TiposGrupo::Leitura::Inscricao:
            // One item for the whole group: each call below appends another line's cells to it and
            // moves its end forward.
            acrescentarItem(nome, Modo::Inscricao, static_cast<std::uint8_t>(n));
            for (int i = 1; i <= n; ++i)
                celulas(primeira + i - 1, 1, ColunasPorLinha);
            break;
        case TiposGrupo::Leitura::Questoes: {
            // Division d starts at its label column; its options run to the
            // next label column. Numbers run down division 0, then 1, ...
            std::vector<int> rotulos;
            for (int c = 1; c <= ColunasPorLinha; ++c)
                if (tipo->papel(c) == TiposGrupo::Rotulo)
                    rotulos.push_back(c);
            for (std::size_t d = 0; d < rotulos.size(); ++d) {
                // With labels at columns 1 and 13, division 0 takes columns 2 to 12 and division 1
                // takes 14 to the last column.
                const int ate = d + 1 < rotulos.size() ? rotulos[d + 1] - 1 : ColunasPorLinha;
                for (int i = 1; i <= n; ++i) {
                    // With n = 20, the first line of division 1 is question 1 + 1 * 20 = 21.
                    acrescentarItem(numerada(i + static_cast<int>(d) * n), Modo::Questao, 1);
                    celulas(primeira + i - 1, rotulos[d] + 1, ate);
                }
            }
            break;
        }
        }
    }
}

// Views obtained from the card's Valor point into valores_, which is rewritten here, so they must
// not be used after the next call with the same card.
void Decodificador::Decodificar(std::string_view texto, CartaoDecodificado& cartao) const {
    texto = TextoDoCartao(texto);
    // The whole card, unmarked past the text's end: every cell is then one load.
    std::array<char, MaxCelulas> t;
    // The copy fits because TextoDoCartao has already cut the text to MaxCelulas.
    std::memcpy(t.data(), texto.data(), texto.size());
    std::memset(t.data() + texto.size(), '0', t.size() - texto.size());

    int erros = 0;
    std::string& v = cartao.valores_;
    v.clear();
    cartao.fins_.clear();
    for (const Item& item : itens_) {
        const Celula* c = celulas_.data() + item.primeira;
        const Celula* const fim = celulas_.data() + item.fim;
        switch (item.modo) {
        case Modo::Binario:
            for (; c < fim; ++c) {
                const char x = c->mascarada ? '0' : t[c->posicao];
                if (x == 'X')
                    ++erros;
                // Any character other than '1' and 'X' reads as unmarked.
                v += x == '1' ? '1' : (x == 'X' ? '?' : '0');
            }
            break;
        case Modo::Questao: {
            // Remembers where this value starts, so that an error found later can take back the
            // texts already appended.
            const std::size_t inicio = v.size();
            bool erro = false;
            bool marcada = false;
            for (; c < fim; ++c) {
                if (c->mascarada)
                    continue;
                const char x = t[c->posicao];
                if (x == 'X') {
                    erro = true;
                    // Errors count per cell, not per item: a question with two 'X' cells adds 2
                    // here but yields a single "?".
                    ++erros;
                } else if (x == '1') {
                    marcada = true;
                    // Several marks are all kept, in column order: options A and C marked give
                    // "AC".
                    v += c->texto == '\0' ? '1' : c->texto;
                }
            }
            if (erro) {
                // With A marked and a later cell in error, the "A" is removed and the value is
                // "?", not "A?".
                v.resize(inicio);
                v += '?';
            } else if (!marcada && item.semTexto) {
                // An unmarked question whose options do carry text stays an empty value instead.
                v += '0';
            }
            break;
        }
        case Modo::Inscricao:
            for (int linha = 0; linha < item.linhas; ++linha) {
                bool erro = false;
                int marcas = 0;
                char digito = '-';
                // The cells were stored line by line, so c carries on from one line to the next
                // and stops at the first cell of another line. A line without answer cells
                // consumes none and gives '-'.
                for (; c < fim && c->linha == linha; ++c) {
                    if (c->mascarada)
                        continue;
                    const char x = t[c->posicao];
                    if (x == 'X') {
                        erro = true;
                        ++erros;
                    } else if (x == '1') {
                        ++marcas;
                        digito = c->texto;
                    }
                }
                // An error outranks a double mark: a line with two marks and an 'X' gives '?', two
                // marks alone give '*'.
                v += erro ? '?' : (marcas > 1 ? '*' : digito);
            }
            break;
        }
        // Pushed even for an empty value, to keep the indexes aligned: "A", "" and "21" end at 1,
        // 1 and 3.
        cartao.fins_.push_back(static_cast<std::uint32_t>(v.size()));
    }
    cartao.erros_ = erros;
}
