// The card picture and the group-type renderers, checked on the picture's
// pixels at places taken from the card grid, and on the mask.

#include "Cores.h"
#include "Tela.h"
#include "TextosQuadrel.h"

#include "common/tests/apoio/AcoesDeTeste.h"
#include "common/tests/apoio/DialogosRoteirizados.h"
#include "configurator/tests/apoio/JanelaDeTeste.h"

#include <QDir>
#include <QTemporaryDir>

using A = AcessoFrmConfig;
using AcoesDeTeste::ContarCor;
using namespace GeometriaCartao;

namespace {

// One group of a test card: F is its first line and L its last, both counted from 1 and both
// included, so {5, 9, 3} is a type 3 group of five lines.
struct G {
    int F, L, tipo;
};

// Puts groups into the model and redraws, as a loaded layout would be drawn.
void montar(TFrmConfig& f, const QList<G>& grupos) {
    // The list must not be empty, since last() below has no value to return for an empty QList.
    // The lists count from 0 but the model's groups count from 1, hence k - 1 when reading and k
    // when writing.
    A::NumGrupos(f) = static_cast<int>(grupos.size());
    for (int k = 1; k <= grupos.size(); ++k) {
        const G& g = grupos[k - 1];
        A::Grupos(f)[k] = TGrupo{std::string(), g.F, g.L, g.tipo, true};
    }
    // The line count comes from the last group's L, so groups have to be listed in card order.
    // areaDoCartao confirms that the count has reached the model once this helper returns.
    f.EdtNumLinha->setText(QString::number(grupos.last().L));
    f.Canvas();
}

// Gives a reference to the window's own picture, not a snapshot. A test that compares before and
// after a redraw must copy it into a QImage value first, as segundoRedesenhoNaoMudaNada does.
const QImage& imagem(TFrmConfig& f) {
    return f.ImgCartao->Imagem();
}

// The right and bottom edges of a Retangulo lie one past its last pixel, so the QRect is built
// from width and height. The QRect constructor taking two corner points would count those edges as
// inside.
QRect qrect(const Retangulo& r) {
    return QRect(r.esquerda, r.topo, r.largura(), r.altura());
}

// What a cell must look like, drawn with the primitives on a blank picture.
enum class Aspecto { Branca, Rotulo, Moldura, Texto };
// The reference has the full size of the card picture, so a cell is drawn at its real coordinates
// and then cut out. It is RGB32 because comparing QImages also compares their format.
QImage celulaEsperada(int r, int c, Aspecto aspecto, const QString& texto = QString()) {
    QImage ref(LarguraImagem, AlturaImagem, QImage::Format_RGB32);
    ref.fill(Cores::clWhite);
    Tela tela(ref);
    const Retangulo cel = RetanguloCelula(r, c);
    const std::string t = texto.toStdString();
    switch (aspecto) {
    case Aspecto::Branca:
        break;
    case Aspecto::Rotulo:
        tela.CaixaTexto(cel, cel.esquerda, cel.topo, t, FontePequena::Tamanho::Pontos5,
                        Cores::clWhite, Cores::clRed);
        break;
    case Aspecto::Moldura:
        tela.Moldurar(cel, Cores::clRed);
        break;
    case Aspecto::Texto:
        // The text starts 4 pixels in from the left edge, unlike a label, which starts on the
        // edge. The frame is drawn last so that nothing the text box paints can cover it.
        tela.CaixaTexto(cel, cel.esquerda + 4, cel.topo, t, FontePequena::Tamanho::Pontos5,
                        Cores::clWhite, Cores::clRed);
        tela.Moldurar(cel, Cores::clRed);
        break;
    }
    return ref.copy(qrect(cel));
}

// Compares the whole cell pixel by pixel, so a stray mark fails as surely as a missing one. It
// returns a bool because QVERIFY leaves just the function it is written in; used here, it would
// not stop the calling test.
bool celulaIgual(TFrmConfig& f, int r, int c, Aspecto aspecto, const QString& texto = QString()) {
    return imagem(f).copy(qrect(RetanguloCelula(r, c))) == celulaEsperada(r, c, aspecto, texto);
}

} // namespace

