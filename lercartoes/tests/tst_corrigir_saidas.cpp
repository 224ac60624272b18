// corrigir's files as a spreadsheet user hands them over and as a full disk
// takes them: a class list, a key or answers saved in the Windows code page
// are read as such (never copied as they are into a workbook's XML), a file
// too large is refused with its size, and an output the disk cannot take is
// a failure with nothing left at its name.
#include "lercartoes/tests/apoio/Execucao.h"
#include "planilha/tests/apoio/LeitorXlsx.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

QByteArray crlf(const QList<QByteArray>& linhas) {
    QByteArray b;
    for (const QByteArray& l : linhas)
        b += l + "\r\n";
    return b;
}

QByteArray latin1(const char* utf8) {
    return QString::fromUtf8(utf8).toLatin1();
}

} // namespace

class TstCorrigirSaidas : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString caminho(const QString& nome) const { return dir_.filePath(nome); }
    void escrever(const QString& nome, const QByteArray& bytes) {
        QFile f(caminho(nome));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QStringList arquivos() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    Execucao executar(const QStringList& args) {
        return ExecutarLercartoes(args, {}, {}, dir_.path());
    }

    // An exam of three questions, n cards, the key and a class list.
    void prova(int cartoes) {
        QByteArray r = "cartao,erros,Inscrição,Q:1,Q:2,Q:3\r\n";
        for (int i = 1; i <= cartoes; ++i)
            r += QByteArray::number(i) + ",0," + QByteArray::number(1000 + i) + ",A,B," +
                 (i % 2 ? "C" : "D") + "\r\n";
        escrever(QStringLiteral("respostas.csv"), r);
        escrever(QStringLiteral("g.csv"),
                 crlf({"cartao,erros,Inscrição,Q:1,Q:2,Q:3", "G,0,,A,B,C"}));
    }

private slots:
    void init() {
        for (const QString& nome : arquivos())
            QFile::remove(caminho(nome));
    }

    // The disk takes only the first bytes of any file (a file size limit on
    // the program, which fails its writes as a full disk does).
    void discoCheio_data() {
        QTest::addColumn<QStringList>("saidas");
        QTest::addColumn<int>("cartoes");
        QTest::addColumn<int>("limite");
        QTest::newRow("csv") << QStringList{"--saida", "notas.csv"} << 400 << 8192;
        QTest::newRow("planilha") << QStringList{"--saida", "notas.xlsx"} << 400 << 8192;
        QTest::newRow("relatório")
            << QStringList{"--relatorio", "r.pdf"} << 400 << 8192; // grades to the pipe
        QTest::newRow("planilha e relatório")
            << QStringList{"--saida", "notas.xlsx", "--relatorio", "r.pdf"} << 400 << 8192;
        QTest::newRow("boletins") << QStringList{"--boletins", "b.pdf"} << 400 << 8192;
        // The workbook (about 10 kB) fits, the report (about 27 kB) does not:
        // the workbook must not stay alone.
        QTest::newRow("planilha cabe, relatório não")
            << QStringList{"--saida", "notas.xlsx", "--relatorio",
                           "r.pdf",   "--revisar",  "revisar.csv"}
            << 2 << 16384;
    }
    void discoCheio() {
#ifdef Q_OS_WIN
        QSKIP("no file size limit on Windows");
#else
        QFETCH(QStringList, saidas);
        QFETCH(int, cartoes);
        QFETCH(int, limite);
        prova(cartoes);
        const QStringList antes = arquivos();
        QProcess p;
        p.setProgram(QStringLiteral(LERCARTOES_EXE));
        p.setArguments(QStringList{"corrigir", "respostas.csv", "--gabarito", "g.csv"} + saidas);
        p.setWorkingDirectory(dir_.path());
        DiscoCheioDepoisDe(p, static_cast<rlim_t>(limite));
        p.start();
        QVERIFY(p.waitForFinished(60000));
        const QByteArray erros = p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 1, erros.constData());
        // The first output the disk refused, by name.
        bool nomeada = false;
        for (qsizetype i = 1; i < saidas.size(); i += 2)
            nomeada = nomeada || erros.contains(saidas[i].toUtf8());
        QVERIFY2(nomeada, erros.constData());
        // In Portuguese, each line the program's own: none of the library's
        // English ("[ERROR] workbook_close(): ...").
        for (const QByteArray& linha : erros.split('\n'))
            QVERIFY2(linha.isEmpty() || linha.startsWith("lercartoes: "), erros.constData());
        QCOMPARE(arquivos(), antes);
#endif
    }

    // A run killed outright left its hidden file: the next run of the same
    // output removes it and says so; another output's is left alone.
    void restoDeGravacaoInterrompida() {
        prova(2);
        escrever(QStringLiteral(".notas.csv.0123abcd.parcial"), "cartao,meio");
        escrever(QStringLiteral(".outra.csv.0123abcd.parcial"), "cartao,meio");
        const Execucao e =
            executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--saida", "notas.csv"});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QVERIFY2(e.erros.contains("removido o arquivo " +
                                  QFile::encodeName(caminho(".notas.csv.0123abcd.parcial")) +
                                  ", deixado por uma gravação interrompida do mesmo arquivo"),
                 e.erros.constData());
        QCOMPARE(arquivos(), (QStringList{".outra.csv.0123abcd.parcial", "g.csv", "notas.csv",
                                          "respostas.csv"}));
    }

    // A signal while the workbook is made (in memory, then on the disk): the
    // hidden files of every output go at the signal itself (none of them has
    // its name yet), the program ends by that signal and says what it was
    // writing.
    void interrompidoAoGravar_data() {
        QTest::addColumn<int>("sinal");
        QTest::addColumn<QString>("espera"); // the hidden file whose presence times the signal
        QTest::addColumn<QByteArray>("dito");
#ifndef Q_OS_WIN
        const QByteArray planilha = "interrompido durante a gravação da planilha notas.xlsx";
        QTest::newRow("Ctrl-C, a planilha em memória")
            << int(SIGINT) << QStringLiteral(".revisar.csv.") << planilha;
        QTest::newRow("SIGTERM, a planilha em memória")
            << int(SIGTERM) << QStringLiteral(".revisar.csv.") << planilha;
        QTest::newRow("SIGHUP, a planilha em memória")
            << int(SIGHUP) << QStringLiteral(".revisar.csv.") << planilha;
        QTest::newRow("Ctrl-C, a planilha no disco")
            << int(SIGINT) << QStringLiteral(".notas.xlsx.") << planilha;
#endif
    }
    void interrompidoAoGravar() {
#ifdef Q_OS_WIN
        QSKIP("a real signal is POSIX");
#else
        QFETCH(int, sinal);
        QFETCH(QString, espera);
        QFETCH(QByteArray, dito);
        prova(150000);
        const QStringList antes = arquivos();
        QProcess p;
        p.setProgram(QStringLiteral(LERCARTOES_EXE));
        p.setArguments({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--saida", "notas.xlsx",
                        "--relatorio", "r.pdf", "--revisar", "revisar.csv"});
        p.setWorkingDirectory(dir_.path());
        p.start();
        QVERIFY(p.waitForStarted(10000));
        const auto escondido = [&] {
            for (const QString& nome : arquivos())
                if (nome.startsWith(espera))
                    return true;
            return false;
        };
        while (!escondido() && p.state() == QProcess::Running)
            p.waitForFinished(1);
        // A moment after it appears, once the work has it on its list (the
        // workbook of these cards takes seconds).
        p.waitForFinished(100);
        QVERIFY2(p.state() == QProcess::Running, "ended before the signal could come");
        ::kill(static_cast<pid_t>(p.processId()), sinal);
        QVERIFY(p.waitForFinished(60000));
        const QByteArray erros = p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::CrashExit); // ended by the signal, as it asks
        QCOMPARE(arquivos(), antes);
        QVERIFY2(erros.contains(dito), erros.constData());
