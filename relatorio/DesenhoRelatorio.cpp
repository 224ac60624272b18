/*
 * Draws the grading report on a paged device: a summary page with the rules, the short key and a
 * histogram, then the rest of the key, small answer charts, item tables, the review list and the
 * manual corrections. One painter goes forward through the pages, so each section finishes its
 * page before the next one starts. The footer of a page is written when the page is left, and it
 * shows a total worked out before drawing begins. The page counting functions at the end therefore
 * have to split the rows just as the drawing methods do.
 */
#include "DesenhoRelatorio.h"

#include "HistogramaNotas.h"
#include "PaginaRelatorio.h"
#include "PrimeiraPagina.h"
#include "TextosRelatorio.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using namespace PaginaRelatorio;
using namespace PrimeiraPagina;

// Small charts of the questions: a grid per page.
constexpr int GraficosPorLinha = 3;
constexpr int LinhasDeGraficos = 5;
// 3 charts across and 5 down give 15 to a page. The drawing in questoes() and the count in
// PaginasDoRelatorio() both use this value, so the grid can change here without upsetting the
// footers.
constexpr int GraficosPorPagina = GraficosPorLinha * LinhasDeGraficos;

// The items table.
constexpr double AlturaLinha = 6;
constexpr double TopoTabela = 22;
// Whole rows between the top of the table and the footer, the fraction cut off, less one row kept
// free. The header takes no room from this count because it is drawn one row above TopoTabela. The
// tables, the lists and both page counts share the value.
constexpr int LinhasPorPagina = static_cast<int>((Altura - Rodape - TopoTabela) / AlturaLinha) - 1;

const QColor CorBarra(0x5B, 0x7D, 0xB1);
const QColor CorGabarito(0x2E, 0x9E, 0x4F);
const QColor CorGrade(0xD0, 0xD0, 0xD0);
const QColor CorTitulo(0x20, 0x30, 0x50);

// Division rounded up: with 15 to a page, 15 items take 1 page and 16 take 2. No items give 0
// pages, which agrees with the drawing loops, since they open a page only when they reach a first
// item.
int paginasDe(int itens, int porPagina) {
    return (itens + porPagina - 1) / porPagina;
}

using TextosRelatorio::Contagem;
QString numero(double valor, int casas) {
    return TextosRelatorio::Numero(valor, casas);
}
// Takes the figures that may be missing. A plain double still picks the overload above, being an
// exact match.
QString numero(const std::optional<double>& valor, int casas) {
    return TextosRelatorio::Numero(valor, casas);
}
QString texto(const std::string& s) {
    return QString::fromStdString(s);
}

// "Q:1, Q:2, ... e mais 28": the first twelve names, then the count, so
// that a list keeps to the lines it has on the first page.
QString algumasColunas(const std::vector<std::string>& nomes) {
    constexpr std::size_t Mostradas = 12;
    QString s;
    for (std::size_t i = 0; i < nomes.size() && i < Mostradas; ++i)
        s += (i ? QStringLiteral(", ") : QString()) + texto(nomes[i]);
    // Exactly twelve names get no suffix; thirteen end in "e mais 1".
    if (nomes.size() > Mostradas)
        s += QStringLiteral(" e mais %1")
                 .arg(TextosRelatorio::Contagem(static_cast<long long>(nomes.size() - Mostradas)));
    return s;
}

// The short label of an answer category under its bar.
QString rotuloCurto(const std::string& rotulo) {
    // The special categories are matched by their exact text, accents included, so a label changed
    // where the categories are built must be changed here too. Other labels pass through whole.
    if (rotulo == "branco")
        return QStringLiteral("br.");
    if (rotulo == "várias")
        return QStringLiteral("vár.");
    if (rotulo == "ilegível")
        return QStringLiteral("?");
    if (rotulo == "gabarito")
        return QStringLiteral("gab.");
    return texto(rotulo);
}

// Holds the state of one drawing: the page counters and the key rows still to be drawn. The
// counters are not reset, so an object serves for a single call of Executar(). It keeps references
// to the device and the data, which must outlive it.
class Desenho : PaginaRelatorio::DesenhoEmMm {
public:
    // Both totals are taken here because the footer of page 1 already says how many pages there
    // are.
    Desenho(QPagedPaintDevice& dispositivo, const ResultadoCorrecao& r, const CorrecoesRelatorio& c)
        : DesenhoEmMm(dispositivo), dispositivo_(dispositivo), r_(r), c_(c),
          total_(PaginasDoRelatorio(r)), totalCorrecoes_(PaginasDasCorrecoes(c)) {}

