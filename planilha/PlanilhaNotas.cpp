/*
 * Builds the grades workbook with libxlsxwriter from a finished ResultadoCorrecao, one function
 * per sheet. GravarPlanilhaNotas opens a temporary file through GravacaoSegura, lets
 * EscreverPlanilhaNotas write the workbook there and concludes it only on success. The sheets
 * share one Formatos and one error variable: the Folha wrappers keep the first cell error in it,
 * and it is checked once, before the workbook is closed. The workbook runs in constant-memory
 * mode, so each sheet must be written from the top row down; a row already left cannot be written
 * again.
 */
#include "PlanilhaNotas.h"

#include "GravacaoSegura.h"
#include "HistogramaNotas.h"
#include "PastaXlsx.h"

#include <QFile>

#include <algorithm>
#include <memory>

namespace {

using PastaXlsx::Texto;

// Light red for a wrong answer, light yellow for a cell read with error.
constexpr lxw_color_t CorErrada = 0xF4C7C3;
constexpr lxw_color_t CorIlegivel = 0xFCE8B2;

// The formats belong to the workbook and are freed with it, so these pointers must not be used
// after it is closed or freed.
struct Formatos {
    lxw_format* cabecalho;
    lxw_format* inteiro;
    lxw_format* duasCasas;
    lxw_format* tresCasas;
    lxw_format* parcela;
    lxw_format* parcelaGabarito;
    lxw_format* errada;
    lxw_format* ilegivel;
    lxw_format* aprovado;
    lxw_format* reprovado;
    lxw_format* destaque;

    explicit Formatos(lxw_workbook* pasta) {
        cabecalho = workbook_add_format(pasta);
        format_set_bold(cabecalho);
        format_set_bg_color(cabecalho, 0xD9E2F3);
        format_set_border(cabecalho, LXW_BORDER_THIN);
        inteiro = numero(pasta, "0");
        duasCasas = numero(pasta, "0.00");
        tresCasas = numero(pasta, "0.000");
        // A percent format shows the stored fraction times 100: a cell holding 0.25 reads 25.0%.
        // The value must therefore be written as a fraction.
        parcela = numero(pasta, "0.0%");
        parcelaGabarito = numero(pasta, "0.0%");
        format_set_bold(parcelaGabarito);
        format_set_bg_color(parcelaGabarito, 0xC6EFCE);
        errada = workbook_add_format(pasta);
        format_set_bg_color(errada, CorErrada);
        ilegivel = workbook_add_format(pasta);
        format_set_bg_color(ilegivel, CorIlegivel);
        aprovado = workbook_add_format(pasta);
        format_set_font_color(aprovado, 0x006100);
        format_set_bg_color(aprovado, 0xC6EFCE);
        reprovado = workbook_add_format(pasta);
        format_set_font_color(reprovado, 0x9C0006);
        format_set_bg_color(reprovado, 0xFFC7CE);
        destaque = workbook_add_format(pasta);
        format_set_bold(destaque);
    }

    static lxw_format* numero(lxw_workbook* pasta, const char* formato) {
        lxw_format* f = workbook_add_format(pasta);
        format_set_num_format(f, formato);
        return f;
    }
};

// Writes cells and keeps the first error: the library reports each on its call.
class Folha {
public:
    // The sheet functions take a Folha by value. Its copies still point to the same sheet and
    // refer to the same erro, so an error seen by one of them reaches EscreverPlanilhaNotas.
    Folha(lxw_worksheet* folha, lxw_error& erro) : folha_(folha), erro_(erro) {}

