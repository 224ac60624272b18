// The window kit: the faces' fallbacks, the radio group's item places and Tab
// stops, the tab order from a list and the controls' names.

#include "GrupoRadio.h"
#include "KitJanela.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace KitJanela;

class TstKitJanela : public QObject {
    Q_OBJECT
private slots:
    // Each designed face is followed by its metric twin, so a text keeps its
    // width where the Windows face is missing.
    void faces_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("gemea");
        QTest::newRow("Times New Roman") << TimesNewRoman << "Liberation Serif";
        QTest::newRow("Arial") << Arial << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << SansSerif << "Liberation Sans";
    }
    void faces() {
        QFETCH(QString, face);
        QFETCH(QString, gemea);
        const QFont f = Fonte(19, true, face);
        QCOMPARE(f.families().value(0), face);
        QCOMPARE(f.families().value(1), gemea);
        QCOMPARE(f.pixelSize(), 19);
        QVERIFY(f.bold());
        // The machine has the twin (the set-up installs it) or the face itself.
        const QString usada = QFontInfo(f).family();
        QVERIFY2(usada == face || usada == gemea, qPrintable(usada));
    }

    // Items with a size take exactly their place; items without one are
    // sized to their texts in the group's plain face.
    void itensNosLugares() {
        QWidget janela;
        GrupoRadio g(QStringLiteral("Grupo"), {QStringLiteral("&Um"), QStringLiteral("&Dois")},
                     {{8, 27, 110, 18}, {58, 16, 0, 0}}, GrupoRadio::Parada::NoEscolhido, &janela);
        QCOMPARE(g.Item(0)->geometry(), QRect(8, 27, 110, 18));
        QCOMPARE(g.Item(1)->pos(), QPoint(58, 16));
        QCOMPARE(g.Item(1)->size(), g.Item(1)->sizeHint());
        QCOMPARE(g.font().pixelSize(), 13);
        QCOMPARE(g.Item(1)->font().pixelSize(), 13);
        QCOMPARE(g.Item(0)->text(), QStringLiteral("&Um"));
        QCOMPARE(g.ItemIndex(), -1);
    }

    // Probel's groups stop the Tab key on the chosen item only, the
    // configurator's on every item; a click on the chosen item changes nothing.
    void paradasDeTab_data() {
        QTest::addColumn<GrupoRadio::Parada>("parada");
        QTest::addColumn<Qt::FocusPolicy>("outro");
        QTest::newRow("no escolhido") << GrupoRadio::Parada::NoEscolhido << Qt::ClickFocus;
        QTest::newRow("em cada item") << GrupoRadio::Parada::EmCadaItem << Qt::StrongFocus;
    }
    void paradasDeTab() {
        QFETCH(GrupoRadio::Parada, parada);
        QFETCH(Qt::FocusPolicy, outro);
        QWidget janela;
        GrupoRadio g(QStringLiteral("Grupo"), {QStringLiteral("Um"), QStringLiteral("Dois")},
                     {{8, 16, 0, 0}, {8, 40, 0, 0}}, parada, &janela);
        g.setGeometry(0, 0, 120, 70);
        g.DefinirItemIndex(1);
        QCOMPARE(g.ItemIndex(), 1);
        QCOMPARE(g.Item(1)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(g.Item(0)->focusPolicy(), outro);

        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QSignalSpy trocas(g.Itens(), &QButtonGroup::idToggled);
        QTest::mouseClick(g.Item(1), Qt::LeftButton, {}, QPoint(6, g.Item(1)->height() / 2));
        QCOMPARE(trocas.count(), 0);
        QTest::mouseClick(g.Item(0), Qt::LeftButton, {}, QPoint(6, g.Item(0)->height() / 2));
        QCOMPARE(g.ItemIndex(), 0);
        QCOMPARE(trocas.count(), 2); // item 1 off, item 0 on
        // Once an item had the focus, Qt itself keeps the Tab key off the
        // other items of an exclusive group, so only the chosen one is checked.
        QCOMPARE(g.Item(0)->focusPolicy(), Qt::StrongFocus);
    }

    void ordemENomes() {
        QWidget janela;
        auto* primeiro = new QLineEdit(&janela);
        auto* a = new QLineEdit(&janela);
        auto* b = new QLineEdit(&janela);
        auto* c = new QLineEdit(&janela);
        OrdemTabulacao({c, a, b});
        QCOMPARE(primeiro->nextInFocusChain(), c);
        QCOMPARE(c->nextInFocusChain(), a);
        QCOMPARE(a->nextInFocusChain(), b);
        Nomear({{a, "EdtA"}, {c, "EdtC"}});
        QCOMPARE(janela.findChild<QWidget*>(QStringLiteral("EdtA")), a);
        QCOMPARE(janela.findChild<QWidget*>(QStringLiteral("EdtC")), c);
        QVERIFY(b->objectName().isEmpty());
    }
};

QTEST_MAIN(TstKitJanela)
#include "tst_kitjanela.moc"
