/*
 * Draws a result sheet for each card on a paged device, in as many pages as its questions need.
 * DesenharBoletins runs a Boletins object, which walks the cards in the grades' order and lays out
 * each page from the top: footer, identification, result on the first page only, table heading,
 * then a row per question. Page numbers run through the whole print, so PaginasDosBoletins works
 * out the total before anything is drawn and must agree with the paging in cartao. The methods
 * share one painter, and those that colour the pen set it back to black before returning.
 */
#include "DesenhoBoletins.h"

#include "DetalhesCartao.h"
#include "PaginaRelatorio.h"
#include "TextosRelatorio.h"

#include <QDate>
#include <QLocale>
#include <QPainter>

#include <algorithm>

using namespace TextosRelatorio;

namespace {

using namespace PaginaRelatorio;

// The answers: three blocks side by side, a row per question.
constexpr int Blocos = 3;
// Fills stop 2 mm short of this width, which leaves the gap between blocks. The four columns below
// add up to 58 mm, so widening one takes room from that gap or from the next block.
constexpr double LarguraBloco = Largura / Blocos;
// The top of the first question row. The heading sits one row higher, from 53.5 to 58 mm, and the
// legend ends just above it, so moving this moves all three.
constexpr double TopoTabela = 58;
constexpr double AlturaLinha = 4.5;
// The cast drops the fraction, so a row that would only partly fit above the footer is not
// counted.
constexpr int LinhasPorBloco = static_cast<int>((Altura - Rodape - TopoTabela) / AlturaLinha);
constexpr int QuestoesPorPagina = Blocos * LinhasPorBloco;

// Within a block: the question, what was marked, the key when missed, the points.
constexpr double ColunaQuestao = 25, ColunaMarcou = 11, ColunaCerta = 11, ColunaPontos = 11;

const QColor CorTitulo(0x20, 0x30, 0x50);
const QColor CorPerdida(0x9C, 0x00, 0x06);
const QColor CorFaixa(0xF2, 0xF4, 0xF8);
const QColor CorCabecalho(0xD9, 0xE2, 0xF3);

// Rounds up: exactly QuestoesPorPagina questions take one page, one more takes two. With no
// questions the result is still 1, matching the single page that cartao draws then.
int paginasPorCartao(const ResultadoCorrecao& r) {
    const int n = static_cast<int>(r.questoes.size());
    return std::max(1, (n + QuestoesPorPagina - 1) / QuestoesPorPagina);
}

// The length is passed along because a string_view need not end in a zero byte.
QString texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Holds references to the device and the result, so both must outlive the object. The total of
// pages is fixed in the constructor, before the first footer needs it.
class Boletins : PaginaRelatorio::DesenhoEmMm {
public:
    Boletins(QPagedPaintDevice& dispositivo, const ResultadoCorrecao& r)
        : DesenhoEmMm(dispositivo), dispositivo_(dispositivo), r_(r),
          total_(PaginasDosBoletins(r)) {}

    // Returns false when the painter cannot start on the device, and otherwise what ending it
    // reports, so a failure at either end reaches the caller.
    bool Executar() {
        if (!p_.begin(&dispositivo_))
            return false;
        p_.setRenderHint(QPainter::Antialiasing);
        // In the grades' order (--ordem): sheets handed out by class and name
        // come out of the printer that way. The absent have no sheet.
        if (r_.linhas.empty())
            for (std::size_t c = 0; c < r_.cartoes.size(); ++c)
                cartao(c);
        // Does nothing when linhas is empty, the case handled above. For an absent student indice
        // does not point to a card, hence the test before using it. The footer's total counts
        // every card once, so linhas has to name each card once for the numbers to agree.
        for (const LinhaNotas& l : r_.linhas)
            if (!l.ausente)
                cartao(l.indice);
        return p_.end();
    }

private:
    QString caber(const QString& s, double largura) const {
        // Measures with the painter's current font, so fonte must be called before caber. The
        // device is passed so that the metrics use its resolution, as mm does for the width.
        return QFontMetricsF(p_.font(), &dispositivo_).elidedText(s, Qt::ElideRight, mm(largura));
    }

