// The window kit and the shared widgets: the faces' metric twins, F1, the
// card picture's area, the windows' own colours, the radio group's items and
// Tab stops, and the pictures the forms name.

#include "AreaCartao.h"
#include "GrupoRadio.h"
#include "KitJanela.h"

#include "common/tests/apoio/AcoesDeTeste.h"
#include "common/tests/apoio/CoresDaJanela.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace KitJanela;

namespace {
// A group box with radio items at the places given, numbered by the group.
GrupoRadio* Grupo(QWidget* pai, const QStringList& itens, const QList<QRect>& lugares,
                  GrupoRadio::Parada parada) {
    auto* g = new GrupoRadio(pai);
    for (int i = 0; i < itens.size(); ++i)
        (new QRadioButton(itens.at(i), g))->setGeometry(lugares.at(i));
    g->ReunirItens(parada);
    return g;
}
} // namespace

class TstKitJanela : public QObject {
    Q_OBJECT
private slots:
    // F1 clicks the help button from anywhere in the window.
    void f1EhAAjuda() {
        QWidget janela;
        auto* ajuda = new QPushButton(QStringLiteral("A&juda"), &janela);
        auto* campo = new QLineEdit(&janela);
        campo->move(0, 40);
        TeclaDeAjuda(&janela, ajuda);
        QSignalSpy cliques(ajuda, &QPushButton::clicked);
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        campo->setFocus();
        QTest::keyClick(janela.windowHandle(), Qt::Key_F1);
        QCOMPARE(cliques.size(), 1);
        QVERIFY(campo->hasFocus());
    }

    // The card picture's area: Tab stops there, a click does not, and the
    // focus shows on its frame.
    void areaDoCartaoMostraOFoco() {
        QWidget janela;
        auto* antes = new QLineEdit(&janela);
        auto* area = new AreaCartao(&janela);
        area->setGeometry(0, 30, 120, 100);
        auto* figura = new QLabel;
        figura->setPixmap(QPixmap(240, 850));
        area->setWidget(figura);
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        antes->setFocus();
        QTest::mouseClick(figura, Qt::LeftButton);
        QVERIFY(antes->hasFocus());
        const QImage semFoco = area->grab().toImage();
        QTest::keyClick(janela.windowHandle(), Qt::Key_Tab);
        QVERIFY(area->hasFocus());
        QVERIFY(area->grab().toImage() != semFoco);
    }

    // A window built with the kit takes none of the desktop theme's colours.
    void janelaComCoresProprias() {
        const QString diferencas = CoresDaJanela::Diferencas([] {
            auto janela = std::make_unique<QWidget>();
            PrepararJanela(janela.get());
            janela->resize(300, 200);
            (new QLabel(QStringLiteral("Rótulo"), janela.get()))->move(8, 8);
            auto* visor = new QLineEdit(QStringLiteral("1"), janela.get());
            visor->setReadOnly(true);
            visor->move(8, 40);
            (new QPushButton(QStringLiteral("&Ok"), janela.get()))->move(8, 80);
            (new QGroupBox(QStringLiteral("Caixa"), janela.get()))->setGeometry(100, 8, 120, 80);
            return janela;
        });
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas));
        QCOMPARE(Paleta().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(Paleta().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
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
        GrupoRadio& g = *Grupo(&janela, {QStringLiteral("Um"), QStringLiteral("Dois")},
                               {{8, 16, 100, 20}, {8, 40, 100, 20}}, parada);
        g.setGeometry(0, 0, 120, 70);
        g.DefinirItemIndex(1);
        QCOMPARE(g.ItemIndex(), 1);
        QCOMPARE(g.Item(1)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(g.Item(0)->focusPolicy(), outro);

        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QSignalSpy trocas(g.Itens(), &QButtonGroup::idToggled);
        AcoesDeTeste::ClicarRadio(g.Item(1));
        QCOMPARE(trocas.count(), 0);
        AcoesDeTeste::ClicarRadio(g.Item(0));
        QCOMPARE(g.ItemIndex(), 0);
        QCOMPARE(trocas.count(), 2); // item 1 off, item 0 on
        // Once an item had the focus, Qt itself keeps the Tab key off the
        // other items of an exclusive group, so only the chosen one is checked.
        QCOMPARE(g.Item(0)->focusPolicy(), Qt::StrongFocus);
    }

    // The form's radio items become the group's items 0, 1, ... in their
    // order, whatever else the box holds, and none is chosen yet.
    void itensNumeradosNaOrdem() {
        QWidget janela;
        auto* g = new GrupoRadio(&janela);
        auto* um = new QRadioButton(QStringLiteral("&Um"), g);
        new QLabel(QStringLiteral("nota"), g);
        auto* dois = new QRadioButton(QStringLiteral("&Dois"), g);
        g->ReunirItens(GrupoRadio::Parada::EmCadaItem);
        QCOMPARE(g->Item(0), um);
        QCOMPARE(g->Item(1), dois);
        QCOMPARE(g->Itens()->buttons().size(), 2);
        QCOMPARE(g->ItemIndex(), -1);
        g->DefinirItemIndex(1);
        QVERIFY(dois->isChecked());
        QCOMPARE(g->ItemIndex(), 1);
    }

    // A designed face the machine lacks is drawn by its metric twin (the
    // set-up installs fonts-liberation), never by whatever face fontconfig
    // would pick; an installed designed face is drawn itself.
    void facesGemeas_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("gemea");
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
    }
    void facesGemeas() {
        QFETCH(QString, face);
        QFETCH(QString, gemea);
        SubstituirFaces();
        QFont f(face);
        f.setPixelSize(13);
        const QString usada = QFontInfo(f).family();
        const QString esperada = QFontDatabase::families().contains(face) ? face : gemea;
        QCOMPARE(usada, esperada);
    }

    // Every glyph and icon the forms name is there at 1x and at 2x (sharp at
    // 200 % scale), each glyph also in its disabled drawing, which differs.
    void figurasEm1xE2x_data() {
        QTest::addColumn<QString>("figura");
        QTest::addColumn<int>("lado");
        int achadas = 0;
        for (QDirIterator it(QStringLiteral(":/glifos"), {QStringLiteral("*.png")}, QDir::Files);
             it.hasNext();) {
            const QString f = it.next();
            if (f.contains(QLatin1Char('@')))
                continue;
            QTest::newRow(qPrintable(f)) << f << 16;
            ++achadas;
        }
        for (const char* icone : {":/icones/quadrel.png", ":/icones/probel.png"}) {
            QTest::newRow(icone) << QString::fromLatin1(icone) << 32;
            ++achadas;
        }
        QVERIFY(achadas >= 2 * 10 + 2); // ten glyphs, enabled and disabled, two icons
    }
    void figurasEm1xE2x() {
        QFETCH(QString, figura);
        QFETCH(int, lado);
        const QImage simples(figura);
        QString dobro = figura;
        dobro.insert(dobro.size() - 4, QStringLiteral("@2x"));
        const QImage dupla(dobro);
        QCOMPARE(simples.size(), QSize(lado, lado));
        QCOMPARE(dupla.size(), QSize(2 * lado, 2 * lado));
        if (figura.startsWith(QLatin1String(":/glifos/")) && !figura.contains(QLatin1String("-"))) {
            QString desabilitada = figura;
            desabilitada.insert(desabilitada.size() - 4, QStringLiteral("-desabilitado"));
            const QImage cinza(desabilitada);
            QCOMPARE(cinza.size(), simples.size());
            QVERIFY(cinza != simples);
        }
    }
};

QTEST_MAIN(TstKitJanela)
#include "tst_kitjanela.moc"
