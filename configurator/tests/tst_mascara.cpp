// Manual mask editing: real mouse presses on the card picture.

#include "ArquivoConfiguracao.h"
#include "Cores.h"
#include "GeometriaCartao.h"
#include "TextosQuadrel.h"

#include "common/tests/apoio/LugarDeClique.h"
#include "configurator/tests/apoio/CfgSalvo.h"
#include "configurator/tests/apoio/EdicaoDoPainel.h"
#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/ListaDoPainel.h"
#include "configurator/tests/apoio/PainelDeEdicao.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

#include <utility>

using A = AcessoFrmConfig;
using namespace GeometriaCartao;

// How the operator makes a change on the editing panel: with the keys (the
// Up arrow key, Space on a radio item, a list opened from code and its entry
// clicked, a name typed and the focus moved on), or with the mouse (the spin
// box's arrow, the list's arrow and entry, a click into the name and Tab).
enum class Gesto { Teclas, Cliques };
Q_DECLARE_METATYPE(Gesto)

namespace {

struct G {
    int F, L, tipo;
    bool habilitado = true;
};

// A layout of the given groups, drawn, with the mark clear.
void montar(TFrmConfig& f, const QList<G>& grupos) {
    A::NumGrupos(f) = static_cast<int>(grupos.size());
    A::Mascara(f).Preencher('0');
    for (int k = 1; k <= grupos.size(); ++k) {
        const G& g = grupos[k - 1];
        A::Grupos(f)[k] = TGrupo{std::string(), g.F, g.L, g.tipo, g.habilitado};
        if (!g.habilitado)
            A::Mascara(f).DefinirLinhas(g.F, g.L, '1');
    }
    f.SpeNumGrupo->setMaximum(static_cast<int>(grupos.size()));
    f.SpeNumGrupo->setEnabled(grupos.size() > 1);
    f.EdtNumLinha->setText(QString::number(grupos.last().L));
    f.AtualizarRegistro();
    A::LimparMarca(f);
}

void pressionar(TFrmConfig& f, QPoint ponto, Qt::MouseButton botao = Qt::LeftButton,
                Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(f.ImgCartao, botao, mods, ponto);
    QTest::mouseRelease(f.ImgCartao, botao, mods, ponto);
}

// A radio item chosen with the keyboard: focused, then Space.
void espaco(QAbstractButton* botao) {
    botao->setFocus(Qt::TabFocusReason);
    QTest::keyClick(botao, Qt::Key_Space);
}

QColor pixel(TFrmConfig& f, int x, int y) {
    return f.ImgCartao->Imagem().pixelColor(x, y);
}

// The cell's look: solid green, or white inside a red frame.
bool verde(TFrmConfig& f, int r, int c) {
    const Retangulo cel = RetanguloCelula(r, c);
    return pixel(f, cel.esquerda, cel.topo) == Cores::clGreen &&
           pixel(f, cel.direita - 1, cel.base - 1) == Cores::clGreen &&
           pixel(f, cel.esquerda + 4, cel.topo + 3) == Cores::clGreen;
}
bool brancaEmolduradaSemTexto(TFrmConfig& f, int r, int c) {
    const Retangulo cel = RetanguloCelula(r, c);
    for (int y = cel.topo; y < cel.base; ++y)
        for (int x = cel.esquerda; x < cel.direita; ++x) {
            const bool borda =
                x == cel.esquerda || x == cel.direita - 1 || y == cel.topo || y == cel.base - 1;
            if (pixel(f, x, y) != (borda ? Cores::clRed : Cores::clWhite))
                return false;
        }
    return true;
}

// One change on the panel, made with the keys.
void mudarComTeclas(TFrmConfig& f, EdicaoDoPainel acao) {
    switch (acao) {
    case EdicaoDoPainel::Linha:
        Operador::Seta(f.SpeLinhaFinal, true);
        break;
    case EdicaoDoPainel::Tipo:
        Operador::Escolher(f.CobDivisao, 4);
        break;
    case EdicaoDoPainel::Habilitado:
        espaco(f.RdgHabilitado->button(1));
        QVERIFY(f.RdgHabilitado->button(1)->isChecked());
        break;
    case EdicaoDoPainel::Grupos:
        Operador::Seta(f.SpeMaxGrupo, true);
        break;
    case EdicaoDoPainel::Foco:
        Operador::Seta(f.SpeNumGrupo, true);
        break;
    case EdicaoDoPainel::Nome:
        f.EdtNome->setFocus();
        QTest::keyClicks(f.EdtNome, QStringLiteral("Nome"));
        f.CBSerial->setFocus(); // leaving the name field stores it
        QCOMPARE(A::Grupos(f)[1].Nome, std::string("Nome"));
        break;
    case EdicaoDoPainel::Digito:
        Operador::Escolher(f.Cobdigito, 2);
        break;
    case EdicaoDoPainel::Porta:
        Operador::Escolher(f.CBSerial, 3);
        break;
    case EdicaoDoPainel::Leitura:
        espaco(f.RdgLeitura->button(0));
        QVERIFY(f.RdgLeitura->button(0)->isChecked());
        break;
    default:
        QFAIL("unknown action in the table");
    }
}

// The same change, made with the mouse.
void mudarComCliques(TFrmConfig& f, EdicaoDoPainel acao) {
    switch (acao) {
    case EdicaoDoPainel::Nome:
        Operador::Digitar(f.EdtNome, QStringLiteral("n"));
        QTest::keyClick(f.EdtNome, Qt::Key_Tab);
        QCOMPARE(A::Grupos(f)[1].Nome, std::string("n"));
        break;
    case EdicaoDoPainel::Digito:
        Operador::ClicarLista(f.Cobdigito, 4);
        break;
    case EdicaoDoPainel::Porta:
        Operador::ClicarLista(f.CBSerial, 3);
        break;
    case EdicaoDoPainel::Leitura:
        Operador::ClicarRadio(f.RdgLeitura->button(0));
        break;
    case EdicaoDoPainel::Tipo:
        Operador::ClicarLista(f.CobDivisao, 2);
        break;
    case EdicaoDoPainel::Habilitado:
        Operador::ClicarRadio(f.RdgHabilitado->button(1));
        break;
    case EdicaoDoPainel::Linha:
        Operador::ClicarSeta(f.SpeLinhaFinal, true);
        break;
    case EdicaoDoPainel::Foco:
        Operador::ClicarSeta(f.SpeNumGrupo, true);
        break;
    case EdicaoDoPainel::Grupos:
        Operador::ClicarSeta(f.SpeMaxGrupo, true);
        break;
    default:
        QFAIL("unknown action in the table");
    }
}

} // namespace

