#pragma once

// What the report's pages and the students' sheets write the same way: counts
// and figures in Brazilian Portuguese, a question's name fitted to its box,
// the answer options a chart shows, the key in short.

#include "ResultadoCorrecao.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace TextosRelatorio {

// The pages' face at a size: unhinted, so that lines break where they do on every platform.
QFont FonteDoRelatorio(double pontos, bool negrito = false, bool italico = false);

// 1.234.567: a count with the thousands grouped.
QString Contagem(long long n);
// 1.234,50: a figure with its decimals; "—" when there is none.
QString Numero(double valor, int casas);
QString Numero(const std::optional<double>& valor, int casas);

// A question's name within largura pixels: the group's part elided, its
// number kept ("Conhecimentos ger…:17"), so two questions never read alike.
QString NomeDaQuestao(const QString& coluna, const QFontMetricsF& medidas, double largura);

// The options each group of questions (the name before the last ':') shows:
// the letters and the digits up to the highest any of its questions has,
// chosen or keyed. Worked out once for all the charts.
class OpcoesDosGrupos {
public:
    explicit OpcoesDosGrupos(const ResultadoCorrecao& r);
    // The item's categories with every option of its group that nobody
    // chose, at a share of 0, in order: a chart keeps a bar for each option.
    // Empty when nothing was counted.
    std::vector<CategoriaResposta> Categorias(std::size_t item) const;

private:
    struct Maiores {
        char letra = 0, digito = 0;
    };
    const ResultadoCorrecao& r_;
    std::map<QString, Maiores> grupos_;
};

// One version's key in short: per group of questions (the name before the
// last ':'), the group's name and each question's number with its accepted
// values ("17" "A|C", "*" when annulled); questions the version does not
// grade are left out.
struct GrupoDoGabarito {
    QString nome;
    std::vector<std::pair<QString, QString>> questoes; // number, value
};
std::vector<GrupoDoGabarito> GabaritoCurto(const ResultadoCorrecao& r, std::size_t versao);

// The accepted values of one version's key for a question ("B|D", "*"), empty when not graded.
QString ValorDoGabarito(const QuestaoCorrigida& q, std::size_t versao);

// The item flags whose thresholds differ from the defaults, in words; empty when none does.
QStringList LimiaresEscolhidos(const LimiaresItens& l);

} // namespace TextosRelatorio
