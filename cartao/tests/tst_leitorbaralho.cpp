// The streaming deck reader deals the same cards whatever the sizes in which
// the bytes arrive (the stand-in reader's own deck files: tst_simulador).
#include "LeitorBaralho.h"
#include "cartao/tests/apoio/CasosBaralho.h"

#include <QTest>

namespace {

// The cards of a byte string, read through buffers of the given size with the
// source handing out at most `pedaco` bytes at a time.
QList<QByteArray> ler(const QByteArray& bytes, std::size_t buffer, std::size_t pedaco,
                      bool* falhou = nullptr, qsizetype falhaEm = -1) {
    qsizetype posicao = 0;
    LeitorBaralho leitor(
        [&](char* destino, std::size_t maximo) -> std::ptrdiff_t {
            if (falhaEm >= 0 && posicao >= falhaEm)
                return -1;
            const qsizetype n =
                std::min<qsizetype>({bytes.size() - posicao, static_cast<qsizetype>(maximo),
                                     static_cast<qsizetype>(pedaco)});
            std::memcpy(destino, bytes.constData() + posicao, static_cast<std::size_t>(n));
            posicao += n;
            return n;
        },
        buffer);
    QList<QByteArray> cartoes;
    while (const auto c = leitor.Proximo())
        cartoes << QByteArray(c->data(), static_cast<qsizetype>(c->size()));
    if (falhou)
        *falhou = leitor.Falhou();
    return cartoes;
}

} // namespace

class TstLeitorBaralho : public QObject {
    Q_OBJECT

private slots:
    void cartoes_data() { CasosBaralho::Tabela(); }

    // Every buffer and piece size, from one byte up, gives the same cards as
    // the whole file read at once.
    void cartoes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, esperados);
        for (const std::size_t buffer : {1u, 2u, 3u, 7u, 1081u, 1082u, 1083u, 4096u})
            for (const std::size_t pedaco : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 20})
                QCOMPARE(ler(bytes, buffer, pedaco), esperados);
    }

    // Only a line longer than a full card is cut, wherever the fills split it.
    void cortada() {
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
            while (leitor.Proximo())
                cortadas << leitor.Cortada();
            QCOMPARE(cortadas, (QList<bool>{false, true, true, false, false}));
        }
    }

    void falhaDeLeitura() {
        bool falhou = false;
        const QList<QByteArray> cartoes = ler("0101\n1111\n0000", 4, 4, &falhou, 8);
        QVERIFY(falhou);
        QCOMPARE(cartoes, QList<QByteArray>{"0101"}); // the line cut by the failure is not a card
        ler("0101\n", 4, 4, &falhou);
        QVERIFY(!falhou);
    }
};

QTEST_APPLESS_MAIN(TstLeitorBaralho)
#include "tst_leitorbaralho.moc"