    void novaPagina() {
        // Beginning to paint already opens the first page; asking for a new one there would leave
        // a blank sheet in front.
        if (pagina_ > 0)
            dispositivo_.newPage();
        ++pagina_;
        p_.setPen(Qt::darkGray);
        fonte(8);
        escrever(0, Altura - Rodape + 2, Largura, Rodape - 2,
                 QStringLiteral("Página %1 de %2").arg(Contagem(pagina_), Contagem(total_)),
                 Qt::AlignCenter);
        p_.setPen(Qt::black);
    }

    // Who the sheet is for: the card, the registration, the class list's
    // columns, the version.
    void identificacao(const NotaCartao& n, bool continuacao) {
        p_.setPen(CorTitulo);
        fonte(16, true);
        escrever(0, 0, 60, 10,
                 continuacao ? QStringLiteral("Boletim (continuação)") : QStringLiteral("Boletim"));
        fonte(10, true);
        const QString prova =
            r_.titulo.empty() ? QStringLiteral("Prova sem título") : texto(r_.titulo);
        escrever(60, 0, Largura - 60, 10, caber(prova, Largura - 60),
                 Qt::AlignRight | Qt::AlignVCenter);
        p_.setPen(QPen(CorTitulo, mm(0.4)));
        p_.drawLine(QPointF(0, mm(11)), QPointF(mm(Largura), mm(11)));
        p_.setPen(Qt::black);
        // Registration and version appear only when the result has such a column, so a test
        // without them gets no empty labels.
        QStringList quem{QStringLiteral("Cartão %1").arg(texto(n.cartao))};
        if (!r_.colunaInscricao.empty())
            quem << texto(r_.colunaInscricao) + ' ' + texto(n.inscricao);
        if (!r_.colunaVersao.empty())
            quem << QStringLiteral("Versão %1").arg(texto(n.versao));
        fonte(10, true);
        escrever(0, 13, Largura, 6, caber(quem.join(QStringLiteral("   ")), Largura));
        // A negative index means the card has no entry in the class list; the line is then left
        // out. The sign is tested before the cast, which would turn -1 into a huge number.
        if (n.turma >= 0 && static_cast<std::size_t>(n.turma) < r_.turma.size()) {
            const std::vector<std::string>& linha = r_.turma[static_cast<std::size_t>(n.turma)];
            QStringList dados;
            // Names and values are paired up to the shorter of the two lists, so a short row in
            // the class list is not read past its end.
            for (std::size_t i = 0; i < linha.size() && i < r_.colunasTurma.size(); ++i)
                dados << texto(r_.colunasTurma[i]) + QStringLiteral(": ") + texto(linha[i]);
            fonte(10);
            escrever(0, 19, Largura, 6, caber(dados.join(QStringLiteral("   ")), Largura));
        }
    }

    QString motivos(const NotaCartao& n) const {
        QStringList m;
        // Bit b of the card's reasons stands for entry b of MotivosRevisao: a value of 5 has bits
        // 0 and 2 set and gives the first and third texts, joined by a comma.
        for (std::size_t b = 0; b < std::size(MotivosRevisao); ++b)
            if (n.motivos & (1u << b))
                m << QString::fromUtf8(MotivosRevisao[b]);
        return m.join(QStringLiteral(", "));
    }

    // The card's figures: grade, pass or fail, points, counts and rank.
    void resultado(const NotaCartao& n) {
        // A card not graded has no figures to show, so the reason takes their place in red and the
        // method ends here.
        if (!n.corrigido) {
            fonte(12, true);
            p_.setPen(CorPerdida);
            const QString porque = motivos(n);
            escrever(0, 27, Largura, 8,
                     caber(QStringLiteral("Cartão não corrigido") +
                               (porque.isEmpty() ? QString() : QStringLiteral(": ") + porque),
                           Largura));
            p_.setPen(Qt::black);
            return;
        }
        // The highest possible score depends on the card's version. With no valid version index it
        // falls back to 0 instead of reading outside the list.
        const double maximo =
            n.versaoIndice >= 0 && static_cast<std::size_t>(n.versaoIndice) < r_.maximos.size()
                ? r_.maximos[static_cast<std::size_t>(n.versaoIndice)]
                : 0;
        QString nota = QStringLiteral("Nota %1 de %2").arg(Numero(n.nota, 2), Numero(r_.escala, 2));
        // The pass mark may be unset, and then the grade stands alone; it must be tested before
        // being dereferenced.
        if (n.aprovado)
            nota += *n.aprovado ? QStringLiteral(" — aprovado") : QStringLiteral(" — reprovado");
        // Painted before the texts, which would otherwise be covered. The band runs from 27 to 42
        // mm and holds both lines, with any reasons for review starting right under it.
        p_.fillRect(ret(0, 27, Largura, 15), CorFaixa);
        fonte(13, true);
        escrever(2, 27, Largura - 4, 8, nota);
        fonte(10);
        escrever(2, 35, Largura - 4, 6,
                 QStringLiteral("Pontos %1 de %2   Certas %3   Erradas %4   Em branco %5   "
                                "Erro de leitura %6   Posição %7 de %8")
                     .arg(Numero(n.pontos, 2), Numero(maximo, 2), Contagem(n.certas),
                          Contagem(n.erradas), Contagem(n.brancas), Contagem(n.ilegiveis),
                          Contagem(n.posicao), Contagem(r_.resumo.corrigidos)));
        if (const QString porque = motivos(n); !porque.isEmpty()) {
            fonte(9, false, true);
            escrever(0, 42, Largura, 4.5,
                     caber(QStringLiteral("Para revisar: ") + porque, Largura));
        }
    }

