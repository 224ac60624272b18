// Start-up, the controls and their faces, showing the focused group, the
// keyboard on the buttons and "Ajuda"; every way of closing is in
// tst_fechar_janela.

#include "ArquivoConfiguracao.h"
#include "GrupoRadio.h"
#include "JanelaAjuda.h"
#include "TextosQuadrel.h"

#include "common/tests/apoio/CadeiaDeTab.h"
#include "common/tests/apoio/CoresDaJanela.h"
#include "common/tests/apoio/DialogosRoteirizados.h"
#include "configurator/tests/apoio/AcessoFrmConfig.h"
#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/PastaTemporaria.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using A = AcessoFrmConfig;

// What lies in the working folder under the program's name.
enum class NoDiretorio { Executavel, Pasta, Nada };

// Test columns keep their values by meta type, so the enum is registered before
// diretorioDoPrograma_data adds a column of it. The macro specialises a Qt template, so it stays
// outside the unnamed namespace.
Q_DECLARE_METATYPE(NoDiretorio)

namespace {

// The faces the set-up installs in place of the designed Windows faces: each
// one's metric twin, so a text keeps the width it was placed for. A face
// listed first is the designed one or, where it is missing, its twin.
QStringList FacesAceitas(const QString& desenhada) {
    // The pair is returned for either name, so a label passes with the designed serif face or its
    // twin, whichever of the two it asks for.
    if (desenhada == QLatin1String("Times New Roman") ||
        desenhada == QLatin1String("Liberation Serif"))
        return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
    // Any other face is paired with the sans twin. If the label asks for the twin itself, the list
    // holds it twice, which does no harm to the contains() that reads it.
    return {desenhada, QStringLiteral("Liberation Sans")};
}

// The nearest sibling control that starts to the right of the widget and
// shares some of its height; null when there is none.
QWidget* ProximoADireita(QWidget* w) {
    // Stays null until a first candidate passes the filter, and null is also the answer when none
    // does, so the caller has to test the result before using it.
    QWidget* proximo = nullptr;
    // Direct children of the same parent are enough, and they are needed: geometry() is measured
    // from the parent's corner, so the rectangles can be compared without mapping. The widget must
    // have a parent.
    for (QWidget* outro : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // bottom() is the last row inside the rectangle: a label 10 high at y 20 ends at 29, and a
        // control that starts at y 30 is not on its line. isHidden() is used instead of
        // isVisible() because in a window not yet shown no control is visible, and the search
        // would find nothing.
        const QRect a = w->geometry();
        const QRect b = outro->geometry();
        if (outro == w || outro->isWindow() || outro->isHidden() || b.left() <= a.left() ||
            b.top() > a.bottom() || a.top() > b.bottom())
            continue;
        // Keeps the leftmost candidate. On equal left edges the first one found stays.
        if (!proximo || b.left() < proximo->x())
            proximo = outro;
    }
    return proximo;
}

// One described control: name, kind, parent (empty: the form), place.
void Controle(const char* nome, const char* tipo, const char* pai, const QRect& lugar) {
    // The name serves twice: as the row's tag, which a failure prints, and as the first column, by
    // which controlesPorNome finds the control. The order of the values must match the addColumn
    // calls.
    QTest::newRow(nome) << QString::fromLatin1(nome) << QString::fromLatin1(tipo)
                        << QString::fromLatin1(pai) << lugar;
}
} // namespace