#endif
    }

    // A signal just before the second of three outputs takes its name: it
    // waits until all three have one, so that none is left without the
    // others; the program then ends by it and says the files are whole.
    void sinalAoDarOsNomes() {
#ifndef SINAL_NA_TROCA
        QSKIP("the signal is sent from a library preloaded on Linux");
#else
        prova(40);
        QProcess p;
        p.setProgram(QStringLiteral(LERCARTOES_EXE));
        p.setArguments({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--saida", "notas.xlsx",
                        "--relatorio", "r.pdf", "--revisar", "revisar.csv"});
        p.setWorkingDirectory(dir_.path());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SINAL_NA_TROCA));
        ambiente.insert(QStringLiteral("QUADREL_SINAL_NA_TROCA"), QStringLiteral("2"));
        // The sanitizers' build: their runtime need not be the first library.
        ambiente.insert(QStringLiteral("ASAN_OPTIONS"),
                        ambiente.value(QStringLiteral("ASAN_OPTIONS")) +
                            QStringLiteral(":verify_asan_link_order=0"));
        p.setProcessEnvironment(ambiente);
        p.start();
        QVERIFY(p.waitForFinished(60000));
        const QByteArray erros = p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::CrashExit); // ended by the signal
        QCOMPARE(arquivos(), (QStringList{"g.csv", "notas.xlsx", "r.pdf", "respostas.csv",
                                          "revisar.csv"}));
        QVERIFY2(erros.contains("interrompido, mas os arquivos de saída já estavam gravados"),
                 erros.constData());
        QVERIFY2(!erros.contains("nada foi gravado"), erros.constData());
        QVERIFY(LeitorXlsx::Partes(caminho("notas.xlsx")).contains("xl/worksheets/sheet1.xml"));