class TstMascara : public QObject {
    Q_OBJECT
private slots:
    void ligarPintaMascaradasEAlternaCelula() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        montar(f, {{1, 3, 3}});
        A::Mascara(f).Celula(2, 4) = '1';
        pressionar(f, {0, 0}); // mode off: nothing happens
        QCOMPARE(A::Mascara(f).Celula(1, 1), '1');
        Operador::Clicar(f.BitMascara);
        QVERIFY(A::ModoMascara(f));
        QCOMPARE(f.BitMascara->text(), TextosQuadrel::CaptionMascaraLigado);
        QVERIFY(f.BitSalvar->isEnabled());
        A::LimparMarca(f);       // saved in the mode
        QVERIFY(verde(f, 1, 1)); // a label cell is masked: painted over
        QVERIFY(verde(f, 2, 4));
        QVERIFY(!verde(f, 1, 4));

        pressionar(f, LugarDeClique::Celula(1, 4));
        QCOMPARE(A::Mascara(f).Celula(1, 4), '1');
        QVERIFY(verde(f, 1, 4));
        pressionar(f, LugarDeClique::Celula(1, 4));
        QCOMPARE(A::Mascara(f).Celula(1, 4), '0');
        QVERIFY(brancaEmolduradaSemTexto(f, 1, 4));
        // A label cell turns to '0' in the mode, and the redraw puts it back.
        pressionar(f, LugarDeClique::Celula(1, 1));
        QCOMPARE(A::Mascara(f).Celula(1, 1), '0');
        // A toggle is an edit: after a save in the mode it must be saved again.
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(A::ModoMascara(f));

