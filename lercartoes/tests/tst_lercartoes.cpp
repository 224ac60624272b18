// lercartoes end to end: the built program run as an operator runs it, with
// the stand-in reader library beside it, configured through its environment
// (deck file, pace, injected failures, record of every call).
#include "Argumentos.h"
#include "ArquivoConfiguracao.h"

#include "lercartoes/tests/apoio/Execucao.h"
#include "planilha/tests/apoio/LeitorXlsx.h"
#include "respostas/tests/apoio/LayoutTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

using LayoutTeste::Layout;

namespace {

// Three groups on seven lines: a registration number, questions A to E over
// two divisions, and a binary line; port 2, read unidirectionally.
LayoutArquivo layoutProva() {
    LayoutArquivo l = Layout({{"Inscrição", 3, 1}, {"Questões", 3, 3}, {"Binário", 1, 0}});
    l.PortaSerial = 2;
    l.FormaLeitura = 'U';
    return l;
}

const QByteArray CabecalhoProva = "cartao,erros,Inscrição,Questões:1,Questões:2,Questões:3,"
                                  "Questões:4,Questões:5,Questões:6,Binário:1\r\n";

// Card 1 worked out by hand: digits 0, 9, 2; A and E on line 4; an error on line 5.
const QByteArray Cartao1 =
    LayoutTeste::Cartao({"001000000000", "000000000001", "000010000000", "010000000001",
                         "0X0000000000", "000000000000", "110000000000"});
const QByteArray Linha1 = "1,1,092,A,?,,E,,,110000000000\r\n";
const QByteArray CartaoVazioLinha = ",0,---,,,,,,,000000000000\r\n";

const QList<QByteArray> Baralho = {
    Cartao1,
    "",
    LayoutTeste::Cartao({"000100000000", "000100000000", "0001"}),
    LayoutTeste::Cartao({"XXXXXXXXXXXX", "111111111111", "000000000000", "001000001000",
                         "000000000000", "000001000000", "1X1X1X1X1X1X"}),
    QByteArray(1200, '1'),
};

// What a terminal shows of these bytes: CR goes back to the line's start
// and what follows overwrites it. Lines without their ends.
QStringList naTela(const QByteArray& bytes) {
    QStringList tela(1);
    qsizetype coluna = 0;
    for (const QChar c : QString::fromUtf8(bytes)) {
        if (c == u'\r') {
            coluna = 0;
        } else if (c == u'\n') {
            tela << QString();
            coluna = 0;
        } else {
            QString& l = tela.last();
            if (coluna < l.size())
                l[coluna] = c;
            else
                l += c;
            ++coluna;
        }
    }
    return tela;
}

QList<QByteArray> linhas(const QByteArray& csv) {
    QList<QByteArray> l = csv.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

class TstLercartoes : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString layout_;
    QString baralho_;
    QString registro_;

    QString caminho(const QString& nome) const { return dir_.filePath(nome); }

    void escrever(const QString& nome, const QByteArray& bytes) {
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    void escreverLayout(const QString& nome, const LayoutArquivo& l) {
        const std::string bytes = EscreverConfiguracao(l);
        escrever(nome, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }

    void escreverBaralho(const QList<QByteArray>& cartoes) {
        QByteArray bytes;
        for (const QByteArray& c : cartoes)
            bytes += c + "\r\n";
        escrever(baralho_, bytes);
    }

    static QByteArray ler(const QString& nome) {
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList registro() const {
        return QString::fromUtf8(ler(registro_)).split('\n', Qt::SkipEmptyParts);
    }

    QProcessEnvironment ambiente(const QString& falha = {}, int intervaloMs = 0) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VEXA800_CARTOES"), baralho_);
        env.insert(QStringLiteral("VEXA800_REGISTRO"), registro_);
        env.insert(QStringLiteral("VEXA800_INTERVALO_MS"), QString::number(intervaloMs));
        env.insert(QStringLiteral("VEXA800_FALHA"), falha);
        return env;
    }

    Execucao executar(const QStringList& args, const QProcessEnvironment& env = {},
                      const QByteArray& entrada = {}) {
        return ExecutarLercartoes(args, entrada, env.isEmpty() ? ambiente() : env);
    }

private slots:
    void init() {
        const QString nome = QString::fromLatin1(QTest::currentTestFunction());
        QString linha = QString::fromLatin1(QTest::currentDataTag());
        linha.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        layout_ = caminho(nome + linha + QStringLiteral(".cfg"));
        baralho_ = caminho(nome + linha + QStringLiteral(".cartoes"));
        registro_ = caminho(nome + linha + QStringLiteral(".registro"));
        escreverLayout(layout_, layoutProva());
        escreverBaralho(Baralho);
    }

    // The rows of a reading are exactly what decodificar makes of the deck.
    void lerIgualADecodificar() {
        const QString offline = caminho(QStringLiteral("offline.csv"));
        const QString lido = caminho(QStringLiteral("lido.csv"));
        const Execucao d = executar(
            {QStringLiteral("decodificar"), layout_, baralho_, QStringLiteral("--saida"), offline});
        QCOMPARE(d.codigo, 0);
        const Execucao l =
            executar({QStringLiteral("ler"), layout_, QStringLiteral("--saida"), lido});
        QVERIFY2(l.codigo == 0, l.erros.constData());
        const QByteArray csv = ler(offline);
        QCOMPARE(ler(lido), csv);
        const QList<QByteArray> rows = linhas(csv);
        QCOMPARE(rows.size(), Baralho.size() + 1);
        QCOMPARE(rows[0] + '\n', CabecalhoProva);
        QCOMPARE(rows[1] + '\n', Linha1);
        QCOMPARE(rows[2] + '\n', "2" + CartaoVazioLinha);
        QVERIFY(l.erros.contains("a leitora encerrou a leitura"));
        // The reader was configured from the layout.
        const QStringList r = registro();
        QVERIFY(r.contains(QStringLiteral("Inicializa 2")));
        QVERIFY(r.contains(QStringLiteral("Envia_Configuracao 7 U")));
        QCOMPARE(r.last(), QStringLiteral("Finaliza"));
        QCOMPARE(r.count(QStringLiteral("Recebe_Cartao")), Baralho.size());
        // Not a terminal: one progress line per card.
        QCOMPARE(l.erros.count(" lido: "), Baralho.size());

        // The same from standard input to standard output, and ler to standard output.
        QByteArray deck = ler(baralho_);
        const Execucao e =
            executar({QStringLiteral("decodificar"), layout_, QStringLiteral("-")}, {}, deck);
        QCOMPARE(e.codigo, 0);
        QCOMPARE(e.saida, csv);
        const Execucao s = executar({QStringLiteral("ler"), layout_});
        QCOMPARE(s.codigo, 0);
        QCOMPARE(s.saida, csv);
    }

    // The same deck file read by ler (through the stand-in reader) and by
    // decodificar gives the same rows, the first card undisturbed.
    void mesmoBaralhoNosDoisLeitores_data() {
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<int>("cartoes");
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF") + Cartao1 + "\n\n" << 2;
        QTest::newRow("BOM, CR LF") << QByteArray("\xEF\xBB\xBF") + Cartao1 + "\r\n\r\n" << 2;
        QTest::newRow("linhas vazias") << Cartao1 + "\n\n\r\n\n" << 4;
        QTest::newRow("última sem fim de linha") << Cartao1 + "\r\n" + Cartao1 << 2;
        QTest::newRow("BOM, CR LF, linhas vazias, última sem fim")
            << QByteArray("\xEF\xBB\xBF") + Cartao1 + "\r\n\r\n\n" + Baralho[2] + "\r\n" +
                   Baralho[3]
            << 5;
        QTest::newRow("LF, linha longa, última vazia sem fim")
            << Cartao1 + "\n" + Baralho[4] + "\n" + Baralho[3] + "\n\r" << 4;
    }

    void mesmoBaralhoNosDoisLeitores() {
        QFETCH(QByteArray, deck);
        QFETCH(int, cartoes);
        escrever(baralho_, deck);
        const Execucao d = executar({QStringLiteral("decodificar"), layout_, baralho_});
        QCOMPARE(d.codigo, 0);
        const Execucao l = executar({QStringLiteral("ler"), layout_});
        QVERIFY2(l.codigo == 0, l.erros.constData());
        QCOMPARE(l.saida, d.saida);
        const QList<QByteArray> rows = linhas(d.saida);
        QCOMPARE(rows.size(), 1 + cartoes);
        QCOMPARE(rows[1] + '\n', Linha1);
    }

    // Deck lines outside the format are decoded as the format says, named on
    // standard error and counted in the summary; --estrito stops at the first.
    void foraDoFormato_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("estrito");
        QTest::addColumn<QString>("nome"); // "linha" in a deck file, "cartão" from the reader
        for (const QString& c : {QStringLiteral("decodificar"), QStringLiteral("ler")})
            for (const bool estrito : {false, true})
                QTest::addRow("%s%s", qPrintable(c), estrito ? " --estrito" : "")
                    << c << estrito
                    << (c == QStringLiteral("ler") ? QStringLiteral("cartão")
                                                   : QStringLiteral("linha"));
    }

    void foraDoFormato() {
        QFETCH(QString, comando);
        QFETCH(bool, estrito);
        QFETCH(QString, nome);
        QByteArray minusculo = Cartao1;
        minusculo[49] = 'x'; // the 'X' of line 5
        escreverBaralho({Cartao1, minusculo, Cartao1.left(30), "", " " + Cartao1, Cartao1});
        const QString saida = baralho_ + QStringLiteral(".csv");
        QStringList args{comando, layout_};
        if (comando == QStringLiteral("decodificar"))
            args << baralho_;
        args << QStringLiteral("--saida") << saida;
        if (estrito)
            args << QStringLiteral("--estrito");
        const Execucao e = executar(args);
        const QString erros = QString::fromUtf8(e.erros);
        if (estrito) {
            QCOMPARE(e.codigo, 1);
            QVERIFY2(erros.contains(nome + QStringLiteral(" 2 ")), qPrintable(erros));
            QVERIFY2(erros.contains(QStringLiteral("o caractere 'x' na posição 50")),
                     qPrintable(erros));
            QVERIFY(!erros.contains(nome + QStringLiteral(" 3 ")));
            if (comando == QStringLiteral("decodificar")) // nothing half done is left
                QVERIFY(!QFile::exists(saida));
            if (comando == QStringLiteral("ler")) // the rows before it stay, it is not written
                QCOMPARE(linhas(ler(saida)),
                         (QList<QByteArray>{CabecalhoProva.chopped(1), Linha1.chopped(1)}));
            return;
        }
        QVERIFY2(e.codigo == 0, e.erros.constData());
        for (const int n : {2, 3, 5})
            QVERIFY2(erros.contains(QStringLiteral("%1 %2 fora do formato").arg(nome).arg(n)),
                     qPrintable(erros));
        for (const int n : {1, 4, 6})
            QVERIFY2(!erros.contains(QStringLiteral("%1 %2 fora do formato").arg(nome).arg(n)),
                     qPrintable(erros));
        QVERIFY2(erros.contains(QStringLiteral("3 fora do formato")), qPrintable(erros));
        // Decoded as the format says: the row of the card with an 'x' has no error there.
        const QList<QByteArray> rows = linhas(ler(saida));
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows[2] + '\n', "2,0,092,A,,,E,,,110000000000\r\n");
    }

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

    // A reader failing before any card leaves no file, so the same command
    // can simply be run again; so does a reading that ends with no card.
    void semCartaoSemArquivo_data() {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<int>("codigo");
        QTest::newRow("Inicializa") << QStringLiteral("Inicializa") << 1;
        QTest::newRow("Testa_Comunicacao") << QStringLiteral("Testa_Comunicacao") << 1;
        QTest::newRow("Envia_Configuracao") << QStringLiteral("Envia_Configuracao") << 1;
        QTest::newRow("Recebe_Cartao") << QStringLiteral("Recebe_Cartao") << 1;
        QTest::newRow("baralho vazio") << QString() << 0;
    }

    void semCartaoSemArquivo() {
        QFETCH(QString, falha);
        QFETCH(int, codigo);
        if (falha.isEmpty())
            escrever(baralho_, {});
        const QString saida = baralho_ + QStringLiteral(".csv");
        const QStringList args{QStringLiteral("ler"), layout_, QStringLiteral("--saida"), saida};
        const Execucao l = executar(args, ambiente(falha));
        QCOMPARE(l.codigo, codigo);
        QVERIFY2(!QFile::exists(saida), l.erros.constData());
        QVERIFY(l.erros.contains("foi removido"));
        escreverBaralho(Baralho);
        const Execucao again = executar(args);
        QVERIFY2(again.codigo == 0, again.erros.constData());
        QCOMPARE(linhas(ler(saida)).size(), 1 + Baralho.size());
    }

    // What the tester met on a terminal, one row each.
    void mensagens_data() {
        QTest::addColumn<QStringList>("args"); // {LAYOUT} and {CARTOES} stand for the files
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("contem");    // in standard output and error
        QTest::addColumn<QString>("naoContem"); // neither in them
        QTest::newRow("decodificar não sugere --anexar")
            << QStringList{"decodificar", "{LAYOUT}", "{CARTOES}", "--saida", "{LAYOUT}"} << 2
            << QStringLiteral("já existe") << QStringLiteral("--anexar");
        QTest::newRow("--saida - é a saída padrão")
            << QStringList{"decodificar", "{LAYOUT}", "{CARTOES}", "--saida", "-"} << 0
            << QString::fromUtf8(Linha1.trimmed()) << QStringLiteral("no arquivo");
        QTest::newRow("ler --saida -")
            << QStringList{"ler", "{LAYOUT}", "--saida", "-", "--limite=1"} << 0
            << QString::fromUtf8(Linha1.trimmed()) << QStringLiteral("no arquivo");
        QTest::newRow("/dev/null")
            << QStringList{"decodificar", "{LAYOUT}", "{CARTOES}", "--saida", "/dev/null"} << 0
            << QStringLiteral("gravados no arquivo /dev/null") << QStringLiteral("já existe");
        QTest::newRow("ler /dev/null")
            << QStringList{"ler", "{LAYOUT}", "--saida", "/dev/null"} << 0
            << QStringLiteral("gravados no arquivo /dev/null") << QStringLiteral("já existe");
        QTest::newRow("pasta") << QStringList{"decodificar", "{LAYOUT}", "{CARTOES}", "--saida",
                                              "{PASTA}"}
                               << 2 << QStringLiteral("é uma pasta") << QStringLiteral("já existe");
        QTest::newRow("ler pasta") << QStringList{"ler", "{LAYOUT}", "--saida", "{PASTA}"} << 2
                                   << QStringLiteral("é uma pasta") << QStringLiteral("já existe");
        QTest::newRow("um cartão")
            << QStringList{"decodificar", "{LAYOUT}", "{UM}"} << 0
            << QStringLiteral("1 cartão decodificado (") << QStringLiteral("1 cartões");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("lercartoes ")
                                   << QStringLiteral("desconhecid");
        QTest::newRow("--separador tab")
            << QStringList{"decodificar", "{LAYOUT}", "{UM}", "--separador", "tab"} << 0
            << QStringLiteral("cartao\terros\tInscrição") << QStringLiteral("cartao,");
    }

    void mensagens() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, contem);
        QFETCH(QString, naoContem);
        const QString um = caminho(QStringLiteral("um.cartoes"));
        escrever(um, Cartao1 + "\n");
        QTemporaryDir trabalho; // where a file named "-" would land
        args.replaceInStrings(QStringLiteral("{LAYOUT}"), layout_);
        args.replaceInStrings(QStringLiteral("{CARTOES}"), baralho_);
        args.replaceInStrings(QStringLiteral("{UM}"), um);
        args.replaceInStrings(QStringLiteral("{PASTA}"), trabalho.path());
        QProcess p;
        p.setWorkingDirectory(trabalho.path());
        p.setProcessEnvironment(ambiente());
        p.start(QStringLiteral(LERCARTOES_EXE), args);
        QVERIFY(p.waitForFinished(30000));
        const QString tudo =
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QCOMPARE(p.exitCode(), codigo);
        QVERIFY2(tudo.contains(contem), qPrintable(tudo));
        QVERIFY2(!tudo.contains(naoContem), qPrintable(tudo));
        QVERIFY(QDir(trabalho.path()).isEmpty());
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
    // name only at the end: Ctrl-C meanwhile leaves neither, and the same
    // command then runs.
    void decodificarInterrompido() {
#ifndef Q_OS_UNIX
        QSKIP("a real SIGINT is a POSIX signal");
#else
        QTemporaryDir pasta;
        const QString saida = pasta.filePath(QStringLiteral("resultado.csv"));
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
        ::kill(static_cast<pid_t>(p.processId()), SIGINT);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit); // ended by the signal, as it asks
        QCOMPARE(temporarios(), QStringList());
        const Execucao e = executar(
            {QStringLiteral("decodificar"), layout_, baralho_, QStringLiteral("--saida"), saida});
        QVERIFY2(e.codigo == 0, e.erros.constData());
        QCOMPARE(temporarios(), QStringList{QStringLiteral("resultado.csv")});
        QCOMPARE(linhas(ler(saida)).size(), 1 + Baralho.size());
#endif
    }

    // --porta overrides the layout's port.
    void porta() {
        const Execucao l = executar({QStringLiteral("ler"), layout_, QStringLiteral("--porta"),
                                     QStringLiteral("7"), QStringLiteral("--limite=1")});
        QCOMPARE(l.codigo, 0);
        QCOMPARE(registro().first(), QStringLiteral("Inicializa 7"));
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

    void limite() {
        const QString saida = caminho(QStringLiteral("limite.csv"));
        const Execucao l = executar({QStringLiteral("ler"), layout_, QStringLiteral("--limite"),
                                     QStringLiteral("2"), QStringLiteral("--saida"), saida});
        QCOMPARE(l.codigo, 0);
        QCOMPARE(linhas(ler(saida)).size(), 3);
        const QStringList r = registro();
        QCOMPARE(r.count(QStringLiteral("Le_Cartao")), 2);
        QCOMPARE(r.last(), QStringLiteral("Finaliza"));
        QVERIFY(l.erros.contains("limite"));
    }

    void anexarContinuaANumeracao() {
        const QString saida = caminho(QStringLiteral("anexo.csv"));
        QCOMPARE(executar({QStringLiteral("ler"), layout_, QStringLiteral("--limite=2"),
                           QStringLiteral("--saida"), saida})
                     .codigo,
                 0);
        const Execucao l = executar({QStringLiteral("ler"), layout_, QStringLiteral("--anexar"),
                                     QStringLiteral("--saida"), saida});
        QVERIFY2(l.codigo == 0, l.erros.constData());
        const QList<QByteArray> rows = linhas(ler(saida));
        QCOMPARE(rows.size(), 1 + 2 + Baralho.size());
        QCOMPARE(rows[0] + '\n', CabecalhoProva);
        for (int i = 1; i < rows.size(); ++i)
            QCOMPARE(rows[i].left(rows[i].indexOf(',')), QByteArray::number(i));
        QCOMPARE(rows[3] + '\n', "3" + Linha1.mid(1)); // the deck starts again with card 1
    }

    // Refused before the reader is touched, and the file is left as it was.
    void saidaRecusada_data() {
        QTest::addColumn<QStringList>("opcoes");
        QTest::addColumn<QByteArray>("existente");
        QTest::addColumn<bool>("outroLayout");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("existe, sem --anexar")
            << QStringList{} << CabecalhoProva + Linha1 << false << QStringLiteral("já existe");
        QTest::newRow("--anexar, outro layout")
            << QStringList{QStringLiteral("--anexar")} << CabecalhoProva + Linha1 << true
            << QStringLiteral("cabeçalho");
        QTest::newRow("--anexar, outro separador")
            << QStringList{QStringLiteral("--anexar"), QStringLiteral("--separador=;")}
            << CabecalhoProva + Linha1 << false << QStringLiteral("cabeçalho");
        QTest::newRow("--anexar, linha incompleta")
            << QStringList{QStringLiteral("--anexar")} << CabecalhoProva + "1,0,09" << false
            << QStringLiteral("incompleta");
    }

    void saidaRecusada() {
        QFETCH(QStringList, opcoes);
        QFETCH(QByteArray, existente);
        QFETCH(bool, outroLayout);
        QFETCH(QString, mensagem);
        const QString saida = caminho(QStringLiteral("recusada.csv"));
        escrever(saida, existente);
        if (outroLayout)
            escreverLayout(layout_,
                           Layout({{"Inscrição", 3, 1}, {"Questões", 3, 4}, {"Binário", 1, 0}}));
        const Execucao l = executar(
            QStringList{QStringLiteral("ler"), layout_, QStringLiteral("--saida"), saida} + opcoes);
        QCOMPARE(l.codigo, 2);
        QVERIFY2(QString::fromUtf8(l.erros).contains(mensagem), l.erros.constData());
        QCOMPARE(ler(saida), existente);
        QVERIFY(registro().isEmpty());
        const Execucao d = executar(
            {QStringLiteral("decodificar"), layout_, baralho_, QStringLiteral("--saida"), saida});
        QCOMPARE(d.codigo, 2);
        QCOMPARE(ler(saida), existente);
    }

    // A folder that cannot take the file (here: a path under a regular file,
    // which no user, root included, can create).
    void pastaSemEscrita() {
        const QString arquivo = caminho(QStringLiteral("um-arquivo"));
        escrever(arquivo, "x");
        const QString saida = arquivo + QStringLiteral("/resultado.csv");
        const Execucao l =
            executar({QStringLiteral("ler"), layout_, QStringLiteral("--saida"), saida});
        QCOMPARE(l.codigo, 2);
        QVERIFY2(l.erros.contains("não foi possível criar o arquivo de saída"),
                 l.erros.constData());
        // The reason in the operator's words, not the system's English.
        QVERIFY2(QString::fromUtf8(l.erros).contains(
                     QStringLiteral("Parte do caminho é um arquivo, não uma pasta.")),
                 l.erros.constData());
        QVERIFY(registro().isEmpty());
    }

    // A driver call that fails: named, the port closed, exit 1, the rows kept.
    void falhaDaLeitora_data() {
        QTest::addColumn<QString>("chamada");
        QTest::addColumn<int>("linhasGravadas");
        QTest::newRow("Inicializa") << QStringLiteral("Inicializa") << 0;
        QTest::newRow("Testa_Comunicacao") << QStringLiteral("Testa_Comunicacao") << 0;
        QTest::newRow("Envia_Configuracao") << QStringLiteral("Envia_Configuracao") << 0;
        QTest::newRow("Recebe_Cartao") << QStringLiteral("Recebe_Cartao") << 0;
        QTest::newRow("Finaliza") << QStringLiteral("Finaliza") << int(Baralho.size());
    }

    void falhaDaLeitora() {
        QFETCH(QString, chamada);
        QFETCH(int, linhasGravadas);
        const QString saida = caminho(QStringLiteral("falha-%1.csv").arg(chamada));
        // Two rows from an earlier reading are there before.
        escrever(saida, CabecalhoProva + Linha1 + "2" + CartaoVazioLinha);
        const Execucao l = executar({QStringLiteral("ler"), layout_, QStringLiteral("--anexar"),
                                     QStringLiteral("--saida"), saida},
                                    ambiente(chamada));
        QCOMPARE(l.codigo, 1);
        QVERIFY2(l.erros.contains("falha da leitora em " + chamada.toUtf8()), l.erros.constData());
        QCOMPARE(registro().last(), QStringLiteral("Finaliza"));
        const QList<QByteArray> rows = linhas(ler(saida));
        QCOMPARE(rows.size(), 3 + linhasGravadas);
        QCOMPARE(rows[1] + '\n', Linha1);
    }

    // --saida NOME.xlsx: a workbook whose registration numbers and answers
    // are text cells, complete once the work is done, nothing else left beside it.
    void planilha_data() {
        QTest::addColumn<QString>("comando");
        QTest::newRow("ler") << QStringLiteral("ler");
        QTest::newRow("decodificar") << QStringLiteral("decodificar");
    }
    void planilha() {
        QFETCH(QString, comando);
        QDir pasta(caminho(QStringLiteral("planilha-") + comando));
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

    void layoutRecusado() {
        LayoutArquivo l = layoutProva();
        l.Grupos[2].LinhaInicial = 5; // a gap after group 1, in the file's line 12
        escreverLayout(layout_, l);
        for (const QString& comando : {QStringLiteral("ler"), QStringLiteral("decodificar")}) {
            const Execucao e = executar({comando, layout_});
            QCOMPARE(e.codigo, 2);
            QVERIFY2(e.erros.contains(": recusado: Linha 12: "), e.erros.constData());
            QVERIFY(e.saida.isEmpty());
        }
        QVERIFY(registro().isEmpty());
    }

    void verificar_data() {
        QTest::addColumn<QStringList>("arquivos");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<int>("codigo");
        QTest::newRow("ok") << QStringList{QStringLiteral("prova.cfg"), QStringLiteral("um.cfg")}
                            << QStringList{QStringLiteral("prova.cfg: ok (3 grupos, 7 linhas)"),
                                           QStringLiteral("um.cfg: ok (1 grupo, 1 linha)")}
                            << 0;
        QTest::newRow("recusados")
            << QStringList{QStringLiteral("prova.cfg"), QStringLiteral("onze.cfg"),
                           QStringLiteral("falta.cfg"), QStringLiteral("pasta")}
            << QStringList{QStringLiteral("prova.cfg: ok (3 grupos, 7 linhas)"),
                           QStringLiteral("onze.cfg: recusado: Linha 4: o número de grupos (11) "
                                          "deve estar entre 1 e 10."),
                           QStringLiteral("falta.cfg: recusado: arquivo não encontrado."),
                           QStringLiteral("pasta: recusado: não é um arquivo comum.")}
            << 1;
        // Opened by the configurator, so "ok"; but the reading cannot use them as they are.
        QTest::newRow("avisos")
            << QStringList{QStringLiteral("cortado.cfg"), QStringLiteral("porta.cfg"),
                           QStringLiteral("forma.cfg"), QStringLiteral("tipo11.cfg")}
            << QStringList{QStringLiteral("cortado.cfg: ok (3 grupos, 7 linhas)"),
                           QStringLiteral("cortado.cfg: aviso: o arquivo termina dentro da máscara "
                                          "(100 de 1081 linhas): as quadrículas que faltam são "
                                          "lidas como não mascaradas"),
                           QStringLiteral("porta.cfg: ok (3 grupos, 7 linhas)"),
                           QStringLiteral("porta.cfg: aviso: a porta serial (10) está fora de 1 a "
                                          "9: ler precisa de --porta"),
                           QStringLiteral("forma.cfg: ok (3 grupos, 7 linhas)"),
                           QStringLiteral("forma.cfg: aviso: a forma de leitura (X) não é U nem B: "
                                          "ler recusa este layout"),
                           QStringLiteral("tipo11.cfg: ok (1 grupo, 2 linhas)"),
                           QStringLiteral("tipo11.cfg: aviso: o grupo 1 é do tipo 11, que não "
                                          "existe (0 a 10): não dá colunas"),
                           QStringLiteral("tipo11.cfg: aviso: nenhum grupo dá colunas: as linhas "
                                          "terão só cartao e erros")}
            << 0;
    }

    void verificar() {
        QFETCH(QStringList, arquivos);
        QFETCH(QStringList, esperado);
        QFETCH(int, codigo);
        QTemporaryDir pasta;
        escreverLayout(pasta.filePath(QStringLiteral("prova.cfg")), layoutProva());
        escreverLayout(pasta.filePath(QStringLiteral("um.cfg")), Layout({{"", 1, 0}}));
        LayoutArquivo onze = layoutProva();
        onze.NumGrupos = 11;
        escreverLayout(pasta.filePath(QStringLiteral("onze.cfg")), onze);
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("pasta")));
        {
            const std::string bytes = EscreverConfiguracao(layoutProva());
            std::size_t corte = 0; // after the 20 lines before the mask and 100 of the mask
            for (int n = 0; n < 120; ++n)
                corte = bytes.find('\n', corte) + 1;
            escrever(pasta.filePath(QStringLiteral("cortado.cfg")),
                     QByteArray(bytes.data(), static_cast<qsizetype>(corte)));
        }
        LayoutArquivo porta = layoutProva();
        porta.PortaSerial = 10;
        escreverLayout(pasta.filePath(QStringLiteral("porta.cfg")), porta);
        LayoutArquivo forma = layoutProva();
        forma.FormaLeitura = 'X';
        escreverLayout(pasta.filePath(QStringLiteral("forma.cfg")), forma);
        escreverLayout(pasta.filePath(QStringLiteral("tipo11.cfg")), Layout({{"Onze", 2, 11}}));
        QProcess p;
        p.setWorkingDirectory(pasta.path());
        p.start(QStringLiteral(LERCARTOES_EXE),
                QStringList{QStringLiteral("verificar")} + arquivos);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 esperado);
        QCOMPARE(p.exitCode(), codigo);
    }

    void usoEAjuda_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem comando") << QStringList{} << 2 << QStringLiteral("falta o comando");
        QTest::newRow("opção errada") << QStringList{QStringLiteral("ler"), QStringLiteral("x.cfg"),
                                                     QStringLiteral("--porta=12")}
                                      << 2 << QStringLiteral("lercartoes ler --help");
        QTest::newRow("ajuda") << QStringList{QStringLiteral("--help")} << 0
                               << QStringLiteral("Uso: lercartoes COMANDO");
        QTest::newRow("ajuda de ler")
            << QStringList{QStringLiteral("ler"), QStringLiteral("--help")} << 0
            << QStringLiteral("--anexar");
        QTest::newRow("ajuda: zeros à esquerda")
            << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("zeros à esquerda");
        QTest::newRow("ajuda: tabulação")
            << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--separador tab");
        QTest::newRow("ajuda de ler: a leitora simulada")
            << QStringList{QStringLiteral("ler"), QStringLiteral("--help")} << 0
            << QStringLiteral("VEXA800_INTERVALO_MS");
        QTest::newRow("ajuda de decodificar: o arquivo")
            << QStringList{QStringLiteral("decodificar"), QStringLiteral("--help")} << 0
            << QStringLiteral("uma linha\nvazia é um cartão em branco");
        QTest::newRow("ajuda de verificar")
            << QStringList{QStringLiteral("verificar"), QStringLiteral("-h")} << 0
            << QStringLiteral("NOME: ok (G grupos, L linhas)");
    }

    // The manual page says what the operator needs beyond the options.
    void manual_data() {
        QTest::addColumn<QString>("texto");
        for (const char* t :
             {"\\-\\-estrito", "\\-\\-version", "/dev/null", "Tipo da coluna: Texto",
              "zeros à esquerda", "xlsx", ".B \\-\\-separador tab", "ponto e vírgula",
              "Uma linha vazia é um cartão em branco", "marca de ordem de bytes", "VEXA800_CARTOES",
              "VEXA800_INTERVALO_MS", "VEXA800_FALHA", "VEXA800_REGISTRO", ".RB ( '=A1 )",
              "Questões (2):1", ".parcial", ": aviso: ", "fora do formato"})
            QTest::newRow(t) << QString::fromUtf8(t);
        // The reader's port range as the card's constants give it.
        const QString portas = QString::fromStdString(FaixaDePortas());
        QTest::newRow("porta fora da faixa") << QStringLiteral("fora de ") + portas;
        QTest::newRow("porta COM N") << QStringLiteral("(") + portas + QStringLiteral(")");
    }

    void manual() {
        QFETCH(QString, texto);
        QFile f(QStringLiteral(LERCARTOES_MANUAL));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains(texto));
    }

    void usoEAjuda() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        const Execucao e = executar(args);
        QCOMPARE(e.codigo, codigo);
        QVERIFY2(QString::fromUtf8(e.saida + e.erros).contains(texto),
                 (e.saida + e.erros).constData());
    }
};

QTEST_GUILESS_MAIN(TstLercartoes)
#include "tst_lercartoes.moc"
