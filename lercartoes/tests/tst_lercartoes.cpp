// lercartoes end to end, reading and decoding into CSV: the built program
// run as an operator runs it, with the stand-in reader library beside it.
#include "lercartoes/tests/apoio/ProvaLercartoes.h"

#include <QDir>

using namespace ProvaLercartoes;
using LayoutTeste::Layout;

class TstLercartoes : public QObject, public Pasta {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so a test may overwrite
    // the deck or the layout without disturbing the next one.
    void init() { Preparar(); }

    // The rows of a reading are exactly what decodificar makes of the deck.
    void lerIgualADecodificar() {
        const QString offline = caminho(QStringLiteral("offline.csv"));
        const QString lido = caminho(QStringLiteral("lido.csv"));
        // The offline decoding comes first because its file is the reference against which the
        // reading is compared byte for byte.
        const Execucao d = executar(
            {QStringLiteral("decodificar"), layout_, baralho_, QStringLiteral("--saida"), offline});
        QCOMPARE(d.codigo, 0);
        const Execucao l =
            executar({QStringLiteral("ler"), layout_, QStringLiteral("--saida"), lido});
        QVERIFY2(l.codigo == 0, l.erros.constData());
        const QByteArray csv = ler(offline);
        QCOMPARE(ler(lido), csv);
        const QList<QByteArray> rows = linhas(csv);
        // One line more than there are cards, for the header.
        QCOMPARE(rows.size(), Baralho.size() + 1);
        // The split drops the LF but leaves the CR, so the LF is put back before comparing with
        // the constants, here and in the tests below.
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
        // The empty braces leave the environment argument at its default value, the deck goes in
        // on standard input, and "-" takes the place of the deck file.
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
        // The number of cards is given by hand, so the two commands cannot agree on a wrong count
        // unnoticed. Every deck starts with Cartao1, because the test checks the first row against
        // Linha1.
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<int>("cartoes");
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF") + Cartao1 + "\n\n" << 2;
        QTest::newRow("BOM, CR LF") << QByteArray("\xEF\xBB\xBF") + Cartao1 + "\r\n\r\n" << 2;
        // The first LF ends the card, and the three line ends after it make three empty cards,
        // four in all.
        QTest::newRow("linhas vazias") << Cartao1 + "\n\n\r\n\n" << 4;
        QTest::newRow("última sem fim de linha") << Cartao1 + "\r\n" + Cartao1 << 2;
        // Card, two empty lines, and two more cards of which the last has no line end: five.
        QTest::newRow("BOM, CR LF, linhas vazias, última sem fim")
            << QByteArray("\xEF\xBB\xBF") + Cartao1 + "\r\n\r\n\n" + Baralho[2] + "\r\n" +
                   Baralho[3]
            << 5;
        // The closing CR has no LF after it, yet it still makes a fourth card.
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
        // Two commands, each with and without --estrito, make four rows. Only the word for a card
        // in the messages depends on the command.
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
        // Index 49 counts from zero; the message checked below counts columns from one and says
        // position 50.
        minusculo[49] = 'x'; // the 'X' of line 5
        // Cards 2, 3 and 5 are outside the format: a lowercase mark, a line of 30 characters, and
        // one pushed to the right by a leading space. The empty card 4 is valid, as are 1 and 6.
        escreverBaralho({Cartao1, minusculo, Cartao1.left(30), "", " " + Cartao1, Cartao1});
        const QString saida = baralho_ + QStringLiteral(".csv");
        QStringList args{comando, layout_};
        // Only decodificar is given the deck on its command line; ler receives the cards from the
        // reader.
        if (comando == QStringLiteral("decodificar"))
            args << baralho_;
        args << QStringLiteral("--saida") << saida;
        if (estrito)
            args << QStringLiteral("--estrito");
        const Execucao e = executar(args);
        const QString erros = QString::fromUtf8(e.erros);
        // Strict mode ends at card 2 with exit code 1, so card 3, also outside the format, must
        // never be named.
        if (estrito) {
            QCOMPARE(e.codigo, 1);
            QVERIFY2(erros.contains(nome + QStringLiteral(" 2 ")), qPrintable(erros));
            QVERIFY2(erros.contains(QStringLiteral("o caractere 'x' na posição 50")),
                     qPrintable(erros));
            QVERIFY(!erros.contains(nome + QStringLiteral(" 3 ")));
            if (comando == QStringLiteral("decodificar")) // nothing half done is left
                QVERIFY(!QFile::exists(saida));
            // What remains is the header and the row of card 1; chopped(1) removes the LF that the
            // split has removed from the lines too.
            if (comando == QStringLiteral("ler")) // the rows before it stay, it is not written
                QCOMPARE(linhas(ler(saida)),
                         (QList<QByteArray>{CabecalhoProva.chopped(1), Linha1.chopped(1)}));
            return;
        }
        QVERIFY2(e.codigo == 0, e.erros.constData());
        // Without --estrito the run succeeds and every offending card is named by its number,
        // while the valid ones, the empty card included, must not be.
        for (const int n : {2, 3, 5})
            QVERIFY2(erros.contains(QStringLiteral("%1 %2 fora do formato").arg(nome).arg(n)),
                     qPrintable(erros));
        for (const int n : {1, 4, 6})
            QVERIFY2(!erros.contains(QStringLiteral("%1 %2 fora do formato").arg(nome).arg(n)),
                     qPrintable(erros));
        QVERIFY2(erros.contains(QStringLiteral("3 fora do formato")), qPrintable(erros));
        // Decoded as the format says: the row of the card with an 'x' has no error there.
        const QList<QByteArray> rows = linhas(ler(saida));
        // The header and all six cards: being outside the format costs no card its row.
        QCOMPARE(rows.size(), 7);
        // The first field is the card number and the second its error count, which stays 0
        // although the card holds an 'x'.
        QCOMPARE(rows[2] + '\n', "2,0,092,A,,,E,,,110000000000\r\n");
    }

