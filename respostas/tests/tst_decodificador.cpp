// Decoding cards by a layout: every group type, numbering across divisions,
// masks, disabled groups, types outside the table, short and empty cards,
// errors and multiple marks. Expected values are worked out by hand from the
// card: which cells are marked and what the type's columns answer.
#include "Decodificador.h"

#include "respostas/tests/apoio/LayoutTeste.h"

#include <QTest>

using LayoutTeste::Cartao;
using LayoutTeste::Layout;

class TstDecodificador : public QObject {
    Q_OBJECT

private slots:
    void decodifica_data() {
        QTest::addColumn<LayoutArquivo>("layout");
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QStringList>("colunas");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<int>("erros");

        // Type 0: one item per line, one character per cell.
        QTest::newRow("binario") << Layout({{"Bin", 2, 0}})
                                 << Cartao({"1X0000000001", "000000000010"})
                                 << QStringList{"Bin:1", "Bin:2"}
                                 << QStringList{"1?0000000001", "000000000010"} << 1;
        QTest::newRow("binario, célula mascarada")
            << Layout({{"Bin", 1, 0}}, {{1, 2}, {1, 12}}) << Cartao({"1X0000000001"})
            << QStringList{"Bin:1"} << QStringList{"100000000000"} << 0;
        // Type 3: labels in columns 1 and 7; numbers run down division 0, then 1.
        QTest::newRow("A a E, duas divisões")
            << Layout({{"Q", 2, 3}}) << Cartao({"010000001000", "100101100011"})
            << QStringList{"Q:1", "Q:2", "Q:3", "Q:4"} << QStringList{"A", "CE", "B", "DE"} << 0;
        QTest::newRow("A a E, erro e marca")
            << Layout({{"Q", 1, 3}}) << Cartao({"0X1000000000"}) << QStringList{"Q:1", "Q:2"}
            << QStringList{"?", ""} << 1;
        // Type 4: labels 1, 5, 9; three lines number 1-3, 4-6, 7-9.
        QTest::newRow("A B C, três linhas")
            << Layout({{"T", 3, 4}}) << Cartao({"000100000001", "010001000000", "0X0000100000"})
            << QStringList{"T:1", "T:2", "T:3", "T:4", "T:5", "T:6", "T:7", "T:8", "T:9"}
            << QStringList{"C", "A", "?", "", "A", "B", "C", "", ""} << 1;
        // Type 5: labels 1, 4, 7, 10.
        QTest::newRow("A B") << Layout({{"D", 1, 5}}) << Cartao({"011010000001"})
                             << QStringList{"D:1", "D:2", "D:3", "D:4"}
                             << QStringList{"AB", "A", "", "B"} << 0;
        // Type 6: single cells at 2, 4, ..., 12; "1", "0" or "?".
        QTest::newRow("seis quadrículas")
            << Layout({{"S", 2, 6}}) << Cartao({"010000000001", "000X00000000"})
            << QStringList{"S:1", "S:2", "S:3", "S:4",  "S:5",  "S:6",
                           "S:7", "S:8", "S:9", "S:10", "S:11", "S:12"}
            << QStringList{"1", "0", "0", "?", "0", "0", "0", "0", "0", "0", "1", "0"} << 1;
        QTest::newRow("seis quadrículas mascaradas")
            << Layout({{"S", 1, 6}}, {{1, 2}, {1, 4}}) << Cartao({"0X0100000000"})
            << QStringList{"S:1", "S:2", "S:3", "S:4", "S:5", "S:6"}
            << QStringList{"0", "0", "0", "0", "0", "0"} << 0;
        // Type 2: digits in columns 3 to 12; column 1 spare, 2 the label.
        QTest::newRow("numérico") << Layout({{"N", 3, 2}})
                                  << Cartao({"X11000000000", "001000000100", "100000000000"})
                                  << QStringList{"N:1", "N:2", "N:3"} << QStringList{"0", "07", ""}
                                  << 0;
        QTest::newRow("numérico Desl. 1")
            << Layout({{"N", 2, 9}}) << Cartao({"100000000011", "0X0000000000"})
            << QStringList{"N:1", "N:2"} << QStringList{"9", "?"} << 1;
        QTest::newRow("numérico Desl. 2")
            << Layout({{"N", 2, 10}}) << Cartao({"100000000011", "000000000100"})
            << QStringList{"N:1", "N:2"} << QStringList{"0", "9"} << 0;
        // Types 1, 7, 8: one field, a character per line.
        QTest::newRow("inscrição")
            << Layout({{"Inscrição", 4, 1}})
            << Cartao({"001000000000", "000110000000", "110000000000", "00000000000X"})
            << QStringList{"Inscrição"} << QStringList{"0*-?"} << 1;
        QTest::newRow("inscrição Desl. 1")
            << Layout({{"Mat", 2, 7}}) << Cartao({"000010000000", "10000000000X"})
            << QStringList{"Mat"} << QStringList{"3-"} << 0;
        QTest::newRow("inscrição Desl. 2")
            << Layout({{"Mat", 2, 8}}) << Cartao({"000000000100", "100000000000"})
            << QStringList{"Mat"} << QStringList{"90"} << 0;
        QTest::newRow("inscrição mascarada")
            << Layout({{"Mat", 2, 1}}, {{1, 5}, {2, 3}}) << Cartao({"000010000000", "001X00000000"})
            << QStringList{"Mat"} << QStringList{"-?"} << 1;
        // Groups that give no column, and their cells never count as errors.
        QTest::newRow("grupo desabilitado")
            << Layout({{"A", 1, 0, false}, {"B", 1, 6}}) << Cartao({"XXXXXXXXXXXX", "010000000000"})
            << QStringList{"B:1", "B:2", "B:3", "B:4", "B:5", "B:6"}
            << QStringList{"1", "0", "0", "0", "0", "0"} << 0;
        QTest::newRow("tipos fora da tabela")
            << Layout({{"A", 1, 11}, {"B", 1, -1}, {"C", 1, 2}})
            << Cartao({"XXXXXXXXXXXX", "XXXXXXXXXXXX", "000000000001"}) << QStringList{"C:1"}
            << QStringList{"9"} << 0;
        // The text is shorter than the card: the rest is unmarked.
        QTest::newRow("cartão curto")
            << Layout({{"Bin", 2, 0}}) << Cartao({"01"}) << QStringList{"Bin:1", "Bin:2"}
            << QStringList{"010000000000", "000000000000"} << 0;
        QTest::newRow("cartão vazio")
            << Layout({{"Q", 1, 3}, {"S", 1, 6}, {"M", 1, 1}}) << QByteArray()
            << QStringList{"Q:1", "Q:2", "S:1", "S:2", "S:3", "S:4", "S:5", "S:6", "M"}
            << QStringList{"", "", "0", "0", "0", "0", "0", "0", "-"} << 0;
        QTest::newRow("zero no meio do texto")
            << Layout({{"Bin", 1, 0}}) << QByteArray("1\0001111111111", 12) << QStringList{"Bin:1"}
            << QStringList{"100000000000"} << 0;
        // Lower-case x and other characters are unmarked cells, no error.
        QTest::newRow("outros caracteres")
            << Layout({{"Bin", 1, 0}}) << Cartao({"x1 2X?......"}) << QStringList{"Bin:1"}
            << QStringList{"0100?0000000"} << 1;
        // Names: blanks trimmed at both ends, "Grupo k" when nothing is left.
        QTest::newRow("nomes com brancos")
            << Layout({{"  Questões \t", 1, 2}, {"   ", 1, 2}, {"", 1, 7}, {"Nota final", 1, 2}})
            << Cartao({"000000000001", "001000000000", "010000000000", "000100000000"})
            << QStringList{"Questões:1", "Grupo 2:1", "Grupo 3", "Nota final:1"}
            << QStringList{"9", "0", "0", "1"} << 0;
        // A name met before gives distinct columns: " (2)", " (3)" after the
        // name; so do "cartao" and "erros", the CSV's own first columns.
        QTest::newRow("nomes repetidos")
            << Layout({{"Questões", 1, 2}, {"Questões", 1, 2}, {" Questões", 1, 2}})
            << Cartao({"000000000001", "001000000000", "000100000000"})
            << QStringList{"Questões:1", "Questões (2):1", "Questões (3):1"}
            << QStringList{"9", "0", "1"} << 0;
        QTest::newRow("cartao e erros")
            << Layout({{"cartao", 1, 7}, {"erros", 1, 7}, {"erros", 1, 2}})
            << Cartao({"010000000000", "000000000000", "000000000001"})
            << QStringList{"cartao (2)", "erros (2)", "erros:1"} << QStringList{"0", "-", "9"} << 0;
        // Only whole columns count: "Q (2):1" taken, the second "Q" goes on to (3).
        QTest::newRow("sufixo já usado")
            << Layout({{"Q (2)", 1, 2}, {"Q", 1, 2}, {"Q", 1, 2}, {"Grupo 5", 1, 7}, {"", 1, 7}})
            << Cartao(
                   {"000000000001", "001000000000", "000100000000", "010000000000", "000000000000"})
            << QStringList{"Q (2):1", "Q:1", "Q (3):1", "Grupo 5", "Grupo 5 (2)"}
            << QStringList{"9", "0", "1", "0", "-"} << 0;
        // Groups lower on the card read their own lines.
        QTest::newRow("grupos em sequência")
            << Layout({{"I", 2, 1}, {"Q", 1, 5}, {"B", 1, 0}})
            << Cartao({"000000000010", "000000000001", "001100110000", "110000000000"})
            << QStringList{"I", "Q:1", "Q:2", "Q:3", "Q:4", "B:1"}
            << QStringList{"89", "B", "", "A", "", "110000000000"} << 0;
    }

