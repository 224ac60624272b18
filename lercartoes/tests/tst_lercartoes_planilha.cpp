// lercartoes end to end into a workbook (--saida NOME.xlsx): its cells,
// the refusals before any work, and a reading killed between two cards.
#include "lercartoes/tests/apoio/ProvaLercartoes.h"
#include "planilha/tests/apoio/LeitorXlsx.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace ProvaLercartoes;

class TstLercartoesPlanilha : public QObject, public Pasta {
    Q_OBJECT

private slots:
    void init() { Preparar(); }

    // --saida NOME.xlsx: a workbook whose registration numbers and answers
    // are text cells, complete once the work is done, nothing else left beside it;
    // in a folder whose name has accents and spaces too (on Windows the
    // workbook's library must open it by its wide name).
    void planilha_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("nomePasta");
        QTest::newRow("ler") << QStringLiteral("ler") << QStringLiteral("planilha-ler");
        QTest::newRow("decodificar")
            << QStringLiteral("decodificar") << QStringLiteral("planilha-decodificar");
        QTest::newRow("decodificar, pasta com acentos e espaços")
            << QStringLiteral("decodificar") << QStringLiteral("Saída de ações");
    }
    void planilha() {
        QFETCH(QString, comando);
        QFETCH(QString, nomePasta);
        QDir pasta(caminho(nomePasta));
        QVERIFY(pasta.mkpath(QStringLiteral(".")));
        const QString saida = pasta.filePath(QStringLiteral("Resultado.XLSX"));
        QStringList args = {comando, layout_};
        if (comando == QStringLiteral("decodificar"))
            args << baralho_;
        const Execucao e = executar(args << QStringLiteral("--saida") << saida);
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QVERIFY(e.saida.isEmpty());
        QCOMPARE(pasta.entryList(QDir::Files | QDir::Hidden), QStringList{"Resultado.XLSX"});
        const LeitorXlsx::Pasta p(saida);
        QCOMPARE(p.Folhas(), QStringList{"Respostas"});
        const auto c = p.Celulas(QStringLiteral("Respostas"));
        const QStringList cabecalho = QString::fromUtf8(CabecalhoProva.trimmed()).split(',');
        for (int i = 0; i < cabecalho.size(); ++i)
            QCOMPARE(c.value(QString(QChar('A' + i)) + "1").valor, cabecalho[i]);
        // Linha1: "1,1,092,A,?,,E,,,110000000000"
        QVERIFY(c.value("A2").numero());
        QCOMPARE(c.value("A2").valor, QStringLiteral("1"));
        QVERIFY(c.value("B2").numero());
        QCOMPARE(c.value("B2").valor, QStringLiteral("1"));
        QVERIFY(c.value("C2").texto());
        QCOMPARE(c.value("C2").valor, QStringLiteral("092"));
        QCOMPARE(c.value("D2").valor, QStringLiteral("A"));
        QCOMPARE(c.value("E2").valor, QStringLiteral("?"));
        QVERIFY(!c.contains("F2"));
        QVERIFY(c.value("J2").texto());
        QCOMPARE(c.value("J2").valor, QStringLiteral("110000000000"));
        QCOMPARE(c.value("C3").valor, QStringLiteral("---"));
        QCOMPARE(c.value(QStringLiteral("A%1").arg(Baralho.size() + 1)).valor,
                 QString::number(Baralho.size()));
        QVERIFY(!c.contains(QStringLiteral("A%1").arg(Baralho.size() + 2)));
    }

    // A workbook cannot be continued, nor replace a file: refused before
    // anything is read, exit 2, nothing written.
    void planilhaRecusada_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ler --anexar") << QStringLiteral("ler") << false
                                      << QStringLiteral("não pode ser continuada com --anexar");
        QTest::newRow("ler --anexar, existe")
            << QStringLiteral("ler") << true
            << QStringLiteral("não pode ser continuada com --anexar");
        QTest::newRow("ler, existe")
            << QStringLiteral("ler") << true << QStringLiteral("já existe");
        QTest::newRow("decodificar, existe")
            << QStringLiteral("decodificar") << true << QStringLiteral("já existe");
    }
    void planilhaRecusada() {
        QFETCH(QString, comando);
        QFETCH(bool, existe);
        QFETCH(QString, mensagem);
        const QString saida = caminho(QStringLiteral("recusada.xlsx"));
        QFile::remove(saida);
        if (existe)
            escrever(saida, "antes");
        QStringList args = {comando, layout_};
        if (comando == QStringLiteral("decodificar"))
            args << baralho_;
        args << QStringLiteral("--saida") << saida;
        if (mensagem.contains(QStringLiteral("--anexar")))
            args << QStringLiteral("--anexar");
        const Execucao e = executar(args);
        QCOMPARE(e.codigo, 2);
        QVERIFY2(QString::fromUtf8(e.erros).contains(mensagem), e.erros.constData());
        QCOMPARE(QFileInfo::exists(saida), existe);
        if (existe)
            QCOMPARE(ler(saida), QByteArray("antes"));
        QVERIFY(registro().isEmpty());
        QVERIFY(!QFileInfo::exists(caminho(QStringLiteral(".recusada.xlsx.csv"))));
    }

    // A folder that cannot take the workbook: refused before any card is
    // decoded, in Portuguese, exit 2, nothing left.
    void planilhaEmPastaImpossivel() {
        const QString arquivo = caminho(QStringLiteral("nao-pasta"));
        escrever(arquivo, "x");
        const Execucao e = executar({QStringLiteral("decodificar"), layout_, baralho_,
                                     QStringLiteral("--saida"), arquivo + "/r.xlsx"});
        QCOMPARE(e.codigo, 2);
        QVERIFY2(QString::fromUtf8(e.erros).contains(
                     QStringLiteral("não foi possível criar o arquivo de saída")),
                 e.erros.constData());
        QVERIFY2(!e.erros.contains("decodificado"), e.erros.constData());
        QVERIFY2(!e.erros.contains("[ERROR]"), e.erros.constData());
    }

    // A disk that takes only the first bytes of a file (a file size limit):
    // exit 1, nothing at the name, and the failure said once, in Portuguese
    // with the file's name: none of the workbook library's English lines.
    void planilhaEmDiscoCheio() {
#ifndef Q_OS_UNIX
        QSKIP("no file size limit on Windows");
#else
        QDir pasta(caminho(QStringLiteral("cheio")));
        QVERIFY(pasta.mkpath(QStringLiteral(".")));
        QProcess p;
        p.setProgram(QStringLiteral(LERCARTOES_EXE));
        p.setArguments({QStringLiteral("decodificar"), layout_, baralho_, QStringLiteral("--saida"),
                        QStringLiteral("r.xlsx")});
        p.setWorkingDirectory(pasta.path());
        DiscoCheioDepoisDe(p, 4096);
        p.start();
        QVERIFY(p.waitForFinished(60000));
        const QByteArray erros = p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 1, erros.constData());
        QVERIFY2(erros.contains("r.xlsx"), erros.constData());
        for (const QByteArray& linha : erros.split('\n'))
            QVERIFY2(linha.isEmpty() || linha.startsWith("lercartoes: "), erros.constData());
        QCOMPARE(pasta.entryList(QDir::Files | QDir::Hidden), QStringList());