    // A reader failing before any card leaves no file, so the same command
    // can simply be run again; so does a reading that ends with no card.
    void semCartaoSemArquivo_data() {
        // The name of the driver call that is to fail; an empty one means that no call fails and
        // the deck itself is empty.
        QTest::addColumn<QString>("falha");
        QTest::addColumn<int>("codigo");
        QTest::newRow("Inicializa") << QStringLiteral("Inicializa") << 1;
        QTest::newRow("Testa_Comunicacao") << QStringLiteral("Testa_Comunicacao") << 1;
        QTest::newRow("Envia_Configuracao") << QStringLiteral("Envia_Configuracao") << 1;
        QTest::newRow("Recebe_Cartao") << QStringLiteral("Recebe_Cartao") << 1;
        // A deck without cards is no error, so the exit code is 0, but the file is removed just as
        // after a failure.
        QTest::newRow("baralho vazio") << QString() << 0;
    }

    void semCartaoSemArquivo() {
        QFETCH(QString, falha);
        QFETCH(int, codigo);
        if (falha.isEmpty())
            escrever(baralho_, {});
        const QString saida = baralho_ + QStringLiteral(".csv");
        const QStringList args{QStringLiteral("ler"), layout_, QStringLiteral("--saida"), saida};
        // The failing call is passed on through the environment of the process; the second run
        // below leaves it out and so goes through.
        const Execucao l = executar(args, ambiente(falha));
        QCOMPARE(l.codigo, codigo);
        QVERIFY2(!QFile::exists(saida), l.erros.constData());
        QVERIFY(l.erros.contains("foi removido"));
        // The empty row has overwritten the deck, so it is put back before the command is run
        // again.
        escreverBaralho(Baralho);
        // The same arguments, without --anexar. An output file left by the first run would make
        // this one be refused with exit code 2, as saidaRecusada shows.
        const Execucao again = executar(args);
        QVERIFY2(again.codigo == 0, again.erros.constData());
        QCOMPARE(linhas(ler(saida)).size(), 1 + Baralho.size());
    }

