// The grades workbook and the answers workbook, read back from their XML as a
// spreadsheet program would: sheets, text and number cells, formats, the
// frozen header, the filters, the chart.
#include "PlanilhaNotas.h"
#include "PlanilhaRespostas.h"
#include "planilha/tests/apoio/LeitorXlsx.h"
#include "planilha/tests/apoio/ResultadoTeste.h"
#include "respostas/tests/apoio/LayoutTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using LeitorXlsx::Pasta;

namespace {
// The cell, or a test failure naming it.
LeitorXlsx::Celula celula(const QHash<QString, LeitorXlsx::Celula>& celulas, const QString& ref) {
    // The warning only names the cell and does not fail anything itself. What comes back for a
    // missing cell is a default-constructed one, so the caller's comparison with a non-empty value
    // is what fails. Cells that may rightly be missing are tested with contains first.
    if (!celulas.contains(ref))
        qWarning("célula %s ausente", qPrintable(ref));
    return celulas.value(ref);
}
} // namespace

// Each private slot is a test that writes a workbook into the shared folder pasta_ and reads it
// back. Tests that only need the small sample share one file through gravarPequeno; the others
// pick a file name of their own, so none overwrites what another reads. Since the class is
// declared in a .cpp file, its moc output has to be included at the end.
class TstPlanilha : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and skips that function when the check fails, so
    // no test goes on to write into a folder that could not be created.
    void init() { QVERIFY(pasta_.isValid()); }

    void notasTemAsQuatroFolhas() {
        const QString arquivo = gravarPequeno();
        // The list is compared in order, not just by name. The sample carries no figures by class,
        // so there is no Turmas sheet here; ausentesTurmasEOrdem covers the workbook with five.
        QCOMPARE(Pasta(arquivo).Folhas(), QStringList({"Notas", "Itens", "Resumo", "Revisar"}));
    }

    // A row per card, in the answers' order: the grades CSV's columns, then
    // the card's answers.
    void notasCabecalho() {
        const auto c = Pasta(gravarPequeno()).Celulas("Notas");
        // The registration once: not again among the answers.
        const QStringList esperado = {
            "cartao",     "Inscrição", "nome",   "turma",      "certas",     "erradas",
            "brancas",    "ilegiveis", "pontos", "nota",       "situacao",   "posicao",
            "percentual", "percentil", "motivo", "Questões:1", "Questões:2", "Questões:3"};
        QStringList cabecalho;
        // The column letter is counted from 'A', which works up to 26 columns. The 18 expected
        // here run from A to R, and the check on S1 below proves that no nineteenth follows.
        for (int i = 0; i < esperado.size(); ++i)
            cabecalho << celula(c, QString(QChar('A' + i)) + "1").valor;
        QCOMPARE(cabecalho, esperado);
        QVERIFY(!c.contains("S1"));
    }

    void notasInscricaoETextoENotaENumero() {
        const QString arquivo = gravarPequeno();
        const Pasta p(arquivo);
        const auto c = p.Celulas("Notas");
        const auto inscricao = celula(c, "B2");
        // The type matters as much as the value: stored as a number, 0012345 would lose its
        // leading zeros and come back as 12345.
        QVERIFY2(inscricao.texto(), qPrintable(inscricao.tipo));
        QCOMPARE(inscricao.valor, QString("0012345"));
        QCOMPARE(celula(c, "C2").valor, QString("Ana Souza"));
        QCOMPARE(celula(c, "D4").valor, QString("B"));
        // Stored at full precision, shown with two decimals.
        const auto nota = celula(c, "J2");
        QVERIFY(nota.numero());
        // QCOMPARE on doubles allows only a tiny relative difference, so a grade rounded to 6.67
        // before being stored would fail against 6.666... The two decimals must come from the
        // cell's format alone.
        QCOMPARE(nota.valor.toDouble(), 20.0 / 3);
        QCOMPARE(p.Formato(nota.estilo), QString("0.00"));
        QVERIFY(celula(c, "A2").numero());
        QCOMPARE(celula(c, "E2").valor, QString("2"));
        QCOMPARE(celula(c, "K2").valor, QString("aprovado"));
        QCOMPARE(celula(c, "K4").valor, QString("reprovado"));
        QCOMPARE(celula(c, "L4").valor, QString("2"));
        // Answers are text, whatever they look like.
        QVERIFY(celula(c, "P2").texto());
        QCOMPARE(celula(c, "P2").valor, QString("B"));
        QCOMPARE(celula(c, "Q4").valor, QString("?"));
    }

    // A card not graded keeps its row, its answers and registration, with its figures empty.
    void cartaoNaoCorrigidoSemNumeros() {
        const auto c = Pasta(gravarPequeno()).Celulas("Notas");
        QCOMPARE(celula(c, "B3").valor, QString("0099999"));
        // A figure counts as empty when its cell is absent or when it is there without a type, as
        // a cell holding only a format would be. Columns A, B and O are left out of the list:
        // card, registration and reason may be filled on this row.
        for (const char* col : {"C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"})
            QVERIFY2(!c.contains(QString(col) + "3") || c.value(QString(col) + "3").tipo.isEmpty(),
                     col);
        QCOMPARE(celula(c, "Q3").valor, QString("C"));
    }

    void respostasErradasSombreadas() {
        const QString arquivo = gravarPequeno();
        const Pasta p(arquivo);
        const auto c = p.Celulas("Notas");
        // Row 2 is the first card and row 4 the third. Shading goes by the result of the grading,
        // not by comparing letters, which is why the annulled question in R2 stays plain.
        QVERIFY(p.Preenchida(celula(c, "Q2").estilo));  // D, key C
        QVERIFY(!p.Preenchida(celula(c, "P2").estilo)); // B, right
        QVERIFY(!p.Preenchida(celula(c, "R2").estilo)); // annulled: right whatever it is
        QVERIFY(p.Preenchida(celula(c, "P4").estilo));  // A, key B
        QVERIFY(p.Preenchida(celula(c, "Q4").estilo));  // read error
        // Both cells are shaded, but a read error must be distinguishable from a wrong answer, so
        // the two styles have to differ.
        QVERIFY(celula(c, "Q4").estilo != celula(c, "P4").estilo);
    }

    void cabecalhoFixoEFiltros() {
        const QString arquivo = gravarPequeno();
        const Pasta p(arquivo);
        // Resumo is left out on purpose: it holds a summary and a chart, not a table with one
        // header row to freeze, filter or repeat.
        for (const char* folha : {"Notas", "Itens", "Revisar"}) {
            const QByteArray xml = p.Xml(folha);
            QVERIFY2(
                xml.contains(
                    R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)"),
                folha);
        }
        // The filter covers the header and the data exactly: 18 columns make A to R, and three
        // cards under the header end at row 4.
        QVERIFY(p.Xml("Notas").contains(R"(<autoFilter ref="A1:R4"/>)"));
        QVERIFY(p.Xml("Revisar").contains(R"(<autoFilter ref="A1:C4"/>)"));
        // Printed with the header on every page, fitted to the page's width.
        const QByteArray livro = LeitorXlsx::Parte(arquivo, "xl/workbook.xml");
        for (const char* folha : {"Notas", "Itens", "Revisar"}) {
            // A print title is a defined name tied to its sheet by a zero-based position in the
            // workbook. Revisar comes after Resumo, so its entry must carry localSheetId 3 and not
            // 2; taking the number from Folhas keeps the check right if sheets are added.
            QVERIFY2(livro.contains(QByteArray("_xlnm.Print_Titles\" localSheetId=\"") +
                                    QByteArray::number(p.Folhas().indexOf(folha)) + "\">" + folha +
                                    "!$1:$1"),
                     livro.constData());
            const QByteArray xml = p.Xml(folha);
            // A fitToHeight of 0 leaves the number of pages down the sheet open, so only the width
            // is squeezed to fit. It takes effect together with the fitToPage property checked
            // below.
            QVERIFY2(xml.contains(R"(orientation="landscape")") &&
                         xml.contains(R"(fitToHeight="0")"),
                     folha);
            QVERIFY(xml.contains(R"(<pageSetUpPr fitToPage="1"/>)"));
        }
    }

    void itensComTresCasas() {
        const Pasta p(gravarPequeno());
        const auto c = p.Celulas("Itens");
        QCOMPARE(celula(c, "A2").valor, QString("Questões:1"));
        QCOMPARE(celula(c, "C2").valor, QString("B"));
        QCOMPARE(celula(c, "D2").valor.toDouble(), 0.5);
        QCOMPARE(p.Formato(celula(c, "D2").estilo), QString("0.000"));
        QVERIFY(!c.contains("E2") || c.value("E2").tipo.isEmpty()); // rpb empty
        QCOMPARE(celula(c, "F2").valor.toDouble(), 1.0);
        // Each category's share and mean T; the key's share marked.
        QCOMPARE(celula(c, "I1").valor, QString("B (parcela)"));
        // Only graded cards count. Of the two, the first marked B and the third marked A, so B's
        // share is 1 of 2, or 0.5.
        QCOMPARE(celula(c, "I2").valor.toDouble(), 0.5);
        QVERIFY(p.Preenchida(celula(c, "I2").estilo));
        // G2 belongs to a category that is not the key, so it must stay unshaded; without this
        // check, shading every share would pass.
        QVERIFY(!p.Preenchida(celula(c, "G2").estilo));
        QCOMPARE(celula(c, "J2").valor.toDouble(), 1.0);
        QCOMPARE(celula(c, "U1").valor, QString("sinais"));
        QCOMPARE(celula(c, "U2").valor, QString("revisar gabarito"));
        QCOMPARE(celula(c, "U3").valor, QString("difícil"));
        QCOMPARE(celula(c, "C4").valor, QString("*"));
        QCOMPARE(celula(c, "U4").valor, QString("anulada"));
    }

    void resumoComGraficoEAviso() {
        const QString arquivo = gravarPequeno();
        const Pasta p(arquivo);
        // The chart is made of several parts of the package: the sheet refers to a drawing, and
        // the drawing to the chart. The checks look for both parts, for bars fed from column B of
        // Resumo, and for the sheet's reference to its drawing.
        const QStringList partes = LeitorXlsx::Partes(arquivo);
        QVERIFY2(partes.contains("xl/charts/chart1.xml"), qPrintable(partes.join(' ')));
        QVERIFY(partes.contains("xl/drawings/drawing1.xml"));
        QVERIFY(LeitorXlsx::Parte(arquivo, "xl/charts/chart1.xml").contains("<c:barChart>"));
        QVERIFY(LeitorXlsx::Parte(arquivo, "xl/charts/chart1.xml").contains("Resumo!$B$"));
        QVERIFY(p.Xml("Resumo").contains("<drawing r:id="));
        const auto c = p.Celulas("Resumo");
        QStringList textos;
        // The texts are gathered from the whole sheet, so the notice about the omitted statistics
        // can move to another row without breaking the test.
        for (const auto& v : c)
            textos << v.valor;
        QVERIFY(textos.contains(
            "Estatísticas dos itens omitidas: menos de 10 cartões corrigidos (2)."));
        // The histogram's classes: grades 20/3 and 10/3 fall in 6–7 and 3–4.
        int linha6 = 0;
        // The row is found by its label because its number depends on what is written above the
        // histogram. Cutting one character from a key such as A20 leaves the row, which holds
        // while the labels are in a single-letter column.
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.value().valor == "6–7")
                linha6 = it.key().mid(1).toInt();
        QVERIFY(linha6 > 0);
        QCOMPARE(celula(c, QStringLiteral("B%1").arg(linha6)).valor, QString("1"));
        // Classes are one point wide and go down the sheet in rising order, so three rows above
        // 6–7 is 3–4, where 10/3 falls. The row after it, 7–8, shows that an empty class is still
        // written, with 0.
        QCOMPARE(celula(c, QStringLiteral("B%1").arg(linha6 - 3)).valor, QString("1"));
        QCOMPARE(celula(c, QStringLiteral("B%1").arg(linha6 + 1)).valor, QString("0"));
    }

    void revisarTemALista() {
        const auto c = Pasta(gravarPequeno()).Celulas("Revisar");
        QCOMPARE(celula(c, "C2").valor, QString("inscrição repetida"));
        // The last row is a listed student with no card. The registration must be text here as
        // well, or 0077777 would lose its zeros.
        QVERIFY(celula(c, "B4").texto());
        QCOMPARE(celula(c, "B4").valor, QString("0077777"));
        QCOMPARE(celula(c, "C4").valor, QString("ausente"));
    }

    // The rows in the grading's order, a listed student with no card among
    // them (no card, no figures, "ausente"), each card's percent, percentile
    // and rank in its class; each class's figures in a sheet of their own.
    void ausentesTurmasEOrdem() {
        ResultadoCorrecao r = ResultadoTeste::Pequeno();
        // Carla becomes entry 2 of the class list, and inscricoesTurma runs parallel to it, so her
        // registration is the third one, 0077777. Column 1 of each entry holds the class.
        r.turma.push_back({"Carla Dias", "A"});
        r.inscricoesTurma = {"0012345", "0054321", "0077777"};
        r.colunaDaTurma = 1;
        // The flag decides what the number points to: {2, false} is the third card, while {2,
        // true} is the third student of the class list, Carla. The same index in the first two
        // entries would expose code that mixes up the two lists.
        r.linhas = {{2, false}, {2, true}, {0, false}, {1, false}};
        r.cartoes[0].percentil = 75;
        r.cartoes[0].posicaoTurma = 1;
        // Reasons are bits: 8 is 1 shifted left by 3, the fourth reason.
        r.cartoes[1].motivos = 8; // inscrição repetida
        r.cartoes[2].percentil = 25;
        r.cartoes[2].posicaoTurma = 1;
        // The values go in the same order as the columns of the Turmas sheet checked below. Class
        // A has two students, one absent and one graded, so mean, median, lowest and highest are
        // all 20/3 and the deviation is 0.
        ResumoTurma a{"A", 2, 1, 1, 20.0 / 3, 0, 20.0 / 3, 20.0 / 3, 20.0 / 3, 1};
        ResumoTurma b{"B", 1, 0, 1, 10.0 / 3, 0, 10.0 / 3, 10.0 / 3, 10.0 / 3, 0};
        r.turmas = {a, b};
        const QString arquivo = pasta_.filePath("turmas.xlsx");
        QCOMPARE(GravarPlanilhaNotas(arquivo.toStdString(), r), std::string());
        const Pasta p(arquivo);
        QCOMPARE(p.Folhas(), QStringList({"Notas", "Itens", "Resumo", "Turmas", "Revisar"}));
        const auto c = p.Celulas("Notas");
        // The rank within the class takes column O, which moves the reason to P and the answers to
        // Q through S. The filter checked below therefore ends at S5.
        QCOMPARE(celula(c, "O1").valor, QString("posicao_turma"));
        QCOMPARE(celula(c, "P1").valor, QString("motivo"));
        QCOMPARE(celula(c, "Q1").valor, QString("Questões:1"));
        // Row 2: card 3; row 3: Carla, absent; rows 4 and 5: cards 1 and 2.
        QCOMPARE(celula(c, "A2").valor, QString("3"));
        QCOMPARE(celula(c, "M2").valor.toDouble(), 50.0); // 1 point of 2
        QCOMPARE(celula(c, "N2").valor.toDouble(), 25.0);
        QCOMPARE(p.Formato(celula(c, "N2").estilo), QString("0.00"));
        QCOMPARE(celula(c, "O2").valor, QString("1"));
        QCOMPARE(celula(c, "R2").valor, QString("?"));
        QVERIFY(!c.contains("A3") || c.value("A3").tipo.isEmpty());
        QCOMPARE(celula(c, "B3").valor, QString("0077777"));
        QVERIFY(celula(c, "B3").texto());
        QCOMPARE(celula(c, "C3").valor, QString("Carla Dias"));
        QCOMPARE(celula(c, "D3").valor, QString("A"));
        // These are the figures and answers of the absent student. Registration, name, class and
        // reason are checked one by one around this loop, as an absent student does have those.
        for (const char* col : {"E", "J", "K", "L", "M", "N", "O", "Q", "R", "S"})
            QVERIFY2(!c.contains(QString(col) + "3") || c.value(QString(col) + "3").tipo.isEmpty(),
                     col);
        QCOMPARE(celula(c, "P3").valor, QString("ausente"));
        QCOMPARE(celula(c, "A4").valor, QString("1"));
        QCOMPARE(celula(c, "M4").valor.toDouble(), 100.0);
        QCOMPARE(celula(c, "N4").valor.toDouble(), 75.0);
        QCOMPARE(celula(c, "P5").valor, QString("inscrição repetida"));
        QVERIFY(!c.contains("O5") || c.value("O5").tipo.isEmpty()); // not graded, no rank
        QVERIFY(p.Xml("Notas").contains(R"(<autoFilter ref="A1:S5"/>)"));

        const auto t = p.Celulas("Turmas");
        QStringList cabecalho;
        for (const char* col : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})
            cabecalho << celula(t, QString(col) + "1").valor;
        QCOMPARE(cabecalho, QStringList({"turma", "alunos", "ausentes", "corrigidos", "media",
                                         "desvio", "mediana", "minima", "maxima", "aprovados"}));
        QCOMPARE(celula(t, "A2").valor, QString("A"));
        QCOMPARE(celula(t, "B2").valor, QString("2"));
        QCOMPARE(celula(t, "C2").valor, QString("1"));
        QCOMPARE(celula(t, "E2").valor.toDouble(), 20.0 / 3);
        QCOMPARE(celula(t, "J2").valor, QString("1"));
        QCOMPARE(celula(t, "A3").valor, QString("B"));
        QCOMPARE(celula(t, "I3").valor.toDouble(), 10.0 / 3);
        // Two classes fill rows 2 and 3; a fourth row would mean an extra class or a total.
        QVERIFY(!t.contains("A4"));
    }

    // The columns before the answers as wide as their longest text (the
    // header with its filter button), at most 50 characters.
    void largurasDasColunas_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<double>("minima");
        QTest::addColumn<double>("maxima");
        // Three letters are shorter than the header, so it is the header with its filter button
        // that sets the width.
        QTest::newRow("curto: o cabeçalho") << QStringLiteral("Ana") << 8.0 << 9.0;
        // The name has 24 characters but takes 28 bytes in UTF-8, four letters needing two each. A
        // width measured in bytes would go past the upper limit of 26.
        QTest::newRow("acentos contam um")
            << QStringLiteral("Íris Conceição de Araújo") << 25.0 << 26.0;
        // At 80 characters the text is over the limit, so the width must stop at 50 plus padding.
        QTest::newRow("longo demais") << QString(80, QChar('x')) << 50.0 << 51.0;
    }
    void largurasDasColunas() {
        QFETCH(QString, nome);
        QFETCH(double, minima);
        QFETCH(double, maxima);
        ResultadoCorrecao r = ResultadoTeste::Pequeno();
        r.turma = {{nome.toStdString(), "A"}, {"Bia", "B"}};
        const QString arquivo = pasta_.filePath("larguras.xlsx");
        // Every data row writes to the same name. Removing the file first ensures that the width
        // read below was written by this row and not left by the one before.
        QFile::remove(arquivo);
        QCOMPARE(GravarPlanilhaNotas(arquivo.toStdString(), r), std::string());
        // Column 3 is C, the name. The pattern asks for min and max both 3, so it matches a width
        // written for that column alone, not for a range.
        const QByteArray xml = Pasta(arquivo).Xml("Notas");
        // libxlsxwriter writes a width of n characters as n plus its padding.
        const QRegularExpression coluna(
            QStringLiteral("<col min=\"3\" max=\"3\" width=\"([0-9.]+)\""));
        const QRegularExpressionMatch m = coluna.match(QString::fromUtf8(xml));
        // When nothing matches, the start of the sheet's XML is printed, since the column widths
        // come before the rows.
        QVERIFY2(m.hasMatch(), xml.left(600).constData());
        const double largura = m.captured(1).toDouble();
        QVERIFY2(largura >= minima && largura <= maxima, qPrintable(m.captured(1)));
    }

    // A folder that does not exist: the reason, and nothing left behind.
    void pastaInexistenteRecusada() {
        const QString arquivo = pasta_.filePath("nao/existe/notas.xlsx");
        const std::string erro =
            GravarPlanilhaNotas(arquivo.toStdString(), ResultadoTeste::Pequeno());
        QVERIFY(!erro.empty());
        // The wording must be the message's own: the path contains "nao/existe", without the
        // accent and with a slash, so an error that merely quoted the path would not match.
        QVERIFY2(QString::fromStdString(erro).contains("não existe"), erro.c_str());
        QVERIFY(!QFileInfo::exists(arquivo));
    }

    // The workbook replaces a file of that name only once it is complete, and
    // leaves no temporary file.
    void nadaDeTemporario() {
        gravarPequeno();
        // QDir::Hidden is needed to see a temporary file whose name starts with a dot; without it
        // such a file would go unnoticed.
        QCOMPARE(QDir(pasta_.path()).entryList({"*.parcial"}, QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(QFileInfo::exists(pasta_.filePath("notas.xlsx")));
    }

    void respostas() {
        const QString arquivo = pasta_.filePath("respostas.xlsx");
        CartaoDecodificado cartao;
        // The layout gives one registration column and four question columns. With card and error
        // count in front, that makes seven, A to G.
        const LayoutArquivo layout = LayoutTeste::Layout({{"Inscrição", 7, 1}, {"Questões", 2, 3}});
        const Decodificador decodificador(layout);
        {
            PlanilhaRespostas planilha;
            QCOMPARE(planilha.Abrir(arquivo.toStdString(), decodificador.Colunas()), std::string());
            // Three values are given for five columns; the rest of the row simply stays without
            // cells. The filter below must still span all the headings, not just the filled
            // columns.
            QVERIFY(planilha.Linha(1, 0, {"0012345", "B", "AC"}));
            QVERIFY(planilha.Linha(2, 1, {"00?0001", "", "4"}));
            QVERIFY(!QFileInfo::exists(arquivo)); // only once complete
            QCOMPARE(planilha.Concluir(), std::string());
        }
        const Pasta p(arquivo);
        QCOMPARE(p.Folhas(), QStringList({"Respostas"}));
        const auto c = p.Celulas("Respostas");
        QCOMPARE(celula(c, "A1").valor, QString("cartao"));
        QCOMPARE(celula(c, "B1").valor, QString("erros"));
        QCOMPARE(celula(c, "C1").valor, QString::fromStdString(decodificador.Colunas()[0]));
        QVERIFY(celula(c, "A3").numero());
        QCOMPARE(celula(c, "A3").valor, QString("2"));
        QVERIFY(celula(c, "B3").numero());
        QCOMPARE(celula(c, "B3").valor, QString("1"));
        QVERIFY(celula(c, "C2").texto());
        QCOMPARE(celula(c, "C2").valor, QString("0012345"));
        QVERIFY(celula(c, "E3").texto());
        QCOMPARE(celula(c, "E3").valor, QString("4"));
        // The second value of card 2 is an empty string, a blank answer: it must produce no cell
        // at all rather than an empty text.
        QVERIFY(!c.contains("D3"));
        const QByteArray xml = p.Xml("Respostas");
        QVERIFY(xml.contains(R"(state="frozen")"));
        // Two lines of two divisions: four question columns, filtered with the rest.
        QVERIFY2(xml.contains(R"(<autoFilter ref="A1:G3"/>)"), xml.right(300).constData());
    }

    // The decoder's card as it is: its values, its error count.
    void respostasDoCartaoDecodificado() {
        const QString arquivo = pasta_.filePath("decodificado.xlsx");
        const LayoutArquivo layout = LayoutTeste::Layout({{"Inscrição", 3, 1}});
        const Decodificador decodificador(layout);
        CartaoDecodificado cartao;
        // Digits 0, 0 and 7 marked.
        const QByteArray texto =
            LayoutTeste::Cartao({"001000000000", "001000000000", "000000000100"});
        // This runs the real decoder, so the row written below takes its values and error count
        // from a decoded card and not from hand-made strings.
        decodificador.Decodificar(std::string_view(texto.constData(), texto.size()), cartao);
        // In each group of twelve positions, counted from 0, digit d is at position d + 2: a mark
        // at position 2 reads 0 and one at position 9 reads 7, hence 007.
        QCOMPARE(std::string(cartao.Valor(0)), std::string("007"));
        PlanilhaRespostas planilha;
        QCOMPARE(planilha.Abrir(arquivo.toStdString(), decodificador.Colunas()), std::string());
        QVERIFY(planilha.Linha(7, cartao));
        QCOMPARE(planilha.Concluir(), std::string());
        const auto c = Pasta(arquivo).Celulas("Respostas");
        QCOMPARE(celula(c, "A2").valor, QString("7"));
        QVERIFY(celula(c, "C2").texto());
        QCOMPARE(celula(c, "C2").valor, QString("007"));
    }

    // Dropped before Concluir (a failure, Ctrl-C): no file.
    void respostasAbandonadas() {
        const QString arquivo = pasta_.filePath("abandonada.xlsx");
        {
            // The inner block ends the workbook's life without Concluir. The row had been
            // accepted, so the absence of the file afterwards is due to the missing Concluir and
            // not to a lack of data.
            PlanilhaRespostas planilha;
            QCOMPARE(planilha.Abrir(arquivo.toStdString(), {"Q:1"}), std::string());
            QVERIFY(planilha.Linha(1, 0, {"A"}));
        }
        QVERIFY(!QFileInfo::exists(arquivo));
    }

private:
    // Writes the sample on the first call and returns the same file afterwards, so any test can
    // run alone or in any order. No other test may write a different result to notas.xlsx. A
    // failed write is only reported here; the caller then fails when it reads the file.
    QString gravarPequeno() {
        const QString arquivo = pasta_.filePath("notas.xlsx");
        if (!QFileInfo::exists(arquivo)) {
            const std::string erro =
                GravarPlanilhaNotas(arquivo.toStdString(), ResultadoTeste::Pequeno());
            if (!erro.empty())
                qWarning("%s", erro.c_str());
        }
        return arquivo;
    }

    // The folder and what is in it are removed when the test object is destroyed, so the tests
    // need no clean-up of their own.
    QTemporaryDir pasta_;
};

// The guiless main creates a QCoreApplication, so the tests run on a machine with no display.
QTEST_GUILESS_MAIN(TstPlanilha)
#include "tst_planilha.moc"