#endif
    }

    // Each input saved in the Windows code page: read as such, said so, and
    // the accented names reach the workbook as the characters they are.
    void windows1252_data() {
        QTest::addColumn<QString>("qual");
        QTest::newRow("lista da turma") << QStringLiteral("turma.csv");
        QTest::newRow("gabarito") << QStringLiteral("g.csv");
        QTest::newRow("respostas") << QStringLiteral("respostas.csv");
    }
    void windows1252() {
        QFETCH(QString, qual);
        QByteArray r = crlf({"cartao,erros,Inscrição,Q:1,Q:2", "1,0,0042,A,B", "2,0,0043,A,C"});
        QByteArray g = crlf({"cartao,erros,Inscrição,Q:1,Q:2", "G,0,,A,B"});
        QByteArray t = crlf({"Inscrição;Nome", "0042;João Conceição", "0043;Zoë Ângela"});
        QByteArray& convertido = qual == "turma.csv" ? t : qual == "g.csv" ? g : r;
        convertido = latin1(convertido.constData());
        escrever(QStringLiteral("respostas.csv"), r);
        escrever(QStringLiteral("g.csv"), g);
        escrever(QStringLiteral("turma.csv"), t);
        const Execucao e = executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--turma",
                                     "turma.csv", "--saida", "notas.xlsx"});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QVERIFY2(e.erros.contains(qual.toUtf8() + " não está em UTF-8: lido como Windows-1252"),
                 e.erros.constData());
        const auto notas = LeitorXlsx::Pasta(caminho("notas.xlsx")).Celulas("Notas");
        QCOMPARE(notas.value("B1").valor, QStringLiteral("Inscrição"));
        QCOMPARE(notas.value("C2").valor, QStringLiteral("João Conceição"));
        QCOMPARE(notas.value("C3").valor, QStringLiteral("Zoë Ângela"));
        QVERIFY(notas.value("B2").texto());
        QCOMPARE(notas.value("B2").valor, QStringLiteral("0042"));
    }

    // The workbook's answer cells from an answers file (read again as the
    // workbook is written) and from a pipe (kept while grading): the same
    // sheet, byte for byte, its wrong answers shaded.
    void respostasDeArquivoEDePipe_data() {
        QTest::addColumn<QByteArray>("respostas");
        QTest::addColumn<bool>("comTurma");
        const QByteArray r = crlf({"cartao,erros,Inscrição,Versão:1,Q:1,Q:2,Q:3",
                                   "1,0,0042,A,A,B,C", "2,0,0043,B,A,B,C", "3,1,0044,A,?,,AC",
                                   "4,0,0045,X,A,B,C", "5,0,\"Zoé,46\",A,A,B,D"});
        QTest::newRow("vírgula") << r << false;
        QTest::newRow("com BOM") << "\xef\xbb\xbf" + r << false;
        QByteArray pontoEVirgula = r;
        pontoEVirgula.replace(',', ';');
        QTest::newRow("ponto e vírgula") << pontoEVirgula << false;
        QTest::newRow("Windows-1252, com turma") << latin1(r.constData()) << true;
    }
    void respostasDeArquivoEDePipe() {
        QFETCH(QByteArray, respostas);
        QFETCH(bool, comTurma);
        escrever(QStringLiteral("respostas.csv"), respostas);
        escrever(QStringLiteral("g.csv"), crlf({"cartao,erros,Inscrição,Versão:1,Q:1,Q:2,Q:3",
                                                "A,0,,,A,B,C|D", "B,0,,,C,A,B"}));
        escrever(QStringLiteral("turma.csv"),
                 crlf({"Inscrição;Nome", "0042;João Conceição", "0043;Zoë Ângela"}));
        QStringList comum = {"--gabarito", "g.csv", "--versao", "Versão:1", "--errada", "-0,25"};
        if (comTurma)
            comum << "--turma"
                  << "turma.csv";
        const Execucao doArquivo =
            executar(QStringList{"corrigir", "respostas.csv", "--saida", "arquivo.xlsx"} + comum);
        QVERIFY2(doArquivo.codigo == 0, doArquivo.erros.constData());
        const Execucao doPipe =
            ExecutarLercartoes(QStringList{"corrigir", "-", "--saida", "pipe.xlsx"} + comum,
                               respostas, {}, dir_.path());
        QVERIFY2(doPipe.codigo == 0, doPipe.erros.constData());
        const QString notas = QStringLiteral("xl/worksheets/sheet1.xml");
        const QByteArray folha = LeitorXlsx::Parte(caminho("arquivo.xlsx"), notas);
        QVERIFY(folha.contains("<is><t>AC</t></is>"));
        QCOMPARE(folha, LeitorXlsx::Parte(caminho("pipe.xlsx"), notas));
        const LeitorXlsx::Pasta p(caminho("arquivo.xlsx"));
        const auto c = p.Celulas(QStringLiteral("Notas"));
        // Card 2's Q:1 (row 3), wrong: found by its column's header.
        static const QRegularExpression cabecalho(QStringLiteral("^[A-Z]+1$"));
        QString errada;
        for (auto it = c.cbegin(); it != c.cend(); ++it)
            if (cabecalho.match(it.key()).hasMatch() && it->valor == QStringLiteral("Q:1"))
                errada = it.key().chopped(1) + QStringLiteral("3");
        QVERIFY(!errada.isEmpty());
        QCOMPARE(c.value(errada).valor, QStringLiteral("A"));
        QVERIFY(p.Preenchida(c.value(errada).estilo));
    }

    // A UTF-8 answers file with one row in another code page: refused, by line.
    void linhaQueNaoEUtf8() {
        prova(2);
        QFile f(caminho("respostas.csv"));
        QVERIFY(f.open(QIODevice::Append));
        f.write("3,0,\xe7\xe3,A,B,C\r\n");
        f.close();
        const Execucao e =
            executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--saida", "notas.xlsx"});
        QCOMPARE(e.codigo, 2);
        QVERIFY2(e.erros.contains("a linha 4 do arquivo de respostas respostas.csv não está em "
                                  "UTF-8"),
                 e.erros.constData());
        QVERIFY(!QFile::exists(caminho("notas.xlsx")));
    }

    // The README's 40-question key on an 80-question exam: the questions left
    // out are named on standard error and in the workbook's summary.
    void questoesSemGabarito() {
        escrever(QStringLiteral("respostas.csv"),
                 crlf({"cartao,erros,Q:1,Q:2,Q:3,Q:4", "1,0,A,B,C,D"}));
        escrever(QStringLiteral("g.csv"), crlf({"cartao,erros,Q:1,Q:2", "G,0,A,B"}));
        const Execucao e =
            executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--saida", "notas.xlsx"});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QVERIFY2(e.erros.contains("lercartoes: 2 questões das respostas não são corrigidas (o "
                                  "gabarito não lhes dá valor): Q:3, Q:4\n"),
                 e.erros.constData());
        bool dito = false;
        for (const LeitorXlsx::Celula& c :
             LeitorXlsx::Pasta(caminho("notas.xlsx")).Celulas("Resumo"))
            dito = dito ||
                   c.valor == QStringLiteral("Não corrigidas (sem valor no gabarito), 2: Q:3, Q:4");
        QVERIFY(dito);
    }

    // Two shuffled versions: the workbook's items have a block per version
    // (column versao), and the report a table per version after the pooled one.
    void itensPorVersao() {
        QByteArray r = "cartao,erros,Versão:1,Q:1,Q:2\r\n";
        for (int i = 1; i <= 12; ++i)
            r += QByteArray::number(i) + ",0," + (i % 2 ? "A,A,B" : "B,B,A") + "\r\n";
        escrever(QStringLiteral("respostas.csv"), r);
        escrever(QStringLiteral("g.csv"),
                 crlf({"cartao,erros,Versão:1,Q:1,Q:2", "A,0,,A,B", "B,0,,B,A"}));
        const Execucao e = executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--versao",
                                     "Versão:1", "--saida", "notas.xlsx", "--relatorio", "r.pdf",
                                     "--titulo", "Simulado 3", "--errada", "-0,5"});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        const auto itens = LeitorXlsx::Pasta(caminho("notas.xlsx")).Celulas("Itens");
        QCOMPARE(itens.value("A1").valor, QStringLiteral("versao"));
        QCOMPARE(itens.value("A2").valor, QStringLiteral("todas"));
        QCOMPARE(itens.value("A4").valor, QStringLiteral("A"));
        QCOMPARE(itens.value("A6").valor, QStringLiteral("B"));
        QCOMPARE(itens.value("D6").valor, QStringLiteral("B")); // version B's key of Q:1
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return;
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {caminho("r.pdf"), QStringLiteral("-")});
        QVERIFY(texto.waitForFinished(30000));
        const QString pdf = QString::fromUtf8(texto.readAllStandardOutput());
        QVERIFY2(pdf.contains(QStringLiteral("Análise dos itens: versão A")), qPrintable(pdf));
        QVERIFY(pdf.contains(QStringLiteral("Análise dos itens: versão B")));
        // The first page names the exam and its rules.
        for (const char* t : {"Simulado 3 — corrigida em", "errada: -0,50 × peso",
                              "Nota de 0 a 10,00", "Anuladas: nenhuma", "Versões: 2"})
            QVERIFY2(pdf.contains(QString::fromUtf8(t)), t);
    }

    // The students' sheets beside the grades of a CSV grading (the answers
    // kept for them, though no workbook asks): a page per card in the
    // answers' order, each answer, the key where it missed, its points.
    void boletins() {
        prova(3);
        const Execucao e =
            executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--errada", "-0,5",
                      "--saida", "notas.csv", "--boletins", "b.pdf", "--titulo", "Simulado 3"});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QVERIFY2(
            e.erros.contains("notas gravadas no arquivo notas.csv, boletins no arquivo b.pdf."),
            e.erros.constData());
        QCOMPARE(arquivos(), (QStringList{"b.pdf", "g.csv", "notas.csv", "respostas.csv"}));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return;
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {"-layout", caminho("b.pdf"), "-"});
        QVERIFY(texto.waitForFinished(30000));
        const QStringList paginas =
            QString::fromUtf8(texto.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
        QCOMPARE(paginas.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString& pagina = paginas[i];
            const bool certa = i % 2 == 0; // odd cards answer C, the key
            QVERIFY2(pagina.contains(QRegularExpression(
                         QStringLiteral(R"(Cartão %1\s+Inscrição %2)").arg(i + 1).arg(1001 + i))),
                     qPrintable(pagina));
            QVERIFY2(pagina.contains(QStringLiteral("Simulado 3")), qPrintable(pagina));
            QVERIFY2(pagina.contains(QRegularExpression(R"(Q:1\s+A\s+1,00)")), qPrintable(pagina));
            const QString q3 = certa ? QStringLiteral(R"(Q:3\s+C\s+1,00)")
                                     : QStringLiteral(R"(Q:3\s+D\s+C\s+-0,50)");
            QVERIFY2(pagina.contains(QRegularExpression(q3)), qPrintable(pagina));
            QVERIFY2(pagina.contains(certa ? QStringLiteral("Nota 10,00 de 10,00")
                                           : QStringLiteral("Nota 5,00 de 10,00")),
                     qPrintable(pagina));
        }
    }

    // The sheets' name is checked before any work, as every output's: an
    // existing file or a missing folder refused, nothing written.
    void boletinsRecusados_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("dito");
        QTest::newRow("existente") << QStringLiteral("velho.pdf")
                                   << QByteArray("o arquivo de boletins velho.pdf já existe");
        QTest::newRow("pasta que não existe")
            << QStringLiteral("nao/ha/b.pdf") << QByteArray("não pode ser criado: a pasta");
    }
    void boletinsRecusados() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, dito);
        prova(3);
        escrever(QStringLiteral("velho.pdf"), "antigo");
        const QStringList antes = arquivos();
        const Execucao e = executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--saida",
                                     "notas.xlsx", "--relatorio", "r.pdf", "--boletins", nome});
        QCOMPARE(e.codigo, 2);
        QVERIFY2(e.erros.contains(dito), e.erros.constData());
        QCOMPARE(arquivos(), antes);
    }

