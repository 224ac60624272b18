// The window kit: the faces' fallbacks, the radio group's item places and Tab
// stops, the tab order from a list and the controls' names.

#include "GrupoRadio.h"
#include "KitJanela.h"
#include "TabelaControles.h"

#include "common/tests/apoio/AcoesDeTeste.h"
#include "common/tests/apoio/CoresDaJanela.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace KitJanela;

namespace {
// A small window built from a table, its controls kept in members.
struct JanelaDeTabela : QWidget {
    QGroupBox* caixa = nullptr;
    QLabel* rotulo = nullptr;
    QLabel* guia = nullptr;
    QPushButton* botao = nullptr;
    GrupoRadio* radio = nullptr;
    QFrame* moldura = nullptr;
};
using J = JanelaDeTabela;
const Controle Tabela[] = {
    {.membro = Membro<&J::caixa>,
     .tipo = Tipo::Caixa,
     .nome = "Caixa",
     .lugar = {10, 10, 300, 200},
     .texto = QStringLiteral("Caixa:"),
     .negrito = true},
    {.membro = Membro<&J::rotulo>,
     .tipo = Tipo::Rotulo,
     .nome = "Rotulo",
     .pai = "Caixa",
     .lugar = {6, 20, 0, 0},
     .texto = QStringLiteral("Rótulo")},
    {.membro = Membro<&J::guia>,
     .tipo = Tipo::Rotulo,
     .nome = "Guia",
     .pai = "Caixa",
     .lugar = {6, 50, 0, 0},
     .texto = QStringLiteral("Linhas.............................."),
     .limite = 60},
    {.membro = Membro<&J::botao>,
     .tipo = Tipo::Botao,
     .nome = "Botao",
     .pai = "Caixa",
     .lugar = {100, 20, 80, 30},
     .texto = QStringLiteral("&Ok"),
     .dica = QStringLiteral("Dica"),
     .ordemTab = 2},
    {.membro = Membro<&J::radio>,
     .tipo = Tipo::Radio,
     .nome = "Radio",
     .lugar = {320, 10, 120, 90},
     .texto = QStringLiteral("Radio"),
     .ordemTab = 1,
     .itens = {QStringLiteral("&A"), QStringLiteral("&B")},
     .lugaresItens = {{8, 20, 100, 18}, {8, 50, 100, 18}}},
    {.membro = Membro<&J::moldura>,
     .tipo = Tipo::Moldura,
     .nome = "Moldura",
     .lugar = {0, 0, 460, 220}},
};
} // namespace

class TstKitJanela : public QObject {
    Q_OBJECT
private slots:
    // Enter clicks the focused button, as Space does, in a plain window.
    void enterClicaOBotaoFocado_data() {
        QTest::addColumn<Qt::Key>("tecla");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Enter do teclado numérico") << Qt::Key_Enter;
        QTest::newRow("Espaço") << Qt::Key_Space;
    }
    void enterClicaOBotaoFocado() {
        QFETCH(Qt::Key, tecla);
        QWidget janela;
        QPushButton* b = Botao(&janela, QStringLiteral("&Ok"), Figuras::Glifo::Ok, {}, false);
        QSignalSpy cliques(b, &QPushButton::clicked);
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        b->setFocus();
        QTest::keyClick(janela.windowHandle(), tecla);
        QCOMPARE(cliques.size(), 1);
    }

