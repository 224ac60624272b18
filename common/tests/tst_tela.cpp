/*
 * Checks how Tela paints on a QImage: filled rectangles, frames, clipping and small text. Each
 * test fills a fresh image with one background colour, paints through Tela and reads the same
 * image back, pixel by pixel or by counting a colour with ContarCor. The counts catch paint
 * outside the expected area, which single pixels would miss. No image is shared, so the tests do
 * not depend on their order.
 */
#include "Cores.h"
#include "Tela.h"

#include "common/tests/apoio/AcoesDeTeste.h"

#include <QTest>

using GeometriaCartao::Retangulo;

namespace {
QImage novaImagem() {
    QImage im(240, 850, QImage::Format_RGB32);
    im.fill(Cores::clBtnFace);
    return im;
}
using AcoesDeTeste::ContarCor;
} // namespace

class TstTela : public QObject {
    Q_OBJECT
private slots:
    void preencherCobreExatamenteORetangulo() {
        QImage im = novaImagem();
        Tela(im).Preencher({10, 11, 22, 19}, Cores::clRed);
        QCOMPARE(im.pixelColor(10, 11), Cores::clRed);
        QCOMPARE(im.pixelColor(21, 18), Cores::clRed);
        QCOMPARE(im.pixelColor(22, 18), Cores::clBtnFace); // right is exclusive
        QCOMPARE(im.pixelColor(21, 19), Cores::clBtnFace); // bottom is exclusive
        QCOMPARE(im.pixelColor(9, 11), Cores::clBtnFace);
        // 22 - 10 = 12 columns by 19 - 11 = 8 rows; counting over the whole image also shows that
        // no stray pixel turned red.
        QCOMPARE(ContarCor(im, im.rect(), Cores::clRed), 12 * 8);
    }

    void moldurarPintaSoAsBordasInternas() {
        QImage im = novaImagem();
        Tela t(im);
        t.Preencher({40, 11, 52, 19}, Cores::clWhite);
        t.Moldurar({40, 11, 52, 19}, Cores::clRed);
        for (QPoint p : {QPoint(40, 11), QPoint(51, 11), QPoint(40, 18), QPoint(51, 18)})
            QCOMPARE(im.pixelColor(p), Cores::clRed);
        QCOMPARE(im.pixelColor(41, 12), Cores::clWhite);
        QCOMPARE(im.pixelColor(52, 11), Cores::clBtnFace);
        // Two full rows of 12, plus two sides of 8 - 2 = 6, so each corner counts once.
        QCOMPARE(ContarCor(im, im.rect(), Cores::clRed), 2 * 12 + 2 * 6);
    }

    void foraDaImagemNaoEscreve() {
        QImage im = novaImagem();
        Tela t(im);
        t.Preencher({-50, 840, 300, 900}, Cores::clBlack);
        t.Moldurar({25, 2, 225, 9 * 100 + 20}, Cores::clBlack);
        // Of rows 840 to 899 only 840 to 849 exist, so the clipped fill is 240 x 10; the frame's
        // sides cross pixels that are already black.
        QCOMPARE(ContarCor(im, QRect(0, 840, 240, 10), Cores::clBlack), 240 * 10);
        t.Preencher({30, 10, 20, 5}, Cores::clRed); // inverted: covers nothing
        QCOMPARE(ContarCor(im, im.rect(), Cores::clRed), 0);
    }

    void textoRecortadoNaCaixa() {
        QImage im = novaImagem();
        Tela t(im);
        // "540" needs 11 pixels; a label box of 12 keeps all of it, a box of 6 only "5".
        t.CaixaTexto({40, 11, 52, 19}, 40, 11, "540", FontePequena::Tamanho::Pontos5,
                     Cores::clWhite, Cores::clRed);
        // Three glyphs of 3 pixels with gaps of 1 put the last one at 40 + 8 = 48.
        QVERIFY(ContarCor(im, QRect(48, 11, 3, 8), Cores::clRed) > 0); // the "0"
        t.CaixaTexto({60, 11, 66, 19}, 60, 11, "540", FontePequena::Tamanho::Pontos5,
                     Cores::clWhite, Cores::clRed);
        QVERIFY(ContarCor(im, QRect(60, 11, 3, 8), Cores::clRed) > 0);
        // Unclipped, the text would reach column 70; red from 66 on would mean it left the box.
        QCOMPARE(ContarCor(im, QRect(66, 0, 10, 30), Cores::clRed), 0);
        QCOMPARE(im.pixelColor(65, 11), Cores::clWhite); // the box is filled
    }

    void glifosDistintosEDentroDaCelula() {
        // Every glyph differs from every other and lies inside its 3 x 5 cell
        // below the top margin, so texts are legible and fit an 8-pixel line.
        const QString caracteres = QStringLiteral("0123456789ABCDE");
        QList<QImage> imagens;
        for (QChar ch : caracteres) {
            QImage im(8, 8, QImage::Format_RGB32);
            im.fill(Qt::white);
            const char c = ch.toLatin1();
            Tela(im).CaixaTexto({0, 0, 8, 8}, 0, 0, std::string_view(&c, 1),
                                FontePequena::Tamanho::Pontos6, Qt::white, Qt::black);
            QVERIFY2(ContarCor(im, QRect(0, 1, 3, 5), Qt::black) > 0, qPrintable(QString(ch)));
            // Equal counts mean that no black pixel lies outside the cell.
            QCOMPARE(ContarCor(im, im.rect(), Qt::black),
                     ContarCor(im, QRect(0, 1, 3, 5), Qt::black));
            // Comparing with each earlier image covers every pair once.
            for (const QImage& outra : imagens)
                QVERIFY2(outra != im, qPrintable(QString(ch)));
            imagens << im;
        }
    }
};

QTEST_APPLESS_MAIN(TstTela)
#include "tst_tela.moc"
