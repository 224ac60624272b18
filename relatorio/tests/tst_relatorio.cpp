// The printed report: a PDF of the expected pages, its text in Portuguese
// (read back by pdftotext when it is installed), no file on failure.
#include "DesenhoRelatorio.h"
#include "Relatorio.h"
#include "TextosRelatorio.h"
#include "planilha/tests/apoio/ResultadoTeste.h"
#include "relatorio/tests/apoio/PaginasPdf.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TstRelatorio : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(pasta_.isValid()); }

    // The summary page, one page of question charts per 15 questions, the
    // items table at 38 rows a page.
    void paginas_data() {
        QTest::addColumn<int>("questoes");
        QTest::addColumn<int>("paginas");
        QTest::newRow("3 questões") << 3 << 3;
        QTest::newRow("15 questões") << 15 << 3;
        QTest::newRow("16 questões") << 16 << 4;
        QTest::newRow("40 questões") << 40 << 6;
        QTest::newRow("100 questões") << 100 << 11;
    }
    void paginas() {
        QFETCH(int, questoes);
        QFETCH(int, paginas);
        const QString arquivo = pasta_.filePath(QStringLiteral("r%1.pdf").arg(questoes));
        QCOMPARE(GravarRelatorio(arquivo.toStdString(), ResultadoTeste::Grande(questoes, 50)),
                 std::string());
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(paginasDoPdf(pdf), paginas);
        QCOMPARE(PaginasDoRelatorio(ResultadoTeste::Grande(questoes, 50)), paginas);
        const QString ultima = textoDaPagina(arquivo, paginas);
        if (!ultima.isNull())
            QVERIFY2(ultima.contains(QStringLiteral("Página %1 de %1").arg(paginas)),
                     qPrintable(ultima));
    }

    void textoEmPortugues() {
        const QString arquivo = pasta_.filePath("pequeno.pdf");
        QCOMPARE(GravarRelatorio(arquivo.toStdString(), ResultadoTeste::Pequeno()), std::string());
        const QString primeira = textoDaPagina(arquivo, 1);
        if (primeira.isNull())
            QSKIP("pdftotext não instalado");
        for (const char* s :
             {"Relatório da correção", "Cartões corrigidos (N)", "Média da nota", "5,00", "6,00",
              "Distribuição das notas", "6–7", "Estatísticas dos itens omitidas", "Página 1 de 4"})
            QVERIFY2(primeira.contains(QString::fromUtf8(s)), s);
        const QString graficos = textoDaPagina(arquivo, 2);
        for (const char* s : {"Respostas por questão", "Questões:1", "p = 0,50", "anulada", "br."})
            QVERIFY2(graficos.contains(QString::fromUtf8(s)), s);
        const QString tabela = textoDaPagina(arquivo, 3);
        for (const char* s : {"Análise dos itens", "Questões:2", "0,500", "1,000",
                              "revisar gabarito", "difícil", "Página 3 de 4"})
            QVERIFY2(tabela.contains(QString::fromUtf8(s)), s);
        // The review list whole, each entry a row: card, registration, reason.
        const QString revisao = textoDaPagina(arquivo, 4);
        for (const char* s : {"Lista de revisão", "Página 4 de 4"})
            QVERIFY2(revisao.contains(QString::fromUtf8(s)), s);
        for (const ItemRevisao& i : ResultadoTeste::Pequeno().revisao) {
            const QString linha = (i.cartao.empty() ? QString() : QString::fromStdString(i.cartao) +
                                                                     QStringLiteral("\\s+")) +
                                  QString::fromStdString(i.inscricao) + QStringLiteral("\\s+") +
                                  QString::fromStdString(i.motivo);
            QVERIFY2(revisao.contains(QRegularExpression(linha)), qPrintable(linha + revisao));
        }
    }

    // The corrections and the cards set aside on pages of their own after
    // the grading's (38 rows a page, each list from a new page), numbered on
    // their own: the pages before them are those of the report without them.
    void correcoes_data() {
        QTest::addColumn<int>("correcoes");
        QTest::addColumn<int>("descartes");
        QTest::addColumn<int>("paginas");
        QTest::newRow("nenhuma") << 0 << 0 << 0;
        QTest::newRow("uma correção") << 1 << 0 << 1;
        QTest::newRow("só descartes") << 0 << 2 << 1;
        QTest::newRow("38 e 1") << 38 << 1 << 2;
        QTest::newRow("39 e 40") << 39 << 40 << 4;
    }
    void correcoes() {
        QFETCH(int, correcoes);
        QFETCH(int, descartes);
        QFETCH(int, paginas);
        CorrecoesRelatorio c;
        for (int i = 0; i < correcoes; ++i)
            c.correcoes.push_back(
                {std::to_string(100 + i), i % 2 ? std::string() : "20" + std::to_string(i),
                 "Questões:" + std::to_string(i % 7 + 1), "?",
                 std::string(1, static_cast<char>('A' + i % 5)),
                 "2026-03-0" + std::to_string(i % 9 + 1) + "T08:15:3" + std::to_string(i % 10)});
        for (int i = 0; i < descartes; ++i)
            c.descartes.push_back({std::to_string(500 + i), "30" + std::to_string(i),
                                   "rasurado " + std::to_string(i),
                                   "2026-04-11T10:00:0" + std::to_string(i % 10)});
        QCOMPARE(PaginasDasCorrecoes(c), paginas);
        const ResultadoCorrecao r = ResultadoTeste::Pequeno();
        const QString sem =
            pasta_.filePath(QStringLiteral("sem%1-%2.pdf").arg(correcoes).arg(descartes));
        const QString com =
            pasta_.filePath(QStringLiteral("com%1-%2.pdf").arg(correcoes).arg(descartes));
        QCOMPARE(GravarRelatorio(sem.toStdString(), r), std::string());
        QCOMPARE(GravarRelatorio(com.toStdString(), r, c), std::string());
        const int antes = PaginasDoRelatorio(r);
        QCOMPARE(paginasDoPdf(lerArquivo(com)), antes + paginas);
        if (textoDaPagina(com, 1).isNull())
            QSKIP("pdftotext não instalado");
        for (int k = 1; k <= antes; ++k)
            QCOMPARE(textoDaPagina(com, k), textoDaPagina(sem, k));
        // Each row on some page of the list, in order; the time as a date.
        QString lista;
        for (int k = antes + 1; k <= antes + paginas; ++k) {
            const QString t = textoDaPagina(com, k);
            QVERIFY2(t.contains(
                         QStringLiteral("Correções: página %1 de %2").arg(k - antes).arg(paginas)),
                     qPrintable(t));
            lista += t;
        }
        qsizetype desde = 0;
        const QRegularExpression espacos(QStringLiteral("\\s+"));
        const auto achar = [&](const QStringList& campos) {
            const QRegularExpression linha(campos.join(espacos.pattern()));
            const QRegularExpressionMatch m = linha.match(lista, desde);
            QVERIFY2(m.hasMatch(), qPrintable(campos.join(' ')));
            desde = m.capturedEnd();
        };
        for (const CorrecaoRelatada& x : c.correcoes) {
            QStringList campos{QString::fromStdString(x.cartao)};
            if (!x.inscricao.empty())
                campos << QString::fromStdString(x.inscricao);
            campos << QRegularExpression::escape(QString::fromStdString(x.item))
                   << QRegularExpression::escape(QString::fromStdString(x.lido))
                   << QString::fromStdString(x.novo)
                   << QDateTime::fromString(QString::fromStdString(x.quando), Qt::ISODate)
                          .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            achar(campos);
        }
        for (const DescarteRelatado& x : c.descartes)
            achar({QString::fromStdString(x.cartao), QString::fromStdString(x.inscricao),
                   QString::fromStdString(x.motivo),
                   QDateTime::fromString(QString::fromStdString(x.quando), Qt::ISODate)
                       .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))});
        if (correcoes > 0)
            QVERIFY(lista.contains(QStringLiteral("Correções feitas na revisão")));
        if (descartes > 0)
            QVERIFY(lista.contains(QStringLiteral("Cartões descartados")));
    }

    // The first page: the key of each version in short, the flags'
    // thresholds a user changed, counts with their thousands grouped; what
    // was there before (the title, the rules, the summary) kept.
    void primeiraPagina_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("esperados"); // patterns, blanks between words free
        QTest::addColumn<QStringList>("ausentes");
        const QString regras = QStringLiteral("Anuladas: Questões:3");
        QTest::newRow("uma versão")
            << 0 << QStringList{"Gabarito", R"(Questões\s+1\s+B\s+2\s+C\s+3\s+\*)", regras}
            << QStringList{"Limiares", "Versão 1"};
        QTest::newRow("duas versões")
            << 1
            << QStringList{R"(Versão 1\s+Questões\s+1\s+B\s+2\s+C\s+3\s+\*)",
                           R"(Versão 2\s+Questões\s+1\s+D\s+2\s+A\|C\s+3\s+\*)", regras}
            << QStringList{};
        QTest::newRow("limiares escolhidos")
            << 2
            << QStringList{"fácil com p de 0,90 para cima",
                           R"(por\s+ao\s+menos\s+5\s+cartões\s+e\s+10\s+%)"}
            << QStringList{"difícil com", "discrimina pouco com"};
        QTest::newRow("milhares no resumo")
            << 3 << QStringList{R"(Cartões\s+1\.234\.567)", R"(\(N\)\s+1\.234\.560)"}
            << QStringList{"1234567", "1234560"};
        QTest::newRow("milhares no histograma")
            << 4 << QStringList{"Distribuição das notas", R"(\b1\.250\b)", R"(\b5\.000\b)"}
            << QStringList{"1250", "5000"};
        // The rules keep to their box: a long list of annulled questions is cut short.
        QTest::newRow("muitas anuladas")
            << 5
            << QStringList{R"((?s)Anuladas: Questões:1, Questões:2, .*Questões:12 e mais 28\.)"}
            << QStringList{"Questões:13,"};
    }
    void primeiraPagina() {
        QFETCH(int, caso);
        QFETCH(QStringList, esperados);
        QFETCH(QStringList, ausentes);
        ResultadoCorrecao r = caso == 4   ? ResultadoTeste::Grande(3, 5000)
                              : caso == 5 ? ResultadoTeste::Grande(40, 50)
                                          : ResultadoTeste::Pequeno();
        if (caso == 1) {
            r.versoes = {"1", "2"};
            r.maximos = {2, 2};
            r.questoes[0].gabarito = {{"B"}, {"D"}};
            r.questoes[1].gabarito = {{"C"}, {"A", "C"}};
            r.questoes[2].gabarito = {{"*"}, {"*"}};
        } else if (caso == 2) {
            r.limiares.facil = 0.9;
            r.limiares.distratorCartoes = 5;
            r.limiares.distratorParcela = 0.1;
        } else if (caso == 5) {
            for (QuestaoCorrigida& q : r.questoes)
                q.anulada = true;
        } else if (caso == 3) {
            r.resumo.cartoes = 1234567;
            r.resumo.corrigidos = 1234560;
        }
        const QString arquivo = pasta_.filePath(QStringLiteral("primeira%1.pdf").arg(caso));
        QCOMPARE(GravarRelatorio(arquivo.toStdString(), r), std::string());
        QCOMPARE(paginasDoPdf(lerArquivo(arquivo)), PaginasDoRelatorio(r));
        const QString texto = textoDaPagina(arquivo, 1);
        if (texto.isNull())
            QSKIP("pdftotext não instalado");
        QVERIFY2(texto.contains(QStringLiteral("Relatório da correção")), qPrintable(texto));
        for (const QString& e : esperados)
            QVERIFY2(texto.contains(QRegularExpression(e)), qPrintable(e + "\n" + texto));
        for (const QString& a : ausentes)
            QVERIFY2(!texto.contains(a), qPrintable(a + "\n" + texto));
    }

    // A key longer than the first page holds goes on over a page of its own
    // right after it, before the charts; every question's cell is shown.
    void gabaritoLongo() {
        const ResultadoCorrecao r = ResultadoTeste::Grande(400, 50);
        const QString arquivo = pasta_.filePath("gabarito-longo.pdf");
        QCOMPARE(GravarRelatorio(arquivo.toStdString(), r), std::string());
        // The summary, one page more of the key, 27 of charts, 11 of the items table.
        QCOMPARE(PaginasDoRelatorio(r), 1 + 1 + 27 + 11);
        QCOMPARE(paginasDoPdf(lerArquivo(arquivo)), PaginasDoRelatorio(r));
        const QString primeira = textoDaPagina(arquivo, 1);
        if (primeira.isNull())
            QSKIP("pdftotext não instalado");
        const QString segunda = textoDaPagina(arquivo, 2);
        QVERIFY2(primeira.contains(QRegularExpression(R"(Questões\s+1 A\s+2 B\s+3 C)")),
                 qPrintable(primeira));
        QVERIFY2(primeira.contains(QStringLiteral("Distribuição das notas")), qPrintable(primeira));
        QVERIFY2(segunda.contains(QStringLiteral("Gabarito (continuação)")), qPrintable(segunda));
        QVERIFY2(segunda.contains(QRegularExpression(R"(399 D\s+400 E)")), qPrintable(segunda));
        const QString todas = primeira + segunda;
        for (int q = 1; q <= 400; ++q)
            QVERIFY2(todas.contains(QRegularExpression(
                         QStringLiteral("(?<!\\d)%1 %2").arg(q).arg(QChar(u"ABCDE"[(q - 1) % 5])))),
                     qPrintable(QString::number(q)));
        QVERIFY(textoDaPagina(arquivo, 3).contains(QStringLiteral("Respostas por questão")));
    }

    // A long group name is elided, never the question's number: on the
    // charts and in the items table each question still reads as its own.
    void nomesLongos_data() {
        QTest::addColumn<int>("pagina");
        QTest::newRow("gráficos") << 2;
        QTest::newRow("tabela dos itens") << 3;
    }
    void nomesLongos() {
        QFETCH(int, pagina);
        ResultadoCorrecao r = ResultadoTeste::Grande(15, 50);
        for (std::size_t i = 0; i < r.itens.size(); ++i) {
            const std::string nome = "Conhecimentos gerais e atualidades do mundo contemporâneo:" +
                                     std::to_string(i + 1);
            r.itens[i].coluna = r.questoes[i].coluna = nome;
        }
        const QString arquivo = pasta_.filePath(QStringLiteral("longos%1.pdf").arg(pagina));
        QCOMPARE(GravarRelatorio(arquivo.toStdString(), r), std::string());
        const QString texto = textoDaPagina(arquivo, pagina);
        if (texto.isNull())
            QSKIP("pdftotext não instalado");
        for (std::size_t i = 1; i <= r.itens.size(); ++i)
            QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("…:%1\\b").arg(i))),
                     qPrintable(QString::number(i) + "\n" + texto));
    }

    // An option nobody chose keeps its place on the chart, at 0 %, as
    // blank, several marks and read error do: the letters of its group up
    // to the highest any question of it has.
    void opcoesSemRespostas() {
        ResultadoCorrecao r = ResultadoTeste::Pequeno();
        // Question 1: only A and C chosen; question 2 of the group has D.
        r.itens[0].categorias = {{"A", 0.6, 1, true},
                                 {"C", 0.4, 0, false},
                                 {"branco", 0, std::nullopt, false},
                                 {"várias", 0, std::nullopt, false},
                                 {"ilegível", 0, std::nullopt, false}};
        const QString arquivo = pasta_.filePath("opcoes.pdf");
        QCOMPARE(GravarRelatorio(arquivo.toStdString(), r), std::string());
        const QString texto = textoDaPagina(arquivo, 2);
        if (texto.isNull())
            QSKIP("pdftotext não instalado");
        // Both charts' labels: A B C D on each.
        const QRegularExpression rotulos(QStringLiteral(R"(A\s+B\s+C\s+D\s+br\.\s+vár\.\s+\?)"));
        int graficos = 0;
        for (auto it = rotulos.globalMatch(texto); it.hasNext(); it.next())
            ++graficos;
        QVERIFY2(graficos >= 2, qPrintable(texto));
        // Every empty bar says 0: question 1's B, D and three others, question
        // 2's A, B, C and two others, and the annulled one's (none chosen).
        int zeros = 0;
        const QRegularExpression zero(QStringLiteral(R"((?<![\d,])0(?![\d,]))"));
        for (auto it = zero.globalMatch(texto); it.hasNext(); it.next())
            ++zeros;
        int esperados = 0;
        const TextosRelatorio::OpcoesDosGrupos opcoes(r);
        for (std::size_t i = 0; i < r.itens.size(); ++i)
            for (const CategoriaResposta& c : opcoes.Categorias(i))
                esperados += c.parcela == 0;
        QCOMPARE(esperados, 5 + 5);
        QCOMPARE(zeros, esperados);
    }

    void pastaInexistente() {
        const QString arquivo = pasta_.filePath("nao/existe/r.pdf");
        const std::string erro = GravarRelatorio(arquivo.toStdString(), ResultadoTeste::Pequeno());
        QVERIFY(!erro.empty());
        QVERIFY2(QString::fromStdString(erro).startsWith("não foi possível criar o relatório"),
                 erro.c_str());
        QVERIFY(!QFileInfo::exists(arquivo));
    }

private:
    QTemporaryDir pasta_;
};

QTEST_MAIN(TstRelatorio)
#include "tst_relatorio.moc"
