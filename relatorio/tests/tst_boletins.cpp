// The students' sheets: a PDF page per card in the grades' order, each
// answer with the key of the questions missed and the points of each, the
// card's totals; refused without the grading's details.
#include "DesenhoBoletins.h"
#include "Relatorio.h"
#include "planilha/tests/apoio/ResultadoTeste.h"
#include "relatorio/tests/apoio/PaginasPdf.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Grande's cards with their answers, as a grading with details keeps them:
// the first `certas` questions right, the rest wrong (as the key tells them).
void comRespostas(ResultadoCorrecao& r) {
    for (const NotaCartao& c : r.cartoes)
        for (std::size_t q = 0; q < r.questoes.size(); ++q) {
            const bool certa = static_cast<int>(q) < c.certas;
            const char chave = r.questoes[q].gabarito[0][0].front();
            r.respostas.push_back(ResultadoTeste::Guardar(r, std::string(1, certa          ? chave
                                                                            : chave == 'A' ? 'B'
                                                                                           : 'A')));
        }
    r.MontarChaves();
}

// Pequeno with −0.25 a wrong answer (its figures made to agree), a title
// and each card's review reasons. caso 1: two versions, card 3 on the second.
ResultadoCorrecao pequeno(int caso) {
    ResultadoCorrecao r = ResultadoTeste::Pequeno();
    r.titulo = "Simulado 3";
    r.errada = -0.25;
    r.cartoes[0].pontos = 1.75;
    r.cartoes[0].nota = 8.75;
    r.cartoes[2].pontos = 0.75;
    r.cartoes[2].nota = 3.75;
    r.cartoes[1].motivos = 1u << 3; // inscrição repetida
    r.cartoes[2].motivos = 1u << 1; // resposta com erro de leitura
    if (caso == 1) {
        r.colunaVersao = "Versão:1";
        r.versoes = {"1", "2"};
        r.maximos = {2, 2};
        r.questoes[0].gabarito = {{"B"}, {"D"}};
        r.questoes[1].gabarito = {{"C"}, {"A", "C"}};
        r.questoes[2].gabarito = {{"*"}, {"*"}};
        r.cartoes[0].versao = ResultadoTeste::Guardar(r, "1");
        r.cartoes[2].versao = ResultadoTeste::Guardar(r, "2");
        r.cartoes[2].versaoIndice = 1;
        r.MontarChaves(); // the answers counted by the keys above
    }
    return r;
}
} // namespace

