// The CSV: quoting only where needed, with either separator; the header and
// rows of a decoded card; when an existing file may be continued.
#include "Csv.h"

#include "respostas/tests/apoio/LayoutTeste.h"

#include <QTest>

using LayoutTeste::Cartao;
using LayoutTeste::Layout;

namespace {
// Copies by explicit length, so a zero byte inside the text does not cut it short, and QCOMPARE
// gets a type it can print on failure.
QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
// The view owns nothing: the QByteArray must outlive it. A temporary passed here lasts only to the
// end of the full expression, so its view may be used as a call argument but not kept in a
// variable.
std::string_view vista(const QByteArray& b) {
    return std::string_view(b.constData(), static_cast<std::size_t>(b.size()));
}
} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the slot of the same name, which then runs once per row. A new pair therefore needs
// matching names, or the test finds no data.
class TstCsv : public QObject {
    Q_OBJECT

private slots:
    void campo_data() {
        // Columns must exist before the first row is added, and each row must stream its values in
        // this order with exactly these types. A plain string literal in place of a QByteArray
        // would not match the column.
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<char>("separador");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("simples") << QByteArray("AC") << ',' << QByteArray("AC");
        // A null QByteArray compares equal to an empty one, so this row matches whatever bytes()
        // makes of an empty string.
        QTest::newRow("vazio") << QByteArray() << ',' << QByteArray();
        QTest::newRow("vírgula") << QByteArray("a,b") << ',' << QByteArray("\"a,b\"");
        QTest::newRow("vírgula com ;") << QByteArray("a,b") << ';' << QByteArray("a,b");
        QTest::newRow("ponto e vírgula com ;") << QByteArray("a;b") << ';' << QByteArray("\"a;b\"");
        QTest::newRow("aspas") << QByteArray("diz \"oi\"") << ','
                               << QByteArray("\"diz \"\"oi\"\"\"");
        QTest::newRow("CR") << QByteArray("a\rb") << ';' << QByteArray("\"a\rb\"");
        QTest::newRow("LF") << QByteArray("a\nb") << ';' << QByteArray("\"a\nb\"");
        QTest::newRow("acentos") << QByteArray("Questões:12") << ',' << QByteArray("Questões:12");
        QTest::newRow("tab") << QByteArray("a\tb") << '\t' << QByteArray("\"a\tb\"");
    }

    void campo() {
        // QFETCH finds the column by the variable's name, so renaming one means renaming the
        // other; the mismatch shows only at run time.
        QFETCH(QByteArray, campo);
        QFETCH(char, separador);
        QFETCH(QByteArray, esperado);
        std::string saida = "x";
        Csv::AcrescentarCampo(saida, vista(campo), separador);
        // The leading "x" must survive in front of the field, which tells appending from
        // overwriting.
        QCOMPARE(bytes(saida), "x" + esperado);
    }

    void cabecalhoELinha_data() {
        QTest::addColumn<char>("separador");
        QTest::addColumn<QByteArray>("cabecalho");
        QTest::addColumn<QByteArray>("linha");
        // The comma inside "Nome, completo" calls for quotes only in this row of the table; the
        // two names that contain quotes are quoted under each separator.
        QTest::newRow(",") << ','
                           << QByteArray("cartao,erros,\"Nome, completo\",\"Q \"\"A\"\":1\","
                                         "\"Q \"\"A\"\":2\"\r\n")
                           << QByteArray("41,1,8?,B,\r\n");
        QTest::newRow(";") << ';'
                           << QByteArray("cartao;erros;Nome, completo;\"Q \"\"A\"\":1\";"
                                         "\"Q \"\"A\"\":2\"\r\n")
                           << QByteArray("41;1;8?;B;\r\n");
        // A digit as separator: the numbers themselves are quoted.
        QTest::newRow("1") << '1'
                           << QByteArray("cartao1erros1Nome, completo1\"Q \"\"A\"\":1\"1"
                                         "\"Q \"\"A\"\":2\"\r\n")
                           << QByteArray("\"41\"1\"1\"18?1B1\r\n");
        // A separator that values hold (an option's letter, the error mark):
        // those values are quoted, the others not.
        QTest::newRow("B") << 'B'
                           << QByteArray("cartaoBerrosBNome, completoB\"Q \"\"A\"\":1\"B"
                                         "\"Q \"\"A\"\":2\"\r\n")
                           << QByteArray("41B1B8?B\"B\"B\r\n");
        // Only the value "8?" holds this separator. Left bare it would read as two cells, "8" and
        // an empty one, and push B out of its column.
        QTest::newRow("?") << '?'
                           << QByteArray("cartao?erros?Nome, completo?\"Q \"\"A\"\":1\"?"
                                         "\"Q \"\"A\"\":2\"\r\n")
                           << QByteArray("41?1?\"8?\"?B?\r\n");
    }