    void decodifica() {
        QFETCH(LayoutArquivo, layout);
        QFETCH(QByteArray, texto);
        QFETCH(QStringList, colunas);
        QFETCH(QStringList, valores);
        QFETCH(int, erros);

        const Decodificador d(layout);
        QStringList nomes;
        for (const std::string& c : d.Colunas())
            nomes << QString::fromStdString(c);
        QCOMPARE(nomes, colunas);

        CartaoDecodificado cartao;
        // Twice through the same object: nothing of one card stays for the next.
        for (int vez = 0; vez < 2; ++vez) {
            d.Decodificar(
                std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
                cartao);
            QStringList obtidos;
            for (std::size_t i = 0; i < cartao.Quantidade(); ++i)
                obtidos << QString::fromStdString(std::string(cartao.Valor(i)));
            QCOMPARE(obtidos, valores);
            QCOMPARE(cartao.Erros(), erros);
        }
    }

    // A full card of 90 lines: the last cell is read, and nothing past 1080.
    void cartaoCheio() {
        const LayoutArquivo l = Layout({{"A", 89, 0, false}, {"Z", 1, 0}});
        QByteArray texto(1080, '0');
        texto[1079] = '1';
        texto += "XXXX"; // past the card
        const Decodificador d(l);
        CartaoDecodificado cartao;
        d.Decodificar(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
                      cartao);
        QCOMPARE(cartao.Quantidade(), std::size_t{1});
        QCOMPARE(QString::fromStdString(std::string(cartao.Valor(0))),
                 QStringLiteral("000000000001"));
        QCOMPARE(cartao.Erros(), 0);
    }

