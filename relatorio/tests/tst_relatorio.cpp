// The printed report: a PDF of the expected pages, its text in Portuguese
// (read back by pdftotext when it is installed), no file on failure.
#include "DesenhoRelatorio.h"
#include "Relatorio.h"
#include "planilha/tests/apoio/ResultadoTeste.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
int paginasDoPdf(const QByteArray& pdf) {
    static const QRegularExpression pagina(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"));
    int n = 0;
    for (auto it = pagina.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}

QByteArray lerArquivo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of a page, or a null string when pdftotext is missing.
QString textoDaPagina(const QString& arquivo, int pagina) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
             QString::number(pagina), QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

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
              "Distribuição das notas", "6–7", "Estatísticas dos itens omitidas", "Página 1 de 3"})
            QVERIFY2(primeira.contains(QString::fromUtf8(s)), s);
        const QString graficos = textoDaPagina(arquivo, 2);
        for (const char* s : {"Respostas por questão", "Questões:1", "p = 0,50", "anulada", "br."})
            QVERIFY2(graficos.contains(QString::fromUtf8(s)), s);
        const QString tabela = textoDaPagina(arquivo, 3);
        for (const char* s : {"Análise dos itens", "Questões:2", "0,500", "1,000",
                              "revisar gabarito", "difícil", "Página 3 de 3"})
            QVERIFY2(tabela.contains(QString::fromUtf8(s)), s);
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