    void cabecalhoELinha() {
        QFETCH(char, separador);
        QFETCH(QByteArray, cabecalho);
        QFETCH(QByteArray, linha);
        const Decodificador d(Layout({{" Nome, completo ", 2, 1}, {"Q \"A\"", 1, 3}}));
        QCOMPARE(bytes(Csv::Cabecalho(d.Colunas(), separador)), cabecalho);
        CartaoDecodificado cartao;
        // The temporary from Cartao lives until this statement ends, long enough for the call to
        // read the view. Decoding gives "8?" from the first two lines with one error for the X,
        // then "B" and "" from the two divisions of the third.
        d.Decodificar(vista(Cartao({"000000000010", "0000000000X0", "001000000000"})), cartao);
        std::string saida;
        // Row text is appended to an empty string, so the comparison covers the whole line: number
        // 41, error count 1, the three values and CRLF.
        Csv::AcrescentarLinha(saida, 41, cartao, separador);
        QCOMPARE(bytes(saida), linha);
    }

    // A header cell a spreadsheet would run as a formula gets an apostrophe;
    // one that starts with an apostrophe gets another (two names stay two).
    void celulaDeCabecalho_data() {
        QTest::addColumn<QByteArray>("nome");
        QTest::addColumn<QByteArray>("celula");
        QTest::newRow("=") << QByteArray("=A1") << QByteArray("'=A1");
        QTest::newRow("+") << QByteArray("+1") << QByteArray("'+1");
        QTest::newRow("-") << QByteArray("-2+3") << QByteArray("'-2+3");
        QTest::newRow("@") << QByteArray("@SOMA(A1)") << QByteArray("'@SOMA(A1)");
        QTest::newRow("tab") << QByteArray("\t=1") << QByteArray("'\t=1");
        QTest::newRow("CR") << QByteArray("\r=1") << QByteArray("'\r=1");
        // Doubling the apostrophe keeps this name apart from "=A1", whose cell is already "'=A1".
        QTest::newRow("apóstrofo") << QByteArray("'=A1") << QByteArray("''=A1");
        QTest::newRow("comum") << QByteArray("Questões:1") << QByteArray("Questões:1");
        QTest::newRow("sinal no meio") << QByteArray("a=b-1") << QByteArray("a=b-1");
        QTest::newRow("vazio") << QByteArray() << QByteArray();
    }

    void celulaDeCabecalho() {
        QFETCH(QByteArray, nome);
        QFETCH(QByteArray, celula);
        QCOMPARE(bytes(Csv::CelulaDeCabecalho(vista(nome))), celula);
    }