    // An empty value becomes a blank cell, which the library writes only if it has a format. So an
    // empty text without a format leaves no cell, while one with a fill colour still shows the
    // colour.
    void texto(lxw_row_t linha, lxw_col_t coluna, std::string_view valor, lxw_format* f = nullptr) {
        guardar(valor.empty() ? worksheet_write_blank(folha_, linha, coluna, f)
                              : worksheet_write_string(folha_, linha, coluna, texto_(valor), f));
    }
    void numero(lxw_row_t linha, lxw_col_t coluna, double valor, lxw_format* f) {
        guardar(worksheet_write_number(folha_, linha, coluna, valor, f));
    }
    // A missing figure leaves the cell unwritten, so that it is not taken for a zero.
    void numero(lxw_row_t linha, lxw_col_t coluna, const std::optional<double>& valor,
                lxw_format* f) {
        if (valor)
            numero(linha, coluna, *valor, f);
    }
    // A card's number as read: a number when it is one, else its text.
    void cartao(lxw_row_t linha, lxw_col_t coluna, std::string_view valor) {
        // A double keeps 15 decimal digits exactly, so longer numbers stay text. So do those with
        // a leading zero: "0011" as a number would turn into 11, while "0" alone and "12" are
        // written as numbers. With digits only and no empty text, std::stod below has nothing to
        // reject.
        const bool inteiro =
            !valor.empty() && valor.size() <= 15 && (valor == "0" || valor.front() != '0') &&
            std::all_of(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (inteiro)
            numero(linha, coluna, std::stod(std::string(valor)), nullptr);
        else
            texto(linha, coluna, valor);
    }
    void cabecalho(lxw_col_t coluna, std::string_view nome, lxw_format* f) {
        texto(0, coluna, nome, f);
    }
    lxw_worksheet* operator->() const { return folha_; }
    lxw_worksheet* get() const { return folha_; }

private:
    // Later errors do not replace the first one, so the reason told at the end is that of the
    // earliest failed cell.
    void guardar(lxw_error e) {
        if (e != LXW_NO_ERROR && erro_ == LXW_NO_ERROR)
            erro_ = e;
    }
    lxw_worksheet* folha_;
    lxw_error& erro_;
    Texto texto_;
};

// Header, frozen, with filters over every column and row written.
void prepararTabela(Folha& f, lxw_row_t ultimaLinha, lxw_col_t colunas) {
    worksheet_freeze_panes(f.get(), 1, 0);
    // lxw_col_t is unsigned, so without this test a table of no columns would make colunas - 1
    // wrap to a huge column. The header is row 0, so ultimaLinha equals the count of data rows.
    if (colunas > 0)
        worksheet_autofilter(f.get(), 0, 0, ultimaLinha, static_cast<lxw_col_t>(colunas - 1));
    // Printed: the header on every page, the columns fitted to the page's
    // width (as many pages down as it takes), landscape.
    worksheet_repeat_rows(f.get(), 0, 0);
    worksheet_fit_to_pages(f.get(), 1, 0);
    worksheet_set_landscape(f.get());
}

// The separator goes in only when s already has text: "A" and "B" with "|" give "A|B", and an
// empty list gives an empty string.
std::string juntar(const std::vector<std::string>& partes, std::string_view entre) {
    std::string s;
    for (const std::string& p : partes) {
        if (!s.empty())
            s += entre;
        s += p;
    }
    return s;
}

// Characters a text takes on the screen: its UTF-8 bytes that begin one.
std::size_t caracteres(std::string_view texto) {
    // In UTF-8 the bytes that continue a character have the form 10xxxxxx and are left out. "não"
    // has 4 bytes, one of them a continuation, and counts as 3.
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Column widths that fit the longest text of each column (the header with
// its filter button included), within bounds a screen can show.
class Larguras {
public:
    void cabecalho(lxw_col_t coluna, std::string_view nome) { medir(coluna, caracteres(nome) + 3); }
    void texto(lxw_col_t coluna, std::string_view valor) { medir(coluna, caracteres(valor) + 1); }
    void aplicar(lxw_worksheet* folha) const {
        // Widths stay between 8 and 50: "nota" measures 4 + 3 = 7 and is raised to 8, and a very
        // long reason stops at 50. Columns after the last one measured are not touched and keep
        // the library's default width.
        for (std::size_t c = 0; c < larguras_.size(); ++c)
            worksheet_set_column(folha, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 static_cast<double>(std::clamp<std::size_t>(larguras_[c], 8, 50)),
                                 nullptr);
    }

private:
    void medir(lxw_col_t coluna, std::size_t largura) {
        if (coluna >= larguras_.size())
            larguras_.resize(coluna + 1u, 0);
        larguras_[coluna] = std::max(larguras_[coluna], largura);
    }
    std::vector<std::size_t> larguras_;
};

// The rows in the order the grading chose; a result made without one (by
// hand) shows its cards in their order.
std::vector<LinhaNotas> linhasDasNotas(const ResultadoCorrecao& r) {
    if (!r.linhas.empty())
        return r.linhas;
    // No row is marked absent here, so indice is a position in r.cartoes in each of them.
    std::vector<LinhaNotas> linhas;
    for (std::size_t i = 0; i < r.cartoes.size(); ++i)
        linhas.push_back({static_cast<std::uint32_t>(i), false});
    return linhas;
}

// The answers' cells come from respostas when given (read again from the
// answers file, asked in the cards' order), else from those kept in r; none
// without either. Empty when written, else why not.
std::string folhaNotas(Folha f, const ResultadoCorrecao& r, const Formatos& fmt,
                       const RespostasDosCartoes& respostas) {
    Larguras larguras;
    // c is the next free column while the headings are written. The code for the rows steps
    // through the same flags in the same order, so a heading added or moved here needs the same
    // change there, or values land under the wrong heading.
    lxw_col_t c = 0;
    const auto cabecalho = [&](std::string_view nome) {
        larguras.cabecalho(c, nome);
        f.cabecalho(c++, nome, fmt.cabecalho);
    };
    cabecalho("cartao");
    const bool comInscricao = !r.colunaInscricao.empty();
    if (comInscricao)
        cabecalho(r.colunaInscricao);
    for (const std::string& nome : r.colunasTurma)
        cabecalho(nome);
    const bool comVersao = !r.colunaVersao.empty();
    if (comVersao)
        cabecalho("versao");
    for (const char* nome : {"certas", "erradas", "brancas", "ilegiveis", "pontos", "nota"})
        cabecalho(nome);
    const bool comSituacao = r.aprovacao.has_value();
    if (comSituacao)
        cabecalho("situacao");
    for (const char* nome : {"posicao", "percentual", "percentil"})
        cabecalho(nome);
    const bool comPosicaoTurma = r.colunaDaTurma >= 0;
    if (comPosicaoTurma)
        cabecalho("posicao_turma");
    const lxw_col_t colunaMotivo = c;
    cabecalho("motivo");
    // The first two columns of the answers file are not answers, so five columns leave porCartao
    // at 3. The test keeps the unsigned subtraction from wrapping when there are fewer than two.
    const std::size_t porCartao = r.colunasRespostas.size() > 2 ? r.colunasRespostas.size() - 2 : 0;
    const bool comRespostas = porCartao > 0 && (respostas || r.ComRespostas());
    // Each answer column but the registration's, which the grades already show.
    std::vector<lxw_col_t> colunaDaResposta(porCartao, 0);
    // Both vectors are indexed by the answer column minus 2. A hidden registration column keeps
    // its place in them with mostrada false, so the positions still agree with campos.
    std::vector<bool> mostrada(porCartao, false);
    if (comRespostas)
        for (std::size_t i = 2; i < r.colunasRespostas.size(); ++i) {
            if (comInscricao && r.colunasRespostas[i] == r.colunaInscricao)
                continue;
            mostrada[i - 2] = true;
            colunaDaResposta[i - 2] = c;
            // Answer columns bypass larguras, here and in the rows, so a long exam is not widened
            // column by column to fit its headings.
            f.cabecalho(c++, r.colunasRespostas[i], fmt.cabecalho);
        }
    const lxw_col_t colunas = c;
    // How each answer counted is told again from the answer and its version's key.
    const std::size_t k = r.questoes.size();
    // chaves is one flat list with k keys for each version. If its size does not agree with the
    // versions and questions, the answers are still written but get no colour.
    const bool comAcertos = comRespostas && r.chaves.size() == r.versoes.size() * k;

    const auto valorDaLista = [&](std::size_t aluno, std::size_t t) -> std::string_view {
        // A student or column outside the class list gives an empty text, hence an empty cell,
        // instead of a read past the end.
        return aluno < r.turma.size() && t < r.turma[aluno].size() ? r.turma[aluno][t]
                                                                   : std::string_view();
    };
    const std::vector<LinhaNotas> linhas = linhasDasNotas(r);
    std::vector<std::string_view> campos;
    std::string erro;
    std::vector<lxw_format*> sombra(porCartao);
    for (std::size_t l = 0; l < linhas.size(); ++l) {
        // Row 0 holds the heading, so entry l goes to row l + 1.
        const auto linha = static_cast<lxw_row_t>(l + 1);
        const auto texto = [&](lxw_col_t coluna, std::string_view valor) {
            larguras.texto(coluna, valor);
            f.texto(linha, coluna, valor);
        };
        if (linhas[l].ausente) {
            // A listed student with no card: who, and why the row is empty.
            const std::size_t aluno = linhas[l].indice;
            // Column 0 stays empty, as there is no card number to show.
            c = 1;
            if (comInscricao)
                texto(c++, aluno < r.inscricoesTurma.size() ? r.inscricoesTurma[aluno] : "");
            for (std::size_t t = 0; t < r.colunasTurma.size(); ++t)
                texto(c++, valorDaLista(aluno, t));
            texto(colunaMotivo, "ausente");
            continue;
        }
        const std::size_t i = linhas[l].indice;
        const NotaCartao& n = r.cartoes[i];
        c = 0;
        larguras.texto(c, n.cartao);
        f.cartao(linha, c++, n.cartao);
        if (comInscricao)
            texto(c++, n.inscricao);
        // The column advances even when the card has no student in the list (turma below 0), so
        // the cells that follow stay under their headings.
        for (std::size_t t = 0; t < r.colunasTurma.size(); ++t, ++c)
            if (n.turma >= 0)
                texto(c, valorDaLista(static_cast<std::size_t>(n.turma), t));
        if (comVersao)
            texto(c++, n.versao);
        // A card that was not graded leaves these cells empty instead of showing zeros. c then
        // stops short, which does no harm: the reason and the answers below use columns fixed
        // while the headings were written.
        if (n.corrigido) {
            for (const std::int32_t v : {n.certas, n.erradas, n.brancas, n.ilegiveis})
                f.numero(linha, c++, static_cast<double>(v), fmt.inteiro);
            f.numero(linha, c++, n.pontos, fmt.duasCasas);
            f.numero(linha, c++, n.nota, fmt.duasCasas);
            if (comSituacao) {
                if (n.aprovado)
                    f.texto(linha, c, *n.aprovado ? "aprovado" : "reprovado",
                            *n.aprovado ? fmt.aprovado : fmt.reprovado);
                // Advances also when aprovado has no value; otherwise the position would be
                // written under "situacao".
                ++c;
            }
            f.numero(linha, c++, static_cast<double>(n.posicao), fmt.inteiro);
            f.numero(linha, c++, Percentual(r, n), fmt.duasCasas);
            f.numero(linha, c++, n.percentil, fmt.duasCasas);
            if (comPosicaoTurma && n.posicaoTurma > 0)
                f.numero(linha, c, static_cast<double>(n.posicaoTurma), fmt.inteiro);
        }
        if (n.motivos)
            texto(colunaMotivo, TextoDosMotivos(n.motivos));
        if (!comRespostas)
            continue;
        if (respostas) {
            // A refusal stops the sheet in the middle of a row. The reason goes back through
            // EscreverPlanilhaNotas, which drops the workbook without closing it, so the partial
            // sheet is not saved.
            if (!respostas(i, campos, erro))
                return erro;
        } else {
            // Entries 0 and 1 are not filled, as the code below reads campos from index 2 on, just
            // as it does with a row from respostas.
            campos.resize(r.colunasRespostas.size());
            for (std::size_t j = 2; j < campos.size(); ++j)
                campos[j] = r.Resposta(i, j);
        }
        // sombra is reused from card to card, so it must be emptied first, or this card would show
        // the colours of the one before.
        std::fill(sombra.begin(), sombra.end(), nullptr);
        if (comAcertos && n.corrigido && n.versaoIndice >= 0) {
            // Start of this version's keys. With k = 30, the version at index 1 uses entries 30 to
            // 59.
            const ChaveQuestao* chaves =
                r.chaves.data() + static_cast<std::size_t>(n.versaoIndice) * k;
            for (std::size_t q = 0; q < k; ++q) {
                // A question whose column is outside the answers is skipped. An indice below 2
                // would also make indice - 2 wrap and write outside sombra.
                const std::size_t indice = r.questoes[q].indice;
                if (indice < 2 || indice >= campos.size())
                    continue;
                // Only wrong and unreadable answers get a colour; for the other results the
                // pointer stays null and the cell is plain.
                const Acerto a = chaves[q].Avaliar(campos[indice]);
                if (a == Acerto::Errada || a == Acerto::Ilegivel)
                    sombra[indice - 2] = a == Acerto::Errada ? fmt.errada : fmt.ilegivel;
            }
        }
        for (std::size_t j = 0; j < porCartao; ++j) {
            const std::string_view valor = campos[j + 2];
            // An empty answer without a colour needs no cell. An empty one that has a colour is
            // still written, as a coloured blank.
            if (!mostrada[j] || (valor.empty() && sombra[j] == nullptr))
                continue;
            f.texto(linha, colunaDaResposta[j], valor, sombra[j]);
        }
    }
    prepararTabela(f, static_cast<lxw_row_t>(linhas.size()), colunas);
    larguras.aplicar(f.get());
    return {};
}

// One row per class of the class list: its students, the absent, and the
// figures of its graded cards.
void folhaTurmas(Folha f, const ResultadoCorrecao& r, const Formatos& fmt) {
    Larguras larguras;
    lxw_col_t c = 0;
    const auto cabecalho = [&](std::string_view nome) {
        larguras.cabecalho(c, nome);
        f.cabecalho(c++, nome, fmt.cabecalho);
    };
    for (const char* nome : {"turma", "alunos", "ausentes", "corrigidos", "media", "desvio",
                             "mediana", "minima", "maxima"})
        cabecalho(nome);
    if (r.aprovacao)
        cabecalho("aprovados");
    for (std::size_t i = 0; i < r.turmas.size(); ++i) {
        const ResumoTurma& t = r.turmas[i];
        const auto linha = static_cast<lxw_row_t>(i + 1);
        larguras.texto(0, t.turma);
        f.texto(linha, 0, t.turma);
        f.numero(linha, 1, t.alunos, fmt.inteiro);
        f.numero(linha, 2, t.ausentes, fmt.inteiro);
        f.numero(linha, 3, t.corrigidos, fmt.inteiro);
        // The five figures take columns 4 to 8 in the order of the headings, "media" to "maxima".
        // A missing one leaves its cell empty but still takes its column, so "aprovados" falls in
        // column 9.
        lxw_col_t coluna = 4;
        for (const std::optional<double>* v :
             {&t.media, &t.desvio, &t.mediana, &t.minimo, &t.maximo})
            f.numero(linha, coluna++, *v, fmt.duasCasas);
        if (r.aprovacao)
            f.numero(linha, coluna, t.aprovados, fmt.inteiro);
    }
    prepararTabela(f, static_cast<lxw_row_t>(r.turmas.size()), c);
    larguras.aplicar(f.get());
}

// Every category label of the questions, in the order first met.
std::vector<std::string> rotulosDasCategorias(const ResultadoCorrecao& r) {
    std::vector<std::string> rotulos;
    const auto juntarDe = [&](const std::vector<AnaliseItem>& itens) {
        for (const AnaliseItem& item : itens)
            for (const CategoriaResposta& cat : item.categorias)
                if (std::find(rotulos.begin(), rotulos.end(), cat.rotulo) == rotulos.end())
                    rotulos.push_back(cat.rotulo);
    };
    // Both the pooled items and those of each version are gathered, as folhaItens looks up the
    // labels of both in this list and turns the position found into a column.
    juntarDe(r.itens);
    for (const std::vector<AnaliseItem>& itens : r.itensPorVersao)
        juntarDe(itens);
    return rotulos;
}

// Gives "*" for an annulled question. Otherwise the accepted answers are joined by "|" and, with
// several versions, the version's name goes in front: V1 accepting A or C and V2 accepting B give
// "V1: A|C; V2: B". Versions with no answer for the question are passed over.
std::string textoGabarito(const ResultadoCorrecao& r, const QuestaoCorrigida& q) {
    if (q.anulada)
        return "*";
    std::string s;
    for (std::size_t v = 0; v < q.gabarito.size(); ++v) {
        if (q.gabarito[v].empty())
            continue;
        if (!s.empty())
            s += "; ";
        if (q.gabarito.size() > 1 && v < r.versoes.size())
            s += r.versoes[v] + ": ";
        s += juntar(q.gabarito[v], "|");
    }
    return s;
}

// The pooled rows, then with several versions a block per version (column
// "versao": "todas", then each version's name), so that a filter shows one.
void folhaItens(Folha f, const ResultadoCorrecao& r, const Formatos& fmt) {
    const bool versoes = !r.itensPorVersao.empty();
    lxw_col_t c = 0;
    if (versoes)
        f.cabecalho(c++, "versao", fmt.cabecalho);
    // Everything after "versao" is placed relative to this column, which is 1 with several
    // versions and 0 without, so one piece of code serves both layouts.
    const lxw_col_t primeira = c;
    for (const char* nome : {"questao", "peso", "gabarito", "p", "rpb", "D27"})
        f.cabecalho(c++, nome, fmt.cabecalho);
    const std::vector<std::string> rotulos = rotulosDasCategorias(r);
    const lxw_col_t primeiraCategoria = c;
    for (const std::string& rotulo : rotulos) {
        f.cabecalho(c++, rotulo + " (parcela)", fmt.cabecalho);
        f.cabecalho(c++, rotulo + " (T médio)", fmt.cabecalho);
    }
    const lxw_col_t colunaSinais = c++;
    f.cabecalho(colunaSinais, "sinais", fmt.cabecalho);
    lxw_row_t linha = 0;
    // Writes one block of items. linha is shared by the calls and only grows, so the blocks follow
    // one another downwards. v is the version's index, or -1 for the pooled items, whose key cell
    // lists the versions together.
    const auto bloco = [&](const std::vector<AnaliseItem>& itens, const std::string& versao,
                           std::ptrdiff_t v) {
        for (std::size_t i = 0; i < itens.size(); ++i) {
            const AnaliseItem& item = itens[i];
            ++linha;
            if (versoes)
                f.texto(linha, 0, versao);
            f.texto(linha, primeira, item.coluna);
            // Items and questions are matched by position. An item past the last question gets no
            // weight and no key, but its figures are still written.
            if (i < r.questoes.size()) {
                const QuestaoCorrigida& q = r.questoes[i];
                f.numero(linha, primeira + 1, q.peso, fmt.duasCasas);
                f.texto(linha, primeira + 2,
                        v < 0 ? textoGabarito(r, q)
                              : juntar(q.gabarito[static_cast<std::size_t>(v)], "|"));
            }
            f.numero(linha, primeira + 3, item.p, fmt.tresCasas);
            f.numero(linha, primeira + 4, item.rpb, fmt.tresCasas);
            f.numero(linha, primeira + 5, item.d27, fmt.tresCasas);
            for (const CategoriaResposta& cat : item.categorias) {
                const auto k = static_cast<std::size_t>(
                    std::find(rotulos.begin(), rotulos.end(), cat.rotulo) - rotulos.begin());
                // Each label has two columns, the share and then the mean. Without versions
                // primeiraCategoria is 6, so the third label (k = 2) takes columns 10 and 11.
                const auto coluna = static_cast<lxw_col_t>(primeiraCategoria + 2 * k);
                f.numero(linha, coluna, cat.parcela,
                         cat.gabarito ? fmt.parcelaGabarito : fmt.parcela);
                f.numero(linha, static_cast<lxw_col_t>(coluna + 1), cat.mediaAcertos,
                         fmt.duasCasas);
            }
            // A copy, because "anulada" is put in front of the other signs for display only and r
            // is not to change.
            std::vector<std::string> sinais = item.sinais;
            if (item.anulada)
                sinais.insert(sinais.begin(), "anulada");
            f.texto(linha, colunaSinais, juntar(sinais, ", "));
        }
    };
    bloco(r.itens, "todas", -1);
    // Runs only when there are version blocks; each is labelled from r.versoes at the same index.
    for (std::size_t v = 0; v < r.itensPorVersao.size(); ++v)
        bloco(r.itensPorVersao[v], r.versoes[v], static_cast<std::ptrdiff_t>(v));
    prepararTabela(f, linha, c);
    worksheet_set_column(f.get(), primeira, primeira, 14, nullptr);
    worksheet_set_column(f.get(), colunaSinais, colunaSinais, 36, nullptr);
}

void folhaResumo(lxw_workbook* pasta, Folha f, const ResultadoCorrecao& r, const Formatos& fmt) {
    const ResumoCorrecao& s = r.resumo;
    lxw_row_t linha = 0;
    f.cabecalho(0, "Resumo", fmt.cabecalho);
    f.cabecalho(1, "valor", fmt.cabecalho);
    // Both helpers move down one row before writing, so linha is always the last row used, and row
    // 0 stays with the headings.
    const auto inteiro = [&](const char* rotulo, double valor) {
        ++linha;
        f.texto(linha, 0, rotulo);
        f.numero(linha, 1, valor, fmt.inteiro);
    };
    // The label is written even when the value is missing, so the reader sees that the figure
    // exists but could not be given.
    const auto decimal = [&](const char* rotulo, const std::optional<double>& valor,
                             lxw_format* formato) {
        ++linha;
        f.texto(linha, 0, rotulo);
        f.numero(linha, 1, valor, formato);
    };
    inteiro("Cartões", s.cartoes);
    inteiro("Cartões corrigidos (N)", s.corrigidos);
    inteiro("Questões analisadas (k)", s.questoes);
    decimal("Escala", r.escala, fmt.duasCasas);
    decimal("Média da nota", s.media, fmt.duasCasas);
    decimal("Desvio padrão da nota", s.desvio, fmt.duasCasas);
    decimal("Mediana da nota", s.mediana, fmt.duasCasas);
    decimal("Nota mínima", s.minimo, fmt.duasCasas);
    decimal("Nota máxima", s.maximo, fmt.duasCasas);
    decimal("KR-20", s.kr20, fmt.tresCasas);
    decimal("Erro padrão de medida (EPM), em acertos", s.epm, fmt.tresCasas);
    decimal("EPM na escala da nota", s.epmNota, fmt.duasCasas);
    if (r.aprovacao) {
        decimal("Nota de aprovação", r.aprovacao, fmt.duasCasas);
        inteiro("Aprovados", s.aprovados);
    }
    inteiro("Para revisar", s.revisar);
    if (!s.semEstatisticas.empty()) {
        // Moving two rows leaves an empty one between the figures and the note.
        linha += 2;
        f.texto(linha, 0, s.semEstatisticas, fmt.destaque);
    }
    if (!r.naoCorrigidas.empty()) {
        std::string nomes;
        for (const std::string& c : r.naoCorrigidas)
            nomes += (nomes.empty() ? "" : ", ") + c;
        linha += 2;
        f.texto(linha, 0,
                "Não corrigidas (sem valor no gabarito), " +
                    std::to_string(r.naoCorrigidas.size()) + ": " + nomes,
                fmt.destaque);
    }

    // The histogram's table, then its chart beside the summary.
    linha += 2;
    // Row of the histogram's own heading. The chart's ranges go from inicio + 1 to linha, so linha
    // must still be at the last class when the series is set up below.
    const lxw_row_t inicio = linha;
    f.texto(linha, 0, "Nota", fmt.cabecalho);
    f.texto(linha, 1, "Cartões", fmt.cabecalho);
    const HistogramaNotas h = CalcularHistograma(r);
    for (int i = 0; i < HistogramaNotas::Classes; ++i) {
        ++linha;
        f.texto(linha, 0, h.rotulos[static_cast<std::size_t>(i)]);
        f.numero(linha, 1, h.contagem[static_cast<std::size_t>(i)], fmt.inteiro);
    }
    lxw_chart* grafico = workbook_add_chart(pasta, LXW_CHART_COLUMN);
    lxw_chart_series* serie = chart_add_series(grafico, nullptr, nullptr);
    // The chart finds its cells by sheet name, so "Resumo" here and in the next call must be the
    // same name that EscreverPlanilhaNotas gives the sheet.
    chart_series_set_categories(serie, "Resumo", inicio + 1, 0, linha, 0);
    chart_series_set_values(serie, "Resumo", inicio + 1, 1, linha, 1);
    chart_series_set_name(serie, "Cartões");
    lxw_chart_fill preenchimento = {};
    preenchimento.color = 0x4472C4;
    chart_series_set_fill(serie, &preenchimento);
    chart_set_series_gap(grafico, 20);
    chart_title_set_name(grafico, "Distribuição das notas");
    chart_axis_set_name(grafico->x_axis, "Nota");
    chart_axis_set_name(grafico->y_axis, "Cartões");
    chart_legend_set_position(grafico, LXW_CHART_LEGEND_NONE);
    // Placed with its corner at row 1, column 3, to the right of the two columns of the summary.
    worksheet_insert_chart(f.get(), 1, 3, grafico);
    worksheet_set_column(f.get(), 0, 0, 30, nullptr);
    worksheet_set_column(f.get(), 1, 1, 12, nullptr);
}

void folhaRevisar(Folha f, const ResultadoCorrecao& r, const Formatos& fmt) {
    f.cabecalho(0, "cartao", fmt.cabecalho);
    // The heading follows the name used in the exam's own data when there is one, and falls back
    // to "inscricao" so that the column is never without a title.
    f.cabecalho(1, r.colunaInscricao.empty() ? "inscricao" : r.colunaInscricao, fmt.cabecalho);
    f.cabecalho(2, "motivo", fmt.cabecalho);
    for (std::size_t i = 0; i < r.revisao.size(); ++i) {
        const auto linha = static_cast<lxw_row_t>(i + 1);
        f.cartao(linha, 0, r.revisao[i].cartao);
        f.texto(linha, 1, r.revisao[i].inscricao);
        f.texto(linha, 2, r.revisao[i].motivo);
    }
    prepararTabela(f, static_cast<lxw_row_t>(r.revisao.size()), 3);
    worksheet_set_column(f.get(), 1, 1, 14, nullptr);
    worksheet_set_column(f.get(), 2, 2, 40, nullptr);
}

// Frees a workbook given up before it is closed. workbook_close frees it too, so the pointer has
// to be released to that call, or the memory would be freed twice.
struct LiberarPasta {
    void operator()(lxw_workbook* p) const { lxw_workbook_free(p); }
};

} // namespace

// Returns an empty text on success, else the reason to show, as EscreverPlanilhaNotas does.
std::string GravarPlanilhaNotas(const std::string& caminho, const ResultadoCorrecao& r) {
    // Said here in Portuguese, before the library says it in English; the
    // library writes the hidden file by its name.
    GravacaoSegura gravacao(QString::fromStdString(caminho), GravacaoSegura::Existente::Recusar,
                            QStringLiteral("a planilha"));
    if (!gravacao.Abrir())
        return gravacao.Erro().toStdString();
    gravacao.EntregarNome();
    if (std::string falha = EscreverPlanilhaNotas(gravacao.TemporarioParaBiblioteca(), caminho, r);
        !falha.empty())
        return falha; // the hidden file goes with gravacao
    // Only a workbook closed without error gets this far, so an incomplete one is never concluded.
    if (!gravacao.Concluir())
        return gravacao.Erro().toStdString();
    return {};
}

// arquivo is where the library writes; nome is used only in the message of a failed closing, so
// that the user reads the name asked for and not that of the temporary file.
std::string EscreverPlanilhaNotas(const std::string& arquivo, const std::string& nome,
                                  const ResultadoCorrecao& r,
                                  const RespostasDosCartoes& respostas) {
    // Both counts matter: linhas may also hold absent students and so be longer than cartoes, and
    // when it is empty the rows come from cartoes. Checking first refuses the work before a
    // workbook exists.
    if (static_cast<std::int64_t>(std::max(r.cartoes.size(), r.linhas.size())) >
        PastaXlsx::LinhasDeDados)
        return "a planilha comporta no máximo " + std::to_string(PastaXlsx::LinhasDeDados) +
               " cartões por folha";
    // Besides the class list's columns and the answers, Notas has at most 15 columns, from
    // "cartao" to "motivo", so 16 is enough room for them.
    if (r.colunasRespostas.size() + r.colunasTurma.size() + 16 > LXW_COL_MAX)
        return "colunas demais para uma planilha (o máximo é " + std::to_string(LXW_COL_MAX) + ")";
    // Row by row, one row in memory: every sheet is written in row order, so
    // the workbook itself takes little memory whatever the cards' count.
    lxw_workbook_options opcoes = {};
    opcoes.constant_memory = LXW_TRUE;
    std::unique_ptr<lxw_workbook, LiberarPasta> pasta(workbook_new_opt(arquivo.c_str(), &opcoes));
    if (!pasta)
        return "memória insuficiente para montar a planilha";
    // Must outlive every Folha below, as each one keeps a reference to it.
    lxw_error erro = LXW_NO_ERROR;
    const Formatos fmt(pasta.get());
    if (std::string falha = folhaNotas(Folha(workbook_add_worksheet(pasta.get(), "Notas"), erro), r,
                                       fmt, respostas);
        !falha.empty())
        return falha; // the workbook is freed unwritten
    folhaItens(Folha(workbook_add_worksheet(pasta.get(), "Itens"), erro), r, fmt);
    folhaResumo(pasta.get(), Folha(workbook_add_worksheet(pasta.get(), "Resumo"), erro), r, fmt);
    if (r.colunaDaTurma >= 0)
        folhaTurmas(Folha(workbook_add_worksheet(pasta.get(), "Turmas"), erro), r, fmt);
    folhaRevisar(Folha(workbook_add_worksheet(pasta.get(), "Revisar"), erro), r, fmt);
    // Tested before closing: on a cell error the return frees the workbook through LiberarPasta
    // and no sheet reaches the file.
    if (erro != LXW_NO_ERROR)
        return PastaXlsx::Motivo(erro);
    // workbook_close writes the file and frees the workbook, whatever its result.
    const lxw_error fechamento = workbook_close(pasta.release());
    if (fechamento != LXW_NO_ERROR)
        return "não foi possível gravar a planilha " + nome + ": " + PastaXlsx::Motivo(fechamento);
    return {};
}
