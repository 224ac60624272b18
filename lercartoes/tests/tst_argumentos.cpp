// The command line: what each command accepts, and the refusals (a usage
// error, exit 2) named in Portuguese.
#include "Argumentos.h"

#include <QTest>

// Runs LerArgumentos over tables of command lines under Qt Test. Each slot whose name ends in
// _data fills a table, and Qt Test then calls the slot of the same name without that ending once
// per row, where QFETCH reads the columns back. The slots turn the row's QStringList into the
// std::string vector the parser takes and check either the stored options or the refusal. Comando
// is a column type, so it is declared to Qt's meta-type system here, ahead of its first use in a
// table.
Q_DECLARE_METATYPE(Comando)

class TstArgumentos : public QObject {
    Q_OBJECT

private slots:
    // Rows are streamed in the order the columns are declared, and the types have to match them
    // exactly; Qt Test checks this at run time, not when compiling.
    void aceitos_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Comando>("comando");
        QTest::addColumn<QStringList>("arquivos");
        // An empty string stands for no --saida. The two cannot be confused in an accepted row,
        // because an empty name is refused (see "saída vazia").
        QTest::addColumn<QString>("saida");
        QTest::addColumn<bool>("anexar");
        QTest::addColumn<int>("porta");     // 0: none
        QTest::addColumn<qint64>("limite"); // 0: none
        QTest::addColumn<char>("separador");
        // The limit is written as qint64(0) because a plain 0 is an int and would not match its
        // column's type.
        QTest::newRow("ler simples")
            << QStringList{"ler", "a.cfg"} << Comando::Ler << QStringList{"a.cfg"} << QString()
            << false << 0 << qint64(0) << ',';
        // Options stand on both sides of the layout's name, and values come joined by an equals
        // sign or as the next word; the file list must still hold just a.cfg.
        QTest::newRow("ler completo")
            << QStringList{"ler",       "--saida",  "r.csv", "a.cfg",       "--anexar",
                           "--porta=3", "--limite", "25",    "--separador", ";"}
            << Comando::Ler << QStringList{"a.cfg"} << QStringLiteral("r.csv") << true << 3
            << qint64(25) << ';';
        // The lone "-" stays in the file list as given, and the separator here is a real tab
        // character.
        QTest::newRow("decodificar da entrada")
            << QStringList{"decodificar", "a.cfg", "-", "--separador=\t"} << Comando::Decodificar
            << QStringList{"a.cfg", "-"} << QString() << false << 0 << qint64(0) << '\t';
        // The second file of decodificar may be left out, and the parser leaves the list at one
        // name without adding "-".
        QTest::newRow("decodificar sem cartões")
            << QStringList{"decodificar", "a.cfg"} << Comando::Decodificar << QStringList{"a.cfg"}
            << QString() << false << 0 << qint64(0) << ',';
        QTest::newRow("separador tab, por extenso")
            << QStringList{"decodificar", "a.cfg", "--separador", "tab", "--estrito"}
            << Comando::Decodificar << QStringList{"a.cfg"} << QString() << false << 0 << qint64(0)
            << '\t';
        // The doubled backslash makes the argument two characters, a backslash and a t, as a shell
        // would pass it on; it must come out as one tab.
        QTest::newRow("separador \\t")
            << QStringList{"ler", "a.cfg", "--separador=\\t"} << Comando::Ler
            << QStringList{"a.cfg"} << QString() << false << 0 << qint64(0) << '\t';
        // "--" ends the options: it is not stored itself, and --c.cfg after it is taken as a file.
        QTest::newRow("verificar vários")
            << QStringList{"verificar", "a.cfg", "b.cfg", "--", "--c.cfg"} << Comando::Verificar
            << QStringList{"a.cfg", "b.cfg", "--c.cfg"} << QString() << false << 0 << qint64(0)
            << ',';
    }

    // Compares every option in the row, so one that was not given is also checked to have kept its
    // default.
    void aceitos() {
        // QFETCH declares a local variable with the column's name; both name and type have to
        // agree with the addColumn call, or the test aborts.
        QFETCH(QStringList, args);
        QFETCH(Comando, comando);
        QFETCH(QStringList, arquivos);
        QFETCH(QString, saida);
        QFETCH(bool, anexar);
        QFETCH(int, porta);
        QFETCH(qint64, limite);
        QFETCH(char, separador);
        std::vector<std::string> a;
        // toStdString gives UTF-8, so accented arguments reach the parser as the same bytes the
        // expected messages are compared in.
        for (const QString& s : args)
            a.push_back(s.toStdString());
        const Argumentos r = LerArgumentos(a);
        // On failure the slot returns here and shows the refusal itself, before any option is
        // compared.
        QVERIFY2(r.erro.empty(), r.erro.c_str());
        QCOMPARE(r.opcoes.comando, comando);
        // Converted back to a QStringList so that QCOMPARE can report which entry differs.
        QStringList obtidos;
        for (const std::string& s : r.opcoes.arquivos)
            obtidos << QString::fromStdString(s);
        QCOMPARE(obtidos, arquivos);
        QCOMPARE(QString::fromStdString(r.opcoes.saida.value_or("")), saida);
        QCOMPARE(r.opcoes.anexar, anexar);
        // 0 can stand for "not given" because the parser refuses it as a port and as a limit, so
        // no accepted line stores it.
        QCOMPARE(r.opcoes.porta.value_or(0), porta);
        QCOMPARE(r.opcoes.limite.value_or(0), limite);
        QCOMPARE(r.opcoes.separador, separador);
        QVERIFY(!r.opcoes.ajuda);
    }

    // Pairs each bad line with a fragment of the message it must give; the fragment names the
    // reason, so a line refused for another cause still fails.
    void recusados_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("nada") << QStringList{} << QStringLiteral("falta o comando");
        // The accented command is echoed in the message, which also shows that non-ASCII text
        // comes through unharmed.
        QTest::newRow("comando desconhecido")
            << QStringList{"lêr", "a.cfg"} << QStringLiteral("comando desconhecido: lêr");
        QTest::newRow("sem layout") << QStringList{"ler"} << QStringLiteral("falta o arquivo");
        // ler takes one layout and decodificar at most two files, so each of these two rows has
        // one name too many.
        QTest::newRow("dois layouts em ler")
            << QStringList{"ler", "a.cfg", "b.cfg"} << QStringLiteral("um só");
        QTest::newRow("três arquivos em decodificar")
            << QStringList{"decodificar", "a.cfg", "c.txt", "d.txt"} << QStringLiteral("no máximo");
        QTest::newRow("verificar sem layout")
            << QStringList{"verificar"} << QStringLiteral("falta o arquivo");
        QTest::newRow("opção desconhecida") << QStringList{"ler", "a.cfg", "--rapido"}
                                            << QStringLiteral("opção desconhecida: --rapido");
        // --porta exists but belongs to ler, so the message differs from the one for an option
        // that no command knows.
        QTest::newRow("opção de outro comando")
            << QStringList{"decodificar", "a.cfg", "--porta", "2"}
            << QStringLiteral("não aceita a opção --porta");
        QTest::newRow("verificar sem opções") << QStringList{"verificar", "a.cfg", "--saida=x"}
                                              << QStringLiteral("não aceita a opção --saida");
        // 0 and 10 are the nearest values outside the range 1 to 9; the next rows add one that is
        // not a number.
        QTest::newRow("porta 0") << QStringList{"ler", "a.cfg", "--porta", "0"}
                                 << QStringLiteral("de 1 a 9");
        QTest::newRow("porta 10") << QStringList{"ler", "a.cfg", "--porta=10"}
                                  << QStringLiteral("de 1 a 9");
        QTest::newRow("porta texto")
            << QStringList{"ler", "a.cfg", "--porta", "COM1"} << QStringLiteral("de 1 a 9");
        QTest::newRow("limite 0") << QStringList{"ler", "a.cfg", "--limite", "0"}
                                  << QStringLiteral("inteiro positivo");
        QTest::newRow("limite negativo")
            << QStringList{"ler", "a.cfg", "--limite=-3"} << QStringLiteral("inteiro positivo");
        // The option is the last word, so there is no value to take. The next row does give a
        // value, an empty one, and gets a different message.
        QTest::newRow("valor faltando")
            << QStringList{"ler", "a.cfg", "--saida"} << QStringLiteral("precisa de um valor");
        QTest::newRow("saída vazia")
            << QStringList{"ler", "a.cfg", "--saida="} << QStringLiteral("nome de arquivo");
        QTest::newRow("separador longo") << QStringList{"ler", "a.cfg", "--separador", ";;"}
                                         << QStringLiteral("um só caractere");
        // A quote is a single ASCII character and is refused all the same, since CSV uses it to
        // enclose fields.
        QTest::newRow("separador aspas") << QStringList{"ler", "a.cfg", "--separador", "\""}
                                         << QStringLiteral("um só caractere");
        // § is one character on screen but two bytes in UTF-8, more than the single char that
        // holds the separator.
        QTest::newRow("separador não ASCII")
            << QStringList{"ler", "a.cfg", "--separador", "§"} << QStringLiteral("um só caractere");
        QTest::newRow("anexar sem saída") << QStringList{"ler", "a.cfg", "--anexar"}
                                          << QStringLiteral("--anexar precisa de --saida");
        // "-" names the standard output, which has no existing file to append to, so giving
        // --saida is not enough here.
        QTest::newRow("anexar à saída padrão")
            << QStringList{"ler", "a.cfg", "--anexar", "--saida", "-"}
            << QStringLiteral("--anexar precisa de --saida com um arquivo");
        QTest::newRow("estrito em verificar")
            << QStringList{"verificar", "a.cfg", "--estrito"} << QStringLiteral("não aceita");
        QTest::newRow("anexar com valor")
            << QStringList{"ler", "a.cfg", "--anexar=1"} << QStringLiteral("não leva valor");
        // A repeated option is refused even though each of its values is valid, instead of letting
        // the first or the last one win.
        QTest::newRow("opção repetida")
            << QStringList{"ler", "a.cfg", "--limite", "2", "--limite", "3"}
            << QStringLiteral("opção repetida: --limite");
        QTest::newRow("corrigir sem gabarito")
            << QStringList{"corrigir", "r.csv"} << QStringLiteral("falta o gabarito");
        QTest::newRow("corrigir sem respostas") << QStringList{"corrigir", "--gabarito", "g.csv"}
                                                << QStringLiteral("falta o arquivo de respostas");
        QTest::newRow("corrigir dois arquivos")
            << QStringList{"corrigir", "a.csv", "b.csv", "--gabarito", "g.csv"}
            << QStringLiteral("um só arquivo de respostas");
        // "-" is accepted for the answers, as the corrigir table shows, but not for the answer
        // key.
        QTest::newRow("gabarito da entrada padrão")
            << QStringList{"corrigir", "r.csv", "--gabarito", "-"}
            << QStringLiteral("--gabarito precisa do nome");
        QTest::newRow("errada que não é número")
            << QStringList{"corrigir", "r.csv", "--gabarito", "g.csv", "--errada", "um quarto"}
            << QStringLiteral("--errada precisa de um número");
        QTest::newRow("escala zero")
            << QStringList{"corrigir", "r.csv", "--gabarito", "g.csv", "--escala", "0"}
            << QStringLiteral("maior que zero");
        // No scale is given, so the limit is the default of 10 and 11 falls just above it.
        QTest::newRow("aprovação acima da escala")
            << QStringList{"corrigir", "r.csv", "--gabarito", "g.csv", "--aprovacao", "11"}
            << QStringLiteral("entre 0 e a escala");
        QTest::newRow("relatório sem .pdf")
            << QStringList{"corrigir", "r.csv", "--gabarito", "g.csv", "--relatorio", "rel.txt"}
            << QStringLiteral("terminado em .pdf");
        QTest::newRow("corrigir sem --porta")
            << QStringList{"corrigir", "r.csv", "--gabarito", "g.csv", "--porta", "2"}
            << QStringLiteral("não aceita a opção --porta");
        QTest::newRow("ler sem --gabarito") << QStringList{"ler", "a.cfg", "--gabarito", "g.csv"}
                                            << QStringLiteral("não aceita a opção --gabarito");
    }

    // Rows for accepted corrigir lines. The -1 that marks a missing pass mark cannot clash with a
    // real one, which must lie between 0 and the scale.
    void corrigir_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<double>("errada");
        QTest::addColumn<double>("escala");
        QTest::addColumn<double>("aprovacao"); // -1: none
        QTest::addColumn<bool>("planilha");
        QTest::addColumn<bool>("separadorDado");
        QTest::newRow("mínimo") << QStringList{"corrigir", "r.csv", "--gabarito", "g.csv"} << 0.0
                                << 10.0 << -1.0 << false << false;
        // Commas are read as decimal marks, -0,25 as -0.25 and 60,5 as 60.5, even with ; as the
        // separator. The ending .CSV leaves planilha false.
        QTest::newRow("vírgula decimal")
            << QStringList{"corrigir", "r.csv",   "--gabarito=g.csv", "--errada", "-0,25",
                           "--escala", "100",     "--aprovacao",      "60,5",     "--separador",
                           ";",        "--saida", "notas.CSV"}
            << -0.25 << 100.0 << 60.5 << false << true;
        // The ending .XLSX in capitals turns planilha on, "-" is taken as the answers file, and
        // -1.5 shows the decimal point. With no --separador, separadorDado stays false.
        QTest::newRow("planilha e relatório")
            << QStringList{"corrigir",   "-",           "--gabarito", "g.csv",        "--saida",
                           "Notas.XLSX", "--relatorio", "r.PDF",      "--errada=-1.5"}
            << -1.5 << 10.0 << -1.0 << true << false;
    }

    // Checks the options that belong to corrigir; the answer key is fixed as g.csv, so each row
    // has to use that name.
    void corrigir() {
        QFETCH(QStringList, args);
        QFETCH(double, errada);
        QFETCH(double, escala);
        QFETCH(double, aprovacao);
        QFETCH(bool, planilha);
        QFETCH(bool, separadorDado);
        std::vector<std::string> a;
        for (const QString& s : args)
            a.push_back(s.toStdString());
        const Argumentos r = LerArgumentos(a);
        QVERIFY2(r.erro.empty(), r.erro.c_str());
        QCOMPARE(r.opcoes.comando, Comando::Corrigir);
        QCOMPARE(r.opcoes.corrigir.gabarito, std::string("g.csv"));
        // QCOMPARE on doubles allows a tiny relative difference. Against an expected 0 that leaves
        // no room, so a default of 0 must be exactly 0.
        QCOMPARE(r.opcoes.corrigir.errada, errada);
        QCOMPARE(r.opcoes.corrigir.escala, escala);
        QCOMPARE(r.opcoes.corrigir.aprovacao.value_or(-1), aprovacao);
        QCOMPARE(r.opcoes.corrigir.planilha, planilha);
        QCOMPARE(r.opcoes.corrigir.separadorDado, separadorDado);
    }

    void recusados() {
        QFETCH(QStringList, args);
        QFETCH(QString, motivo);
        std::vector<std::string> a;
        for (const QString& s : args)
            a.push_back(s.toStdString());
        const Argumentos r = LerArgumentos(a);
        // A substring test, so motivo must not be empty: an empty one is contained in any text,
        // and an accepted line would pass. The whole message is shown on failure.
        QVERIFY2(QString::fromStdString(r.erro).contains(motivo), r.erro.c_str());
    }

    // Help requests, with and without a command. Nenhum is the expected command when none is
    // named, and such a line must not be refused as lacking one.
    void ajuda_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Comando>("comando");
        QTest::newRow("--help") << QStringList{"--help"} << Comando::Nenhum;
        QTest::newRow("-h") << QStringList{"-h"} << Comando::Nenhum;
        QTest::newRow("ler --help") << QStringList{"ler", "--help"} << Comando::Ler;
        // Help wins over what is still missing or wrong before it.
        QTest::newRow("decodificar -h") << QStringList{"decodificar", "-h"} << Comando::Decodificar;
        // An ordinary file name ahead of --help does not turn the request into a normal run of
        // verificar.
        QTest::newRow("verificar x --help")
            << QStringList{"verificar", "x", "--help"} << Comando::Verificar;
    }

    void ajuda() {
        QFETCH(QStringList, args);
        QFETCH(Comando, comando);
        std::vector<std::string> a;
        for (const QString& s : args)
            a.push_back(s.toStdString());
        const Argumentos r = LerArgumentos(a);
        // A request for help counts as an accepted line, so erro must stay empty even where the
        // command lacks its files.
        QVERIFY2(r.erro.empty(), r.erro.c_str());
        QVERIFY(r.opcoes.ajuda);
        QCOMPARE(r.opcoes.comando, comando);
    }
};

// Creates no application object, which these tests can do without since they only parse strings.
// The .moc include after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstArgumentos)
#include "tst_argumentos.moc"
