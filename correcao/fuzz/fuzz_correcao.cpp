// Fuzz target for a whole grading from its three inputs. The first bytes pick
// the options (penalties, scale, pass mark, whether the cards name a version)
// within what the command line accepts; the rest is split at "\n--\n" into
// the answers, the key and the class list, read as the command reads them.
// Checked: no crash or undefined behaviour; every figure of every graded
// card is finite and its grade within [0, scale × the most a bonus gives];
// the item analysis has a row per question (and a block per version); the
// grades CSV reads back as one row per card plus the header, each with the
// header's number of fields.

#include "Correcao.h"
#include "CsvNotas.h"
#include "Gabarito.h"
#include "LeituraCsv.h"
#include "Numero.h"
#include "Turma.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

void falhar(bool condicao) {
    if (!condicao)
        std::abort();
}

// The rows of a text through the streaming reader, fed in small pieces.
std::vector<std::vector<std::string>> linhas(std::string_view texto, char separador,
                                             std::string& defeito) {
    std::size_t lido = 0;
    Csv::LeitorCsv leitor(
        [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
            const std::size_t n = std::min<std::size_t>({maximo, 7, texto.size() - lido});
            if (n > 0)
                std::memcpy(destino, texto.data() + lido, n);
            lido += n;
            return static_cast<std::ptrdiff_t>(n);
        },
        64);
    leitor.DefinirSeparador(separador);
    std::vector<std::vector<std::string>> r;
    std::vector<std::string_view> campos;
    while (leitor.Proxima(campos))
        r.emplace_back(campos.begin(), campos.end());
    defeito = leitor.Defeito();
    return r;
}