    // F1 clicks the help button from anywhere in the window.
    void f1EhAAjuda() {
        QWidget janela;
        QPushButton* ajuda =
            Botao(&janela, QStringLiteral("A&juda"), Figuras::Glifo::Ajuda, {}, true);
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
        QScrollArea* area = AreaCartao(&janela);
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
            PrepararJanela(janela.get(), QStringLiteral("Janela"), QLatin1Char('J'), 0, 0, 300,
                           200);
            Rotulo(janela.get(), QStringLiteral("Rótulo"), 8, 8);
            Visor(janela.get(), QStringLiteral("1"), Fonte(13))->move(8, 40);
            Botao(janela.get(), QStringLiteral("&Ok"), Figuras::Glifo::Ok, {}, false)->move(8, 80);
            Caixa(janela.get(), QStringLiteral("Caixa"))->setGeometry(100, 8, 120, 80);
            return janela;
        });
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas));
        QCOMPARE(Paleta().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(Paleta().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    }

    // The window icon, the program's letter on a card, is drawn only once the
    // window has been painted (it is no part of the first picture), and then
    // in every size the icon has.
    void iconeDepoisDaPrimeiraPintura() {
        QWidget janela;
        PrepararJanela(&janela, QStringLiteral("Janela"), QLatin1Char('Q'), 0, 0, 300, 200);
        QVERIFY(janela.windowIcon().isNull());
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTRY_VERIFY(!janela.windowIcon().isNull());
        const QIcon esperado = Figuras::IconeJanela(QLatin1Char('Q'));
        QCOMPARE(janela.windowIcon().availableSizes(), esperado.availableSizes());
        for (const QSize& lado : esperado.availableSizes())
            QCOMPARE(janela.windowIcon().pixmap(lado).toImage(), esperado.pixmap(lado).toImage());
        // Another letter is another picture: the comparison above can fail.
        QVERIFY(Figuras::IconeJanela(QLatin1Char('P')).pixmap(32).toImage() !=
                esperado.pixmap(32).toImage());
    }

    // Each designed face is followed by its metric twin, so a text keeps its
    // width where the Windows face is missing; a face the machine lacks is
    // not asked for, so the first face listed is the one drawn.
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
        const QStringList instaladas = QFontDatabase::families();
        QStringList esperadas;
        for (const QString& candidata : {face, gemea})
            if (instaladas.contains(candidata))
                esperadas << candidata;
        QCOMPARE(f.families().mid(0, esperadas.size()), esperadas);
        for (const QString& listada : f.families())
            QVERIFY2(instaladas.contains(listada), qPrintable(listada));
        QCOMPARE(f.pixelSize(), 19);
        QVERIFY(f.bold());
        // The machine has the twin (the set-up installs it) or the face itself.
        const QString usada = QFontInfo(f).family();
        QVERIFY2(usada == face || usada == gemea, qPrintable(usada));
        QCOMPARE(usada, f.families().value(0));
    }

    // The help glyph's "?" is the same pixels, enabled and disabled, as the
    // bold default face drew it at 14 pixels, centred in the glyph.
    void interrogacaoDaAjuda_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QColor>("tinta");
        QTest::newRow("habilitado") << int(QIcon::Normal) << QColor(0, 0, 128);
        QTest::newRow("desabilitado") << int(QIcon::Disabled) << QColor(160, 160, 160);
    }
    void interrogacaoDaAjuda() {
        QFETCH(int, modo);
        QFETCH(QColor, tinta);
#ifdef Q_OS_WIN
        QSKIP("the pixels are DejaVu Sans Bold as FreeType draws it on Linux; this build's faces "
              "are drawn by another rasterizer");
#endif
        QPixmap desenhada(16, 16);
        desenhada.fill(Qt::transparent);
        QPainter g(&desenhada);
        QFont f = g.font();
        f.setBold(true);
        f.setPixelSize(14);
        if (QFontInfo(f).family() != QLatin1String("DejaVu Sans"))
            QSKIP("the pixels were taken from DejaVu Sans Bold, the default face here");
        g.setFont(f);
        g.setPen(tinta);
        g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        g.end();
        const QImage glifo = Figuras::GlifoBotao(Figuras::Glifo::Ajuda)
                                 .pixmap(16, QIcon::Mode(modo))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage esperada = desenhada.toImage().convertToFormat(glifo.format());
        int tingidos = 0; // the face drew something
        for (int y = 0; y < esperada.height(); ++y)
            for (int x = 0; x < esperada.width(); ++x)
                tingidos += qAlpha(esperada.pixel(x, y)) > 0;
        QVERIFY(tingidos > 20);
        QCOMPARE(glifo, esperada);
    }

    // The page of a window hints the same size as a plain scroll area around
    // the same page would, without measuring a face for it.
    void paginaRolavelSemDicaDeTamanho() {
        QWidget janela;
        janela.setFont(Fonte(11));
        QWidget* pagina = PaginaRolavel(&janela, {300, 200});
        auto* area = janela.findChild<QScrollArea*>(QStringLiteral("AreaDaJanela"));
        QVERIFY(area);
        QCOMPARE(area->widget(), pagina);
        QScrollArea simples;
        simples.setFont(Fonte(11));
        simples.setFrameShape(QFrame::NoFrame);
        simples.setWidgetResizable(true);
        auto* outra = new QWidget;
        outra->setMinimumSize(300, 200);
        simples.setWidget(outra);
        QCOMPARE(area->sizeHint(), simples.sizeHint());
        QCOMPARE(area->minimumSizeHint(), simples.minimumSizeHint());
        janela.resize(200, 100); // smaller than the page: it scrolls
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(pagina->size(), QSize(300, 200));
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(area->horizontalScrollBar()->isVisible());
    }

    // A box's caption and a display's text are set after their face: they
    // show in it, the caption sized to it, the display's text from its start.
    void textosNaFaceDoControle() {
        QWidget janela;
        janela.setFont(Fonte(11));
        QGroupBox* caixa = Caixa(&janela, QStringLiteral("Arquivo da Configuração:"), true);
        QCOMPARE(caixa->title(), QStringLiteral("Arquivo da Configuração:"));
        QCOMPARE(caixa->font(), Fonte(13, true));
        QGroupBox referencia(QStringLiteral("Arquivo da Configuração:"));
        referencia.setFont(Fonte(13, true));
        QCOMPARE(caixa->minimumSizeHint(), referencia.minimumSizeHint());
        const QString longo = QStringLiteral("/uma/pasta/bem/longa/com/um/arquivo/Cartao.cfg");
        QLineEdit* visor = Visor(&janela, longo, Fonte(13));
        visor->setGeometry(0, 0, 80, 20);
        QCOMPARE(visor->text(), longo);
        QCOMPARE(visor->font(), Fonte(13));
        QVERIFY(visor->isReadOnly());
        QVERIFY(!visor->isModified());
        QLineEdit comTexto(longo);
        comTexto.setFont(Fonte(13));
        QCOMPARE(visor->cursorPosition(), comTexto.cursorPosition());
        GrupoRadio grupo(QStringLiteral("Forma de leitura :"), {QStringLiteral("&Um")},
                         {{8, 20, 0, 0}}, GrupoRadio::Parada::NoEscolhido, &janela);
        QCOMPARE(grupo.title(), QStringLiteral("Forma de leitura :"));
        QCOMPARE(grupo.font(), Fonte(13));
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
        AcoesDeTeste::ClicarRadio(g.Item(1));
        QCOMPARE(trocas.count(), 0);
        AcoesDeTeste::ClicarRadio(g.Item(0));
        QCOMPARE(g.ItemIndex(), 0);
        QCOMPARE(trocas.count(), 2); // item 1 off, item 0 on
        // Once an item had the focus, Qt itself keeps the Tab key off the
        // other items of an exclusive group, so only the chosen one is checked.
        QCOMPARE(g.Item(0)->focusPolicy(), Qt::StrongFocus);
    }

    // A table makes its controls: named, in their parents, at their places,
    // kept in the form's members; a label of no size fits its text, a dotted
    // leader stops short of the control at its limit; a frame lies behind;
    // the Tab chain follows the positions, a radio group's items in a row.
    void controlesDeUmaTabela() {
        JanelaDeTabela j;
        CriarControles(&j, &j, Tabela);
        QVERIFY(j.caixa && j.rotulo && j.guia && j.botao && j.radio && j.moldura);
        QCOMPARE(j.findChild<QWidget*>(QStringLiteral("Botao")), j.botao);
        QCOMPARE(j.botao->parentWidget(), j.caixa);
        QCOMPARE(j.radio->parentWidget(), &j);
        QCOMPARE(j.botao->geometry(), QRect(100, 20, 80, 30));
        QCOMPARE(j.botao->toolTip(), QStringLiteral("Dica"));
        QVERIFY(j.botao->font().bold() == false && j.caixa->font().bold());
        QCOMPARE(j.rotulo->pos(), QPoint(6, 20));
        QCOMPARE(j.rotulo->width(), j.rotulo->sizeHint().width());
        QCOMPARE(j.guia->geometry().right() + 1, 60 - 4);
        QCOMPARE(j.children().indexOf(j.moldura), 0); // lowest in the stacking order
        OrdemTabulacao(&j, Tabela);
        QCOMPARE(ParadasDeTab(&j, Tabela),
                 (QList<QWidget*>{j.radio->Item(0), j.radio->Item(1), j.botao}));
        // The live chain, through the controls that take the focus.
        QList<QWidget*> cadeia;
        for (QWidget* w = j.radio->Item(0); cadeia.size() < 3; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus)
                cadeia << w;
        QCOMPARE(cadeia, (QList<QWidget*>{j.radio->Item(0), j.radio->Item(1), j.botao}));
        QCOMPARE(TextoDe(j.caixa), QStringLiteral("Caixa:"));
    }

    // The controls take their own faces while the table is made, whatever the
    // application's face is meanwhile; after it the application's face is the
    // one it was, for the boxes and the windows made later.
    void faceDaAplicacaoDepoisDaTabela() {
        const QFont anterior = QApplication::font();
        QWidget janela;
        janela.setFont(Fonte(11));
        const Controle tabela[] = {
            {.tipo = Tipo::Caixa, .nome = "Caixa", .lugar = {0, 0, 200, 100}, .negrito = true},
            {.tipo = Tipo::Texto,
             .nome = "Herdado",
             .pai = "Caixa",
             .lugar = {5, 20, 80, 22},
             .pixels = 0},
            {.tipo = Tipo::Texto, .nome = "Proprio", .pai = "Caixa", .lugar = {5, 50, 80, 22}},
        };
        CriarControles(&janela, &janela, tabela);
        QCOMPARE(QApplication::font(), anterior);
        auto* herdado = janela.findChild<QLineEdit*>(QStringLiteral("Herdado"));
        auto* proprio = janela.findChild<QLineEdit*>(QStringLiteral("Proprio"));
        QVERIFY(herdado && proprio);
        QCOMPARE(herdado->font(), Fonte(13, true)); // its box's
        QCOMPARE(proprio->font(), Fonte(13));
        QLineEdit depois;
        QCOMPARE(depois.font(), anterior);
    }

    // A list of the table takes its face without Qt building its popup; the
    // popup, built when the list opens, shows the list's face.
    void listaNaFaceSemPopup() {
        QWidget janela;
        janela.setFont(Fonte(11));
        const Controle tabela[] = {
            {.tipo = Tipo::Caixa, .nome = "Caixa", .lugar = {0, 0, 200, 100}, .negrito = true},
            {.tipo = Tipo::Lista, .nome = "Lista", .pai = "Caixa", .lugar = {5, 20, 80, 22}},
        };
        CriarControles(&janela, &janela, tabela);
        auto* lista = janela.findChild<QComboBox*>(QStringLiteral("Lista"));
        QVERIFY(lista);
        lista->addItems({QStringLiteral("Um"), QStringLiteral("Dois")});
        QVERIFY(!PopupDaLista(lista));
        QCOMPARE(lista->font(), Fonte(13));
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        lista->showPopup();
        QTRY_VERIFY(lista->view()->isVisible());
        QVERIFY(PopupDaLista(lista));
        QCOMPARE(lista->view()->font(), Fonte(13));
        lista->hidePopup();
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