    // Draws the sections in their fixed order. The corrections come last because their first page
    // switches the footer to a numbering of its own, and nothing switches it back. Returns false
    // when the painter cannot begin, and otherwise what end() reports.
    bool Executar() {
        if (!p_.begin(&dispositivo_))
            return false;
        p_.setRenderHint(QPainter::Antialiasing);
        resumo();
        questoes();
        tabela(r_.itens, QStringLiteral("Análise dos itens"), -1);
        // The position v ties three things together: the version's items, its name in versoes and,
        // passed on as versao, which of a question's keys the table shows.
        for (std::size_t v = 0; v < r_.itensPorVersao.size(); ++v)
            tabela(r_.itensPorVersao[v],
                   QStringLiteral("Análise dos itens: versão %1").arg(texto(r_.versoes[v])),
                   static_cast<std::ptrdiff_t>(v));
        revisao();
        correcoes();
        // novaPagina() writes the footer of the page being left, so the last page needs this call
        // of its own.
        rodape();
        return p_.end();
    }

private:
    // The footer has to come before newPage(), as the painter cannot go back to a finished page.
    // It also changes the font, so a caller sets its own font after this call.
    void novaPagina() {
        rodape();
        dispositivo_.newPage();
    }
    // The pages of the corrections are numbered on their own: the grading's
    // pages before them stay those of the same grading without them.
    void rodape() {
        p_.setPen(Qt::darkGray);
        fonte(8);
        // Writing a grading footer also advances pagina_, so this must run once per page. The
        // corrections' number is only read here; lista() advances it when it opens a page.
        const QString s =
            paginaCorrecoes_ > 0
                ? QStringLiteral("Correções: página %1 de %2")
                      .arg(Contagem(paginaCorrecoes_), Contagem(totalCorrecoes_))
                : QStringLiteral("Página %1 de %2").arg(Contagem(++pagina_), Contagem(total_));
        escrever(0, Altura - Rodape + 2, Largura, Rodape - 2, s, Qt::AlignCenter);
        p_.setPen(Qt::black);
    }
    // Takes the top 11 mm of the page, rule included, and the sections put their notes from 12 mm
    // down. The pen goes back to black, but the large bold font stays set.
    void titulo(const QString& s) {
        p_.setPen(CorTitulo);
        fonte(16, true);
        escrever(0, 0, Largura, 10, s);
        p_.setPen(QPen(CorTitulo, mm(0.4)));
        p_.drawLine(QPointF(0, mm(11)), QPointF(mm(Largura), mm(11)));
        p_.setPen(Qt::black);
    }