    // What the tester met on a terminal, one row each.
    void mensagens_data() {
        // The real paths are known only once the test has been prepared, so the rows carry
        // placeholders that mensagens replaces.
        QTest::addColumn<QStringList>("args"); // {LAYOUT} and {CARTOES} stand for the files
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("contem");    // in standard output and error
        QTest::addColumn<QString>("naoContem"); // neither in them
        // The output names the layout file, which certainly exists. The refusal must not point to
        // --anexar, an option that is of use to ler.
        QTest::newRow("decodificar não sugere --anexar")
            << QStringList{"decodificar", "{LAYOUT}", "{CARTOES}", "--saida", "{LAYOUT}"} << 2
            << QStringLiteral("já existe") << QStringLiteral("--anexar");
        // Linha1 in the captured text shows that the rows went to standard output; the final check
        // of the test shows that no file called "-" was made.
        QTest::newRow("--saida - é a saída padrão")
            << QStringList{"decodificar", "{LAYOUT}", "{CARTOES}", "--saida", "-"} << 0
            << QString::fromUtf8(Linha1.trimmed()) << QStringLiteral("no arquivo");
        QTest::newRow("ler --saida -")
            << QStringList{"ler", "{LAYOUT}", "--saida", "-", "--limite=1"} << 0
            << QString::fromUtf8(Linha1.trimmed()) << QStringLiteral("no arquivo");
        // The device exists before the run, yet it must not be refused as an existing file.
        QTest::newRow("/dev/null")
            << QStringList{"decodificar", "{LAYOUT}", "{CARTOES}", "--saida", "/dev/null"} << 0
            << QStringLiteral("gravados no arquivo /dev/null") << QStringLiteral("já existe");
        QTest::newRow("ler /dev/null")
            << QStringList{"ler", "{LAYOUT}", "--saida", "/dev/null"} << 0
            << QStringLiteral("gravados no arquivo /dev/null") << QStringLiteral("já existe");
        // A folder exists as well, but it has to get its own message instead of the one for an
        // existing file.
        QTest::newRow("pasta") << QStringList{"decodificar", "{LAYOUT}", "{CARTOES}", "--saida",
                                              "{PASTA}"}
                               << 2 << QStringLiteral("é uma pasta") << QStringLiteral("já existe");
        QTest::newRow("ler pasta") << QStringList{"ler", "{LAYOUT}", "--saida", "{PASTA}"} << 2
                                   << QStringLiteral("é uma pasta") << QStringLiteral("já existe");
        // The text to be absent is the plural form, which a summary that ignores the count would
        // print for a single card.
        QTest::newRow("um cartão")
            << QStringList{"decodificar", "{LAYOUT}", "{UM}"} << 0
            << QStringLiteral("1 cartão decodificado (") << QStringLiteral("1 cartões");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("lercartoes ")
                                   << QStringLiteral("desconhecid");
        // The word tab stands for the character itself, so the header must come out with real tabs
        // and without the usual comma.
        QTest::newRow("--separador tab")
            << QStringList{"decodificar", "{LAYOUT}", "{UM}", "--separador", "tab"} << 0
            << QStringLiteral("cartao\terros\tInscrição") << QStringLiteral("cartao,");
    }

    void mensagens() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, contem);
        QFETCH(QString, naoContem);
#ifdef Q_OS_WIN
        if (args.contains(QStringLiteral("/dev/null")))
            QSKIP("Windows has no /dev/null");
