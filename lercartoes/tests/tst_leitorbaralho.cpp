// The streaming deck reader deals the same cards as the stand-in reader reads
// from the same file, whatever the sizes in which the bytes arrive.
#include "LeitorBaralho.h"
#include "Simulador.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace {

// The cards of a byte string, read through buffers of the given size with the
// source handing out at most `pedaco` bytes at a time.
QList<QByteArray> ler(const QByteArray& bytes, std::size_t buffer, std::size_t pedaco,
                      bool* falhou = nullptr, qsizetype falhaEm = -1) {
    // The position lives outside the lambda, which captures it by reference, so every call carries
    // on where the last one stopped. The lambda also holds references to the arguments, which is
    // sound because the reader is a local and is gone before they are.
    qsizetype posicao = 0;
    LeitorBaralho leitor(
        [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
            // With the default of -1 this never fires. Otherwise the bytes already handed out stay
            // delivered, and the failure comes on the first call made at or past that offset.
            if (falhaEm >= 0 && posicao >= falhaEm)
                return -1;
            // The smallest of what is left, what the reader has room for and the piece size. At
            // the end of the bytes the first term is 0, so the source returns 0, its sign for the
            // end of input.
            const qsizetype n =
                std::min<qsizetype>({bytes.size() - posicao, static_cast<qsizetype>(maximo),
                                     static_cast<qsizetype>(pedaco)});
            std::memcpy(destino, bytes.constData() + posicao, static_cast<std::size_t>(n));
            posicao += n;
            return n;
        },
        buffer);
    QList<QByteArray> cartoes;
    // Each card is copied by its length, so a zero byte inside it survives and the list does not
    // depend on what the reader does next.
    while (const auto c = leitor.Proximo())
        cartoes << QByteArray(c->data(), static_cast<qsizetype>(c->size()));
    // Both the end of the input and a failure end the loop above, so only this question, asked
    // after it, tells them apart.
    if (falhou)
        *falhou = leitor.Falhou();
    return cartoes;
}

} // namespace

class TstLeitorBaralho : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QList<QByteArray> doSimulador(const QByteArray& bytes) {
        const QString nome = dir_.filePath(QStringLiteral("baralho.txt"));
        {
            // Binary mode keeps CR and LF exactly as the row gives them, and truncation matters
            // because every row reuses the same file name. The enclosing block closes the stream,
            // and so flushes it, before the file is read back.
            std::ofstream f(nome.toStdString(), std::ios::binary | std::ios::trunc);
            f.write(bytes.constData(), bytes.size());
        }
        const auto baralho = Simulador::LerBaralho(nome.toStdString());
        // QVERIFY expands to a plain return when it fails, which a function returning a list
        // cannot contain, hence the lambda around it.
        [&] { QVERIFY(baralho.has_value()); }();
        QList<QByteArray> cartoes;
        for (const std::string& c : *baralho)
            cartoes << QByteArray(c.data(), static_cast<qsizetype>(c.size()));
        return cartoes;
    }