#ifndef Q_OS_WIN
    // A named pipe as the answers: the wait is said, then the rows come.
    void pipeNomeado() {
        prova(3);
        const QString fifo = caminho("fila.csv");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess p;
        p.setProgram(QStringLiteral(LERCARTOES_EXE));
        p.setArguments({"corrigir", "fila.csv", "--gabarito", "g.csv"});
        p.setWorkingDirectory(dir_.path());
        p.start();
        const auto fim = qScopeGuard([&p] { // a failed check leaves it waiting: end it
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished();
            }
        });
        QByteArray erros;
        QTRY_VERIFY_WITH_TIMEOUT((erros += p.readAllStandardError())
                                     .contains("o arquivo de respostas fila.csv é um pipe "
                                               "nomeado: aguardando quem escreva nele (Ctrl-C "
                                               "encerra)."),
                                 20000);
        QFile escrita(fifo);
        QVERIFY(escrita.open(QIODevice::WriteOnly));
        QFile respostas(caminho("respostas.csv"));
        QVERIFY(respostas.open(QIODevice::ReadOnly));
        escrita.write(respostas.readAll());
        escrita.close();
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput().count("\r\n"), 4);
    }

    // A device that never ends (or a file with no line end) as the answers:
    // refused after a bounded read, not after filling the memory.
    void entradaSemFim() {
        prova(1);
        const Execucao e = executar({"corrigir", "/dev/zero", "--gabarito", "g.csv"});
        QCOMPARE(e.codigo, 2);
        QVERIFY2(e.erros.contains("não é um CSV do lercartoes"), e.erros.constData());
        QByteArray longa = "cartao,erros,Q:1\r\n1,0,";
        longa += QByteArray(3 * 1024 * 1024, 'A');
        escrever(QStringLiteral("longa.csv"), longa);
        escrever(QStringLiteral("g1.csv"), crlf({"cartao,erros,Q:1", "G,0,A"}));
        const Execucao l = executar({"corrigir", "longa.csv", "--gabarito", "g1.csv"});
        QCOMPARE(l.codigo, 2);
        QVERIFY2(l.erros.contains("a linha 2 passa de 1048576 bytes sem terminar"),
                 l.erros.constData());
    }
#endif

    // A class list past the size read whole: refused with its size and the
    // limit, never cut (a sparse file: no disk taken).
    void listaGrandeDemais() {
        prova(2);
        QFile f(caminho("turma.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("Inscrição,Nome\r\n") > 0);
        const qint64 tamanho = 300LL * 1024 * 1024;
        QVERIFY(f.resize(tamanho));
        f.close();
        const Execucao e = executar({"corrigir", "respostas.csv", "--gabarito", "g.csv", "--turma",
                                     "turma.csv", "--saida", "notas.csv"});
        QCOMPARE(e.codigo, 2);
        QVERIFY2(e.erros.contains("a lista da turma turma.csv tem " + QByteArray::number(tamanho) +
                                  " bytes, mais que o máximo de 268435456 bytes"),
                 e.erros.constData());
        QVERIFY(!QFile::exists(caminho("notas.csv")));
    }
};

QTEST_GUILESS_MAIN(TstCorrigirSaidas)
#include "tst_corrigir_saidas.moc"