#endif
        const QString um = caminho(QStringLiteral("um.cartoes"));
        escrever(um, Cartao1 + "\n");
        // A fresh folder for each row, used both as the working directory and as the {PASTA} of
        // the rows that name a folder as output.
        QTemporaryDir trabalho; // where a file named "-" would land
        args.replaceInStrings(QStringLiteral("{LAYOUT}"), layout_);
        args.replaceInStrings(QStringLiteral("{CARTOES}"), baralho_);
        args.replaceInStrings(QStringLiteral("{UM}"), um);
        args.replaceInStrings(QStringLiteral("{PASTA}"), trabalho.path());
        // The process is started by hand here so that its working directory can be set, which is
        // what makes a stray file named "-" visible.
        QProcess p;
        p.setWorkingDirectory(trabalho.path());
        p.setProcessEnvironment(ambiente());
        p.start(QStringLiteral(LERCARTOES_EXE), args);
        QVERIFY(p.waitForFinished(30000));
        // Both streams are joined, so a row need not say where its text appears, and the forbidden
        // text is looked for in both.
        const QString tudo =
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QCOMPARE(p.exitCode(), codigo);
        QVERIFY2(tudo.contains(contem), qPrintable(tudo));
        QVERIFY2(!tudo.contains(naoContem), qPrintable(tudo));
        // Nothing may be left in the working directory, neither a file named "-" nor anything
        // inside the folder given as output.
        QVERIFY(QDir(trabalho.path()).isEmpty());
    }

    // --porta overrides the layout's port.
    void porta() {
        // The layout asks for port 2, as the log in lerIgualADecodificar shows, so a 7 in the log
        // can only come from the option. One card is enough to see it.
        const Execucao l = executar({QStringLiteral("ler"), layout_, QStringLiteral("--porta"),
                                     QStringLiteral("7"), QStringLiteral("--limite=1")});
        QCOMPARE(l.codigo, 0);
        QCOMPARE(registro().first(), QStringLiteral("Inicializa 7"));
    }

    void limite() {
        const QString saida = caminho(QStringLiteral("limite.csv"));
        const Execucao l = executar({QStringLiteral("ler"), layout_, QStringLiteral("--limite"),
                                     QStringLiteral("2"), QStringLiteral("--saida"), saida});
        QCOMPARE(l.codigo, 0);
        // The header and the two rows allowed by the limit.
        QCOMPARE(linhas(ler(saida)).size(), 3);
        const QStringList r = registro();
        // The limit must hold before the next card is asked for: a third Le_Cartao would mean a
        // card taken from the reader and never written.
        QCOMPARE(r.count(QStringLiteral("Le_Cartao")), 2);
        QCOMPARE(r.last(), QStringLiteral("Finaliza"));
        QVERIFY(l.erros.contains("limite"));
    }

    void anexarContinuaANumeracao() {
        const QString saida = caminho(QStringLiteral("anexo.csv"));
        // The first run creates the file with rows 1 and 2; --anexar comes only with the second,
        // which reads the whole deck again.
        QCOMPARE(executar({QStringLiteral("ler"), layout_, QStringLiteral("--limite=2"),
                           QStringLiteral("--saida"), saida})
                     .codigo,
                 0);
        const Execucao l = executar({QStringLiteral("ler"), layout_, QStringLiteral("--anexar"),
                                     QStringLiteral("--saida"), saida});
        QVERIFY2(l.codigo == 0, l.erros.constData());
        const QList<QByteArray> rows = linhas(ler(saida));
        // The header stands once, followed by the two old rows and one for each card of the deck;
        // a second header would make the count one too high.
        QCOMPARE(rows.size(), 1 + 2 + Baralho.size());
        QCOMPARE(rows[0] + '\n', CabecalhoProva);
        // Row i must begin with the number i, so the appended cards carry on from 3 instead of
        // starting again at 1.
        for (int i = 1; i < rows.size(); ++i)
            QCOMPARE(rows[i].left(rows[i].indexOf(',')), QByteArray::number(i));
        // Linha1 begins with the one-digit number 1. Skipping that character and putting "3" in
        // its place gives the same card as the third row.
        QCOMPARE(rows[3] + '\n', "3" + Linha1.mid(1)); // the deck starts again with card 1
    }

    // Refused before the reader is touched, and the file is left as it was.
    void saidaRecusada_data() {
        // The options are added to a plain ler with --saida. When outroLayout is set, the layout
        // is replaced after the existing file has been written.
        QTest::addColumn<QStringList>("opcoes");
        QTest::addColumn<QByteArray>("existente");
        QTest::addColumn<bool>("outroLayout");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("existe, sem --anexar")
            << QStringList{} << CabecalhoProva + Linha1 << false << QStringLiteral("já existe");
        QTest::newRow("--anexar, outro layout")
            << QStringList{QStringLiteral("--anexar")} << CabecalhoProva + Linha1 << true
            << QStringLiteral("cabeçalho");
        // The existing header is separated by commas, so the one this run would write differs from
        // it although the layout is the same.
        QTest::newRow("--anexar, outro separador")
            << QStringList{QStringLiteral("--anexar"), QStringLiteral("--separador=;")}
            << CabecalhoProva + Linha1 << false << QStringLiteral("cabeçalho");
        // The last row stops in the middle of a field and has no line end, so an appended row
        // would run into it.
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
        // The file already holds the header of the usual layout, so swapping the layout now makes
        // the two disagree.
        if (outroLayout)
            escreverLayout(layout_,
                           Layout({{"Inscrição", 3, 1}, {"Questões", 3, 4}, {"Binário", 1, 0}}));
        const Execucao l = executar(
            QStringList{QStringLiteral("ler"), layout_, QStringLiteral("--saida"), saida} + opcoes);
        // Exit code 2 marks a command refused before any reading; a failure of the reader gives 1.
        QCOMPARE(l.codigo, 2);
        QVERIFY2(QString::fromUtf8(l.erros).contains(mensagem), l.erros.constData());
        QCOMPARE(ler(saida), existente);
        // An empty log shows that not even Inicializa was called, so no card can have been drawn
        // and lost.
        QVERIFY(registro().isEmpty());
        // Without --anexar, decodificar must refuse the existing file in every row, whatever was
        // wrong for ler, and leave its bytes alone.
        const Execucao d = executar(
            {QStringLiteral("decodificar"), layout_, baralho_, QStringLiteral("--saida"), saida});
        QCOMPARE(d.codigo, 2);
        QCOMPARE(ler(saida), existente);
    }

    // A folder that cannot take the file (here: a path under a regular file,
    // which no user, root included, can create).
    void pastaSemEscrita() {
        // Taking away write permission would not stop root, so a regular file stands where the
        // path needs a folder.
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
        // The output is tried before the port is opened, so a path that cannot be written costs
        // the operator no cards.
        QVERIFY(registro().isEmpty());
    }

    // A driver call that fails: named, the port closed, exit 1, the rows kept.
    void falhaDaLeitora_data() {
        QTest::addColumn<QString>("chamada");
        // The number of rows this run adds to those already in the file before it.
        QTest::addColumn<int>("linhasGravadas");
        QTest::newRow("Inicializa") << QStringLiteral("Inicializa") << 0;
        QTest::newRow("Testa_Comunicacao") << QStringLiteral("Testa_Comunicacao") << 0;
        QTest::newRow("Envia_Configuracao") << QStringLiteral("Envia_Configuracao") << 0;
        // The call fails on the very first card, so no row is added.
        QTest::newRow("Recebe_Cartao") << QStringLiteral("Recebe_Cartao") << 0;
        // The port is closed after the last card, so all the rows are written by then and must
        // stay, although the exit code is still 1.
        QTest::newRow("Finaliza") << QStringLiteral("Finaliza") << int(Baralho.size());
    }

    void falhaDaLeitora() {
        QFETCH(QString, chamada);
        QFETCH(int, linhasGravadas);
        const QString saida = caminho(QStringLiteral("falha-%1.csv").arg(chamada));
        // Two rows from an earlier reading are there before.
        escrever(saida, CabecalhoProva + Linha1 + "2" + CartaoVazioLinha);
        // The file already exists, so without --anexar the command would be refused with exit code
        // 2 and never reach the failing call.
        const Execucao l = executar({QStringLiteral("ler"), layout_, QStringLiteral("--anexar"),
                                     QStringLiteral("--saida"), saida},
                                    ambiente(chamada));
        QCOMPARE(l.codigo, 1);
        QVERIFY2(l.erros.contains("falha da leitora em " + chamada.toUtf8()), l.erros.constData());
        // The port is closed whichever call failed, even when it was Inicializa itself.
        QCOMPARE(registro().last(), QStringLiteral("Finaliza"));
        const QList<QByteArray> rows = linhas(ler(saida));
        // Three lines were there before, the header and two rows. Unlike in semCartaoSemArquivo,
        // the file is kept even when no card was read, because it holds earlier work.
        QCOMPARE(rows.size(), 3 + linhasGravadas);
        QCOMPARE(rows[1] + '\n', Linha1);
    }
};

QTEST_GUILESS_MAIN(TstLercartoes)
#include "tst_lercartoes.moc"