class TstBoletins : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(pasta_.isValid()); }

    // A page per card; an exam longer than a page's 132 rows takes more.
    void paginas_data() {
        QTest::addColumn<int>("questoes");
        QTest::addColumn<int>("cartoes");
        QTest::addColumn<int>("paginas");
        QTest::newRow("3 questões") << 3 << 4 << 4;
        QTest::newRow("132 questões") << 132 << 2 << 2;
        QTest::newRow("133 questões") << 133 << 2 << 4;
        QTest::newRow("300 questões") << 300 << 1 << 3;
        QTest::newRow("1.001 cartões") << 3 << 1001 << 1001; // page numbers grouped
    }
    void paginas() {
        QFETCH(int, questoes);
        QFETCH(int, cartoes);
        QFETCH(int, paginas);
        ResultadoCorrecao r = ResultadoTeste::Grande(questoes, cartoes);
        comRespostas(r);
        const QString arquivo =
            pasta_.filePath(QStringLiteral("b%1-%2.pdf").arg(questoes).arg(cartoes));
        QCOMPARE(GravarBoletins(arquivo.toStdString(), r), std::string());
        QCOMPARE(PaginasDosBoletins(r), paginas);
        QCOMPARE(paginasDoPdf(arquivo), paginas);
        const QString ultima = textoDaPagina(arquivo, paginas);
        if (ultima.isNull())
            QSKIP("pdftotext não instalado");
        // The last question of the last card, on the last page.
        QVERIFY2(
            ultima.contains(QRegularExpression(QStringLiteral("Questões:%1\\s").arg(questoes))),
            qPrintable(ultima));
        const QString n = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(paginas);
        QVERIFY2(ultima.contains(QStringLiteral("Página %1 de %1").arg(n)), qPrintable(ultima));
        if (paginas > cartoes)
            QVERIFY2(ultima.contains(QStringLiteral("Boletim (continuação)")), qPrintable(ultima));
    }

    // Each card's page: who, the totals, every answer; the key only where
    // the answer missed it, in the card's own version; the points of each.
    void conteudo_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QStringList>("esperados"); // patterns
        QTest::addColumn<QStringList>("ausentes");
        QTest::newRow("aprovado")
            << 0 << 1
            << QStringList{"Boletim",
                           "Simulado 3",
                           R"(Cartão 1\s+Inscrição 0012345)",
                           R"(nome: Ana Souza\s+turma: A)",
                           "Nota 8,75 de 10,00 — aprovado",
                           R"(Pontos 1,75 de 2,00\s+Certas 2\s+Erradas 1\s+Em branco 0\s+Erro de)"
                           R"( leitura 0\s+Posição 1 de 2)",
                           R"(Questões:1\s+B\s+1,00)",
                           R"(Questões:2\s+D\s+C\s+-0,25)",
                           R"(Questões:3\s+A\s+\*\s+1,00)",
                           "Página 1 de 3"}
            << QStringList{"não corrigido", "Para revisar", "Versão"};
        QTest::newRow("não corrigido")
            << 0 << 2
            << QStringList{R"(Cartão 2\s+Inscrição 0099999)",
                           "Cartão não corrigido: inscrição repetida", "Página 2 de 3"}
            << QStringList{"Nota ", "Posição", "1,00", "nome:"};
        QTest::newRow("erro de leitura e branco")
            << 0 << 3
            << QStringList{R"(nome: Bruno Lima\s+turma: B)",
                           "Nota 3,75 de 10,00 — reprovado",
                           "Posição 2 de 2",
                           "Para revisar: resposta com erro de leitura",
                           R"(Questões:1\s+A\s+B\s+-0,25)",
                           R"(Questões:2\s+\?\s+C\s+0,00)",
                           R"(Questões:3\s+—\s+\*\s+1,00)",
                           "Página 3 de 3"}
            << QStringList{"aprovado"};
        QTest::newRow("gabarito da versão do cartão")
            << 1 << 3
            << QStringList{R"(Inscrição 0054321\s+Versão 2)", R"(Questões:1\s+A\s+D\s+-0,25)",
                           R"(Questões:2\s+\?\s+A\|C\s+0,00)"}
            << QStringList{};
    }
    void conteudo() {
        QFETCH(int, caso);
        QFETCH(int, pagina);
        QFETCH(QStringList, esperados);
        QFETCH(QStringList, ausentes);
        const ResultadoCorrecao r = pequeno(caso);
        const QString arquivo = pasta_.filePath(QStringLiteral("p%1-%2.pdf").arg(caso).arg(pagina));
        QCOMPARE(GravarBoletins(arquivo.toStdString(), r), std::string());
        QCOMPARE(paginasDoPdf(arquivo), 3);
        const QString texto = textoDaPagina(arquivo, pagina);
        if (texto.isNull())
            QSKIP("pdftotext não instalado");
        for (const QString& e : esperados)
            QVERIFY2(texto.contains(QRegularExpression(e)), qPrintable(e + "\n" + texto));
        for (const QString& a : ausentes)
            QVERIFY2(!texto.contains(a), qPrintable(a + "\n" + texto));
    }

    // The sheets follow the grades' rows (--ordem), the absent left out.
    void ordemDasNotas() {
        ResultadoCorrecao r = pequeno(0);
        r.linhas = {{2, false}, {0, true}, {0, false}, {1, false}};
        const QString arquivo = pasta_.filePath(QStringLiteral("ordem.pdf"));
        QCOMPARE(GravarBoletins(arquivo.toStdString(), r), std::string());
        QCOMPARE(paginasDoPdf(arquivo), 3);
        const QStringList cartoes{"Cartão 3", "Cartão 1", "Cartão 2"};
        for (int pagina = 1; pagina <= 3; ++pagina) {
            const QString texto = textoDaPagina(arquivo, pagina);
            if (texto.isNull())
                QSKIP("pdftotext não instalado");
            QVERIFY2(texto.contains(cartoes[pagina - 1]), qPrintable(texto));
        }
    }

    // Without each card's answers there is nothing to print: refused, no file.
    void semRespostas() {
        ResultadoCorrecao r = pequeno(0);
        r.respostas = {};
        const QString arquivo = pasta_.filePath("sem.pdf");
        const std::string erro = GravarBoletins(arquivo.toStdString(), r);
        QVERIFY2(erro.find("respostas de cada cartão") != std::string::npos, erro.c_str());
        QVERIFY(!QFileInfo::exists(arquivo));
    }

    // An existing file is never replaced.
    void existente() {
        const QString arquivo = pasta_.filePath("existe.pdf");
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("antigo");
        f.close();
        QVERIFY(!GravarBoletins(arquivo.toStdString(), pequeno(0)).empty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("antigo"));
    }

private:
    QTemporaryDir pasta_;
};

QTEST_MAIN(TstBoletins)
#include "tst_boletins.moc"
