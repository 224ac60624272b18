// The window after start-up: controls at their places with their texts,
// the format choice, help and the keyboard's default button.

#include "ImagemCartao.h"
#include "JanelaAjuda.h"

#include "common/tests/apoio/CadeiaDeTab.h"
#include "tester/tests/apoio/Apoio.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QWheelEvent>

using namespace Apoio;

namespace {
// The search is recursive, so it also finds controls nested in group boxes. An unknown name gives
// nullptr, so the tests check the result with QVERIFY before they dereference it.
QWidget* controle(TTesteForm& f, const QString& nome) {
    return f.findChild<QWidget*>(nome);
}
// The casts are tried in turn because these Qt classes share no common text accessor. Button texts
// come back with their "&" mnemonic marker, so the expected texts carry it too. Any other kind of
// widget, or a null pointer, ends in a null QString, which compares equal to an empty one.
QString texto(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

// One described control: name, kind, parent (empty: the form), place.
void Controle(const char* nome, const char* tipo, const char* pai, const QRect& lugar) {
    // The values must be streamed in the order in which lugares_data() adds its columns, and with
    // exactly those types: Qt Test matches them by position. The name doubles as the row's tag, so
    // a failure names the control.
    QTest::newRow(nome) << QString::fromLatin1(nome) << QString::fromLatin1(tipo)
                        << QString::fromLatin1(pai) << lugar;
}
} // namespace

// Each test builds its own Janela, so clicks, counters and driver calls from one test or data row
// do not reach the next. Slots ending in _data only fill the table for the slot of the same name,
// which then runs once per row.
class TstJanela : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // Qt Test runs this after each test and after each data row, failed ones included. A help
        // window left open would otherwise be found by the next test's AjudaAberta(), which could
        // then pass without having opened one.
        if (JanelaAjuda* a = AjudaAberta())
            a->close();
    }

    void aoAbrir() {
        Janela j;
        QCOMPARE(j->windowTitle(), QStringLiteral("Probel - Orvale"));
        QCOMPARE(j->size(), QSize(809, 590));
        QVERIFY(j->PrimeiraVez);
        QCOMPARE(j->Edit2->text(), QStringLiteral("0"));
        QCOMPARE(j->Edit3->text(), QStringLiteral("0"));
        QCOMPARE(Botoes(*j), QStringLiteral("E1 I0 P0 S1"));
        QVERIFY(j->BitBtn2->isEnabled());
        QCOMPARE(j->TextoStatus(), Status("Aguardando Configuração do Cartão !"));
        // The range starts at 1, so the box cannot give the 0 that NumLinhasCartao holds for the
        // free format. The initial 38 is the count that goes to the driver when nobody touches the
        // box, as in "Envia_Configuracao 38 B".
        QCOMPARE(j->SpeStrobe->minimum(), 1);
        QCOMPARE(j->SpeStrobe->maximum(), 90);
        QCOMPARE(j->SpeStrobe->value(), 38);
        QCOMPARE(j->CBSerial->count(), 9);
        // The list index is one less than the port number: item 0 is "COM 1" and item 8 is "COM
        // 9".
        QCOMPARE(j->CBSerial->itemText(0), QStringLiteral("COM 1"));
        QCOMPARE(j->CBSerial->itemText(8), QStringLiteral("COM 9"));
        QCOMPARE(j->CBSerial->currentText(), QStringLiteral("COM 1"));
        QVERIFY(!j->CBSerial->isEditable());
        // Index 1 is "&Bidirecional" in the first group and "&Customizado" in the second. The
        // second choice is the reason the line count is visible at start: "&Livre" would hide it.
        QCOMPARE(j->RdgLeitura->ItemIndex(), 1);
        QCOMPARE(j->RdgFormato->ItemIndex(), 1);
        QVERIFY(j->SpeStrobe->isVisible());
        QVERIFY(j->Edit2->isReadOnly() && j->Edit3->isReadOnly());
        QVERIFY(!j->ImgCartao->TemImagem()); // nothing drawn before the first card
        QVERIFY(j->LblCartao->text().isEmpty());
        QVERIFY(!j->BitMostrarErro->isEnabled()); // no card with error yet
        QVERIFY(j->BitZerar->isEnabled());
        QVERIFY(j.chamadas().isEmpty());
    }

    // Every control of the window, found by its name: its kind, its parent
    // (empty: the form) and its place.
    void lugares_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("pai");
        QTest::addColumn<QRect>("lugar");
        Controle("Image2", "QLabel", "", {128, 8, 385, 65});
        Controle("StaticText1", "QLabel", "", {8, 24, 113, 36});
        Controle("StaticText3", "QLabel", "", {11, 85, 505, 26});
        Controle("StaticText2", "QLabel", "", {64, 112, 381, 26});
        Controle("GroupBox1", "QGroupBox", "", {32, 144, 449, 225});
        // Places are relative to the parent given in the row. CBSerial at (8, 32) in GrpSerial at
        // (18, 28) in GroupBox1 at (32, 144) therefore lies at x = 32 + 18 + 8 = 58 and y = 144 +
        // 28 + 32 = 204 on the page.
        Controle("GrpSerial", "QGroupBox", "GroupBox1", {18, 28, 105, 101});
        Controle("CBSerial", "QComboBox", "GrpSerial", {8, 32, 81, 22});
        Controle("Label1", "QLabel", "GroupBox1", {144, 144, 115, 16});
        Controle("SpeStrobe", "QSpinBox", "GroupBox1", {280, 136, 41, 26});
        // Both radio groups appear within GroupBox1's frame but are not its children, so their
        // places are counted from the form's origin. Moving GroupBox1 would not carry them along.
        Controle("RdgLeitura", "GrupoRadio", "", {179, 172, 126, 101});
        Controle("RdgFormato", "GrupoRadio", "", {323, 172, 134, 101});
        Controle("BitBtn1", "QPushButton", "", {72, 320, 169, 33});
        Controle("BitBtn2", "QPushButton", "", {264, 320, 177, 33});
        Controle("Bevel1", "QFrame", "", {32, 376, 449, 50});
        Controle("BitBtn3", "QPushButton", "", {56, 384, 121, 33});
        Controle("BitBtn4", "QPushButton", "", {200, 384, 121, 33});
        Controle("BitBtn5", "QPushButton", "", {343, 384, 106, 33});
        Controle("Bevel2", "QFrame", "", {32, 432, 449, 89});
        Controle("Label2", "QLabel", "", {88, 448, 159, 16});
        Controle("Edit2", "QLineEdit", "", {312, 448, 57, 28});
        Controle("Label3", "QLabel", "", {88, 480, 216, 16});
        Controle("Edit3", "QLineEdit", "", {312, 480, 57, 28});
        Controle("StatusBar1", "QStatusBar", "", {32, 528, 449, 23});
        Controle("ScrollBox1", "QScrollArea", "", {533, 0, 261, 545});
        // The picture is 850 high in an area of 545, so it is reached by scrolling, while its 240
        // pixels of width fit the area's 261.
        Controle("ImgCartao", "ImagemCartao", "ScrollBox1", {0, 0, 240, 850});
        Controle("BitZerar", "QPushButton", "", {384, 462, 89, 33});
        // The label starts directly under the status bar, whose last pixel row is 528 + 23 - 1 =
        // 550. Moving it up by even one pixel breaks the "below the status bar" condition in
        // controlesNovosNaoCobremOutros().
        Controle("LblCartao", "QLabel", "", {533, 551, 261, 16});
        Controle("BitMostrarErro", "QPushButton", "", {322, 556, 159, 30});
    }
    void lugares() {
        QFETCH(QString, nome);
        QFETCH(QString, tipo);
        QFETCH(QString, pai);
        QFETCH(QRect, lugar);
        Janela j;
        QWidget* w = controle(*j, nome);
        QVERIFY(w);
        // inherits() walks the class chain by name, so a subclass of the expected kind passes as
        // well. On failure the message shows the actual class.
        QVERIFY2(w->inherits(qPrintable(tipo)), w->metaObject()->className());
        QCOMPARE(w->geometry(), lugar);
        // A QScrollArea puts its widget inside an internal viewport, so the picture's
        // parentWidget() is not ScrollBox1 itself. The relation is checked through widget()
        // instead.
        if (nome == QLatin1String("ImgCartao"))
            QCOMPARE(j->ScrollBox1->widget(), w);
        else if (pai.isEmpty()) // on the form's page, which lies at the form's origin
            QCOMPARE(w->parentWidget(), j->Pagina);
        else
            QCOMPARE(w->parentWidget(), controle(*j, pai));
    }

    void textosEDicas_data() {
        // An empty "dica" is a check too: the control must have no tooltip.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dica");
        QTest::newRow("StaticText1") << "StaticText1"
                                     << "Probel"
                                     << "";
        QTest::newRow("StaticText2") << "StaticText2"
                                     << "Programa de Teste da Vexa800® - Versão 1.0"
                                     << "";
        QTest::newRow("GroupBox1") << "GroupBox1"
                                   << "Configuração da Leitora: "
                                   << "";
        QTest::newRow("GrpSerial") << "GrpSerial"
                                   << "Porta Serial:"
                                   << "";
        QTest::newRow("Label1") << "Label1"
                                << "Número de Linhas :"
                                << "";
        QTest::newRow("RdgLeitura")
            << "RdgLeitura"
            << "Forma de leitura :"
            << "Unidirecional: Cartão por trás, leitura em sentido único - Bidirecional: Cartão "
               "pela frente, leitura em dois sentidos";
        QTest::newRow("RdgFormato") << "RdgFormato"
                                    << "Formato do Cartão :"
                                    << "Livre: Cartão com qualquer número de linhas - "
                                       "Customizado: Cartão com número de linhas fixo";
        QTest::newRow("BitBtn1")
            << "BitBtn1"
            << "&Enviar Configuração"
            << "Após configurar a leitura, pressione Enviar Configuração para prosseguir";
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "&Ajuda"
                                 << "Ajuda para testar a leitora";
        QTest::newRow("BitBtn3")
            << "BitBtn3"
            << "&Iniciar Leitura"
            << "Inicia o processo de leitura dos cartões, Led verde da leitora acende";
        QTest::newRow("BitBtn4")
            << "BitBtn4"
            << "&Parar Leitura"
            << "Pára o processo de leitura dos cartões, Led verde da leitora apaga";
        QTest::newRow("BitBtn5") << "BitBtn5"
                                 << "&Sair"
                                 << "Encerra a comunicação com a leitora e fecha o programa";
        QTest::newRow("Label2") << "Label2"
                                << "Número de Cartões Lidos :"
                                << "";
        QTest::newRow("Edit2") << "Edit2"
                               << "0"
                               << "Número de cartões lidos pela leitora";
        QTest::newRow("Label3") << "Label3"
                                << "Número de Cartões Lidos com Erro :"
                                << "";
        QTest::newRow("Edit3") << "Edit3"
                               << "0"
                               << "Número de cartões lidos que apresentaram erro de leitora";
        QTest::newRow("BitZerar") << "BitZerar"
                                  << "&Zerar"
                                  << "Zera os contadores; a numeração dos cartões recomeça em 1";
        QTest::newRow("LblCartao") << "LblCartao"
                                   << ""
                                   << "";
        QTest::newRow("BitMostrarErro") << "BitMostrarErro"
                                        << "&Mostrar último com erro"
                                        << "Mostra de novo o último cartão contado com erro";
    }

    // The added controls sit where the form had room: over none of the
    // designed ones, inside the window, their texts whole.
    void controlesNovosNaoCobremOutros_data() {
        // The texts are written without "&", since the mnemonic marker is not drawn as a character
        // and takes no width of its own. For the label, a five-digit card number stands for the
        // longest case.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("textoMaisLongo");
        QTest::newRow("BitZerar") << "BitZerar"
                                  << "Zerar";
        QTest::newRow("LblCartao") << "LblCartao"
                                   << "Cartão 99999 sem dados";
        QTest::newRow("BitMostrarErro") << "BitMostrarErro"
                                        << "Mostrar último com erro";
    }
    void controlesNovosNaoCobremOutros() {
        QFETCH(QString, nome);
        QFETCH(QString, textoMaisLongo);
        Janela j;
        QWidget* novo = controle(*j, nome);
        QVERIFY(novo);
        QVERIFY(j->rect().contains(novo->geometry()));
        // These controls all sit directly on the page, as the new ones do, so their geometries
        // share one coordinate system and can be intersected. Children of GroupBox1 are covered by
        // its frame. Bevel2 is left out because BitZerar is meant to lie inside it.
        const QList<QWidget*> desenhados = {j->GroupBox1,  j->RdgLeitura, j->RdgFormato, j->BitBtn1,
                                            j->BitBtn2,    j->BitBtn3,    j->BitBtn4,    j->BitBtn5,
                                            j->Label2,     j->Edit2,      j->Label3,     j->Edit3,
                                            j->StatusBar1, j->ScrollBox1};
        for (QWidget* w : desenhados)
            QVERIFY2(!w->geometry().intersects(novo->geometry()), qPrintable(w->objectName()));
        // Inside the counters' frame, or below the status bar and the picture.
        QVERIFY(j->Bevel2->geometry().contains(novo->geometry()) ||
                (novo->y() > j->StatusBar1->geometry().bottom() &&
                 novo->y() > j->ScrollBox1->geometry().bottom()));
        // Buttons get 12 pixels on top of the text for their border, labels none. "Zerar" must
        // therefore fit in 89 - 12 = 77 pixels and "Mostrar último com erro" in 159 - 12 = 147,
        // measured in the control's own font.
        const int margem = qobject_cast<QPushButton*>(novo) ? 12 : 0;
        const int largura = novo->fontMetrics().horizontalAdvance(textoMaisLongo) + margem;
        QVERIFY2(largura <= novo->width(),
                 qPrintable(QStringLiteral("%1 pixels in %2").arg(largura).arg(novo->width())));
    }
    // Runs on the rows of textosEDicas_data(), which stands further up: Qt Test pairs the two by
    // name, not by position.
    void textosEDicas() {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QString, dica);
        Janela j;
        QWidget* w = controle(*j, nome);
        QVERIFY(w);
        // The "::" is needed because the local variable made by QFETCH has the same name and hides
        // the helper function.
        QCOMPARE(::texto(w), texto);
        QCOMPARE(w->toolTip(), dica);
    }

    // The buttons' glyphs and the window icon come from the pictures the form
    // names: each glyph with its own disabled drawing.
    void glifosEIcone() {
        Janela j;
        QVERIFY(!j->windowIcon().isNull());
        for (QPushButton* b : {j->BitBtn1, j->BitBtn2, j->BitBtn3, j->BitBtn4, j->BitBtn5}) {
            // The pixmaps are turned into images because QPixmap has no comparison by content,
            // while QImage compares pixels. The null check comes first, so a missing glyph is
            // reported as such.
            const QImage normal = b->icon().pixmap(16, QIcon::Normal).toImage();
            QVERIFY2(!normal.isNull(), qPrintable(b->objectName()));
            QVERIFY2(normal != b->icon().pixmap(16, QIcon::Disabled).toImage(),
                     qPrintable(b->objectName()));
        }
    }

    void itensDosGruposDeRadio() {
        Janela j;
        // The item order gives ItemIndex() its meaning, and other tests pick items by number.
        // Swapping two items would turn a click on Item(0) of RdgFormato from "&Livre" into
        // "&Customizado".
        QCOMPARE(j->RdgLeitura->Item(0)->text(), QStringLiteral("&Unidirecional"));
        QCOMPARE(j->RdgLeitura->Item(1)->text(), QStringLiteral("&Bidirecional"));
        QCOMPARE(j->RdgFormato->Item(0)->text(), QStringLiteral("&Livre"));
        QCOMPARE(j->RdgFormato->Item(1)->text(), QStringLiteral("&Customizado"));
    }

    void ordemDeTabulacao() {
        Janela j;
        // This is the full chain of 16 widgets, with both items of each radio group and the
        // buttons disabled at start. Pressing Tab visits fewer: one item per group and no disabled
        // button, which leaves 11 stops. A new control must be placed in this list where the form
        // chains it.
        const QList<QWidget*> esperada = {j->RdgLeitura->Item(0),
                                          j->RdgLeitura->Item(1),
                                          j->RdgFormato->Item(0),
                                          j->RdgFormato->Item(1),
                                          j->CBSerial,
                                          j->SpeStrobe,
                                          j->BitBtn1,
                                          j->BitBtn2,
                                          j->BitBtn3,
                                          j->BitBtn4,
                                          j->BitBtn5,
                                          j->Edit2,
                                          j->Edit3,
                                          j->BitZerar,
                                          j->BitMostrarErro,
                                          j->ScrollBox1};
        CadeiaDeTab::Conferir(esperada);
    }

    void formatoLivreEscondeONumeroDeLinhas() {
        Janela j;
        // Sending first gives NumLinhasCartao the 38 from the spin box. Without it, the 0 expected
        // after choosing "&Livre" would not show that the choice cleared anything.
        Enviar(*j, 1);
        QCOMPARE(int(j->NumLinhasCartao), 38);
        ClicarRadio(j->RdgFormato->Item(0));
        QCOMPARE(int(j->NumLinhasCartao), 0);
        QVERIFY(!j->Label1->isVisible());
        QVERIFY(!j->SpeStrobe->isVisible());
        ClicarRadio(j->RdgFormato->Item(1));
        // Returning to "&Customizado" shows the controls again but does not bring the count back:
        // it stays 0, although the spin box is visible.
        QCOMPARE(int(j->NumLinhasCartao), 0);
        QVERIFY(j->Label1->isVisible());
        QVERIFY(j->SpeStrobe->isVisible());
        QCOMPARE(j->focusWidget(), j->SpeStrobe);
    }

    void ajudaAbreOArquivoDoPrograma() {
        Janela j;
        Clicar(j->BitBtn2);
        JanelaAjuda* ajuda = AjudaAberta();
        QVERIFY(ajuda);
        // Only the file name is compared, so the test does not depend on the folder the help is
        // loaded from. The text check then shows that its content was read.
        QCOMPARE(QFileInfo(ajuda->Arquivo()).fileName(), QStringLiteral("Probel.hlp"));
        QVERIFY(ajuda->Texto().contains(QStringLiteral("Iniciar Leitura")));
        QVERIFY(j.dialogos.caixas.isEmpty());
        QVERIFY(j.chamadas().isEmpty());
    }

    void enterNumBotaoFocadoAcionaEsseBotao() {
        Janela j;
        // The key goes straight to the widget, so the second half works even though the help
        // window opened by the first is still there. BitBtn2 handles Enter itself, while the combo
        // box leaves it to the default button, whose send starts with "Inicializa 1".
        j->BitBtn2->setFocus();
        QTest::keyClick(j->BitBtn2, Qt::Key_Return);
        QVERIFY(AjudaAberta());
        QVERIFY(j.chamadas().isEmpty()); // not the default button
        j->CBSerial->setFocus();
        QTest::keyClick(j->CBSerial, Qt::Key_Return);
        QCOMPARE(j.chamadas().first(), QStringLiteral("Inicializa 1"));
    }

    void negritoSoNoTituloDoGrupo() {
        Janela j;
        // Qt passes a parent's font on to its children. GrpSerial, Label1 and SpeStrobe are inside
        // GroupBox1, so they stay regular only if the form gives them a font of their own.
        QVERIFY(j->GroupBox1->font().bold());
        QVERIFY(!j->GrpSerial->font().bold());
        QVERIFY(!j->Label1->font().bold());
        QVERIFY(!j->SpeStrobe->font().bold());
        // The logo draws itself: more than one colour.
        const QImage logo = j->Image2->grab().toImage();
        // Compares a point near the left edge at half height with one near the top at half width,
        // for a 385 x 65 label (4, 32) and (192, 2). A blank or single-colour label would give
        // equal pixels.
        QVERIFY(logo.pixel(4, logo.height() / 2) != logo.pixel(logo.width() / 2, 2));
    }

    // A window smaller than designed (1280 x 800 at 150 %, a small screen)
    // scrolls its page: the status line, "&Mostrar último com erro" and the
    // card's number below the picture are reached with the scroll bars.
    void janelaPequenaRola_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("StatusBar1") << "StatusBar1";
        QTest::newRow("BitMostrarErro") << "BitMostrarErro";
        QTest::newRow("LblCartao") << "LblCartao";
    }
    void janelaPequenaRola() {
        QFETCH(QString, nome);
        Janela j;
        // 1280 / 1.5 gives the 853. That is still wider than the designed 809, but 493 is less
        // than the designed 590, so the page has to scroll vertically. All three controls end
        // below 493; the status bar, for example, starts at 528.
        j->resize(853, 493);
        QWidget* w = controle(*j, nome);
        QVERIFY(w);
        // Two conditions are needed. mapTo() follows the scrolled page and tells whether the
        // control lies within the window, and visibleRegion() tells whether a parent such as the
        // viewport clips part of it. The lambda measures afresh on each call, so QTRY_VERIFY can
        // poll it.
        const auto visivel = [&] {
            const QRect lugar(w->mapTo(j.form.get(), QPoint(0, 0)), w->size());
            return j->rect().contains(lugar) && w->visibleRegion().boundingRect() == w->rect();
        };
        // Seeing the control hidden first makes the final check meaningful: only the scrolling in
        // between can have brought it into view.
        QTRY_VERIFY(!visivel()); // below the window's bottom at first
        auto* area = j->findChild<QScrollArea*>(QStringLiteral("AreaDaJanela"));
        QVERIFY2(area, "the window does not scroll");
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        // The maximum is read only after the bar has appeared, because the scroll range is worked
        // out when the resize is processed. Read too early, it could still be 0.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(visivel());
    }

    // Moving the focus with Tab in a small window scrolls the focused
    // control into view.
    void tabLevaOFocoAVista() {
        Janela j;
        j->resize(853, 493);
        auto* area = j->findChild<QScrollArea*>(QStringLiteral("AreaDaJanela"));
        QVERIFY(area);
        // BitMostrarErro follows BitZerar in the tab chain but is disabled at start. Left so, Tab
        // would skip it and land on ScrollBox1.
        j->BitMostrarErro->setEnabled(true); // as after a card with error
        j->BitZerar->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        // Back to the top, where BitMostrarErro at y = 556 is below the 493-pixel window. The
        // value above 0 at the end must then come from the Tab key and not from an earlier scroll.
        area->verticalScrollBar()->setValue(0);
        QTest::keyClick(j->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), j->BitMostrarErro);
        // Measured against the viewport rather than the window, so the scroll offset is included
        // and the area taken by scroll bars does not count as visible.
        const QRect lugar(j->BitMostrarErro->mapTo(area->viewport(), QPoint(0, 0)),
                          j->BitMostrarErro->size());
        QVERIFY(area->viewport()->rect().contains(lugar));
        QVERIFY(area->verticalScrollBar()->value() > 0);
    }

    // The wheel over "Porta Serial" or "Número de Linhas" changes nothing
    // unless the list has the keyboard focus (the number never follows it).
    void rodaSoComFoco() {
        Janela j;
        j->RdgFormato->Item(1)->click(); // a fixed line count: the number is on
        // 10 is well inside the range 1 to 90, so a wheel step in either direction would change
        // the value and be noticed.
        j->SpeStrobe->setValue(10);
        j->BitBtn1->setFocus();
        const auto rodar = [](QWidget* w) {
            const QPointF meio(w->width() / 2.0, w->height() / 2.0);
            // An angle delta of -120 is one notch of an ordinary wheel towards the user: a step
            // down for a plain spin box, the next entry for a combo box. sendEvent() delivers it
            // at once, so the values can be compared right after the call.
            QWheelEvent roda(meio, w->mapToGlobal(meio), {}, QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &roda);
        };
        const int porta = j->CBSerial->currentIndex();
        rodar(j->CBSerial);
        rodar(j->SpeStrobe);
        QCOMPARE(j->CBSerial->currentIndex(), porta);
        QCOMPARE(j->SpeStrobe->value(), 10);
        QCOMPARE(QApplication::focusWidget(), j->BitBtn1);
        // Even with the focus the number must stay at 10, where a plain QSpinBox would go to 9.
        // The port list does follow the wheel once focused: from index 0, "COM 1", to index 1,
        // "COM 2".
        j->SpeStrobe->setFocus();
        rodar(j->SpeStrobe);
        QCOMPARE(j->SpeStrobe->value(), 10);
        j->CBSerial->setFocus();
        rodar(j->CBSerial);
        QCOMPARE(j->CBSerial->currentIndex(), porta + 1);
    }
};

// Creates the QApplication the widgets need and runs the slots. The moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TstJanela)
#include "tst_testeform_janela.moc"
