#pragma once

// Decks as an operator or an editor writes them, and the cards each holds:
// one table for the deck reader and for the stand-in reader's deck file.

#include <QByteArray>
#include <QList>
#include <QTest>

namespace CasosBaralho {

// Adds the columns "bytes" and "esperados" and a row per deck.
inline void Tabela() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("esperados");
    QTest::newRow("vazio") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("um, com LF") << QByteArray("0101\n") << QList<QByteArray>{"0101"};
    QTest::newRow("um, sem fim de linha") << QByteArray("0101") << QList<QByteArray>{"0101"};
    QTest::newRow("CR LF") << QByteArray("01\r\n10\r\n") << QList<QByteArray>{"01", "10"};
    QTest::newRow("linhas vazias") << QByteArray("\n\r\n\n1") << QList<QByteArray>{"", "", "", "1"};
    QTest::newRow("CR no meio fica") << QByteArray("0\r1\n") << QList<QByteArray>{"0\r1"};
    QTest::newRow("linha longa cortada") << QByteArray(3000, '1') + "\r\n" + "0\n"
                                         << QList<QByteArray>{QByteArray(1080, '1'), "0"};
    QTest::newRow("1080 e CR") << QByteArray(1080, 'X') + "\r\n"
                               << QList<QByteArray>{QByteArray(1080, 'X')};
    QTest::newRow("1081 sem CR") << QByteArray(1081, 'X')
                                 << QList<QByteArray>{QByteArray(1080, 'X')};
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
    QTest::newRow("BOM na segunda linha fica") << QByteArray("0\n\xEF\xBB\xBF"
                                                             "1\n")
                                               << QList<QByteArray>{"0", "\xEF\xBB\xBF"
                                                                         "1"};
    QTest::newRow("BOM incompleto fica") << QByteArray("\xEF\xBB"
                                                       "1\n")
                                         << QList<QByteArray>{"\xEF\xBB"
                                                              "1"};
    QTest::newRow("zero no texto")
        << QByteArray("1\0002\n", 4) << QList<QByteArray>{QByteArray("1\0002", 3)};
}

} // namespace CasosBaralho