    // Page 1: the summary's figures, then the histogram of the grades.
    // What was graded and by which rules, under the title: the exam, the
    // day, the points of each kind of answer, the scale, the pass mark, the
    // weights and the annulled questions.
    double regras(double y) {
        fonte(10, true);
        const QString prova =
            r_.titulo.empty() ? QStringLiteral("Prova sem título") : texto(r_.titulo);
        escrever(0, y, Largura, 6,
                 prova + QStringLiteral(" — corrigida em ") +
                     QLocale(QLocale::Portuguese, QLocale::Brazil)
                         .toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy")));
        // The range of the weights starts from the first question and takes in the annulled ones.
        // With no questions both ends stay 0 and the text shows a single weight.
        double menor = 0, maior = 0;
        std::vector<std::string> anuladas;
        for (std::size_t i = 0; i < r_.questoes.size(); ++i) {
            const QuestaoCorrigida& q = r_.questoes[i];
            menor = i == 0 ? q.peso : std::min(menor, q.peso);
            maior = i == 0 ? q.peso : std::max(maior, q.peso);
            if (q.anulada)
                anuladas.push_back(q.coluna);
        }
        QString linha = QStringLiteral("Certa: o peso da questão; errada: %1 × peso; em branco: "
                                       "%2 × peso; erro de leitura: 0. Nota de 0 a %3")
                            .arg(numero(r_.errada, 2), numero(r_.branca, 2), numero(r_.escala, 2));
        if (r_.aprovacao)
            linha += QStringLiteral(", aprovação com %1 (a nota arredondada a duas casas)")
                         .arg(numero(*r_.aprovacao, 2));
        // Equal ends print one weight, different ones a range: weights 1, 1 and 2 give "de 1 a 2",
        // with the decimals numero() adds.
        linha += QStringLiteral(". Pesos: ") +
                 (menor == maior
                      ? numero(menor, 2)
                      : QStringLiteral("de %1 a %2").arg(numero(menor, 2), numero(maior, 2))) +
                 QStringLiteral(". Anuladas: ") +
                 (anuladas.empty() ? QStringLiteral("nenhuma") : algumasColunas(anuladas)) +
                 QStringLiteral(". Versões: %1.")
                     .arg(Contagem(static_cast<long long>(r_.versoes.size())));
        if (const QStringList limiares = TextosRelatorio::LimiaresEscolhidos(r_.limiares);
            !limiares.isEmpty())
            linha += QStringLiteral(" Sinais dos itens com limiares escolhidos: ") +
                     limiares.join(QStringLiteral("; ")) + '.';
        fonte(9);
        // The paragraph wraps inside a box of fixed height, and the position returned does not
        // depend on how many lines the text took. This keeps the summary rows in the same place
        // for every exam.
        p_.drawText(ret(0, y + 6, Largura, AlturaRegras), Qt::AlignLeft | Qt::TextWordWrap, linha);
        return y + 6 + AlturaRegras;
    }

    // Fills page 1 from top to bottom and then lets the key run on to further pages. The y
    // followed here is not handed to the key: TopoDoGabarito() works out its place from the result
    // alone, so a row, notice or gap added here must be allowed for there too.
    void resumo() {
        titulo(QStringLiteral("Relatório da correção"));
        const ResumoCorrecao& s = r_.resumo;
        std::vector<std::pair<QString, QString>> linhas = {
            {QStringLiteral("Cartões"), Contagem(s.cartoes)},
            {QStringLiteral("Cartões corrigidos (N)"), Contagem(s.corrigidos)},
            {QStringLiteral("Questões analisadas (k)"), Contagem(s.questoes)},
            {QStringLiteral("Escala"), numero(r_.escala, 2)},
            {QStringLiteral("Média da nota"), numero(s.media, 2)},
            {QStringLiteral("Desvio padrão da nota"), numero(s.desvio, 2)},
            {QStringLiteral("Mediana da nota"), numero(s.mediana, 2)},
            {QStringLiteral("Nota mínima"), numero(s.minimo, 2)},
            {QStringLiteral("Nota máxima"), numero(s.maximo, 2)},
            {QStringLiteral("KR-20"), numero(s.kr20, 3)},
            {QStringLiteral("Erro padrão de medida (EPM), em acertos"), numero(s.epm, 3)},
            {QStringLiteral("EPM na escala da nota"), numero(s.epmNota, 2)},
        };
        // The pass mark brings two rows, so the table has 13 rows without it and 15 with it.
        if (r_.aprovacao) {
            linhas.emplace_back(QStringLiteral("Nota de aprovação"), numero(*r_.aprovacao, 2));
            linhas.emplace_back(QStringLiteral("Aprovados"), Contagem(s.aprovados));
        }
        linhas.emplace_back(QStringLiteral("Para revisar"), Contagem(s.revisar));
        double y = regras(TopoRegras);
        fonte(10);
        for (std::size_t i = 0; i < linhas.size(); ++i, y += AlturaResumo) {
            if (i % 2 == 0)
                p_.fillRect(ret(0, y, 110, AlturaResumo), QColor(0xF2, 0xF4, 0xF8));
            // The label covers 2 to 77 mm and the value 77 to 107 mm, both inside the 110 mm band
            // that shades alternate rows.
            escrever(2, y, 75, AlturaResumo, linhas[i].first);
            escrever(77, y, 30, AlturaResumo, linhas[i].second, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (!s.semEstatisticas.empty()) {
            y += 3;
            fonte(10, false, true);
            escrever(0, y, Largura, 6, texto(s.semEstatisticas));
            y += 6;
        }
        // This notice takes 3 mm of gap and 10 mm of text however many columns there are, because
        // algumasColunas() cuts the list after twelve names.
        if (!r_.naoCorrigidas.empty()) {
            y += 3;
            fonte(10, false, true);
            const QString aviso =
                QStringLiteral("Não corrigidas (sem valor no gabarito), %1: %2")
                    .arg(Contagem(static_cast<long long>(r_.naoCorrigidas.size())),
                         algumasColunas(r_.naoCorrigidas));
            escrever(0, y, Largura, 10, aviso, Qt::AlignLeft | Qt::TextWordWrap);
            y += 10;
        }
        // The order matters: the first call draws the key, stores its rows and returns where it
        // ended, and the histogram goes 8 mm below that. The continuation opens new pages, so it
        // must wait until page 1 is complete.
        histograma(gabaritoNaPrimeira() + 8);
        gabaritoContinuacao();
    }

    // The key in short under the summary; the rows the page does not hold
    // are kept for the pages right after it. Returns where the histogram's
    // title goes: the room left, its bars no higher than they were before.
    double gabaritoNaPrimeira() {
        linhasGabarito_ = LinhasDoGabarito(r_);
        const double topo = TopoDoGabarito(r_);
        // With no rows the index of the next row stays 0 and the row list empty, so the
        // continuation draws nothing and the histogram moves up into the key's place.
        if (linhasGabarito_.empty())
            return topo;
        p_.setPen(CorTitulo);
        fonte(10, true);
        escrever(0, topo, Largura, TituloGabarito - 1,
                 QStringLiteral("Gabarito") +
                     (r_.versoes.size() > 1 ? QStringLiteral(" de cada versão") : QString()));
        p_.setPen(Qt::black);
        // Takes the smaller of the rows there are and the rows page 1 can hold. If 30 rows meet
        // room for 20, rows 0 to 19 are drawn here and proximaLinhaGabarito_ becomes 20.
        const std::size_t cabem = std::min(linhasGabarito_.size(),
                                           static_cast<std::size_t>(LinhasGabaritoNaPrimeira(r_)));
        double y = topo + TituloGabarito;
        for (std::size_t i = 0; i < cabem; ++i, y += AlturaLinhaGabarito)
            linhaGabarito(linhasGabarito_[i], y);
        proximaLinhaGabarito_ = cabem;
        return y;
    }

    void gabaritoContinuacao() {
        for (std::size_t i = proximaLinhaGabarito_; i < linhasGabarito_.size(); ++i) {
            // Row position counted from the first row left over, so that row gets k = 0 and opens
            // a page, as does each one a full page later. When page 1 held the whole key the loop
            // does not run and no page is added.
            const std::size_t k =
                (i - proximaLinhaGabarito_) % static_cast<std::size_t>(LinhasGabaritoPorPagina);
            if (k == 0) {
                novaPagina();
                titulo(QStringLiteral("Gabarito (continuação)"));
            }
            linhaGabarito(linhasGabarito_[i], TopoContinuacao + k * AlturaLinhaGabarito);
        }
    }

    void linhaGabarito(const LinhaGabarito& l, double y) {
        const double celula = LarguraCelula(r_);
        fonte(7.5, true);
        // The metrics are made after the font is set and for this device, so their widths are in
        // the device's units and can be compared with mm().
        const QFontMetricsF medidas(p_.font(), &dispositivo_);
        if (!l.versao.isEmpty())
            escrever(0, y, ColunaVersao - 1, AlturaLinhaGabarito,
                     medidas.elidedText(l.versao, Qt::ElideRight, mm(ColunaVersao - 1)));
        // The version column exists only when there are several versions; with one, the group
        // starts at the left margin.
        const double xGrupo = r_.versoes.size() > 1 ? ColunaVersao : 0;
        if (!l.grupo.isEmpty())
            escrever(xGrupo, y, ColunaGrupo - 1, AlturaLinhaGabarito,
                     medidas.elidedText(l.grupo, Qt::ElideRight, mm(ColunaGrupo - 1)));
        double x = InicioCelulas(r_);
        for (const auto& [numero, valor] : l.celulas) {
            fonte(7.5);
            escrever(x, y, celula, AlturaLinhaGabarito, numero);
            // The number is measured in the regular font it was drawn with, before the switch to
            // bold. The answer then starts 1.5 mm after it and gets the rest of the cell: a 4 mm
            // number in a 12 mm cell leaves 6.5 mm.
            const double n = QFontMetricsF(p_.font(), &dispositivo_).horizontalAdvance(numero);
            fonte(7.5, true);
            p_.setPen(CorGabarito.darker(130));
            p_.drawText(QRectF(mm(x) + n + mm(1.5), mm(y), mm(celula) - n - mm(1.5),
                               mm(AlturaLinhaGabarito)),
                        Qt::AlignLeft | Qt::AlignVCenter, valor);
            p_.setPen(Qt::black);
            x += celula;
        }
    }

    void histograma(double topo) {
        p_.setPen(CorTitulo);
        fonte(12, true);
        escrever(0, topo, Largura, 8, QStringLiteral("Distribuição das notas"));
        p_.setPen(Qt::black);
        const HistogramaNotas h = CalcularHistograma(r_);
        // At least 1, because the heights below are divided by it and there may be no grade to
        // count.
        const int maior = std::max(1, *std::max_element(h.contagem.begin(), h.contagem.end()));
        // Its bars take the room the key leaves, between their least and their usual height.
        const double altura = std::clamp(Altura - Rodape - HistogramaFora - topo + 8,
                                         HistogramaMenor, HistogramaMaior);
        // The 18 mm above the tallest bar hold the 8 mm title, a 5 mm gap and the 5 mm count
        // written over the bar.
        const double esquerda = 14, base = topo + 18 + altura;
        const double largura = (Largura - esquerda) / HistogramaNotas::Classes;
        fonte(8);
        // A few horizontal lines with their counts.
        const int passo = std::max(1, static_cast<int>(std::ceil(maior / 5.0)));
        // The step is a fifth of the largest count, rounded up, which gives at most six lines. A
        // largest count of 23 gives a step of 5 and lines at 0, 5, 10, 15 and 20; a largest count
        // of 3 gives a step of 1.
        for (int v = 0; v <= maior; v += passo) {
            const double yv = base - altura * v / maior;
            p_.setPen(QPen(CorGrade, mm(0.2)));
            p_.drawLine(QPointF(mm(esquerda), mm(yv)), QPointF(mm(Largura), mm(yv)));
            p_.setPen(Qt::black);
            // The 6 mm box starts 3 mm above the line, so the count is centred on it.
            escrever(0, yv - 3, esquerda - 2, 6, Contagem(v), Qt::AlignRight | Qt::AlignVCenter);
        }
        for (int i = 0; i < HistogramaNotas::Classes; ++i) {
            const int n = h.contagem[static_cast<std::size_t>(i)];
            const double x = esquerda + i * largura;
            // Heights are relative to the fullest class, which takes the whole height: with a
            // largest count of 20, a class of 5 gets a quarter of it.
            const double a = altura * n / maior;
            p_.fillRect(ret(x + 1, base - a, largura - 2, a), CorBarra);
            if (n > 0)
                escrever(x, base - a - 5, largura, 5, Contagem(n), Qt::AlignCenter);
            escrever(x, base + 1, largura, 5, texto(h.rotulos[static_cast<std::size_t>(i)]),
                     Qt::AlignCenter);
        }
        p_.setPen(QPen(Qt::black, mm(0.3)));
        p_.drawLine(QPointF(mm(esquerda), mm(base)), QPointF(mm(Largura), mm(base)));
        fonte(9);
        escrever(esquerda, base + 7, Largura - esquerda, 6, QStringLiteral("Nota"),
                 Qt::AlignCenter);
        // The axis name is written upwards: the origin moves to the middle of the axis, the page
        // turns a quarter counterclockwise, and the text is centred on the new origin. Without the
        // restore, whatever is drawn next would be turned as well.
        p_.save();
        p_.translate(mm(2), mm(base - altura / 2));
        p_.rotate(-90);
        p_.drawText(QRectF(mm(-20), mm(-3), mm(40), mm(6)), Qt::AlignCenter,
                    QStringLiteral("Cartões"));
        p_.restore();
    }

    // The small chart of each graded question, a grid per page.
    void questoes() {
        const int n = static_cast<int>(r_.itens.size());
        const double largura = Largura / GraficosPorLinha;
        // The first 18 mm of the page belong to the title and the note; the rows of charts share
        // what is left above the footer.
        const double altura = (Altura - Rodape - 18) / LinhasDeGraficos;
        for (int i = 0; i < n; ++i) {
            // Place of the chart on its page. Question index 22 has k = 7, so it falls on the
            // second page in column 1, row 2, both counted from 0.
            const int k = i % GraficosPorPagina;
            if (k == 0) {
                novaPagina();
                titulo(QStringLiteral("Respostas por questão"));
                fonte(8, false, true);
                escrever(0, 12, Largura, 5,
                         QStringLiteral("Porcentagem dos cartões corrigidos em cada resposta; em "
                                        "verde, a do gabarito (gab.: o gabarito da versão do "
                                        "cartão). br.: em branco; vár.: várias marcas; ?: erro "
                                        "de leitura."));
            }
            const double x = (k % GraficosPorLinha) * largura;
            const double y = 18 + (k / GraficosPorLinha) * altura;
            graficoQuestao(static_cast<std::size_t>(i), x + 2, y + 2, largura - 4, altura - 4);
        }
    }

    // Draws one chart in the box given in millimetres. The index must be the question's position
    // in r_.itens, since the categories are looked up by the same index.
    void graficoQuestao(std::size_t indice, double x, double y, double l, double a) {
        const AnaliseItem& item = r_.itens[indice];
        const std::vector<CategoriaResposta> categorias = opcoes_.Categorias(indice);
        p_.setPen(QPen(CorGrade, mm(0.2)));
        p_.drawRect(ret(x, y, l, a));
        p_.setPen(Qt::black);
        fonte(7);
        const QString resumo = item.anulada ? QStringLiteral("anulada")
                                            : QStringLiteral("p = %1").arg(numero(item.p, 2));
        // Measured now, while the smaller font is still set. The question's name, drawn next in
        // bold on the same line, gets what this text leaves, less 2 mm between them.
        const double larguraResumo =
            QFontMetricsF(p_.font(), &dispositivo_).horizontalAdvance(resumo);
        escrever(x + 1.5, y + 1, l - 3, 5, resumo, Qt::AlignRight | Qt::AlignVCenter);
        fonte(8, true);
        // The name in the room the share leaves: the group elided, the number kept.
        escrever(x + 1.5, y + 1, l - 3, 5,
                 TextosRelatorio::NomeDaQuestao(texto(item.coluna),
                                                QFontMetricsF(p_.font(), &dispositivo_),
                                                mm(l - 3 - 2) - larguraResumo));
        const std::size_t n = categorias.size();
        // Without categories only the frame and the heading remain; going on would divide the
        // width by zero.
        if (n == 0)
            return;
        // The bars end 6 mm above the bottom of the frame, leaving room for the labels, and start
        // at most 11 mm below its top. A full bar's percentage thus sits between 7.5 and 11 mm,
        // clear of the heading, which ends at 6 mm.
        const double base = y + a - 6, topo = y + 11;
        const double passo = (l - 4) / static_cast<double>(n);
        for (std::size_t c = 0; c < n; ++c) {
            const CategoriaResposta& cat = categorias[c];
            const double bx = x + 2 + c * passo;
            // The share is held between 0 and 1 so that the bar stays in the frame; the percentage
            // written over it uses the share as it came.
            const double h = (base - topo) * std::clamp(cat.parcela, 0.0, 1.0);
            p_.fillRect(ret(bx + passo * 0.15, base - h, passo * 0.7, h),
                        cat.gabarito ? CorGabarito : CorBarra);
            // Nobody chose it: its place and its 0 stay, as any other option's.
            fonte(6);
            escrever(bx, base - h - 3.5, passo, 3.5, numero(cat.parcela * 100, 0),
                     Qt::AlignHCenter | Qt::AlignBottom);
            fonte(6, cat.gabarito);
            escrever(bx, base + 0.5, passo, 4, rotuloCurto(cat.rotulo), Qt::AlignCenter);
        }
        p_.setPen(QPen(Qt::black, mm(0.2)));
        p_.drawLine(QPointF(mm(x + 2), mm(base)), QPointF(mm(x + l - 2), mm(base)));
    }

    // An items table, its header on every page: pooled (versao -1) or one version's.
    void tabela(const std::vector<AnaliseItem>& itens, const QString& nome, std::ptrdiff_t versao) {
        struct Coluna {
            const char* nome;
            double largura;
            int alinhamento;
        };
        // The widths add up to 180 mm. The order must match that of valores below, and two columns
        // are also treated by position: 0, the question's name, and 6, the signs.
        const Coluna colunas[] = {{"Questão", 34, Qt::AlignLeft},  {"Peso", 14, Qt::AlignRight},
                                  {"Gabarito", 24, Qt::AlignLeft}, {"p", 16, Qt::AlignRight},
                                  {"rpb", 16, Qt::AlignRight},     {"D27", 16, Qt::AlignRight},
                                  {"Sinais", 60, Qt::AlignLeft}};
        const int n = static_cast<int>(itens.size());
        for (int i = 0; i < n; ++i) {
            const int k = i % LinhasPorPagina;
            if (k == 0) {
                // The new page comes first, then its title, note and header. An empty table
                // reaches none of this and takes no page.
                novaPagina();
                titulo(nome);
                fonte(8, false, true);
                escrever(0, 12, Largura, 5,
                         QStringLiteral("p: parcela de acertos; rpb: correlação ponto-bisserial "
                                        "com o total sem a questão; D27: p do grupo superior "
                                        "(27 %) menos p do inferior."));
                fonte(9, true);
                double x = 0;
                p_.fillRect(ret(0, TopoTabela - AlturaLinha, Largura, AlturaLinha),
                            QColor(0xD9, 0xE2, 0xF3));
                for (const Coluna& c : colunas) {
                    escrever(x + 1, TopoTabela - AlturaLinha, c.largura - 2, AlturaLinha,
                             QString::fromUtf8(c.nome), c.alinhamento | Qt::AlignVCenter);
                    x += c.largura;
                }
            }
            const AnaliseItem& item = itens[static_cast<std::size_t>(i)];
            const double y = TopoTabela + k * AlturaLinha;
            if (k % 2 == 1)
                p_.fillRect(ret(0, y, Largura, AlturaLinha), QColor(0xF2, 0xF4, 0xF8));
            QStringList sinais;
            if (item.anulada)
                sinais << QStringLiteral("anulada");
            for (const std::string& s : item.sinais)
                sinais << texto(s);
            // Items and questions are paired by position, in the pooled table and in those of the
            // versions alike. An item beyond the last question keeps its row, with the weight and
            // the key left blank.
            const QuestaoCorrigida* q = static_cast<std::size_t>(i) < r_.questoes.size()
                                            ? &r_.questoes[static_cast<std::size_t>(i)]
                                            : nullptr;
            const QString valores[] = {texto(item.coluna),
                                       q ? numero(q->peso, 2) : QString(),
                                       q ? gabarito(*q, versao) : QString(),
                                       numero(item.p, 3),
                                       numero(item.rpb, 3),
                                       numero(item.d27, 3),
                                       sinais.join(QStringLiteral(", "))};
            // Set again for each row because the page header and the footer leave other fonts
            // behind.
            fonte(9);
            double x = 0;
            for (std::size_t c = 0; c < std::size(colunas); ++c) {
                // Only the signs column turns red, and only when it has something to show,
                // "anulada" included.
                const bool alerta = c == 6 && !sinais.isEmpty();
                p_.setPen(alerta ? QColor(0x9C, 0x00, 0x06) : Qt::black);
                const QFontMetricsF medidas(p_.font(), &dispositivo_);
                // The name is shortened by NomeDaQuestao(), as in the charts, so that the
                // question's number survives; the other cells simply lose their right end.
                const QString s = c == 0 ? TextosRelatorio::NomeDaQuestao(
                                               valores[c], medidas, mm(colunas[c].largura - 2))
                                         : medidas.elidedText(valores[c], Qt::ElideRight,
                                                              mm(colunas[c].largura - 2));
                escrever(x + 1, y, colunas[c].largura - 2, AlturaLinha, s,
                         colunas[c].alinhamento | Qt::AlignVCenter);
                x += colunas[c].largura;
            }
            p_.setPen(Qt::black);
        }
    }

    // The review list whole (standard error shows its first entries): each
    // card or listed student that needs a person's eye, and why; among the
    // grading's pages, numbered with them.
    void revisao() {
        std::vector<QStringList> linhas;
        for (const ItemRevisao& i : r_.revisao)
            linhas.push_back({texto(i.cartao), texto(i.inscricao), texto(i.motivo)});
        // Passing false keeps these pages in the grading's numbering, which is why
        // PaginasDoRelatorio() counts the review rows. The last column takes the width left by the
        // first two, 18 and 30 mm.
        lista(QStringLiteral("Lista de revisão"),
              QStringLiteral("Cada cartão ou aluno da lista que pede o olhar de uma pessoa, com "
                             "o motivo; um aluno da lista sem cartão não tem número de cartão."),
              {{QStringLiteral("Cartão"), 18},
               {QStringLiteral("Inscrição"), 30},
               {QStringLiteral("Motivo"), Largura - 48}},
              linhas, /*daCorrecao=*/false);
    }

    // What was changed by hand before the grading: each correction, then
    // each card set aside, a list of its own from a new page, its header on
    // every page.
    void correcoes() {
        // Draws two lists, each from a page of its own. The page number runs on from the first to
        // the second, matching the sum in PaginasDasCorrecoes(). A list without rows draws
        // nothing, not even its title.
        const QString cartao = QStringLiteral("Cartão"), inscricao = QStringLiteral("Inscrição"),
                      quando = QStringLiteral("Quando");
        std::vector<QStringList> linhas;
        for (const CorrecaoRelatada& c : c_.correcoes)
            linhas.push_back({texto(c.cartao), texto(c.inscricao), texto(c.item), texto(c.lido),
                              texto(c.novo), momento(c.quando)});
        lista(QStringLiteral("Correções feitas na revisão"),
              QStringLiteral("Cada valor lido pela leitora que o operador corrigiu diante do "
                             "cartão, na ordem em que foi corrigido; a nota usa o valor novo."),
              {{cartao, 18},
               {inscricao, 30},
               {QStringLiteral("Item"), 34},
               {QStringLiteral("Lido"), 24},
               {QStringLiteral("Novo"), 24},
               {quando, 50}},
              linhas);
        // The rows are reused for the second list; without the clear, the corrections would appear
        // again among the cards set aside.
        linhas.clear();
        for (const DescarteRelatado& d : c_.descartes)
            linhas.push_back(
                {texto(d.cartao), texto(d.inscricao), texto(d.motivo), momento(d.quando)});
        lista(QStringLiteral("Cartões descartados"),
              QStringLiteral("Cartões deixados fora da correção, com o motivo dado pelo operador."),
              {{cartao, 18}, {inscricao, 30}, {QStringLiteral("Motivo"), 82}, {quando, 50}},
              linhas);
    }

    static QString momento(const std::string& iso) {
        // A time that cannot be read as ISO is shown as it was received, so the row does not lose
        // it. A valid one is only rewritten, with no change of time zone.
        const QDateTime t = QDateTime::fromString(texto(iso), Qt::ISODate);
        return t.isValid() ? t.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : texto(iso);
    }

    // daCorrecao: a page of the corrections, numbered on their own.
    void lista(const QString& nome, const QString& nota,
               const std::vector<std::pair<QString, double>>& colunas,
               const std::vector<QStringList>& linhas, bool daCorrecao = true) {
        // Splits the rows into pages as tabela() does, with the same rows per page, but takes its
        // columns and texts from the caller. Cells are matched to columns by position.
        const int n = static_cast<int>(linhas.size());
        for (int i = 0; i < n; ++i) {
            const int k = i % LinhasPorPagina;
            if (k == 0) {
                novaPagina();
                // Advanced after novaPagina(), which has just written the footer of the page
                // before. Done earlier, the last page of the grading would be numbered as a
                // correction, and pagina_ would stop one short of its total.
                if (daCorrecao)
                    ++paginaCorrecoes_;
                titulo(nome);
                fonte(8, false, true);
                escrever(0, 12, Largura, 5, nota);
                fonte(9, true);
                p_.fillRect(ret(0, TopoTabela - AlturaLinha, Largura, AlturaLinha),
                            QColor(0xD9, 0xE2, 0xF3));
                double x = 0;
                for (const auto& [cabeca, largura] : colunas) {
                    escrever(x + 1, TopoTabela - AlturaLinha, largura - 2, AlturaLinha, cabeca);
                    x += largura;
                }
            }
            const double y = TopoTabela + k * AlturaLinha;
            if (k % 2 == 1)
                p_.fillRect(ret(0, y, Largura, AlturaLinha), QColor(0xF2, 0xF4, 0xF8));
            fonte(9);
            double x = 0;
            const QStringList& valores = linhas[static_cast<std::size_t>(i)];
            for (std::size_t c = 0; c < colunas.size(); ++c) {
                const double largura = colunas[c].second;
                // value() gives an empty text for a position the row does not have, so a row
                // shorter than the columns ends in blank cells.
                const QString s = QFontMetricsF(p_.font(), &dispositivo_)
                                      .elidedText(valores.value(static_cast<qsizetype>(c)),
                                                  Qt::ElideRight, mm(largura - 2));
                escrever(x + 1, y, largura - 2, AlturaLinha, s);
                x += largura;
            }
        }
    }

    // Writes the key of a question for a table cell. With versao at -1 it joins every version's
    // key, and otherwise it gives that version's alone. An annulled question shows "*", and one
    // with no accepted answer gives an empty text.
    QString gabarito(const QuestaoCorrigida& q, std::ptrdiff_t versao) const {
        if (q.anulada)
            return QStringLiteral("*");
        QStringList partes;
        for (std::size_t v = 0; v < q.gabarito.size(); ++v) {
            // v is the version's position, so versions without a key are skipped rather than
            // closed up, which keeps the names below matched to their keys.
            if (q.gabarito[v].empty() || (versao >= 0 && v != static_cast<std::size_t>(versao)))
                continue;
            QStringList aceitos;
            for (const std::string& g : q.gabarito[v])
                aceitos << texto(g);
            const QString s = aceitos.join('|');
            // Accepted answers are joined by "|" and versions by "; ". For versions X and Y with
            // keys A and B or C, the pooled table shows "X: A; Y: B|C" and the table of Y shows
            // "B|C". With a single key no version is named.
            partes << (versao < 0 && q.gabarito.size() > 1 && v < r_.versoes.size()
                           ? texto(r_.versoes[v]) + ": " + s
                           : s);
        }
        return partes.join(QStringLiteral("; "));
    }

    QPagedPaintDevice& dispositivo_;
    const ResultadoCorrecao& r_;
    const CorrecoesRelatorio& c_;
    const int total_;
    const int totalCorrecoes_;
    // Built from r_, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    const TextosRelatorio::OpcoesDosGrupos opcoes_{r_};
    // Number of the last grading footer written; rodape() advances it just before use, so the
    // first page gets 1.
    int pagina_ = 0;
    int paginaCorrecoes_ = 0; // 0: still on the grading's pages
    // Filled while page 1 is drawn and read again by gabaritoContinuacao() for the rows that did
    // not fit.
    std::vector<LinhaGabarito> linhasGabarito_;
    std::size_t proximaLinhaGabarito_ = 0; // the first row for the pages after the first
};

} // namespace

// Counts the grading's pages without drawing: the first page, the pages of the key, the charts,
// the pooled table, one table per version and the review list. With 40 items the charts take 3
// pages of 15. A section added to Executar() needs its term here, or the footers will show a wrong
// total.
int PaginasDoRelatorio(const ResultadoCorrecao& r) {
    const int itens = static_cast<int>(r.itens.size());
    int paginas = 1 + PaginasDoGabarito(r) + paginasDe(itens, GraficosPorPagina) +
                  paginasDe(itens, LinhasPorPagina);
    // Each version's table starts on a new page, so its rows are rounded up separately.
    for (const std::vector<AnaliseItem>& v : r.itensPorVersao)
        paginas += paginasDe(static_cast<int>(v.size()), LinhasPorPagina);
    return paginas + paginasDe(static_cast<int>(r.revisao.size()), LinhasPorPagina);
}

// Rounded up list by list, because the second does not share a page with the first: one correction
// and one card set aside make 2 pages.
int PaginasDasCorrecoes(const CorrecoesRelatorio& c) {
    return paginasDe(static_cast<int>(c.correcoes.size()), LinhasPorPagina) +
           paginasDe(static_cast<int>(c.descartes.size()), LinhasPorPagina);
}

// The drawing object lasts for this one call, so its counters start from zero each time. The
// result is false if the painter fails to begin or to end on the device.
bool DesenharRelatorio(QPagedPaintDevice& dispositivo, const ResultadoCorrecao& resultado,
                       const CorrecoesRelatorio& correcoes) {
    return Desenho(dispositivo, resultado, correcoes).Executar();
}
