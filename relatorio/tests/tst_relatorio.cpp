// The printed report: a PDF of the expected pages, its text in Portuguese
// (read back by pdftotext when it is installed), no file on failure.
#include "DesenhoRelatorio.h"
#include "Relatorio.h"
#include "planilha/tests/apoio/ResultadoTeste.h"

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