// Each test builds its own JanelaDeTeste, so groups and mask values set by one test do not reach
// the next. The form f is a reference into j, which therefore has to live as long as f is used.
class TstCartao : public QObject {
    Q_OBJECT
private slots:
    void areaDoCartao_data() {
        QTest::addColumn<int>("linhas");
        QTest::newRow("1 linha") << 1;
        QTest::newRow("90 linhas") << 90;
    }
    void areaDoCartao() {
        QFETCH(int, linhas);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        montar(f, {{1, linhas, 0}});
        const QImage& im = imagem(f);
        const Retangulo area = RetanguloAreaCartao(linhas);
        // Both values fit 20 + 9 x lines: 29 for one line and 830 for ninety. A data row with any
        // other count would need its own value here, since the expression gives 29 for everything
        // but 90.
        QCOMPARE(area.base, linhas == 90 ? 830 : 29);
        // Frame on the inside edges, white inside, button face outside.
        for (QPoint p :
             {QPoint(area.esquerda, area.topo), QPoint(area.direita - 1, area.topo),
              QPoint(area.esquerda, area.base - 1), QPoint(area.direita - 1, area.base - 1)})
            QCOMPARE(im.pixelColor(p), Cores::clBlack);
        // One pixel in from the corner is already white, so the frame is one pixel thick there.
        // The next three checks step just outside the right, left and bottom edges.
        QCOMPARE(im.pixelColor(area.direita - 2, area.base - 2), Cores::clWhite);
        QCOMPARE(im.pixelColor(area.direita, area.topo), Cores::clBtnFace);
        QCOMPARE(im.pixelColor(area.esquerda - 1, area.topo), Cores::clBtnFace);
        QCOMPARE(im.pixelColor(area.esquerda, area.base), Cores::clBtnFace);
        QCOMPARE(im.pixelColor(0, 0), Cores::clBtnFace);
        QCOMPARE(im.pixelColor(239, 849), Cores::clBtnFace);
        QCOMPARE(A::NumLinhas(f), linhas);
        for (int r = 1; r <= linhas; ++r) {
            // Line mark filled black; number box on button face with red digits.
            QCOMPARE(ContarCor(im, qrect(RetanguloMarca(r)), Cores::clBlack), 12 * 8);
            const QRect numero = qrect(RetanguloNumeroLinha(r));
            const int vermelhos = ContarCor(im, numero, Cores::clRed);
            QVERIFY(vermelhos > 0);
            // Red and button face together must fill the 96 pixels of the box, so a blended or
            // foreign colour in it fails the test.
            QCOMPARE(vermelhos + ContarCor(im, numero, Cores::clBtnFace), 12 * 8);
            // The number starts at the box's left edge and stays inside it.
            QVERIFY(ContarCor(im, QRect(10, numero.top(), 1, 8), Cores::clRed) > 0);
            // The box covers columns 10 to 21; columns 22 to 24 are the strip just after it, where
            // a number that is too wide would spill.
            QCOMPARE(ContarCor(im, QRect(22, numero.top(), 3, 8), Cores::clRed), 0);
        }
        // Nothing drawn below the card's last line.
        QCOMPARE(ContarCor(im, QRect(0, area.base, 240, 850 - area.base), Cores::clBtnFace),
                 240 * (850 - area.base));
    }