    // In the header row, with its quoting; the values are left alone.
    void cabecalhoNeutralizado() {
        // The first name holds quotes and the separator ';' as well as a leading '=', so it needs
        // both treatments; the second needs only the apostrophe. Type 7 adds no number to its
        // column, type 2 adds ":1".
        const Decodificador d(Layout({{"=HYPERLINK(\"x\";\"y\")", 1, 7}, {"+1", 1, 2}}));
        QCOMPARE(bytes(Csv::Cabecalho(d.Colunas(), ';')),
                 QByteArray("cartao;erros;\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";'+1:1\r\n"));
        CartaoDecodificado cartao;
        d.Decodificar(vista(Cartao({"000000000000", "000000000000"})), cartao);
        std::string linha;
        Csv::AcrescentarLinha(linha, 1, cartao, ';');
        // The "-" of the unmarked type 7 line stays without an apostrophe, and the unmarked type 2
        // line leaves the last cell empty.
        QCOMPARE(bytes(linha), QByteArray("1;0;-;\r\n"));
    }

    void separador_data() {
        QTest::addColumn<char>("separador");
        QTest::addColumn<bool>("valido");
        QTest::newRow(",") << ',' << true;
        QTest::newRow(";") << ';' << true;
        QTest::newRow("tab") << '\t' << true;
        // Quotes, CR and LF already have a meaning in the format, so as separators they would make
        // cell and row ends ambiguous.
        QTest::newRow("aspas") << '"' << false;
        QTest::newRow("CR") << '\r' << false;
        QTest::newRow("LF") << '\n' << false;
        QTest::newRow("zero") << '\0' << false;
        QTest::newRow("byte alto") << '\xE7' << false;
    }

    void separador() {
        QFETCH(char, separador);
        QFETCH(bool, valido);
        QCOMPARE(Csv::SeparadorValido(separador), valido);
    }

    void anexo_data() {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<char>("separador");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<bool>("escreverCabecalho");
        QTest::addColumn<qint64>("proximo");
        QTest::addColumn<QString>("motivo");
        // Must stay the same text as cabecalho in anexo(), against which the files are checked; if
        // only one changed, the rows meant to be accepted would be refused over the header.
        const QByteArray c = "cartao,erros,Q:1\r\n";
        QTest::newRow("vazio") << QByteArray() << ',' << true << true << qint64(1) << QString();
        QTest::newRow("só o cabeçalho") << c << ',' << true << false << qint64(1) << QString();
        // 7 + 1 = 8, although the file has only two rows: the numbering goes on from the last row
        // and gaps are allowed.
        QTest::newRow("continua") << c + "1,0,A\r\n7,2,?\r\n"
                                  << ',' << true << false << qint64(8) << QString();
        QTest::newRow("outro layout") << QByteArray("cartao,erros,Q:2\r\n1,0,A\r\n") << ',' << false
                                      << false << qint64(1) << QStringLiteral("cabeçalho");
        QTest::newRow("outro separador")
            << QByteArray("cartao;erros;Q:1\r\n1;0;A\r\n") << ',' << false << false << qint64(1)
            << QStringLiteral("cabeçalho");
        QTest::newRow("arquivo menor que o cabeçalho")
            << QByteArray("cartao,") << ',' << false << false << qint64(1)
            << QStringLiteral("cabeçalho");
        // The final row has no CRLF, as after a write that was cut off. The complete row 1 before
        // it does not save the file: it is refused rather than continued from 2.
        QTest::newRow("última linha incompleta") << c + "1,0,A\r\n2,0," << ',' << false << false
                                                 << qint64(1) << QStringLiteral("incompleta");
        QTest::newRow("sem número")
            << c + "x,0,A\r\n"
            << ',' << false << false << qint64(1) << QStringLiteral("número");
        // The number is readable but 0, and is refused like the unreadable "x": a row's number has
        // to be at least 1.
        QTest::newRow("número zero")
            << c + "0,0,A\r\n"
            << ',' << false << false << qint64(1) << QStringLiteral("número");
    }

    void anexo() {
        QFETCH(QByteArray, arquivo);
        QFETCH(char, separador);
        QFETCH(bool, aceito);
        QFETCH(bool, escreverCabecalho);
        QFETCH(qint64, proximo);
        QFETCH(QString, motivo);
        const std::string cabecalho = "cartao,erros,Q:1\r\n";
        // left() returns the whole array when the file is shorter than the header, so no length
        // check is needed. Its temporary, and the view into it, last until the call has returned.
        const Csv::Anexo a = Csv::ConferirAnexo(
            cabecalho, separador, static_cast<std::uint64_t>(arquivo.size()),
            vista(arquivo.left(static_cast<qsizetype>(cabecalho.size()))), vista(arquivo));
        QCOMPARE(a.aceito, aceito);
        QCOMPARE(a.escreverCabecalho, escreverCabecalho);
        // The next number counts only for an accepted file and the reason only for a refused one.
        // A refused row of the table needs a non-empty motivo, since contains() is true for an
        // empty string.
        if (aceito)
            QCOMPARE(a.proximoNumero, proximo);
        else
            QVERIFY2(QString::fromStdString(a.motivo).contains(motivo), a.motivo.c_str());
    }

    // Only the file's last bytes are looked at: the last row is found there.
    void anexoDeArquivoLongo() {
        const std::string cabecalho = "cartao;erros;B:1\r\n";
        std::string arquivo = cabecalho;
        // Each row takes 17 bytes plus the digits of its number, which makes the text far longer
        // than its last row of 22 bytes.
        for (int n = 1; n <= 20000; ++n)
            arquivo += std::to_string(n) + ";0;000000000000\r\n";
        const std::string_view tudo(arquivo);
        // The ending is cut at a byte count, not at a row start, so it may open in the middle of a
        // row; what matters is the last complete row, 20000, which gives 20001.
        const Csv::Anexo a =
            Csv::ConferirAnexo(cabecalho, ';', arquivo.size(), tudo.substr(0, cabecalho.size()),
                               tudo.substr(tudo.size() - Csv::UltimosBytes));
        QVERIFY(a.aceito);
        QCOMPARE(a.proximoNumero, std::int64_t{20001});
    }
};

// Generates a main() without an application object, which is enough as no slot here needs an event
// loop. The .moc include after it is required because a class with Q_OBJECT is defined in a source
// file.
QTEST_APPLESS_MAIN(TstCsv)
#include "tst_csv.moc"
