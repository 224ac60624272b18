// lercartoes end to end on a terminal, a pipe whose reader goes away, and
// Ctrl-C: nothing half-written is left, and the same command then runs.
#include "lercartoes/tests/apoio/ProvaLercartoes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace ProvaLercartoes;

class TstLercartoesSinais : public QObject, public Pasta {
    Q_OBJECT

private slots:
    void init() { Preparar(); }

#ifdef Q_OS_UNIX
    // Runs the program with the given standard descriptors (0, 1, 2) on a
    // new terminal; its screen side is returned in terminal (-1 on failure).
    QProcess* comTerminal(const QStringList& args, std::initializer_list<int> descritores,
                          int& terminal, const QProcessEnvironment& env) {
        terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
            return nullptr;
        const QByteArray escravo = ptsname(terminal);
        auto* p = new QProcess(this);
        p->setProgram(QStringLiteral(LERCARTOES_EXE));
        p->setArguments(args);
        p->setProcessEnvironment(env);
        const std::vector<int> ds(descritores);
        p->setChildProcessModifier([escravo, ds] {
            const int t = ::open(escravo.constData(), O_RDWR | O_NOCTTY);
            for (const int d : ds)
                ::dup2(t, d);
        });
        p->start();
        return p;
    }

    static QByteArray lerTerminal(int terminal, int ms) {
        QByteArray tudo;
        QElapsedTimer relogio;
        relogio.start();
        fcntl(terminal, F_SETFL, fcntl(terminal, F_GETFL) | O_NONBLOCK);
        while (relogio.elapsed() < ms) {
            char bytes[4096];
            const ssize_t n = ::read(terminal, bytes, sizeof bytes);
            if (n > 0)
                tudo.append(bytes, n);
            else
                QTest::qWait(20);
        }
        return tudo;
    }
#endif

    // A reading shown on the terminal it runs in: the rows, on standard
    // output, and the live progress line, on standard error, do not mix.
    void progressoNoMesmoTerminal() {
#ifndef Q_OS_UNIX
        QSKIP("a pseudo-terminal is POSIX");
#else
        int terminal = -1;
        QProcess* p =
            comTerminal({QStringLiteral("ler"), layout_}, {1, 2}, terminal, ambiente({}, 100));
        QVERIFY(p && terminal >= 0);
        QVERIFY(p->waitForFinished(20000));
        QStringList tela = naTela(lerTerminal(terminal, 300));
        for (QString& l : tela)
            l = l.trimmed();
        ::close(terminal);
        QCOMPARE(p->exitCode(), 0);
        const QList<QByteArray> csv = linhas(CabecalhoProva + Linha1);
        // Every row on a line of its own, nothing of the progress line in it.
        QVERIFY2(tela.contains(QString::fromUtf8(csv[0]).trimmed()), qPrintable(tela.join('\n')));
        QVERIFY2(tela.contains(QString::fromUtf8(csv[1]).trimmed()), qPrintable(tela.join('\n')));
        QVERIFY2(tela.contains(QStringLiteral("2,0,---,,,,,,,000000000000")),
                 qPrintable(tela.join('\n')));
        for (const QString& l : tela)
            if (l.contains(QStringLiteral("Cartões lidos")))
                QVERIFY2(l.startsWith(QStringLiteral("Cartões lidos")), qPrintable(l));
        QVERIFY(tela.filter(QStringLiteral("Cartões lidos: 5 ")).size() == 1);
#endif
    }

    // decodificar with no card file, on a terminal: it says what it waits for.
    void entradaNoTerminal() {
#ifndef Q_OS_UNIX
        QSKIP("a pseudo-terminal is POSIX");
#else
        int terminal = -1;
        QProcess* p =
            comTerminal({QStringLiteral("decodificar"), layout_}, {0}, terminal, ambiente());
        QVERIFY(p && terminal >= 0);
        QByteArray aviso;
        QTRY_VERIFY_WITH_TIMEOUT((aviso += p->readAllStandardError()).contains("Ctrl-D encerra"),
                                 10000);
        const QByteArray digitado = Cartao1 + "\n\x04";
        QCOMPARE(::write(terminal, digitado.constData(), static_cast<size_t>(digitado.size())),
                 digitado.size());
        QVERIFY(p->waitForFinished(10000));
        ::close(terminal);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardOutput(), CabecalhoProva + Linha1);
        // Not on a terminal: no such line (the other tests feed a pipe).
        const Execucao e = executar({QStringLiteral("decodificar"), layout_}, {}, Cartao1);
        QVERIFY(!e.erros.contains("Ctrl-D"));
#endif
    }

    // A reader of the rows that goes away ("| head -1") ends the work
    // quietly: no message, exit 0 (the reader closes the port).
    void leitorDaSaidaFoiEmbora_data() {
        QTest::addColumn<QString>("comando");
        QTest::newRow("decodificar") << QStringLiteral("decodificar");
        QTest::newRow("ler") << QStringLiteral("ler");
    }

    void leitorDaSaidaFoiEmbora() {
#ifndef Q_OS_UNIX
        QSKIP("a shell pipe");
#else
        QFETCH(QString, comando);
        QList<QByteArray> muitos;
        for (int i = 0; i < 3000; ++i)
            muitos << Cartao1;
        escreverBaralho(muitos);
        QProcess p;
        p.setProcessEnvironment(ambiente());
        const QString args = comando == QStringLiteral("ler")
                                 ? QStringLiteral("ler '%1'").arg(layout_)
                                 : QStringLiteral("decodificar '%1' '%2'").arg(layout_, baralho_);
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("set -o pipefail; '%1' %2 | head -1").arg(LERCARTOES_EXE, args)});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray erros = p.readAllStandardError();
        QCOMPARE(p.readAllStandardOutput(), CabecalhoProva);
        QVERIFY2(p.exitCode() == 0, erros.constData());
        QVERIFY2(!erros.contains("Broken pipe") && !erros.contains("não foi possível"),
                 erros.constData());
        if (comando == QStringLiteral("ler"))
            QCOMPARE(registro().last(), QStringLiteral("Finaliza"));