    void exemploTipo3() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        montar(f, {{1, 4, 0}, {5, 9, 3}});
        QVERIFY(celulaIgual(f, 5, 1, Aspecto::Rotulo, QStringLiteral("1")));
        QVERIFY(celulaIgual(f, 5, 7, Aspecto::Rotulo, QStringLiteral("6")));
        QVERIFY(celulaIgual(f, 9, 1, Aspecto::Rotulo, QStringLiteral("5")));
        QVERIFY(celulaIgual(f, 9, 7, Aspecto::Rotulo, QStringLiteral("10")));
        const QString letras = QStringLiteral("ABCDE");
        for (int r = 5; r <= 9; ++r) {
            // Columns 1 and 7 hold labels and are left out. The remainder restarts the letters
            // after column 7: column 6 gives 4, "E", and column 8 gives 6 % 6 = 0, "A" again.
            for (int c : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
                QVERIFY(celulaIgual(f, r, c, Aspecto::Texto, letras.mid((c - 2) % 6, 1)));
            // The label columns end up masked although the test never sets them, while the answer
            // columns keep '0'.
            for (int c = 1; c <= 12; ++c)
                QCOMPARE(A::Mascara(f).Celula(r, c), c == 1 || c == 7 ? '1' : '0');
        }
        // The type-0 group above: twelve framed cells, nothing masked.
        for (int c = 1; c <= 12; ++c) {
            QVERIFY(celulaIgual(f, 4, c, Aspecto::Moldura));
            QCOMPARE(A::Mascara(f).Celula(4, c), '0');
        }
    }

