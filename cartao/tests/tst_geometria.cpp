/*
 * Checks the rectangles computed for drawing a card: the cells, the line number, the mark beside
 * it and the area around them. Expected values are fixed coordinates at the first and last lines
 * and columns, so a wrong step shows up at the far end. A last test checks the gaps between
 * neighbours over the whole grid.
 */
#include "GeometriaCartao.h"

#include <QTest>

using namespace GeometriaCartao;

// Lets Retangulo be used as a column of test data.
Q_DECLARE_METATYPE(GeometriaCartao::Retangulo)

class TstGeometria : public QObject {
    Q_OBJECT
private slots:
    void celula_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<Retangulo>("esperado");
        QTest::newRow("linha 1 coluna 1") << 1 << 1 << Retangulo{40, 11, 52, 19};
        QTest::newRow("linha 1 coluna 12") << 1 << 12 << Retangulo{205, 11, 217, 19};
        QTest::newRow("linha 2 coluna 1") << 2 << 1 << Retangulo{40, 20, 52, 28};
        QTest::newRow("linha 90 coluna 1") << 90 << 1 << Retangulo{40, 812, 52, 820};
        QTest::newRow("linha 90 coluna 12") << 90 << 12 << Retangulo{205, 812, 217, 820};
    }
    void celula() {
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(Retangulo, esperado);
        QCOMPARE(RetanguloCelula(r, c), esperado);
        QCOMPARE(RetanguloCelula(r, c).largura(), 12);
        QCOMPARE(RetanguloCelula(r, c).altura(), 8);
    }

    // Both share the top and base of the cells on their line.
    void numeroEMarca_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<Retangulo>("numero");
        QTest::addColumn<Retangulo>("marca");
        QTest::newRow("linha 1") << 1 << Retangulo{10, 11, 22, 19} << Retangulo{25, 11, 37, 19};
        QTest::newRow("linha 90") << 90 << Retangulo{10, 812, 22, 820}
                                  << Retangulo{25, 812, 37, 820};
    }
    void numeroEMarca() {
        QFETCH(int, r);
        QFETCH(Retangulo, numero);
        QFETCH(Retangulo, marca);
        QCOMPARE(RetanguloNumeroLinha(r), numero);
        QCOMPARE(RetanguloMarca(r), marca);
    }

    // The base is 20 + 9n: 29 for one line, 830 for 90. At -2 it meets the top, 2, and the height
    // is zero.
    void areaCartao_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<Retangulo>("esperado");
        QTest::newRow("1 linha") << 1 << Retangulo{25, 2, 225, 29};
        QTest::newRow("90 linhas") << 90 << Retangulo{25, 2, 225, 830};
        QTest::newRow("0 linhas") << 0 << Retangulo{25, 2, 225, 20};
        QTest::newRow("-2 linhas: vazia") << -2 << Retangulo{25, 2, 225, 2};
    }
    void areaCartao() {
        QFETCH(int, n);
        QFETCH(Retangulo, esperado);
        QCOMPARE(RetanguloAreaCartao(n), esperado);
    }

    // The gaps are the step less the size: 15 - 12 = 3 across and 9 - 8 = 1 down.
    void colunasNaoSeSobrepoem() {
        for (int c = 1; c < Colunas; ++c)
            QCOMPARE(RetanguloCelula(1, c + 1).esquerda - RetanguloCelula(1, c).direita, 3);
        for (int r = 1; r < MaxLinhas; ++r)
            QCOMPARE(RetanguloCelula(r + 1, 1).topo - RetanguloCelula(r, 1).base, 1);
    }
};

QTEST_APPLESS_MAIN(TstGeometria)
#include "tst_geometria.moc"
