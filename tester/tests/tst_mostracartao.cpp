// Drawing the card read: pixels of the picture and the error flag, for the
// card texts the reader can deliver.

#include "ImagemCartao.h"

#include "tester/tests/apoio/Apoio.h"
#include "tester/tests/apoio/ConfereCartao.h"

#include <QLineEdit>

#include <cstring>

using namespace Apoio;
using DubleVexa800::Cartao;
using DubleVexa800::Encerrar;

namespace {
// Fills the window's buffer as Recebe_Cartao would: the text, then a zero
// byte unless the text fills the whole buffer.
void receber(TTesteForm& f, const QByteArray& texto) {
    f.DadosCartao.fill('\0');
    std::memcpy(
        f.DadosCartao.data(), texto.constData(),
        std::min<std::size_t>(static_cast<std::size_t>(texto.size()), f.DadosCartao.size()));
}
QByteArray buffer(const TTesteForm& f) {
    return QByteArray(f.DadosCartao.data(), static_cast<qsizetype>(f.DadosCartao.size()));
}
QByteArray repetir(const char* padrao, int tamanho) {
    QByteArray t;
    while (t.size() < tamanho)
        t += padrao;
    return t.left(tamanho);
}
} // namespace

class TstMostraCartao : public QObject {
    Q_OBJECT
private slots:
    void desenho_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("erro");
        QTest::newRow("doze '0'") << QByteArray("000000000000") << 1 << false;
        QTest::newRow("'1' na segunda célula") << QByteArray("010000000000") << 1 << false;
        QTest::newRow("'X' na segunda célula") << QByteArray("0X0000000000") << 1 << true;
        QTest::newRow("vários 'X'") << QByteArray("X1X0000000X0111111111111") << 2 << true;
        QTest::newRow("23 caracteres: última célula vazia") << repetir("1", 23) << 2 << false;
        QTest::newRow("11 caracteres") << repetir("1", 11) << 1 << false;
        QTest::newRow("13 caracteres com 'X'") << QByteArray("111111111111X") << 1 << false;
        QTest::newRow("22 caracteres, 'X' depois da linha 1")
            << QByteArray("000000000000XXXXXXXXXX") << 1 << false;
        QTest::newRow("'x' minúsculo") << QByteArray("0x0000000000") << 1 << false;
        QTest::newRow("outros caracteres") << QByteArray("0 1?2-X\xff"
                                                         "0a1b")
                                           << 1 << true;
        QTest::newRow("vazio") << QByteArray() << 0 << false;
        QTest::newRow("10 caracteres") << QByteArray("XXXXXXXXXX") << 0 << false;
        QTest::newRow("1080 caracteres") << repetir("0110", 1080) << 90 << false;
        QTest::newRow("1080 com um 'X' na última célula") << repetir("1", 1079) + 'X' << 90 << true;
        QTest::newRow("sem byte zero no buffer") << repetir("01", 1081) << 90 << false;
    }
    void desenho() {
        QFETCH(QByteArray, texto);
        QFETCH(int, linhas);
        QFETCH(bool, erro);
        Janela j;
        receber(*j, texto);
        j->MostraCartao();
        QCOMPARE(j->CartaoComErro, erro);
        const QImage& im = j->ImgCartao->Imagem();
        const QString diferenca = ConfereCartao::Conferir(im, buffer(*j), linhas);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
        // The card area ends 10 pixels below the last line.
        QCOMPARE(im.pixelColor(25, 9 * linhas + 19), Cores::clBlack);
        QCOMPARE(im.pixelColor(25, 9 * linhas + 20), Cores::clBtnFace);
    }

    // The cells the table above only implies, spelled out.
    void celulasNomeadas() {
        Janela j;
        receber(*j, "0X1x00000000"
                    "11111111111");
        j->MostraCartao();
        const QImage& im = j->ImgCartao->Imagem();
        auto meio = [&](int r, int c) {
            const auto cel = GeometriaCartao::RetanguloCelula(r, c);
            return im.pixelColor(cel.esquerda + 6, cel.topo + 4);
        };
        QCOMPARE(meio(1, 1), Cores::clWhite);
        QCOMPARE(meio(1, 2), Cores::clRed);
        QCOMPARE(meio(1, 3), Cores::clBlue);
        QCOMPARE(meio(1, 4), Cores::clWhite);
        QCOMPARE(meio(2, 11), Cores::clBlue);
        QCOMPARE(meio(2, 12), Cores::clWhite);         // falls on the zero byte
        QCOMPARE(im.pixelColor(40, 11), Cores::clRed); // every cell framed red
        QCOMPARE(im.pixelColor(216, 27), Cores::clRed);
    }

    void noventaLinhasCabemNaFigura() {
        Janela j;
        receber(*j, repetir("1", 1080));
        j->MostraCartao();
        const QImage& im = j->ImgCartao->Imagem();
        QCOMPARE(im.pixelColor(100, 829), Cores::clBlack); // bottom frame of the card area
        QCOMPARE(im.pixelColor(100, 830), Cores::clBtnFace);
        // "90" from (10, 812): its glyphs end at x = 16; nothing at x = 22 or beyond.
        QCOMPARE(im.pixelColor(10, 813), Cores::clWindowText);
        QCOMPARE(im.pixelColor(16, 813), Cores::clWindowText);
        for (int y = 812; y < 820; ++y)
            QCOMPARE(im.pixelColor(22, y), Cores::clBtnFace);
    }

    void cartaoCurtoDepoisDeUmLongo() {
        Janela j;
        receber(*j, repetir("1X", 40 * 12));
        j->MostraCartao();
        receber(*j, repetir("01", 10 * 12));
        j->CartaoComErro = false;
        j->MostraCartao();
        QVERIFY(!j->CartaoComErro);
        const QString diferenca = ConfereCartao::Conferir(j->ImgCartao->Imagem(), buffer(*j), 10);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
        // The same as the short card drawn on a fresh window.
        Janela nova;
        receber(*nova, repetir("01", 10 * 12));
        nova->MostraCartao();
        QCOMPARE(j->ImgCartao->Imagem(), nova->ImgCartao->Imagem());
    }

    // Through the reading loop: a card counts once as an error, however many
    // of its cells were read with error.
    void cartaoComErroContaUmaVez() {
        Janela j;
        Enviar(*j, 1);
        DubleVexa800::Atual().leituras = {Cartao("XXXXXXXXXXXX"
                                                 "X0X0X0X0X0X0"),
                                          Cartao("111111111111"), Cartao("000000000000X"),
                                          Cartao("1X1"), Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(j->Edit2->text(), QStringLiteral("4"));
        QCOMPARE(j->Edit3->text(), QStringLiteral("1"));
        // The last card drawn: 3 characters give no line.
        const QString diferenca = ConfereCartao::Conferir(j->ImgCartao->Imagem(), "1X1", 0);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    // A full buffer without a zero byte, straight from the driver.
    void bufferCheioVindoDoDriver() {
        Janela j;
        Enviar(*j, 1);
        DubleVexa800::Leitura cheio = Cartao(repetir("10X", 1081));
        cheio.terminarComZero = false;
        DubleVexa800::Atual().leituras = {cheio, Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(j->Edit3->text(), QStringLiteral("1"));
        const QString diferenca =
            ConfereCartao::Conferir(j->ImgCartao->Imagem(), repetir("10X", 1081), 90);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }
};

QTEST_MAIN(TstMostraCartao)
#include "tst_mostracartao.moc"