std::string_view parte(std::string_view& resto) {
    const std::size_t fim = resto.find("\n--\n");
    const std::string_view p = resto.substr(0, fim);
    resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 4);
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 4)
        return 0;
    OpcoesCorrecao o;
    // Within the command line's bounds: -2 to 1.75 in quarters, a scale to 10000.
    o.errada = (dados[0] % 16) / 4.0 - 2;
    o.branca = (dados[1] % 16) / 4.0 - 2;
    o.escala = 1 + (dados[2] % 8) * 1428.0;
    if (dados[3] & 1)
        o.aprovacao = o.escala / 2;
    const bool porVersao = dados[3] & 2;
    o.detalhes = dados[3] & 4;
    o.ordem = static_cast<OrdemNotas>((dados[3] >> 3) & 3);
    std::string_view resto(reinterpret_cast<const char*>(dados) + 4, tamanho - 4);
    const std::string_view respostas = parte(resto);
    const std::string_view chave = parte(resto);
    const std::string_view turma = parte(resto);

    const char separador =
        Csv::SeparadorDeResultados(respostas.substr(0, respostas.find_first_of("\r\n")));
    if (!separador)
        return 0;
    std::string defeito;
    const auto rowsRespostas = linhas(respostas, separador, defeito);
    if (rowsRespostas.empty())
        return 0;
    const std::vector<std::string>& cabecalho = rowsRespostas.front();
    if (porVersao && cabecalho.size() > 2)
        o.colunaVersao = cabecalho[2];
    const char sepChave = Csv::SeparadorDeResultados(chave.substr(0, chave.find_first_of("\r\n")));
    const Csv::Tabela tabelaChave = Csv::LerTabela(chave, sepChave ? sepChave : ',');
    const LeituraGabarito g = LerGabarito(tabelaChave.linhas, cabecalho, o.colunaVersao);
    if (!g.erro.empty())
        return 0;
    LeituraTurma lt;
    const bool comTurma = !turma.empty();
    if (comTurma) {
        lt = LerTurma(Csv::LerTabela(turma, Csv::SeparadorDeLista(
                                                turma.substr(0, turma.find_first_of("\r\n"))))
                          .linhas);
        if (!lt.erro.empty())
            return 0;
    }
    ResultadoCorrecao r;
    Corretor corretor(cabecalho, g.gabarito, comTurma ? &lt.turma : nullptr, o, r);
    if (!corretor.Erro().empty())
        return 0;
    std::vector<std::string_view> campos;
    std::size_t cartoes = 0;
    for (std::size_t i = 1; i < rowsRespostas.size(); ++i) {
        if (rowsRespostas[i].size() != cabecalho.size())
            continue; // the command refuses such a file
        campos.assign(rowsRespostas[i].begin(), rowsRespostas[i].end());
        corretor.Acrescentar(campos);
        ++cartoes;
    }
    corretor.Concluir();
    falhar(r.cartoes.size() == cartoes);
    falhar(r.itens.size() == r.questoes.size());
    falhar(r.itensPorVersao.size() == (r.versoes.size() > 1 ? r.versoes.size() : 0));
    // Blanks may earn up to 2 × weight each: at most twice the maximum.
    const double teto = o.escala * (1 + std::max({0.0, o.branca, o.errada})) + 1e-6;
    for (const NotaCartao& c : r.cartoes) {
        if (!c.corrigido)
            continue;
        falhar(std::isfinite(c.pontos) && std::isfinite(c.nota));
        falhar(c.nota >= 0 && c.nota <= teto);
        falhar(c.posicao >= 1 && static_cast<std::size_t>(c.posicao) <= cartoes);
        falhar(c.percentil > 0 && c.percentil < 100);
        falhar(Percentual(r, c) >= 0 && Percentual(r, c) <= 100 * (teto / o.escala));
        falhar(c.posicaoTurma >= 0 &&
               c.posicaoTurma <= c.posicao); // those above it in its class are above it
    }
    // Every card once among the rows, and every listed student with no card.
    std::vector<int> vistos(r.cartoes.size(), 0);
    std::size_t ausentes = 0;
    for (const LinhaNotas& l : r.linhas) {
        if (l.ausente) {
            falhar(l.indice < r.turma.size());
            ++ausentes;
        } else {
            falhar(l.indice < r.cartoes.size());
            ++vistos[l.indice];
        }
    }
    falhar(std::all_of(vistos.begin(), vistos.end(), [](int v) { return v == 1; }));
    falhar(ausentes == static_cast<std::size_t>(std::count_if(
                           r.revisao.begin(), r.revisao.end(), [](const ItemRevisao& i) {
                               return i.motivo == MotivoRevisao::Ausente;
                           })));
    int naTurma = 0;
    for (const ResumoTurma& t : r.turmas) {
        falhar(t.ausentes <= t.alunos);
        naTurma += t.corrigidos;
    }
    falhar(naTurma <= r.resumo.corrigidos);
    // With the answers kept, how each counted, told again, adds up to the card's counts.
    if (o.detalhes) {
        falhar(r.ComRespostas() || cabecalho.size() <= 2);
        for (std::size_t i = 0; i < r.cartoes.size() && r.ComRespostas(); ++i) {
            int contagem[5] = {};
            for (std::size_t q = 0; q < r.questoes.size(); ++q)
                ++contagem[static_cast<int>(r.AcertoDe(i, q))];
            const NotaCartao& c = r.cartoes[i];
            falhar(contagem[static_cast<int>(Acerto::Certa)] == c.certas &&
                   contagem[static_cast<int>(Acerto::Errada)] == c.erradas &&
                   contagem[static_cast<int>(Acerto::Branca)] == c.brancas &&
                   contagem[static_cast<int>(Acerto::Ilegivel)] == c.ilegiveis);
        }
    }
    for (const AnaliseItem& item : r.itens) {
        if (item.p)
            falhar(*item.p >= 0 && *item.p <= 1);
        for (const CategoriaResposta& cat : item.categorias)
            falhar(cat.parcela >= 0 && cat.parcela <= 1 + 1e-9);
    }

    // The grades CSV, read back.
    std::string csv = CsvNotas::Cabecalho(r, ',');
    for (const LinhaNotas& l : r.linhas)
        CsvNotas::AcrescentarLinha(csv, r, l, ',');
    const auto lidas = linhas(csv, ',', defeito);
    falhar(defeito.empty());
    falhar(lidas.size() == r.linhas.size() + 1);
    for (const std::vector<std::string>& l : lidas)
        falhar(l.size() == lidas.front().size());
    return 0;
}