    // Labels run down one label column and continue at the top of the next. With three lines and
    // columns 1, 5 and 9, the columns hold 1 to 3, 4 to 6 and 7 to 9. With a single line the first
    // and last labels are the same, so both lists match.
    void rotulosPorDivisao_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("F");
        QTest::addColumn<int>("L");
        QTest::addColumn<QList<int>>("colunas");  // label columns
        QTest::addColumn<QList<int>>("primeira"); // labels on the first line
        QTest::addColumn<QList<int>>("ultima");   // labels on the last line
        QTest::newRow("tipo 4, linhas 10 a 12")
            << 4 << 10 << 12 << QList<int>{1, 5, 9} << QList<int>{1, 4, 7} << QList<int>{3, 6, 9};
        QTest::newRow("tipo 6, uma linha")
            << 6 << 40 << 40 << QList<int>{1, 3, 5, 7, 9, 11} << QList<int>{1, 2, 3, 4, 5, 6}
            << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("tipo 5, linhas 2 a 3") << 5 << 2 << 3 << QList<int>{1, 4, 7, 10}
                                              << QList<int>{1, 3, 5, 7} << QList<int>{2, 4, 6, 8};
        QTest::newRow("tipo 1, linhas 1 a 2")
            << 1 << 1 << 2 << QList<int>{2} << QList<int>{1} << QList<int>{2};
        QTest::newRow("tipo 8, linhas 3 a 5")
            << 8 << 3 << 5 << QList<int>{12} << QList<int>{1} << QList<int>{3};
    }
    void rotulosPorDivisao() {
        QFETCH(int, tipo);
        QFETCH(int, F);
        QFETCH(int, L);
        QFETCH(QList<int>, colunas);
        QFETCH(QList<int>, primeira);
        QFETCH(QList<int>, ultima);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // A type 0 group fills the lines above F, so the card has no gap before the tested group.
        // Labels still start at 1 on line F, whatever its place on the card.
        QList<G> grupos;
        if (F > 1)
            grupos << G{1, F - 1, 0};
        grupos << G{F, L, tipo};
        montar(f, grupos);
        for (int i = 0; i < colunas.size(); ++i) {
            QVERIFY(celulaIgual(f, F, colunas[i], Aspecto::Rotulo, QString::number(primeira[i])));
            QVERIFY(celulaIgual(f, L, colunas[i], Aspecto::Rotulo, QString::number(ultima[i])));
            for (int r = F; r <= L; ++r)
                QCOMPARE(A::Mascara(f).Celula(r, colunas[i]), '1');
        }
    }

    void colunaForcadaEmBrancoEMascarada_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("forcada");
        // The ten digits take consecutive columns from here: type 1 uses 3 to 12, type 7 uses 2 to
        // 11 and type 8 uses 1 to 10, so none falls on the forced column.
        QTest::addColumn<int>("primeiroDigito"); // column of "0"
        QTest::newRow("tipo 1") << 1 << 1 << 3;
        QTest::newRow("tipo 2") << 2 << 1 << 3;
        QTest::newRow("tipo 7") << 7 << 12 << 2;
        QTest::newRow("tipo 9") << 9 << 12 << 2;
        QTest::newRow("tipo 8") << 8 << 11 << 1;
        QTest::newRow("tipo 10") << 10 << 11 << 1;
    }
    void colunaForcadaEmBrancoEMascarada() {
        QFETCH(int, tipo);
        QFETCH(int, forcada);
        QFETCH(int, primeiroDigito);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        montar(f, {{1, 3, tipo}});
        for (int r = 1; r <= 3; ++r) {
            QVERIFY(celulaIgual(f, r, forcada, Aspecto::Branca));
            QCOMPARE(A::Mascara(f).Celula(r, forcada), '1');
            for (int d = 0; d <= 9; ++d)
                QVERIFY(celulaIgual(f, r, primeiroDigito + d, Aspecto::Texto, QString::number(d)));
        }
    }

    void celulaMascaradaFicaBranca() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The mask has to be set before montar, because the redraw reads it to decide which answer
        // cells to draw.
        A::Mascara(f).Celula(1, 4) = '1';
        A::Mascara(f).Celula(2, 4) = 'x'; // any other value is left undrawn too
        montar(f, {{1, 2, 3}});
        QVERIFY(celulaIgual(f, 1, 4, Aspecto::Branca));
        QVERIFY(celulaIgual(f, 2, 4, Aspecto::Branca));
        // Masking column 4 does not shift the letters: column 5 still shows "D", from its position
        // (5 - 2) % 6 = 3.
        QVERIFY(celulaIgual(f, 1, 5, Aspecto::Texto, QStringLiteral("D")));
        QCOMPARE(A::Mascara(f).Celula(1, 4), '1'); // answer cells are read, never written
        QCOMPARE(A::Mascara(f).Celula(2, 4), 'x');
    }

    void grupoDesabilitadoMostraSoRotulos_data() {
        QTest::addColumn<int>("tipo");
        QTest::newRow("tipo 3") << 3;
        QTest::newRow("tipo 0") << 0;
    }
    void grupoDesabilitadoMostraSoRotulos() {
        QFETCH(int, tipo);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // Masks the three lines completely. Labels must still appear, since they do not depend on
        // the mask; type 0 has none, so its cells are all blank.
        A::Mascara(f).DefinirLinhas(1, 3, '1');
        montar(f, {{1, 3, tipo}});
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 12; ++c) {
                const bool rotulo = tipo == 3 && (c == 1 || c == 7);
                if (rotulo)
                    QVERIFY(celulaIgual(f, r, c, Aspecto::Rotulo,
                                        QString::number(r + (c == 7 ? 3 : 0))));
                else
                    QVERIFY(celulaIgual(f, r, c, Aspecto::Branca));
            }
    }

    void grupoDe90LinhasNumeraAte540() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        montar(f, {{1, 90, 6}});
        // Column 11 is the sixth label column, after five columns of 90 labels, so it runs from 5
        // x 90 + 1 = 451 to 540. These three-digit labels are the widest, which is why the gaps
        // are checked on this card.
        QVERIFY(celulaIgual(f, 90, 11, Aspecto::Rotulo, QStringLiteral("540")));
        QVERIFY(celulaIgual(f, 1, 11, Aspecto::Rotulo, QStringLiteral("451")));
        QVERIFY(celulaIgual(f, 90, 1, Aspecto::Rotulo, QStringLiteral("90")));
        // Labels stay inside their cells: the gaps between columns keep the card's white.
        const QImage& im = imagem(f);
        for (int c = 1; c < 12; ++c) {
            const int gap = RetanguloCelula(90, c).direita;
            QCOMPARE(
                ContarCor(im, QRect(gap, RetanguloCelula(1, 1).topo, 3, 820 - 11), Cores::clRed),
                0);
        }
    }

    void tipoDesconhecidoNaoDesenhaEOsSeguintesSim() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // An unmasked cell would be drawn in a known type. Column 1 is also a label column in type
        // 3, so the '0' surviving shows that no label column is marked for type 11.
        A::Mascara(f).Celula(2, 1) = '0';
        montar(f, {{1, 2, 11}, {3, 3, 3}});
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 12; ++c)
                QVERIFY(celulaIgual(f, r, c, Aspecto::Branca));
        QCOMPARE(A::Mascara(f).Celula(2, 1), '0'); // its mask is left alone
        QVERIFY(celulaIgual(f, 3, 1, Aspecto::Rotulo, QStringLiteral("1")));
        QVERIFY(celulaIgual(f, 3, 2, Aspecto::Texto, QStringLiteral("A")));
    }

    void renderizadorForaDoCartaoOuInvertido_data() {
        QTest::addColumn<int>("F");
        QTest::addColumn<int>("L");
        QTest::newRow("L antes de F") << 8 << 5;
        QTest::newRow("passa da linha 90") << 88 << 95;
        QTest::newRow("antes da linha 1") << -3 << 2;
        // L - F does not fit in an int here, so the range has to be limited to the card before any
        // such subtraction.
        QTest::newRow("extremos") << -2147483647 << 2147483647;
    }
    void renderizadorForaDoCartaoOuInvertido() {
        QFETCH(int, F);
        QFETCH(int, L);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The card starts as framed type 0 cells, so a type 3 label drawn over column 1 is sure to
        // change the picture.
        montar(f, {{1, 90, 0}});
        A::Mascara(f).Preencher('0');
        const QImage antes = imagem(f);
        // Calls the renderer directly, without the redraw. Column 1 is a type 3 label column, yet
        // its mask must stay '0': marking label columns is not the renderer's work.
        A::DesenharGrupo(f, 3, F, L);
        const QImage& depois = imagem(f);
        for (int r = 1; r <= 90; ++r) {
            const bool noGrupo = L >= F && r >= F && r <= L;
            QCOMPARE(A::Mascara(f).Celula(r, 1), '0'); // drawing writes no mask
            QCOMPARE(depois.copy(qrect(RetanguloCelula(r, 1))) ==
                         antes.copy(qrect(RetanguloCelula(r, 1))),
                     !noGrupo);
        }
        QCOMPARE(A::Mascara(f)[TamanhoMascara], '0');
    }

    void segundoRedesenhoNaoMudaNada() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        A::Mascara(f).Preencher('0');
        // The first redraw meets an all '0' mask and the second one meets the label and forced
        // columns already set to '1'. The picture must not depend on that difference.
        montar(f, {{1, 10, 1}, {11, 20, 3}, {21, 30, 6}, {31, 40, 8}});
        const QImage primeira = imagem(f);
        const TMascara mascara = A::Mascara(f);
        f.Canvas();
        QCOMPARE(imagem(f), primeira);
        QVERIFY(A::Mascara(f) == mascara);
    }

    void redesenhoEncerraModoMascara() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The click turns mask mode on, and the check after it makes sure the redraw has something
        // to end.
        Operador::Clicar(f.BitMascara);
        QVERIFY(A::ModoMascara(f));
        f.Canvas();
        QVERIFY(!A::ModoMascara(f));
        QCOMPARE(f.BitMascara->text(), TextosQuadrel::CaptionMascaraDesligado);
    }
};

// Supplies main and the application object that the window needs. The moc include has to follow
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TstCartao)
#include "tst_cartao.moc"