        Operador::Clicar(f.BitMascara);
        QVERIFY(!A::ModoMascara(f));
        QCOMPARE(f.BitMascara->text(), TextosQuadrel::CaptionMascaraDesligado);
        QVERIFY(f.BitSalvar->isEnabled());
        QCOMPARE(A::Mascara(f).Celula(1, 1), '1');
        QVERIFY(!verde(f, 1, 1));
        QCOMPARE(pixel(f, RetanguloCelula(1, 1).esquerda, RetanguloCelula(1, 1).topo + 2),
                 Cores::clRed);
        QVERIFY(!verde(f, 2, 4));
    }

    void areaDeToque_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("r"); // the toggled cell, or 0 for none
        QTest::addColumn<int>("c");
        for (int c : {1, 7, 12}) {
            QTest::addRow("canto superior esquerdo c%d", c) << 15 * c + 25 << 9 * 3 + 2 << 3 << c;
            QTest::addRow("um pixel alem a direita e abaixo c%d", c)
                << 15 * c + 37 << 9 * 3 + 10 << 3 << c;
        }
        QTest::newRow("vao entre colunas 1") << 15 * 1 + 38 << 9 * 3 + 5 << 0 << 0;
        QTest::newRow("vao entre colunas 2") << 15 * 6 + 39 << 9 * 3 + 5 << 0 << 0;
        QTest::newRow("numero da linha") << 15 << 9 * 3 + 5 << 0 << 0;
        QTest::newRow("marca da linha") << 30 << 9 * 3 + 5 << 0 << 0;
        QTest::newRow("abaixo do cartao") << 100 << 9 * 5 + 15 << 0 << 0;
        QTest::newRow("grupo desabilitado") << 100 << 9 * 5 + 5 << 0 << 0;
        QTest::newRow("fora da imagem") << 239 << 849 << 0 << 0;
    }
    void areaDeToque() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, r);
        QFETCH(int, c);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        montar(f, {{1, 4, 0}, {5, 5, 0, false}});
        Operador::Clicar(f.BitMascara);
        const TMascara antes = A::Mascara(f);
        pressionar(f, {x, y});
        TMascara esperado = antes;
        if (r)
            esperado.Celula(r, c) = '1';
        QVERIFY(A::Mascara(f) == esperado);
    }

    void qualquerBotaoEModificador_data() {
        QTest::addColumn<Qt::MouseButton>("botao");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::newRow("direito") << Qt::RightButton << Qt::KeyboardModifiers();
        QTest::newRow("meio com shift")
            << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("esquerdo com ctrl e alt")
            << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
    }
    void qualquerBotaoEModificador() {
        QFETCH(Qt::MouseButton, botao);
        QFETCH(Qt::KeyboardModifiers, mods);
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        montar(f, {{1, 2, 0}});
        Operador::Clicar(f.BitMascara);
        pressionar(f, LugarDeClique::Celula(2, 5), botao, mods);
        QCOMPARE(A::Mascara(f).Celula(2, 5), '1');
    }

    // The handlers that redraw the picture end manual mask editing; those that
    // do not leave it on. Each change made with the keys and with the mouse.
    void mudancasQueEncerramOModo_data() {
        QTest::addColumn<EdicaoDoPainel>("acao");
        QTest::addColumn<Gesto>("gesto");
        QTest::addColumn<bool>("encerra");
        const std::pair<const char*, Gesto> gestos[] = {{"teclas", Gesto::Teclas},
                                                        {"cliques", Gesto::Cliques}};
        for (const auto& [nome, gesto] : gestos) {
            QTest::addRow("linha final, %s", nome) << EdicaoDoPainel::Linha << gesto << true;
            QTest::addRow("tipo, %s", nome) << EdicaoDoPainel::Tipo << gesto << true;
            QTest::addRow("habilitado, %s", nome) << EdicaoDoPainel::Habilitado << gesto << true;
            QTest::addRow("numero de grupos, %s", nome) << EdicaoDoPainel::Grupos << gesto << true;
            QTest::addRow("grupo em foco, %s", nome) << EdicaoDoPainel::Foco << gesto << true;
            QTest::addRow("nome, %s", nome) << EdicaoDoPainel::Nome << gesto << false;
            QTest::addRow("digito verificador, %s", nome)
                << EdicaoDoPainel::Digito << gesto << false;
            QTest::addRow("porta serial, %s", nome) << EdicaoDoPainel::Porta << gesto << false;
            QTest::addRow("forma de leitura, %s", nome)
                << EdicaoDoPainel::Leitura << gesto << false;
        }
    }
    void mudancasQueEncerramOModo() {
        QFETCH(EdicaoDoPainel, acao);
        QFETCH(Gesto, gesto);
        QFETCH(bool, encerra);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        // Group 1 of type 1 and a second group: set in the model for the
        // keys, built through the panel for the clicks.
        if (gesto == Gesto::Teclas) {
            montar(f, {{1, 3, 1}, {4, 6, 0}});
        } else {
            QVERIFY(PainelDeEdicao::Montar(f, {2, 4}, 1));
            Operador::ClicarLista(f.CobDivisao, 1);
        }
        Operador::Clicar(f.BitMascara);
        QVERIFY(A::ModoMascara(f));
        if (gesto == Gesto::Teclas)
            mudarComTeclas(f, acao);
        else
            mudarComCliques(f, acao);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(A::ModoMascara(f), !encerra);
        QCOMPARE(f.BitMascara->text(), encerra ? TextosQuadrel::CaptionMascaraDesligado
                                               : TextosQuadrel::CaptionMascaraLigado);
    }

    // Re-picking the entry a list already shows is no change: cells masked by
    // hand, the picture, the mask mode and the unsaved-changes mark all stay.
    // The list is opened by a click on its arrow and, once more, from code.
    void reescolherAEntradaMostradaNaoMudaNada_data() {
        QTest::addColumn<ListaDoPainel>("lista");
        QTest::addColumn<bool>("modoLigado");
        for (const auto& [nome, lista] : ListasDoPainel)
            for (const bool ligado : {true, false})
                QTest::addRow("%s, modo %s", nome, ligado ? "ligado" : "desligado")
                    << lista << ligado;
    }
    void reescolherAEntradaMostradaNaoMudaNada() {
        QFETCH(ListaDoPainel, lista);
        QFETCH(bool, modoLigado);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        A::DigitoVerificador(f) = 2;
        montar(f, {{1, 3, 1}, {4, 6, 0}});
        A::PortaSerial(f) = 4;
        f.CBSerial->setCurrentIndex(3); // from code: runs nothing
        QVERIFY(!f.BitSalvar->isEnabled());
        Operador::Clicar(f.BitMascara);
        const QList<QPoint> celulas = {{2, 5}, {3, 9}, {5, 4}};
        for (const QPoint rc : celulas) {
            pressionar(f, LugarDeClique::Celula(rc.x(), rc.y()));
            QCOMPARE(A::Mascara(f).Celula(rc.x(), rc.y()), '1');
        }
        if (!modoLigado)
            Operador::Clicar(f.BitMascara);
        A::LimparMarca(f);
        const LayoutArquivo antes = A::Layout(f);
        const QImage figura = f.ImgCartao->Imagem();

        QComboBox* alvo = ListaDe(f, lista);
        QVERIFY2(alvo, "unknown list in the table");
        const int indice = alvo->currentIndex();
        const QString texto = alvo->currentText();
        QVERIFY(indice >= 0);
        Operador::ClicarLista(alvo, indice);
        Operador::Escolher(alvo, indice);

        QCOMPARE(alvo->currentIndex(), indice);
        QCOMPARE(alvo->currentText(), texto);
        QVERIFY(A::Layout(f) == antes);
        for (const QPoint rc : celulas)
            QCOMPARE(A::Mascara(f).Celula(rc.x(), rc.y()), '1');
        QCOMPARE(f.ImgCartao->Imagem(), figura);
        QCOMPARE(A::ModoMascara(f), modoLigado);
        QVERIFY(!f.BitSalvar->isEnabled());

        // Another entry is a change, and runs the handler as before.
        Operador::ClicarLista(alvo, indice + 1);
        QVERIFY(f.BitSalvar->isEnabled());
    }

    void celulaMascaradaVaiParaOArquivo() {
        JanelaDeTeste j;
        TFrmConfig& f = j.f;
        const QString arquivo = QDir::current().filePath(QStringLiteral("mascara.cfg"));
        j.dialogos.arquivosSalvar << arquivo;
        montar(f, {{1, 5, 3}});
        Operador::Clicar(f.BitMascara);
        pressionar(f, LugarDeClique::Celula(4, 9));
        Operador::Clicar(f.BitSalvar);
        ResultadoLeitura lido;
        QVERIFY(LerCfgSalvo(arquivo, lido));
        QVERIFY(lido.layout);
        QCOMPARE(lido.layout->Mascara.Celula(4, 9), '1');
        QCOMPARE(lido.layout->Mascara.Celula(4, 8), '0');
        QCOMPARE(lido.layout->Mascara.Celula(4, 7), '1'); // the label column
    }

    void imagemRoladaAcertaALinha80() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        montar(f, {{1, 90, 0}});
        Operador::Clicar(f.BitMascara);
        f.ScrollBox1->verticalScrollBar()->setValue(f.ScrollBox1->verticalScrollBar()->maximum());
        QVERIFY(f.ScrollBox1->verticalScrollBar()->value() > 0);
        // Pressed through the window, where the operator sees line 80.
        const QPoint naJanela = LugarDeClique::NaJanela(f.ImgCartao, LugarDeClique::Celula(80, 6));
        QVERIFY(f.ScrollBox1->geometry().contains(naJanela));
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, naJanela);
        for (int r = 1; r <= 90; ++r)
            for (int c = 1; c <= 12; ++c)
                QCOMPARE(A::Mascara(f).Celula(r, c), r == 80 && c == 6 ? '1' : '0');
    }
};

QTEST_MAIN(TstMascara)
#include "tst_mascara.moc"