// Each test builds its own window, so no test depends on what another left behind. A slot ending
// in "_data" fills the table of the test with the same name. The tests read and write the form's
// state through A; a direct write there reaches the controls when AtualizarRegistro() is called.
class TstJanela : public QObject {
    Q_OBJECT
private slots:
    // The start-up state is checked on both sides, first the stored values through A and then the
    // controls, so a default changed on one side alone fails here.
    void inicioSemRegistro() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The title, with room for the current file's name and the unsaved mark.
        QCOMPARE(f.windowTitle(), QStringLiteral("Quadrel - Orvale[*]"));
        // windowTitle() returns the "[*]" as it was written. Qt draws a star in its place while
        // isWindowModified() is true, so the mark needs a check of its own.
        QVERIFY(!f.isWindowModified());
        QCOMPARE(f.size(), QSize(812, 588));
        // The default card.
        QCOMPARE(A::NumGrupos(f), 1);
        QCOMPARE(A::NumLinhas(f), 1);
        QCOMPARE(A::DigitoVerificador(f), 0);
        // Groups are counted from 1. The values after the name end with the last line (1), the
        // type (0) and whether the group is enabled.
        QCOMPARE(A::Grupos(f)[1], (TGrupo{std::string(), 1, 1, 0, true}));
        // The card has one group, but the array goes up to MaxGrupos, and the groups not in use
        // must start enabled too.
        for (int k = 2; k <= MaxGrupos; ++k)
            QVERIFY(A::Grupos(f)[k].Habilitado);
        QCOMPARE(A::PortaSerial(f), 1);
        QCOMPARE(A::FormaLeitura(f), 'B');
        QVERIFY(A::LinhaFinalAtiva(f));
        QVERIFY(!A::AtualizandoHabilitado(f));
        QVERIFY(!A::ModoMascara(f));
        // The mask's characters are counted from 1 as well, up to and including TamanhoMascara.
        // The last one belongs to no cell, as mascaraAposUltimaLinhaZerada shows.
        for (int i = 1; i <= TamanhoMascara; ++i)
            QCOMPARE(A::Mascara(f)[i], '0');
        // The window as the operator finds it.
        QCOMPARE(f.CobDivisao->currentIndex(), 0);
        QCOMPARE(f.SpeLinhaFinal->value(), 1);
        QCOMPARE(f.SpeLinhaFinal->maximum(), 90);
        QVERIFY(!f.SpeNumGrupo->isEnabled());
        QCOMPARE(f.SpeNumGrupo->value(), 1);
        QCOMPARE(f.SpeMaxGrupo->value(), 1);
        QCOMPARE(f.EdtNumLinha->text(), QStringLiteral("1"));
        QCOMPARE(f.EdtLinhaInicial->text(), QStringLiteral("1"));
        QVERIFY(!f.BitSalvar->isEnabled());
        // A list position is the port number less one: port 1 is position 0, and position 8 reads
        // "COM 9".
        QCOMPARE(f.CBSerial->currentIndex(), 0); // the port a save writes
        // Item 1 stands for 'B' and item 0 for 'U', so this must agree with FormaLeitura above.
        QCOMPARE(f.RdgLeitura->checkedId(), 1);
        // Here the order is the other way round from a yes/no number: item 0 is enabled and item 1
        // is not.
        QCOMPARE(f.RdgHabilitado->checkedId(), 0);
        // The default group is of type 0, which takes no check digit. The list is greyed but still
        // shows the stored entry.
        QVERIFY(!f.Cobdigito->isEnabled());
        QCOMPARE(f.Cobdigito->currentText(), QStringLiteral("Não usar"));
        QVERIFY(f.Cobdigito->toolTip().isEmpty());
        QVERIFY(f.EdtArquivo->text().isEmpty());
        QCOMPARE(f.BitMascara->text(), TextosQuadrel::CaptionMascaraDesligado);
        // The list's positions are the group types themselves, 0 to 10. Inserting an entry in the
        // middle would change the meaning of the types already stored.
        QCOMPARE(f.CobDivisao->count(), 11);
        QCOMPARE(f.CobDivisao->itemText(6),
                 QStringLiteral("Seis divisões de 1 quadrícula (Binário com 1 dígito)"));
        QCOMPARE(f.CBSerial->itemText(8), QStringLiteral("COM 9"));
        QVERIFY(j.dialogos.caixas.isEmpty());
        // The picture shows one card line.
        QVERIFY(f.ImgCartao->TemImagem());
        // The picture has the full size of the ImgCartao control even with a single line on the
        // card, so the control needs no resizing as lines are added.
        QCOMPARE(f.ImgCartao->Imagem().size(), QSize(240, 850));
    }

    // Every control of the window, found by its name: its kind, its parent
    // (empty: the form) and its place. A label's place is its corner only
    // (no size): it is sized to its text.
    void controlesPorNome_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("pai");
        QTest::addColumn<QRect>("lugar");
        // Places with an empty parent are in the form's own coordinates. They are checked twice,
        // on the page and again in the shown window.
        Controle("ImgOrvale", "QLabel", "", {144, 8, 385, 65});
        Controle("StxConfig", "QLabel", "", {8, 24, 129, 36});
        Controle("StxOrvale", "QLabel", "", {13, 77, 505, 26});
        Controle("StxPrograma", "QLabel", "", {32, 104, 448, 26});
        Controle("GrbArquivo", "QGroupBox", "", {8, 128, 513, 57});
        Controle("GrbCartao", "QGroupBox", "", {8, 188, 513, 129});
        Controle("RdgLeitura", "GrupoRadio", "", {120, 204, 129, 105});
        Controle("GrbGrupo", "QGroupBox", "", {8, 320, 513, 149});
        Controle("GrbMascara", "QGroupBox", "", {8, 473, 385, 72});
        Controle("BitAjuda", "QPushButton", "", {416, 477, 97, 35});
        Controle("BitFechar", "QPushButton", "", {416, 515, 97, 35});
        Controle("ScrollBox1", "QScrollArea", "", {533, 0, 261, 545});
        // From here on the places are measured from the named parent's corner. EdtArquivo at (88,
        // 24) in GrbArquivo, which is at (8, 128), lies at (96, 152) on the form.
        Controle("LblArquivo", "QLabel", "GrbArquivo", {6, 25, 0, 0});
        Controle("EdtArquivo", "QLineEdit", "GrbArquivo", {88, 24, 129, 22});
        Controle("BitNovo", "QPushButton", "GrbArquivo", {227, 16, 86, 33});
        Controle("BitAbrir", "QPushButton", "GrbArquivo", {320, 16, 89, 33});
        Controle("BitSalvar", "QPushButton", "GrbArquivo", {416, 16, 86, 33});
        Controle("GrbSerial", "QGroupBox", "GrbCartao", {8, 16, 105, 105});
        Controle("GrbFormato", "QGroupBox", "GrbCartao", {240, 16, 265, 105});
        Controle("CBSerial", "QComboBox", "GrbSerial", {8, 32, 81, 22});
        Controle("LblNumGrupo", "QLabel", "GrbFormato", {8, 26, 0, 0});
        Controle("SpeMaxGrupo", "QSpinBox", "GrbFormato", {220, 25, 37, 26});
        Controle("LblNumCartao", "QLabel", "GrbFormato", {8, 66, 0, 0});
        Controle("EdtNumLinha", "QLineEdit", "GrbFormato", {220, 61, 21, 24});
        Controle("LblNumero", "QLabel", "GrbGrupo", {6, 26, 0, 0});
        Controle("SpeNumGrupo", "QSpinBox", "GrbGrupo", {116, 25, 37, 26});
        Controle("LblNumInicial", "QLabel", "GrbGrupo", {174, 18, 0, 0});
        Controle("EdtLinhaInicial", "QLineEdit", "GrbGrupo", {468, 13, 21, 24});
        Controle("LblNumFinal", "QLabel", "GrbGrupo", {174, 42, 0, 0});
        Controle("SpeLinhaFinal", "QSpinBox", "GrbGrupo", {468, 41, 37, 26});
        Controle("LblNome", "QLabel", "GrbGrupo", {6, 58, 0, 0});
        Controle("EdtNome", "QLineEdit", "GrbGrupo", {6, 81, 171, 24});
        Controle("LblDigito", "QLabel", "GrbGrupo", {190, 84, 0, 0});
        Controle("Cobdigito", "QComboBox", "GrbGrupo", {296, 80, 81, 24});
        Controle("RdgHabilitado", "GrupoRadio", "GrbGrupo", {396, 66, 109, 39});
        Controle("LblDivisao", "QLabel", "GrbGrupo", {6, 114, 0, 0});
        Controle("CobDivisao", "QComboBox", "GrbGrupo", {100, 114, 389, 24});
        Controle("BitMascara", "QPushButton", "GrbMascara", {8, 23, 361, 37});
        Controle("ImgCartao", "ImagemCartao", "ScrollBox1", {0, 0, 240, 850});
    }
    void controlesPorNome() {
        QFETCH(QString, nome);
        QFETCH(QString, tipo);
        QFETCH(QString, pai);
        QFETCH(QRect, lugar);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The search goes through all levels below the form by object name, so renaming a control
        // in the form breaks its row here and the one in textosEDicas.
        auto* w = f.findChild<QWidget*>(nome);
        QVERIFY(w);
        // inherits() also accepts a class derived from the named one. When it fails, the message
        // is the class the control really has.
        QVERIFY2(w->inherits(qPrintable(tipo)), w->metaObject()->className());
        // A row such as {6, 25, 0, 0} has no width or height and counts as empty, so its corner
        // alone is compared. The real size of such a label depends on the font.
        if (lugar.isEmpty())
            QCOMPARE(w->pos(), lugar.topLeft());
        else
            QCOMPARE(w->geometry(), lugar);
        // QScrollArea puts its widget inside its viewport, so the picture's direct parent is not
        // ScrollBox1. The scroll area has to be asked for its widget instead.
        if (nome == QLatin1String("ImgCartao"))
            QCOMPARE(f.ScrollBox1->widget(), w);
        else if (pai.isEmpty()) // on the form's page, which lies at the form's origin
            QCOMPARE(w->parentWidget(), f.Pagina);
        else
            QCOMPARE(w->parentWidget(), f.findChild<QWidget*>(pai));
        // mapTo() adds up the offsets of the widgets between the control and the form. A frame or
        // a scrolled page would shift the result here even though geometry() above was right. The
        // window is shown first, so that its layout is settled.
        if (pai.isEmpty() && !lugar.isEmpty()) {
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QCOMPARE(QRect(w->mapTo(&f, QPoint(0, 0)), w->size()), lugar);
        }
    }

    // The texts and hints of the described controls, in the live window (a
    // display's text is what it shows at start-up).
    void textosEDicas_data() {
        // The row's tag is the object name of the control, which the test reads back with
        // currentDataTag(). It must be spelled exactly as in the form.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dica");
        QTest::newRow("StxConfig") << QStringLiteral("Quadrel") << QStringLiteral("");
        QTest::newRow("StxOrvale")
            << QStringLiteral("Orvale - 2006 - www.orvale.com.br") << QStringLiteral("");
        QTest::newRow("StxPrograma")
            << QStringLiteral("Programa de Configuração da Vexa800® - Versão 1.0")
            << QStringLiteral("");
        QTest::newRow("GrbArquivo")
            << QStringLiteral("Arquivo da Configuração:") << QStringLiteral("");
        QTest::newRow("LblArquivo") << QStringLiteral("Arquivo atual") << QStringLiteral("");
        QTest::newRow("EdtArquivo") << QStringLiteral("") << QStringLiteral("Arquivo atual");
        QTest::newRow("BitNovo") << QStringLiteral("&Novo")
                                 << QStringLiteral("Abre um arquivo novo");
        QTest::newRow("BitAbrir") << QStringLiteral("&Abrir")
                                  << QStringLiteral("Abre um arquivo de configuração do cartão");
        QTest::newRow("BitSalvar") << QStringLiteral("&Salvar...")
                                   << QStringLiteral("Salva o cartão num arquivo de configuração");
        QTest::newRow("GrbCartao")
            << QStringLiteral("Configuração da Leitora e do Cartão: ") << QStringLiteral("");
        QTest::newRow("GrbSerial") << QStringLiteral("&Porta serial:") << QStringLiteral("");
        QTest::newRow("GrbFormato") << QStringLiteral("Formato do Cartão :")
                                    << QStringLiteral("Número de linhas e grupos do cartão");
        QTest::newRow("LblNumGrupo")
            << QStringLiteral("Número de &grupos do cartão............ ") << QStringLiteral("");
        QTest::newRow("SpeMaxGrupo")
            << QStringLiteral("") << QStringLiteral("Número total de grupos do cartão");
        QTest::newRow("LblNumCartao")
            << QStringLiteral("Número de linhas do cartão.............. ") << QStringLiteral("");
        QTest::newRow("EdtNumLinha")
            << QStringLiteral("1") << QStringLiteral("Determina a linha inicial do grupo em foco");
        QTest::newRow("GrbGrupo") << QStringLiteral("Estrutura do Grupo:") << QStringLiteral("");
        QTest::newRow("LblNumero") << QStringLiteral("Número do grupo") << QStringLiteral("");
        QTest::newRow("SpeNumGrupo")
            << QStringLiteral("") << QStringLiteral("Número do grupo em foco");
        QTest::newRow("LblNumInicial")
            << QStringLiteral("Número da linha inicial do grupo.................................")
            << QStringLiteral("");
        QTest::newRow("EdtLinhaInicial")
            << QStringLiteral("1") << QStringLiteral("Determina a linha inicial do grupo em foco");
        QTest::newRow("LblNumFinal")
            << QStringLiteral("Número da linha final do grupo....................................")
            << QStringLiteral("");
        QTest::newRow("SpeLinhaFinal")
            << QStringLiteral("") << QStringLiteral("Determina a linha final do grupo em foco");
        QTest::newRow("LblNome") << QStringLiteral("Nom&e do grupo") << QStringLiteral("");
        QTest::newRow("EdtNome") << QStringLiteral("")
                                 << QStringLiteral("Determina o nome do grupo em foco");
        // digitoCinzaMostraOGuardado looks in this hint for the entries of
        // TextosQuadrel::DigitosVerificadores, so a new entry there needs its explanation in this
        // text.
        QTest::newRow("LblDigito")
            << QStringLiteral("Dígito verificador")
            << QStringLiteral("Verificação do número de inscrição, uma para o cartão inteiro:\n"
                              "Não usar: sem dígito verificador;\n"
                              "10 - simp: dígito verificador de módulo 10, simples;\n"
                              "11 - A, 11 - B, 11 - C: dígito verificador de módulo 11, nas "
                              "variantes A, B e C da leitora.");
        QTest::newRow("RdgHabilitado")
            << QStringLiteral("Habilitado :")
            << QStringLiteral("Se o grupo em foco não estiver habilitado os campos deste grupo "
                              "serão desprezadas");
        QTest::newRow("LblDivisao") << QStringLiteral("T&ipo do grupo") << QStringLiteral("");
        QTest::newRow("CobDivisao")
            << QStringLiteral("") << QStringLiteral("Determina o tipo do grupo em foco");
        QTest::newRow("GrbMascara") << QStringLiteral("Máscara do Cartão:") << QStringLiteral("");
        QTest::newRow("BitMascara")
            << QStringLiteral("&Definir Manualmente os Campos Mascarados")
            << QStringLiteral("Mascara os campos do cartão cujas informações são irrelevantes");
        QTest::newRow("RdgLeitura")
            << QStringLiteral("Forma de leitura :")
            << QStringLiteral("Unidirecional: Cartão por trás, leitura em sentido único - "
                              "Bidirecional: Cartão pela frente, leitura em dois sentidos");
        QTest::newRow("BitAjuda") << QStringLiteral("A&juda")
                                  << QStringLiteral("Ajuda para configurar a leitora");
        QTest::newRow("BitFechar")
            << QStringLiteral("&Fechar") << QStringLiteral("Fecha o programa");
    }
    void textosEDicas() {
        QFETCH(QString, texto);
        QFETCH(QString, dica);
        JanelaDeTeste j;
        auto* w = j.f.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w);
        // Stays empty for kinds that none of the casts below matches. That is why the rows of the
        // spin boxes and of CobDivisao expect an empty text although those controls do show a
        // value.
        QString mostrado;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            mostrado = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            mostrado = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            mostrado = e->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            mostrado = g->title();
        // The text is compared as stored, with the "&" of the accelerator and the dots and
        // trailing spaces of the leaders, so changing the length of a leader means changing its
        // row.
        QCOMPARE(mostrado, texto);
        QCOMPARE(w->toolTip(), dica);
    }

    // The Tab key visits the controls in the described order, a radio
    // group's items one after the other.
    void ordemDeTabulacao() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // BitSalvar, SpeNumGrupo and Cobdigito belong to the order although they start disabled, a
        // state in which pressing Tab passes them by. The start and the end of the list matter to
        // other tests: tabNoItemEscolhido counts on what follows BitAbrir, and cartaoMostraOFoco
        // on ScrollBox1 coming after BitFechar.
        CadeiaDeTab::Conferir({f.BitNovo, f.BitAbrir, f.BitSalvar, f.RdgLeitura->button(0),
                               f.RdgLeitura->button(1), f.CBSerial, f.SpeMaxGrupo, f.SpeNumGrupo,
                               f.SpeLinhaFinal, f.EdtNome, f.Cobdigito, f.RdgHabilitado->button(0),
                               f.RdgHabilitado->button(1), f.CobDivisao, f.BitMascara, f.BitAjuda,
                               f.BitFechar, f.ScrollBox1});
    }

    // The buttons' glyphs and the window icon come from the pictures the form
    // names: each glyph with its own disabled drawing.
    void glifosEIcone() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        QVERIFY(!f.windowIcon().isNull());
        for (QPushButton* b :
             {f.BitNovo, f.BitAbrir, f.BitSalvar, f.BitMascara, f.BitAjuda, f.BitFechar}) {
            // The pictures are compared pixel by pixel. The null check goes first because an icon
            // with no picture gives two null images, which are equal, and the second check would
            // then report the wrong cause.
            const QImage normal = b->icon().pixmap(16, QIcon::Normal).toImage();
            QVERIFY2(!normal.isNull(), qPrintable(b->objectName()));
            QVERIFY2(normal != b->icon().pixmap(16, QIcon::Disabled).toImage(),
                     qPrintable(b->objectName()));
        }
    }

    // The radio groups by name hold the items the handlers listen to.
    void gruposDeRadioPorNome() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The form's members are QButtonGroup objects, which are not widgets. The box the operator
        // sees is therefore looked up by name as a QWidget and set against the group that sends
        // the signals.
        const QList<QPair<const char*, QButtonGroup*>> grupos = {
            {"RdgLeitura", f.RdgLeitura}, {"RdgHabilitado", f.RdgHabilitado}};
        for (const auto& [nome, itens] : grupos) {
            auto* grupo = f.findChild<QWidget*>(QLatin1String(nome));
            QVERIFY(grupo);
            QCOMPARE(grupo->findChildren<QRadioButton*>().size(), 2);
            // An item of the button group that sat outside the box would still be heard by the
            // handlers, but the operator would not find it where the name says.
            for (QAbstractButton* item : itens->buttons())
                QCOMPARE(item->parentWidget(), grupo);
        }
    }

    // Every static text and label shows its text whole in the face the set-up
    // installs, and none reaches under the control that follows it on its
    // line. A dotted leader may be cut short of that control, never its words.
    void textosCabemNosLugares() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // Counted so that the test cannot pass by looping over no labels, or over fewer than the
        // window has.
        int textos = 0;
        for (QLabel* l : f.findChildren<QLabel*>()) {
            // What the label shows: an accelerator's "&" is drawn as an underline.
            const QString texto = QString(l->text()).remove(QLatin1Char('&'));
            if (texto.isEmpty())
                continue; // the logo
            ++textos;
            // The first face in the font's list is the one asked for; QFontInfo tells which one
            // the system really supplied. The widths measured below mean something just when that
            // is the designed face or its twin, so this is checked first. A font with no face
            // listed gives an empty name here.
            const QString desenhada = l->font().families().value(0);
            const QString usada = QFontInfo(l->font()).family();
            QVERIFY2(
                FacesAceitas(desenhada).contains(usada),
                qPrintable(QStringLiteral("\"%1\": %2 em vez de %3").arg(texto, usada, desenhada)));
            const QFontMetrics medida(l->font());
            const QRect area = l->contentsRect();
            QString palavras = texto;
            // What is left after dropping the dots and spaces at the end is the part that must
            // never be cut.
            while (palavras.endsWith(QLatin1Char('.')) || palavras.endsWith(QLatin1Char(' ')))
                palavras.chop(1);
            // More than two dropped characters make a leader. A text that ends in a full stop and
            // a space loses two and is still measured whole, while "Número de linhas do
            // cartão.............. " is measured by its words alone.
            const bool guia = palavras.size() + 2 < texto.size();
            const int largura = medida.horizontalAdvance(guia ? palavras : texto);
            QVERIFY2(
                largura <= area.width(),
                qPrintable(
                    QStringLiteral("\"%1\": %2 > %3").arg(texto).arg(largura).arg(area.width())));
            QVERIFY2(medida.height() <= area.height(), qPrintable(texto));
            // A label with nothing to its right on its line has no neighbour to run into, so this
            // check is left out for it.
            if (QWidget* proximo = ProximoADireita(l)) {
                // A leader wider than its label is drawn up to the label's edge, hence the smaller
                // of the two widths. For a label at x 8 with an area 210 wide and a text 300 wide,
                // the end is 8 + 0 + 210 = 218, which is clear of a control at x 220. Label and
                // neighbour share a parent, so their x values compare directly.
                const int fim =
                    l->x() + area.left() + std::min(medida.horizontalAdvance(texto), area.width());
                QVERIFY2(
                    fim <= proximo->x() && l->geometry().right() < proximo->x(),
                    qPrintable(QStringLiteral("\"%1\" vai até %2, %3 começa em %4")
                                   .arg(texto)
                                   .arg(fim)
                                   .arg(QString::fromLatin1(proximo->metaObject()->className()))
                                   .arg(proximo->x())));
            }
        }
        QCOMPARE(textos, 12); // three static texts and nine labels
    }

    // Bold only where the window was drawn bold: the captions of the four main
    // boxes, the buttons and the three static texts; the controls inside the
    // boxes (the spin boxes too) keep the plain face.
    void negritoSoNosTitulosEBotoes() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // Qt hands a box's font down to the controls inside it, so a bold box makes its contents
        // bold unless they are given a plain font again. The boxes and static texts expected in
        // bold are listed, and the buttons are recognised by their class.
        const QList<QWidget*> negritos = {f.GrbArquivo, f.GrbCartao, f.GrbGrupo,   f.GrbMascara,
                                          f.StxConfig,  f.StxOrvale, f.StxPrograma};
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (w->window() != &f)
                continue; // popups of the lists
            // The comparison works both ways: a listed control that lost its bold face fails, and
            // so does any other that gained it.
            const bool esperado = negritos.contains(w) || qobject_cast<QPushButton*>(w);
            // The place goes into the message because the parts Qt creates inside a control may
            // have no name of their own to report.
            const QRect lugar = w->geometry();
            QVERIFY2(QFontInfo(w->font()).bold() == esperado,
                     qPrintable(QStringLiteral("%1 em (%2, %3) de %4")
                                    .arg(QString::fromLatin1(w->metaObject()->className()))
                                    .arg(lugar.x())
                                    .arg(lugar.y())
                                    .arg(QString::fromLatin1(
                                        w->parentWidget()->metaObject()->className()))));
        }
        for (QSpinBox* spin : {f.SpeMaxGrupo, f.SpeNumGrupo, f.SpeLinhaFinal})
            QVERIFY(!QFontInfo(spin->font()).bold());
    }

    void diretorioDoPrograma_data() {
        QTest::addColumn<NoDiretorio>("existe");
        QTest::addColumn<bool>("encontrado");
        // The three rows separate a file of that name from a folder of the same name: the name
        // being there is not enough, it has to be a file.
        QTest::newRow("executavel") << NoDiretorio::Executavel << true;
        QTest::newRow("pasta com o nome") << NoDiretorio::Pasta << false;
        QTest::newRow("nada") << NoDiretorio::Nada << false;
    }
    void diretorioDoPrograma() {
        QFETCH(NoDiretorio, existe);
        QFETCH(bool, encontrado);
        // The folder's content is handed to the constructor because the paths are checked right
        // after construction, with no later call that could make the form look again.
        JanelaDeTeste j([existe](PastaTemporaria& pasta) {
            switch (existe) {
            case NoDiretorio::Executavel:
                pasta.Criar(TextosQuadrel::NomeExecutavel);
                break;
            case NoDiretorio::Pasta:
                // Inside the function QVERIFY and QFAIL return from the function itself and not
                // from the test. The currentTestFailed() check after the construction is what
                // stops the test then.
                QVERIFY(QDir(pasta.dir.path()).mkdir(TextosQuadrel::NomeExecutavel));
                break;
            case NoDiretorio::Nada:
                break;
            default:
                QFAIL("unknown content of the working folder in the table");
            }
        });
        if (QTest::currentTestFailed())
            return;
        TFrmConfig& f = j.f;
        // Without the program the prefix is empty, and the names below become relative ones: plain
        // "Cfg.inf" and "Config". With it, a folder /x gives "/x/", "/x/Cfg.inf" and "/x/Config".
        const QString esperado =
            encontrado ? QDir(j.pasta.dir.path()).absolutePath() + QLatin1Char('/') : QString();
        QCOMPARE(A::DirPrograma(f), esperado);
        QCOMPARE(A::ArquivoInf(f), esperado + QStringLiteral("Cfg.inf"));
        QCOMPARE(A::DiretorioDialogos(f), esperado + QStringLiteral("Config"));
    }

    void mascaraAposUltimaLinhaZerada_data() {
        QTest::addColumn<int>("ultimaLinha");
        QTest::newRow("termina na 40") << 40;
        QTest::newRow("termina na 90") << 90;
    }
    void mascaraAposUltimaLinhaZerada() {
        QFETCH(int, ultimaLinha);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The card has a single group, so this group's last line is also the last line of the
        // card.
        A::Grupos(f)[1].LinhaFinal = ultimaLinha;
        A::Mascara(f).Preencher('1');
        f.AtualizarRegistro();
        for (int r = 1; r <= ConstantesCartao::MaxLinhas; ++r)
            for (int c = 1; c <= 12; ++c)
                QCOMPARE(A::Mascara(f).Celula(r, c), r > ultimaLinha ? '0' : '1');
        QCOMPARE(A::Mascara(f)[TamanhoMascara], '1'); // the spare character is no cell
    }

    void digitoVerificadorSoParaInscricao_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("habilitado");
        // Types 1, 7 and 8 are the ones that take a check digit; the other positions of the list
        // must leave Cobdigito disabled.
        for (int t = 0; t <= 10; ++t)
            QTest::addRow("tipo %d", t) << t << (t == 1 || t == 7 || t == 8);
        // Type 11 has no position in the list of types. It must be shown without an error and with
        // nothing selected, which the test expects as index -1.
        QTest::newRow("tipo 11 (de arquivo)") << 11 << false;
    }
    void digitoVerificadorSoParaInscricao() {
        QFETCH(int, tipo);
        QFETCH(bool, habilitado);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The form first shows type 8 with the list enabled. Each row then starts from the same
        // state, and a disabled list afterwards is the result of the change of type and not left
        // over from start-up.
        A::DigitoVerificador(f) = 3;
        A::Grupos(f)[1].Tipo = 8;
        f.AtualizarRegistro();
        QVERIFY(f.Cobdigito->isEnabled());
        QCOMPARE(f.Cobdigito->currentIndex(), 3);
        A::Grupos(f)[1].Tipo = tipo;
        f.AtualizarRegistro();
        QCOMPARE(f.Cobdigito->isEnabled(), habilitado);
        QCOMPARE(f.Cobdigito->currentIndex(), 3); // the entry is kept
        QCOMPARE(A::DigitoVerificador(f), 3);
        QCOMPARE(f.CobDivisao->currentIndex(), tipo <= 10 ? tipo : -1);
        // Showing a group is not an edit, so neither refresh may set the unsaved mark.
        QVERIFY(!f.BitSalvar->isEnabled());
    }

    void mostrarGrupoNaoRodaRegrasNemMarca() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // The values differ from the defaults in name, last line, type and enabled state, so a
        // control that was not refreshed gives itself away.
        A::Grupos(f)[1] = TGrupo{"x", 1, 7, 3, false};
        A::NumGrupos(f) = 1;
        A::Mascara(f).DefinirLinhas(1, 7, '1');
        // A single cell that differs inside the block: a rule that filled the group's lines again
        // would wipe it out, and the final comparison would show it.
        A::Mascara(f).Celula(2, 2) = '0';
        // Kept as a copy, because the refresh below works on the form's own mask.
        const TMascara antes = A::Mascara(f);
        f.AtualizarRegistro();
        QCOMPARE(f.SpeLinhaFinal->value(), 7);
        QCOMPARE(f.RdgHabilitado->checkedId(), 1);
        QCOMPARE(f.EdtNome->text(), QStringLiteral("x"));
        QCOMPARE(A::Grupos(f)[1].LinhaFinal, 7);
        QVERIFY(!f.BitSalvar->isEnabled());
        // Only the renderer's label columns change (type 3: columns 1 and 7).
        TMascara esperado = antes;
        for (int r = 1; r <= 7; ++r)
            esperado.Celula(r, 1) = esperado.Celula(r, 7) = '1';
        QVERIFY(A::Mascara(f) == esperado);
    }

    void ajuda_data() {
        QTest::addColumn<bool>("presente");
        QTest::newRow("presente") << true;
        QTest::newRow("ausente") << false;
    }
    void ajuda() {
        QFETCH(bool, presente);
        // The program's file is created in both rows, so that the program folder is found and the
        // help file is the one thing that differs.
        JanelaDeTeste j([presente](PastaTemporaria& pasta) {
            pasta.Criar(TextosQuadrel::NomeExecutavel);
            if (presente)
                pasta.Criar(QStringLiteral("Quadrel.hlp"),
                            "<html><body><h1>Conteúdo</h1></body></html>");
        });
        TFrmConfig& f = j.f;
        Operador::Clicar(f.BitAjuda);
        // The help window is a child of the form, so a null result means that no window was made.
        // In that case a message naming the file has to appear instead.
        auto* janela = f.findChild<JanelaAjuda*>();
        QCOMPARE(janela != nullptr, presente);
        if (presente) {
            // Both paths are made absolute before they are compared, so a relative spelling of the
            // same file does not count as a difference.
            QCOMPARE(QFileInfo(janela->Arquivo()).absoluteFilePath(),
                     QFileInfo(j.pasta.Caminho(QStringLiteral("Quadrel.hlp"))).absoluteFilePath());
            QVERIFY(janela->Texto().contains(QStringLiteral("Conteúdo")));
            QVERIFY(j.dialogos.caixas.isEmpty());
        } else {
            QCOMPARE(j.dialogos.Tipos(), QStringList{QStringLiteral("mensagem")});
            QVERIFY(j.dialogos.caixas[0].texto.contains(QStringLiteral("Quadrel.hlp")));
        }
    }

    // Enter clicks the focused button as Space does; F1 is "A&juda".
    void tecladoNosBotoes_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<QString>("efeito");
        // The effect is a list of words in the order the test collects them: the dialogs shown,
        // then "mascara", "ajuda" and "fechada". "pergunta abrir" is the question followed by the
        // open dialog; "pergunta fechada" is the question followed by the window being gone.
        const std::pair<const char*, const char*> botoes[] = {
            {"BitNovo", "pergunta"}, {"BitAbrir", "pergunta abrir"},
            {"BitSalvar", "salvar"}, {"BitMascara", "mascara"},
            {"BitAjuda", "ajuda"},   {"BitFechar", "pergunta fechada"}};
        const std::pair<const char*, Qt::Key> teclas[] = {
            {"Enter", Qt::Key_Return},
            {"Enter do teclado numérico", Qt::Key_Enter},
            {"Espaço", Qt::Key_Space}};
        // Six buttons by three keys make 18 rows; F1 is added on its own afterwards.
        for (const auto& [botao, efeito] : botoes)
            for (const auto& [nomeTecla, tecla] : teclas)
                QTest::addRow("%s, %s", botao, nomeTecla)
                    << QString::fromLatin1(botao) << tecla << QString::fromLatin1(efeito);
        // F1 anywhere in the window, here on the name field.
        QTest::newRow("F1") << QStringLiteral("EdtNome") << Qt::Key_F1 << QStringLiteral("ajuda");
    }
    void tecladoNosBotoes() {
        QFETCH(QString, botao);
        QFETCH(Qt::Key, tecla);
        QFETCH(QString, efeito);
        JanelaDeTeste j([](PastaTemporaria& pasta) {
            pasta.Criar(TextosQuadrel::NomeExecutavel);
            pasta.Criar(QStringLiteral("Quadrel.hlp"), "<html><body>Ajuda</body></html>");
        });
        TFrmConfig& f = j.f;
        QVERIFY(j.Ativar());
        // The edit does double work: it enables "Salvar...", which could not take the focus
        // otherwise, and it is the reason why "Novo", "Abrir" and "Fechar" ask their question.
        Operador::ClicarRadio(f.RdgLeitura->button(0)); // the mark: "Salvar..." is on
        auto* alvo = f.findChild<QWidget*>(botao);
        QVERIFY(alvo);
        alvo->setFocus(Qt::TabFocusReason);
        QVERIFY(alvo->hasFocus());

        // The key goes to the window and not straight to the button, so it takes the way of a real
        // key press, shortcuts included. F1 depends on this.
        QTest::keyClick(f.windowHandle(), tecla);

        QStringList visto = j.dialogos.Tipos();
        if (A::ModoMascara(f))
            visto << QStringLiteral("mascara");
        if (auto* ajuda = f.findChild<JanelaAjuda*>(); ajuda && ajuda->isVisible()) {
            visto << QStringLiteral("ajuda");
            ajuda->close();
        }
        if (!f.isVisible())
            visto << QStringLiteral("fechada");
        // Comparing the whole list also catches what should not happen, such as a key that presses
        // the button twice and asks the question twice.
        QCOMPARE(visto.join(QLatin1Char(' ')), efeito);
    }

    // Saved from the keyboard: the disabled "Salvar..." hands the focus to
    // the window, not to the next control, where the next Enter would act.
    void salvarPeloTecladoDevolveOFocoAJanela() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        const PastaTemporaria& pasta = j.pasta;
        DialogosRoteirizados& dialogos = j.dialogos;
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        // One path is scripted, for the one save dialog the test expects.
        dialogos.arquivosSalvar << pasta.Caminho(QStringLiteral("teclado.cfg"));
        f.BitSalvar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.windowHandle(), Qt::Key_Return);
        QVERIFY(QFile::exists(pasta.Caminho(QStringLiteral("teclado.cfg"))));
        QVERIFY(!f.BitSalvar->isEnabled());
        // A control that is disabled while it has the focus loses it, and Qt would pass it on to
        // the next one in the Tab order. The form itself must hold it here.
        QCOMPARE(QApplication::focusWidget(), &f);
        // Both keys that press a button are sent again with the focus on the window. The reading
        // mode must stay as it was, and the single "salvar" in the list shows that no further
        // dialog was opened.
        QTest::keyClick(f.windowHandle(), Qt::Key_Return);
        QTest::keyClick(f.windowHandle(), Qt::Key_Space);
        QCOMPARE(f.RdgLeitura->checkedId(), 0);
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("salvar")});
    }

    // The labels' accelerators take the focus to their controls.
    void aceleradoresDosRotulos_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("controle");
        // This accelerator comes from the title of the GrbSerial box; the other three come from
        // labels. The plain literal is stored as a QString, as the column requires.
        QTest::newRow("Alt+P, porta serial") << int(Qt::Key_P) << "CBSerial";
        QTest::newRow("Alt+G, numero de grupos") << int(Qt::Key_G) << "SpeMaxGrupo";
        QTest::newRow("Alt+E, nome do grupo") << int(Qt::Key_E) << "EdtNome";
        QTest::newRow("Alt+I, tipo do grupo") << int(Qt::Key_I) << "CobDivisao";
    }
    void aceleradoresDosRotulos() {
        QFETCH(int, tecla);
        QFETCH(QString, controle);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        // The focus starts on a control that no row expects, so an accelerator that does nothing
        // cannot pass.
        f.BitAbrir->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.windowHandle(), Qt::Key(tecla), Qt::AltModifier);
        // The loop below climbs from widgets without a name and stops at the first one that has
        // one. A wrong control with a name therefore fails and is not excused by its parent.
        QWidget* foco = QApplication::focusWidget();
        QVERIFY(foco);
        // A spin box's focus is its own; its text field is a part of it.
        while (foco && foco->objectName() != controle && foco->parentWidget() &&
               foco->objectName().isEmpty())
            foco = foco->parentWidget();
        QCOMPARE(foco->objectName(), controle);
        QVERIFY(!f.BitSalvar->isEnabled()); // nothing else happened
    }

    // The check digit is one for the layout: the greyed list shows it too,
    // and after "Novo" the new card's "Não usar".
    void digitoCinzaMostraOGuardado() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        // Entry 3 is "11 - B". It is stored while the group is of type 8, which takes a check
        // digit, before the type is changed the way an operator would do it.
        A::DigitoVerificador(f) = 3;
        A::Grupos(f)[1].Tipo = 8;
        f.AtualizarRegistro();
        Operador::ClicarLista(f.CobDivisao, 3); // a group that takes no check digit
        QVERIFY(!f.Cobdigito->isEnabled());
        QCOMPARE(f.Cobdigito->currentText(), QStringLiteral("11 - B"));
        // Choosing the type was an edit, so "Novo" asks about saving first. The answer No lets it
        // go on to the new card.
        j.dialogos.respostas << Dialogos::Resposta::Nao;
        Operador::Clicar(f.BitNovo);
        QCOMPARE(A::DigitoVerificador(f), 0);
        QVERIFY(!f.Cobdigito->isEnabled());
        QCOMPARE(f.Cobdigito->currentText(), QStringLiteral("Não usar"));
        // What the kinds mean is in the label's hint.
        for (const QString& tipo : TextosQuadrel::DigitosVerificadores)
            QVERIFY2(f.LblDigito->toolTip().contains(tipo), qPrintable(tipo));
    }

    // Tab into a radio group lands on its chosen item, where Space changes
    // nothing; after a change from code (a file opened) too.
    void tabNoItemEscolhido() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        f.BitAbrir->setFocus(Qt::TabFocusReason); // "Salvar..." is disabled: skipped
        // The window starts on 'B', which is item 1. Tab must go there although item 0 comes
        // earlier in the Tab order.
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.RdgLeitura->button(1));
        QTest::keyClick(f.windowHandle(), Qt::Key_Space);
        QCOMPARE(A::FormaLeitura(f), 'B');
        // One more Tab leaves the group altogether and does not stop at the item that is not
        // chosen.
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.CBSerial);

        // 'U' moves the choice to item 0 without a click, so the stop that Tab makes has to follow
        // the refresh and not just the operator's own clicks.
        A::FormaLeitura(f) = 'U';
        f.AtualizarRegistro();
        f.BitAbrir->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.RdgLeitura->button(0));

        // Item 1 switches the group off. Cobdigito, which lies between the name and this pair, is
        // disabled for type 0, so a single Tab from the name has to reach the chosen item.
        Operador::ClicarRadio(f.RdgHabilitado->button(1));
        f.EdtNome->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab); // the check digit is disabled
        QCOMPARE(QApplication::focusWidget(), f.RdgHabilitado->button(1));
    }

    // The card picture is a Tab stop the operator sees: its frame shows the focus.
    void cartaoMostraOFoco() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        f.BitFechar->setFocus(Qt::TabFocusReason);
        // Taken with the focus on "Fechar", the control just before the picture in the Tab order.
        // Nothing but the focus moves between the two pictures, so any difference comes from it.
        const QImage semFoco = f.ScrollBox1->grab().toImage();
        QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ScrollBox1);
        QVERIFY(f.ScrollBox1->grab().toImage() != semFoco);
    }

    // The texts as the operator reads them, in the window and in the help.
    void textos() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        QCOMPARE(f.GrbRdgLeitura->toolTip(),
                 QStringLiteral("Unidirecional: Cartão por trás, leitura em sentido único - "
                                "Bidirecional: Cartão pela frente, leitura em dois sentidos"));
        QCOMPARE(f.BitAjuda->toolTip(), QStringLiteral("Ajuda para configurar a leitora"));
        // The caption checked next appears when the mask mode is switched on, so the button has to
        // be pressed first.
        Operador::Clicar(f.BitMascara);
        QCOMPARE(f.BitMascara->text(), QStringLiteral("Clique Aqui Quando &Terminar a seleção"));
        QFile ajuda(QFINDTESTDATA("../../help/Quadrel.hlp"));
        QVERIFY(ajuda.open(QIODevice::ReadOnly));
        // simplified() turns line breaks and runs of spaces into single spaces, so a phrase broken
        // over two lines in the help is still found. The help writes the caption without the "&",
        // and both texts have to be changed together.
        const QString texto = QString::fromUtf8(ajuda.readAll()).simplified();
        QVERIFY(texto.contains(QStringLiteral("<b>Clique Aqui Quando Terminar a seleção</b>")));
        // The search respects case and also matches inside longer words, so these letters may not
        // appear anywhere in the help, not even in a tag: "onClick" would fail too.
        for (const char* errado : {"Click", "prente", "o leitora"})
            QVERIFY2(!texto.contains(QLatin1String(errado)), errado);
    }

    // A dark desktop theme does not reach the window: every control keeps
    // the colours it has under a light one.
    void coresNaoSeguemOTema() {
        // This test builds its windows itself and not through JanelaDeTeste, so it declares the
        // folder on its own, ahead of the windows and for the whole test.
        PastaTemporaria pasta;
        // The function passed in makes a new window and gives up its ownership, so the comparison
        // can build a window when it needs one. It answers with a text: empty when the colours
        // agree, otherwise the differences, which become the failure message.
        const QString diferencas = CoresDaJanela::Diferencas([] {
            auto f = std::make_unique<TFrmConfig>();
            f->show(); // the lists' popups take their colours when shown
            return std::unique_ptr<QWidget>(std::move(f));
        });
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas));
    }

    // A window smaller than designed (a small screen, a large scale) scrolls
    // its contents: "Fechar" stays within reach.
    void janelaPequenaRola_data() {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("desenhada") << QSize(812, 588) << false << false;
        QTest::newRow("maior") << QSize(1024, 740) << false << false;
        // 1280 / 1.5 gives 853 units of width, 41 more than the designed 812, which leaves room
        // for the vertical bar. The height of 493 is below 588, so that bar alone appears.
        QTest::newRow("1280 x 800 a 150 %") << QSize(853, 493) << false << true;
        QTest::newRow("pequena") << QSize(640, 400) << true << true;
    }
    void janelaPequenaRola() {
        QFETCH(QSize, tamanho);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        // Resized before it is shown, so the scroll bars are worked out for this size from the
        // start.
        f.resize(tamanho);
        QVERIFY(j.Ativar());
        auto* area = f.findChild<QScrollArea*>(QStringLiteral("AreaDaJanela"));
        QVERIFY(area);
        QCOMPARE(area->horizontalScrollBar()->isVisible(), horizontal);
        QCOMPARE(area->verticalScrollBar()->isVisible(), vertical);
        // Reachable means that the whole button lies inside the visible part; a button cut by the
        // edge does not count.
        const auto alcancavel = [&] {
            const QRect lugar(f.BitFechar->mapTo(area->viewport(), QPoint(0, 0)),
                              f.BitFechar->size());
            return area->viewport()->rect().contains(lugar);
        };
        // The button ends at 515 + 35 = 550, below the visible part of a window 493 or 400 high.
        // In the rows with a scroll bar it therefore starts out of reach.
        QCOMPARE(alcancavel(), !horizontal && !vertical);
        // The operator drags the scroll bars to their ends and clicks "Fechar".
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        // Where no bar is needed the maximum is 0 and this changes nothing. At 493 high the page
        // can move up by about 588 - 493 = 95, which brings the button to about y 420 and wholly
        // into view.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QVERIFY(alcancavel());
        // Nothing was edited, so the window closes without a question and no answer has to be
        // scripted.
        Operador::Clicar(f.BitFechar);
        QVERIFY(!f.isVisible());
    }
};

// QTEST_MAIN creates the QApplication that widgets need and runs the slots of the class. As the
// class is declared in a .cpp file, the code moc generates for it is included after it.
QTEST_MAIN(TstJanela)
#include "tst_janela.moc"