private slots:
    void cartoes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("esperados");
        QTest::newRow("vazio") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("um, com LF") << QByteArray("0101\n") << QList<QByteArray>{"0101"};
        QTest::newRow("um, sem fim de linha") << QByteArray("0101") << QList<QByteArray>{"0101"};
        QTest::newRow("CR LF") << QByteArray("01\r\n10\r\n") << QList<QByteArray>{"01", "10"};
        // An empty line is a card too: three line ends, one of them CR LF, give three empty cards,
        // and the unfinished "1" is the fourth.
        QTest::newRow("linhas vazias")
            << QByteArray("\n\r\n\n1") << QList<QByteArray>{"", "", "", "1"};
        QTest::newRow("CR no meio fica") << QByteArray("0\r1\n") << QList<QByteArray>{"0\r1"};
        // The 1920 characters past column 1080 are dropped up to the line end rather than dealt as
        // further cards, so the next card is "0".
        QTest::newRow("linha longa cortada") << QByteArray(3000, '1') + "\r\n" + "0\n"
                                             << QList<QByteArray>{QByteArray(1080, '1'), "0"};
        // The CR belongs to the line end and does not count towards the 1080 columns.
        QTest::newRow("1080 e CR") << QByteArray(1080, 'X') + "\r\n"
                                   << QList<QByteArray>{QByteArray(1080, 'X')};
        QTest::newRow("1081 sem CR")
            << QByteArray(1081, 'X') << QList<QByteArray>{QByteArray(1080, 'X')};
        // A byte-order mark starts no card, whatever follows it.
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF"
                                           "0101\n1\n")
                             << QList<QByteArray>{"0101", "1"};
        QTest::newRow("BOM, CR LF") << QByteArray("\xEF\xBB\xBF"
                                                  "01\r\n10\r\n")
                                    << QList<QByteArray>{"01", "10"};
        QTest::newRow("BOM, linhas vazias")
            << QByteArray("\xEF\xBB\xBF\n\r\n1\n") << QList<QByteArray>{"", "", "1"};
        QTest::newRow("BOM, última sem fim") << QByteArray("\xEF\xBB\xBF"
                                                           "X0\n01")
                                             << QList<QByteArray>{"X0", "01"};
        QTest::newRow("BOM e nada mais") << QByteArray("\xEF\xBB\xBF") << QList<QByteArray>{};
        QTest::newRow("BOM, linha de 1080")
            << QByteArray("\xEF\xBB\xBF") + QByteArray(1080, '1') + "\r\n0\n"
            << QList<QByteArray>{QByteArray(1080, '1'), "0"};
        // Only the very start of the input is treated as a mark; on a later line the same three
        // bytes are card content.
        QTest::newRow("BOM na segunda linha fica") << QByteArray("0\n\xEF\xBB\xBF"
                                                                 "1\n")
                                                   << QList<QByteArray>{"0", "\xEF\xBB\xBF"
                                                                             "1"};
        QTest::newRow("BOM incompleto fica") << QByteArray("\xEF\xBB"
                                                           "1\n")
                                             << QList<QByteArray>{"\xEF\xBB"
                                                                  "1"};
        // The escape takes three octal digits, so this is '1', a zero byte, '2' and LF. The
        // explicit length of 4 keeps the array from ending at the zero.
        QTest::newRow("zero no texto")
            << QByteArray("1\0002\n", 4) << QList<QByteArray>{QByteArray("1\0002", 3)};
    }

    // Every buffer and piece size, from one byte up, gives the same cards as
    // the whole file read at once, and as the stand-in reader deals them.
    void cartoes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, esperados);
        QCOMPARE(doSimulador(bytes), esperados);
        // The sizes 1081 to 1083 sit around a full card of 1080 plus its CR and LF, where a refill
        // can fall between the last column and the line end. The largest piece exceeds every
        // buffer, so there the buffer alone sets the limit.
        for (const std::size_t buffer : {1u, 2u, 3u, 7u, 1081u, 1082u, 1083u, 4096u})
            for (const std::size_t pedaco : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 20})
                QCOMPARE(ler(bytes, buffer, pedaco), esperados);
    }

    // Only a line longer than a full card is cut, wherever the fills split it.
    void cortada() {
        // Five lines: exactly 1080 columns, 1081, 5000, a short one, and a last one of three bytes
        // that would be a mark only at the start of the input.
        const QByteArray bytes = QByteArray(1080, '1') + "\r\n" + QByteArray(1081, '0') + "\n" +
                                 QByteArray(5000, 'X') + "\r\n" + "01\n" + "\xEF\xBB\xBF";
        for (const std::size_t buffer : {1u, 7u, 1082u, 4096u}) {
            qsizetype posicao = 0;
            LeitorBaralho leitor(
                [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
                    const qsizetype n =
                        std::min<qsizetype>(bytes.size() - posicao, static_cast<qsizetype>(maximo));
                    std::memcpy(destino, bytes.constData() + posicao, static_cast<std::size_t>(n));
                    posicao += n;
                    return n;
                },
                buffer);
            QList<bool> cortadas;
            // The flag is read after each card, since it speaks of the card just returned.
            while (leitor.Proximo())
                cortadas << leitor.Cortada();
            QCOMPARE(cortadas, (QList<bool>{false, true, true, false, false}));
        }
    }

    void falhaDeLeitura() {
        bool falhou = false;
        // Two full pieces of four deliver "0101\n111" and the third call fails, leaving the second
        // line without its end.
        const QList<QByteArray> cartoes = ler("0101\n1111\n0000", 4, 4, &falhou, 8);
        QVERIFY(falhou);
        QCOMPARE(cartoes, QList<QByteArray>{"0101"}); // the line cut by the failure is not a card
        // The same variable still holds true from the first reading, so this also shows that the
        // helper writes the answer both ways.
        ler("0101\n", 4, 4, &falhou);
        QVERIFY(!falhou);
    }
};

QTEST_APPLESS_MAIN(TstLeitorBaralho)
#include "tst_leitorbaralho.moc"
