// Which card texts lie outside the format, and how the operator is told.
#include "FormatoCartao.h"

#include <QTest>

// Makes the enum usable as a test data column. The macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(DefeitoCartao)

namespace {
// Card lines are 12 characters each, one after the other with no separator.
QByteArray linhas(int n, char c = '0') {
    return QByteArray(12 * n, c);
}
} // namespace

// Each row is a card text, the lines its layout has, and whether the text was cut when read.
class TstFormatoCartao : public QObject {
    Q_OBJECT

private slots:
    // The reason is a fragment that the description must contain; an empty one means the
    // description must be empty as well.
    void conferir_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("linhasDoLayout");
        QTest::addColumn<bool>("cortado");
        QTest::addColumn<DefeitoCartao>("defeito");
        QTest::addColumn<QString>("motivo");
        using D = DefeitoCartao;
        QTest::newRow("cartão certo")
            << linhas(2) + linhas(1, 'X') + linhas(4, '1') << 7 << false << D::Nenhum << QString();
        // No text at all is a blank card, not a short one, and lines beyond those of the layout
        // are no defect either.
        QTest::newRow("vazio: cartão em branco")
            << QByteArray() << 7 << false << D::Nenhum << QString();
        QTest::newRow("mais linhas que o layout")
            << linhas(9) << 7 << false << D::Nenhum << QString();
        QTest::newRow("cartão inteiro de 90")
            << linhas(90, '1') << 90 << false << D::Nenhum << QString();
        // Six full lines and 5 characters, 72 + 5 = 77, which is no multiple of 12.
        QTest::newRow("linha curta") << linhas(6) + "00000" << 7 << false << D::LinhaIncompleta
                                     << QStringLiteral("77 caracteres");
        QTest::newRow("linhas a menos") << linhas(3) << 7 << false << D::Curto
                                        << QStringLiteral("3 linhas de cartão, e o layout tem 7");
        // 12 + 1 + 71 = 84 characters, exactly seven lines, so the length looks right and only the
        // character gives the defect away. Positions count from 1.
        QTest::newRow("espaço que desloca")
            << linhas(1) + " " + linhas(6).chopped(1) << 7 << false << D::Caractere
            << QStringLiteral("um espaço na posição 13");
        QTest::newRow("tabulação") << "\t" + linhas(7).chopped(1) << 7 << false << D::Caractere
                                   << QStringLiteral("uma tabulação na posição 1");
        QTest::newRow("x minúsculo")
            << linhas(2) + "0000x0000000" + linhas(4) << 7 << false << D::Caractere
            << QStringLiteral("o caractere 'x' na posição 29");
        // Past the first 16 characters too, where they are looked at in blocks.
        QTest::newRow("x minúsculo no fim") << linhas(89, '1') + "00000000000x" << 90 << false
                                            << D::Caractere << QStringLiteral("na posição 1080");
        // Six characters are no full line either, but the strange character is reported ahead of
        // the length.
        QTest::newRow("UTF-16") << QByteArray("0\0"
                                              "1\0"
                                              "0\0",
                                              6)
                                << 1 << false << D::Caractere
                                << QStringLiteral("o byte 0x00 (arquivo em UTF-16?) na posição 2");
        // The 1080 characters fit the layout by themselves; only the flag makes the card too long.
        QTest::newRow("cortado") << linhas(90) << 90 << true << D::Longo
                                 << QStringLiteral("mais de 1080 caracteres");
    }

    void conferir() {
        QFETCH(QByteArray, texto);
        QFETCH(int, linhasDoLayout);
        QFETCH(bool, cortado);
        QFETCH(DefeitoCartao, defeito);
        QFETCH(QString, motivo);
        const ConferenciaCartao c = ConferirCartao(
            std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())),
            linhasDoLayout, cortado);
        QCOMPARE(c.defeito, defeito);
        const QString descrito = QString::fromStdString(DescreverDefeito(c));
        // On failure the full description is printed, as contains alone would not show it.
        QVERIFY2(motivo.isEmpty() ? descrito.isEmpty() : descrito.contains(motivo),
                 qPrintable(descrito));
    }
};

QTEST_APPLESS_MAIN(TstFormatoCartao)
#include "tst_formatocartao.moc"