    // What a question gave this card, in points (the grading's rule).
    QString pontos(const QuestaoCorrigida& q, Acerto a) const {
        // The values for wrong and blank answers are factors of the question's weight: with a
        // weight of 2 and a factor of -0.25, a wrong answer shows -0.5 to two decimals. A read
        // error gives zero, and a question not graded leaves the switch for the dash.
        switch (a) {
        case Acerto::Certa:
            return Numero(q.peso, 2);
        case Acerto::Errada:
            return Numero(r_.errada * q.peso, 2);
        case Acerto::Branca:
            return Numero(r_.branca * q.peso, 2);
        case Acerto::Ilegivel:
            return Numero(0.0, 2);
        case Acerto::NaoCorrigida:
            break;
        }
        return QStringLiteral("—");
    }

    // blocos: how many blocks the page fills (at least one).
    void cabecalhoDaTabela(int blocos) {
        fonte(7.5, false, true);
        p_.drawText(ret(0, 46, Largura, TopoTabela - AlturaLinha - 46.5),
                    Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                    QStringLiteral("Marcou: a resposta lida (—: em branco; ?: erro de leitura; "
                                   "duas letras: duas marcas). Certa: o gabarito da versão do "
                                   "cartão, nas questões não acertadas (*: anulada, certa para "
                                   "todos)."));
        fonte(8, true);
        // With no questions blocos is 0, and one heading is still drawn. Otherwise blocks without
        // rows get no heading.
        for (int b = 0; b < std::max(1, blocos); ++b) {
            const double x = b * LarguraBloco;
            p_.fillRect(ret(x, TopoTabela - AlturaLinha, LarguraBloco - 2, AlturaLinha),
                        CorCabecalho);
            escrever(x + 1, TopoTabela - AlturaLinha, ColunaQuestao - 1, AlturaLinha,
                     QStringLiteral("Questão"));
            escrever(x + ColunaQuestao, TopoTabela - AlturaLinha, ColunaMarcou, AlturaLinha,
                     QStringLiteral("Marcou"), Qt::AlignCenter);
            escrever(x + ColunaQuestao + ColunaMarcou, TopoTabela - AlturaLinha, ColunaCerta,
                     AlturaLinha, QStringLiteral("Certa"), Qt::AlignCenter);
            escrever(x + ColunaQuestao + ColunaMarcou + ColunaCerta, TopoTabela - AlturaLinha,
                     ColunaPontos - 1, AlturaLinha, QStringLiteral("Pontos"),
                     Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    // k: the question's place on its page; porBloco: the rows of each block there.
    void linha(std::size_t c, std::size_t q, int k, int porBloco) {
        const QuestaoCorrigida& questao = r_.questoes[q];
        const NotaCartao& n = r_.cartoes[c];
        // No answer to look up is treated as not graded, so the row is neither red nor given
        // points.
        const std::optional<RespostaDoCartao> resposta = RespostaDe(r_, c, q);
        const Acerto a = resposta ? resposta->acerto : Acerto::NaoCorrigida;
        // Questions run down a block before moving to the next. With 5 rows per block, question 7
        // of the page, counted from 0, goes to block 1 (7 / 5) and row 2 (7 % 5); both are integer
        // operations.
        const double x = (k / porBloco) * LarguraBloco;
        const double y = TopoTabela + (k % porBloco) * AlturaLinha;
        // Evaluated from left to right, this takes the row within the block first, so the striping
        // starts afresh in each block and rows line up across them.
        if (k % porBloco % 2 == 1)
            p_.fillRect(ret(x, y, LarguraBloco - 2, AlturaLinha), CorFaixa);
        const bool perdida = a == Acerto::Errada || a == Acerto::Branca || a == Acerto::Ilegivel;
        // A question can be annulled for everyone or just in this card's version, where the key is
        // an asterisk. The version index is checked first because the cast would make a negative
        // one enormous.
        const bool anulada = questao.anulada ||
                             (n.versaoIndice >= 0 &&
                              ValorDoGabarito(questao, static_cast<std::size_t>(n.versaoIndice)) ==
                                  QStringLiteral("*"));
        QString marcou = resposta ? texto(resposta->marcada) : QString();
        // The dash stands for a blank answer only on a graded card; on one not graded an empty
        // answer stays empty.
        if (marcou.isEmpty() && n.corrigido)
            marcou = QStringLiteral("—");
        QString certa;
        // Annulled comes first, so the asterisk is shown whatever the card marked. An answer that
        // was right leaves the column empty.
        if (anulada)
            certa = QStringLiteral("*");
        else if (perdida)
            certa = ValorDoGabarito(questao, static_cast<std::size_t>(n.versaoIndice));
        fonte(8);
        p_.setPen(perdida ? CorPerdida : Qt::black);
        // Taken after the font is set, since the question's name is shortened to fit by these
        // measures.
        const QFontMetricsF medidas(p_.font(), &dispositivo_);
        escrever(x + 1, y, ColunaQuestao - 1, AlturaLinha,
                 NomeDaQuestao(texto(questao.coluna), medidas, mm(ColunaQuestao - 2)));
        escrever(x + ColunaQuestao, y, ColunaMarcou, AlturaLinha, caber(marcou, ColunaMarcou),
                 Qt::AlignCenter);
        fonte(8, true);
        escrever(x + ColunaQuestao + ColunaMarcou, y, ColunaCerta, AlturaLinha,
                 caber(certa, ColunaCerta), Qt::AlignCenter);
        fonte(8);
        escrever(x + ColunaQuestao + ColunaMarcou + ColunaCerta, y, ColunaPontos - 1, AlturaLinha,
                 n.corrigido ? pontos(questao, a) : QString(), Qt::AlignRight | Qt::AlignVCenter);
        p_.setPen(Qt::black);
    }

    void cartao(std::size_t c) {
        const NotaCartao& n = r_.cartoes[c];
        const std::size_t questoes = r_.questoes.size();
        // Testing for the first pass lets a result with no questions still get its page, with
        // identification and figures.
        for (std::size_t inicio = 0; inicio == 0 || inicio < questoes;
             inicio += QuestoesPorPagina) {
            novaPagina();
            identificacao(n, inicio > 0);
            if (inicio == 0)
                resultado(n);
            // The page's questions shared evenly among the blocks.
            const std::size_t fim = std::min(questoes, inicio + QuestoesPorPagina);
            // Rounded up, so 40 questions on a page give 14 rows per block, filled 14, 14 and 12.
            // With none the division gives 0, and the minimum of 1 keeps the next line and linha
            // from dividing by zero.
            const int porBloco =
                std::max(1, static_cast<int>((fim - inicio + Blocos - 1) / Blocos));
            // Few questions may not reach every block: 4 questions make 2 rows per block, so only
            // 2 blocks are used and 2 headings drawn.
            cabecalhoDaTabela(static_cast<int>((fim - inicio + porBloco - 1) / porBloco));
            for (std::size_t q = inicio; q < fim; ++q)
                linha(c, q, static_cast<int>(q - inicio), porBloco);
        }
    }

    QPagedPaintDevice& dispositivo_;
    const ResultadoCorrecao& r_;
    const int total_;
    int pagina_ = 0;
};

} // namespace

// Every card takes the same number of pages, as all share the same questions, so a product is
// enough. Cards not graded count too, since they also get a sheet.
int PaginasDosBoletins(const ResultadoCorrecao& r) {
    return static_cast<int>(r.cartoes.size()) * paginasPorCartao(r);
}

bool DesenharBoletins(QPagedPaintDevice& dispositivo, const ResultadoCorrecao& resultado) {
    return Boletins(dispositivo, resultado).Executar();
}