    // The largest layout: 90 lines of single cells number 1 to 540.
    void noventaLinhasDeSeisQuadriculas() {
        const Decodificador d(Layout({{"S", 90, 6}}));
        QCOMPARE(d.Colunas().size(), std::size_t{540});
        QCOMPARE(d.Colunas().front(), std::string("S:1"));
        QCOMPARE(d.Colunas()[89], std::string("S:90"));
        QCOMPARE(d.Colunas()[90], std::string("S:91"));
        QCOMPARE(d.Colunas().back(), std::string("S:540"));
    }

    void textoDoCartao_data() {
        QTest::addColumn<QByteArray>("bruto");
        QTest::addColumn<QByteArray>("texto");
        QTest::newRow("vazio") << QByteArray() << QByteArray();
        QTest::newRow("até o zero") << QByteArray("0101\0001111", 9) << QByteArray("0101");
        QTest::newRow("cortado em 1080") << QByteArray(1081, '1') << QByteArray(1080, '1');
        QTest::newRow("buffer sem zero") << QByteArray(1200, '0') << QByteArray(1080, '0');
    }

    void textoDoCartao() {
        QFETCH(QByteArray, bruto);
        QFETCH(QByteArray, texto);
        const std::string_view t = TextoCartao::Texto(
            std::string_view(bruto.constData(), static_cast<std::size_t>(bruto.size())));
        QCOMPARE(QByteArray(t.data(), static_cast<qsizetype>(t.size())), texto);
    }
};

QTEST_APPLESS_MAIN(TstDecodificador)
#include "tst_decodificador.moc"