#endif
    }

    // decodificar writes a temporary file beside the output and gives it the
    // name only at the end: Ctrl-C (or a termination request, twice as
    // timeout(1) may send it, or a hang-up) meanwhile leaves neither, and the
    // same command then runs.
    void decodificarInterrompido_data() {
        QTest::addColumn<QList<int>>("sinais");
        QTest::addColumn<QString>("nome");
#ifdef Q_OS_UNIX
        const QString csv = QStringLiteral("resultado.csv");
        QTest::newRow("Ctrl-C") << QList<int>{SIGINT} << csv;
        QTest::newRow("SIGTERM") << QList<int>{SIGTERM} << csv;
        QTest::newRow("SIGTERM duas vezes") << QList<int>{SIGTERM, SIGTERM} << csv;
        QTest::newRow("SIGHUP") << QList<int>{SIGHUP} << csv;
        QTest::newRow("SIGTERM e Ctrl-C") << QList<int>{SIGTERM, SIGINT} << csv;
        QTest::newRow("planilha, SIGTERM duas vezes")
            << QList<int>{SIGTERM, SIGTERM} << QStringLiteral("resultado.xlsx");
#endif
    }
    void decodificarInterrompido() {
#ifndef Q_OS_UNIX
        QSKIP("a real SIGINT is a POSIX signal");
#else
        QFETCH(QList<int>, sinais);
        QFETCH(QString, nome);
        QTemporaryDir pasta;
        const QString saida = pasta.filePath(nome);
        QProcess p;
        p.setProgram(QStringLiteral(LERCARTOES_EXE));
        p.setArguments({QStringLiteral("decodificar"), layout_, QStringLiteral("-"),
                        QStringLiteral("--saida"), saida});
        p.start();
        QVERIFY(p.waitForStarted(10000));
        p.write(Cartao1 + "\n" + Cartao1 + "\n");
        const auto temporarios = [&pasta] {
            return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        QTRY_COMPARE_WITH_TIMEOUT(temporarios().size(), 1, 10000);
        QVERIFY2(temporarios().first().endsWith(QStringLiteral(".parcial")),
                 qPrintable(temporarios().first()));
        QVERIFY(!QFile::exists(saida));
        for (const int sinal : sinais)
            ::kill(static_cast<pid_t>(p.processId()), sinal);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit); // ended by the signal, as it asks
        QCOMPARE(temporarios(), QStringList());
        const Execucao e = executar(
            {QStringLiteral("decodificar"), layout_, baralho_, QStringLiteral("--saida"), saida});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QCOMPARE(temporarios(), QStringList{nome});
        if (nome.endsWith(QStringLiteral(".csv")))
            QCOMPARE(linhas(ler(saida)).size(), 1 + Baralho.size());
#endif
    }

    // Ctrl-C while the reader waits for a card: the wait ends through
    // Cancela_Leitura, the port is closed, every card read is in the file.
    void ctrlCDuranteAEspera() {
#ifndef Q_OS_UNIX
        QSKIP("a real SIGINT is a POSIX signal");
#else
        const QString saida = caminho(QStringLiteral("ctrlc.csv"));
        QProcess p;
        p.setProgram(QStringLiteral(LERCARTOES_EXE));
        p.setArguments({QStringLiteral("ler"), layout_, QStringLiteral("--saida"), saida});
        p.setProcessEnvironment(ambiente({}, 1500));
        p.start();
        QVERIFY(p.waitForStarted(10000));
        // The first card arrives after 1.5 s; then the reader waits 1.5 s for the second.
        QTRY_VERIFY_WITH_TIMEOUT(linhas(ler(saida)).size() == 2, 20000);
        QTest::qWait(300);
        QCOMPARE(p.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(p.processId()), SIGINT);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        const QByteArray erros = p.readAllStandardError();
        QVERIFY2(p.exitCode() == 0, erros.constData());
        QVERIFY(erros.contains("interrompida pelo operador"));
        const QStringList r = registro();
        const QList<QByteArray> rows = linhas(ler(saida));
        // No card lost: every card received has its row.
        QCOMPARE(rows.size() - 1, r.count(QStringLiteral("Recebe_Cartao")));
        QVERIFY(rows.size() - 1 < Baralho.size());
        QCOMPARE(rows[1] + '\n', Linha1);
        // The wait was cancelled, then the port closed.
        QCOMPARE(r.mid(r.size() - 3),
                 (QStringList{QStringLiteral("Le_Cartao"), QStringLiteral("Cancela_Leitura"),
                              QStringLiteral("Finaliza")}));
#endif
    }
};

QTEST_GUILESS_MAIN(TstLercartoesSinais)
#include "tst_lercartoes_sinais.moc"
