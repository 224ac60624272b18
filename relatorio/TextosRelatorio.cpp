/*
 * Turns grading results into the strings, fonts and option lists that get drawn. Column names are
 * split at their last colon into group and number, and the chart options and the short key both
 * rest on that split. The option completer scans all items once when built, then answers per item
 * from the maxima it stored, reading the same result again. Everything else is a stateless
 * function, with numbers going through one shared locale.
 */
#include "TextosRelatorio.h"

#include <QLocale>

#include <algorithm>

namespace TextosRelatorio {

namespace {

// Fixed rather than taken from the system, so separators come out the same on any machine; built
// on first use.
const QLocale& local() {
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

// The last colon splits, so "A:B:17" gives "A:B". Without a colon the group is empty, and such
// columns all share that empty group.
QString grupoDe(const std::string& coluna) {
    const std::size_t p = coluna.rfind(':');
    return p == std::string::npos ? QString() : QString::fromStdString(coluna.substr(0, p));
}

QString numeroDe(const std::string& coluna) {
    const std::size_t p = coluna.rfind(':');
    return QString::fromStdString(p == std::string::npos ? coluna : coluna.substr(p + 1));
}

bool letra(char c) {
    return c >= 'A' && c <= 'Z';
}
bool digito(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

QFont FonteDoRelatorio(double pontos, bool negrito, bool italico) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Unhinted widths: the lines break where they do on every platform
    // (FreeType without fontconfig hints fully, and its text is wider).
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

QString Contagem(long long n) {
    return local().toString(n);
}

QString Numero(double valor, int casas) {
    return local().toString(valor, 'f', casas);
}

QString Numero(const std::optional<double>& valor, int casas) {
    return valor ? Numero(*valor, casas) : QStringLiteral("—");
}

QString NomeDaQuestao(const QString& coluna, const QFontMetricsF& medidas, double largura) {
    if (medidas.horizontalAdvance(coluna) <= largura)
        return coluna;
    // A colon at position 0 leaves no group to shorten, so the name falls through to the last
    // resort. The number keeps its colon, and the group gets whatever width remains, which may be
    // negative.
    const qsizetype p = coluna.lastIndexOf(':');
    if (p > 0) {
        const QString numero = coluna.mid(p);
        const double resto = largura - medidas.horizontalAdvance(numero);
        const QString grupo = medidas.elidedText(coluna.left(p), Qt::ElideRight, resto);
        if (resto > 0 && !grupo.isEmpty())
            return grupo + numero;
    }
    // Not even the number and an ellipsis fit: its end is what tells it apart.
    return medidas.elidedText(coluna, Qt::ElideLeft, largura);
}

// Keeps a reference to r: the result must outlive this object, and its items must stay as they
// were scanned.
OpcoesDosGrupos::OpcoesDosGrupos(const ResultadoCorrecao& r) : r_(r) {
    for (std::size_t i = 0; i < r.itens.size(); ++i) {
        Maiores& m = grupos_[grupoDe(r.itens[i].coluna)];
        const auto ver = [&m](char c) {
            if (letra(c))
                m.letra = std::max(m.letra, c);
            else if (digito(c))
                m.digito = std::max(m.digito, c);
        };
        // Longer labels are not single options and must not raise the maximum; in the key below,
        // each character counts, so "AC" raises the letter to C.
        for (const CategoriaResposta& c : r.itens[i].categorias)
            if (c.rotulo.size() == 1)
                ver(c.rotulo[0]);
        // Items and questions are matched by position; an item past the last question adds only
        // its categories.
        if (i < r.questoes.size())
            for (const std::vector<std::string>& aceitos : r.questoes[i].gabarito)
                for (const std::string& valor : aceitos)
                    for (const char c : valor)
                        ver(c);
    }
}

// item must be a valid index into the result's items; it is not checked here.
std::vector<CategoriaResposta> OpcoesDosGrupos::Categorias(std::size_t item) const {
    const AnaliseItem& alvo = r_.itens[item];
    if (alvo.categorias.empty()) // nothing was counted: no chart to complete
        return {};
    const auto grupo = grupos_.find(grupoDe(alvo.coluna));
    const Maiores m = grupo == grupos_.end() ? Maiores{} : grupo->second;
    std::vector<CategoriaResposta> opcoes, outras;
    for (const CategoriaResposta& c : alvo.categorias)
        (c.rotulo.size() == 1 ? opcoes : outras).push_back(c);
    // A maximum of 0 means the group has no option of that kind, so nothing is added. With A and C
    // counted and a maximum of D, B and D are added at zero.
    const auto completar = [&](char primeira, char ultima) {
        for (char c = primeira; ultima && c <= ultima; ++c)
            if (std::none_of(opcoes.begin(), opcoes.end(),
                             [c](const CategoriaResposta& o) { return o.rotulo[0] == c; }))
                opcoes.push_back({std::string(1, c), 0, std::nullopt, false});
    };
    completar('0', m.digito);
    completar('A', m.letra);
    // Byte order puts digits before letters. Longer labels skip the sort and follow in their
    // original order.
    std::stable_sort(opcoes.begin(), opcoes.end(),
                     [](const CategoriaResposta& a, const CategoriaResposta& b) {
                         return static_cast<unsigned char>(a.rotulo[0]) <
                                static_cast<unsigned char>(b.rotulo[0]);
                     });
    opcoes.insert(opcoes.end(), outras.begin(), outras.end());
    return opcoes;
}

QString ValorDoGabarito(const QuestaoCorrigida& q, std::size_t versao) {
    if (versao >= q.gabarito.size() || q.gabarito[versao].empty())
        return {};
    QStringList aceitos;
    for (const std::string& g : q.gabarito[versao])
        aceitos << QString::fromStdString(g);
    return aceitos.join('|');
}

std::vector<GrupoDoGabarito> GabaritoCurto(const ResultadoCorrecao& r, std::size_t versao) {
    std::vector<GrupoDoGabarito> grupos;
    for (const QuestaoCorrigida& q : r.questoes) {
        const QString valor = ValorDoGabarito(q, versao);
        if (valor.isEmpty())
            continue;
        const QString grupo = grupoDe(q.coluna);
        // Only neighbouring questions are merged: groups M, M, P, M give three entries, which
        // keeps the exam's order. An ungraded question in between does not split a group.
        if (grupos.empty() || grupos.back().nome != grupo)
            grupos.push_back({grupo, {}});
        grupos.back().questoes.emplace_back(numeroDe(q.coluna), valor);
    }
    return grupos;
}

QStringList LimiaresEscolhidos(const LimiaresItens& l) {
    const LimiaresItens padrao;
    // Four significant digits without trailing zeros: 0.125 gives "12,5 %" and 0.05 gives "5 %".
    const auto parcela = [](double p) { return local().toString(p * 100, 'g', 4) + " %"; };
    QStringList s;
    if (l.facil != padrao.facil)
        s << QStringLiteral("fácil com p de %1 para cima").arg(Numero(l.facil, 2));
    if (l.dificil != padrao.dificil)
        s << QStringLiteral("difícil com p abaixo de %1").arg(Numero(l.dificil, 2));
    if (l.discrimina != padrao.discrimina)
        s << QStringLiteral("discrimina pouco com rpb abaixo de %1").arg(Numero(l.discrimina, 2));
    // The two limits work as a pair, so changing either one prints both.
    if (l.distratorCartoes != padrao.distratorCartoes ||
        l.distratorParcela != padrao.distratorParcela)
        s << QStringLiteral("revisar gabarito por uma opção errada marcada por ao menos %1 "
                            "cartões e %2 deles")
                 .arg(Contagem(l.distratorCartoes), parcela(l.distratorParcela));
    return s;
}

} // namespace TextosRelatorio