#endif
    }

    // ler into a workbook, killed outright between two cards: every card read
    // is in the hidden CSV beside it, on the disk; no workbook, no temporary file.
    void planilhaSobreviveAQueda() {
#ifndef Q_OS_UNIX
        QSKIP("SIGKILL is a POSIX signal");
#else
        QDir pasta(caminho(QStringLiteral("queda")));
        QVERIFY(pasta.mkpath(QStringLiteral(".")));
        const QString saida = pasta.filePath(QStringLiteral("queda.xlsx"));
        const QString copia = pasta.filePath(QStringLiteral(".queda.xlsx.csv"));
        QProcess p;
        p.setProgram(QStringLiteral(LERCARTOES_EXE));
        p.setArguments({QStringLiteral("ler"), layout_, QStringLiteral("--saida"), saida});
        p.setProcessEnvironment(ambiente({}, 1000));
        p.start();
        QVERIFY(p.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(linhas(ler(copia)).size() == 3, 20000);
        p.kill();
        QVERIFY(p.waitForFinished(10000));
        const QList<QByteArray> rows = linhas(ler(copia));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0] + '\n', CabecalhoProva);
        QCOMPARE(rows[1] + '\n', Linha1);
        QCOMPARE(pasta.entryList(QDir::Files | QDir::Hidden), QStringList{".queda.xlsx.csv"});

        // The same command again is refused: that file holds cards read.
        const Execucao e =
            executar({QStringLiteral("ler"), layout_, QStringLiteral("--saida"), saida});
        QCOMPARE(e.codigo, 2);
        QVERIFY2(e.erros.contains(".queda.xlsx.csv"), e.erros.constData());
        QCOMPARE(linhas(ler(copia)).size(), 3);
#endif
    }
};

QTEST_GUILESS_MAIN(TstLercartoesPlanilha)
#include "tst_lercartoes_planilha.moc"
