// Undo and redo through the window: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, pressed
// wherever the focus is, bring back every kind of edit, the panel and the
// picture with it; undoing back to the saved layout clears the mark.

#include "GeometriaCartao.h"

#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/PainelDeEdicao.h"

using A = AcessoFrmConfig;
using namespace PainelDeEdicao;

namespace {

enum class Tecla { CtrlZ, CtrlY, CtrlShiftZ };

void Pressionar(TFrmConfig& f, Tecla tecla) {
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
    switch (tecla) {
    case Tecla::CtrlZ:
        QTest::keyClick(alvo, Qt::Key_Z, Qt::ControlModifier);
        break;
    case Tecla::CtrlY:
        QTest::keyClick(alvo, Qt::Key_Y, Qt::ControlModifier);
        break;
    case Tecla::CtrlShiftZ:
        QTest::keyClick(alvo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    }
}

// A hand mask put on a cell in manual mask editing, the mode ended again.
void MascararAMao(TFrmConfig& f, const QList<QPoint>& celulas) {
    Operador::Clicar(f.BitMascara);
    for (const QPoint rc : celulas)
        Operador::ClicarCelula(f, rc.x(), rc.y());
    Operador::Clicar(f.BitMascara);
}

// What the operator sees: the model, the panel and the picture.
struct Vista {
    LayoutArquivo layout;
    int foco;
    QImage figura;
    QString nome;
    int tipo;
    int linhaFinal;
    int grupos;

    explicit Vista(TFrmConfig& f)
        : layout(A::Layout(f)), foco(f.SpeNumGrupo->value()), figura(f.ImgCartao->Imagem()),
          nome(f.EdtNome->text()), tipo(f.CobDivisao->currentIndex()),
          linhaFinal(f.SpeLinhaFinal->value()), grupos(f.SpeMaxGrupo->value()) {}
    bool operator==(const Vista& o) const {
        return layout == o.layout && foco == o.foco && figura == o.figura && nome == o.nome &&
               tipo == o.tipo && linhaFinal == o.linhaFinal && grupos == o.grupos;
    }
};

// One edit of each kind, as the operator makes it.
enum class Edicao { Grupos, Linha, Tipo, Habilitado, Nome, Digito, Porta, Leitura, Celula };

} // namespace

Q_DECLARE_METATYPE(Tecla)
Q_DECLARE_METATYPE(Edicao)

class TstDesfazer : public QObject {
    Q_OBJECT
private slots:
    // One click of the group count removed the last group, its name, type
    // and hand masks: undo brings it back whole, redo removes it again.
    void grupoRemovidoVolta_data() {
        QTest::addColumn<Tecla>("refazer");
        QTest::newRow("Ctrl+Y") << Tecla::CtrlY;
        QTest::newRow("Ctrl+Shift+Z") << Tecla::CtrlShiftZ;
    }
    void grupoRemovidoVolta() {
        QFETCH(Tecla, refazer);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {2, 5}, 2));
        Operador::Escolher(f.CobDivisao, 3);
        Operador::Digitar(f.EdtNome, QStringLiteral("Questões"));
        MascararAMao(f, {{4, 3}});
        A::LimparMarca(f); // saved so
        const Vista salvo(f);
        QCOMPARE(A::Mascara(f).Celula(4, 3), '1');

        Operador::Seta(f.SpeMaxGrupo, false);
        QCOMPARE(A::NumGrupos(f), 1);
        QVERIFY(f.BitSalvar->isEnabled());
        const Vista removido(f);

        Pressionar(f, Tecla::CtrlZ);
        QVERIFY(Vista(f) == salvo);
        QCOMPARE(A::Grupos(f)[2], (TGrupo{"Questões", 3, 5, 3, true}));
        QVERIFY(MostraGrupo(f, 2));
        QVERIFY(f.SpeNumGrupo->isEnabled());
        QVERIFY(!f.BitSalvar->isEnabled()); // back to the saved layout
        QVERIFY(!f.isWindowModified());

        Pressionar(f, refazer);
        QVERIFY(Vista(f) == removido);
        QVERIFY(f.BitSalvar->isEnabled());
        QVERIFY(!f.SpeNumGrupo->isEnabled());
    }

    // Moving a line end up then down handed lines between groups and erased
    // their hand masks; undo gives both back.
    void linhaFinalComMascarasVolta() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {3, 6}, 1));
        MascararAMao(f, {{2, 4}, {5, 9}});
        A::LimparMarca(f);
        const Vista salvo(f);

        Operador::Seta(f.SpeLinhaFinal, true);
        Operador::Seta(f.SpeLinhaFinal, false);
        QCOMPARE(Faixas(f), QStringLiteral("1-3 4-6"));
        QCOMPARE(A::Mascara(f).Celula(2, 4), '0');
        QCOMPARE(A::Mascara(f).Celula(5, 9), '0');

        Pressionar(f, Tecla::CtrlZ);
        QCOMPARE(Faixas(f), QStringLiteral("1-4 5-6"));
        QVERIFY(f.BitSalvar->isEnabled());
        Pressionar(f, Tecla::CtrlZ);
        QVERIFY(Vista(f) == salvo);
        QCOMPARE(A::Mascara(f).Celula(2, 4), '1');
        QCOMPARE(A::Mascara(f).Celula(5, 9), '1');
        QVERIFY(!f.BitSalvar->isEnabled());
        Pressionar(f, Tecla::CtrlZ); // past the saved layout: the hand mask goes again
        QCOMPARE(A::Mascara(f).Celula(5, 9), '0');
        QVERIFY(f.BitSalvar->isEnabled());
    }

    // Every kind of edit is one step: undone, the layout and the window are
    // as before; redone, as after.
    void cadaEdicaoUmPasso_data() {
        QTest::addColumn<Edicao>("edicao");
        QTest::newRow("numero de grupos") << Edicao::Grupos;
        QTest::newRow("linha final") << Edicao::Linha;
        QTest::newRow("tipo") << Edicao::Tipo;
        QTest::newRow("habilitado") << Edicao::Habilitado;
        QTest::newRow("nome") << Edicao::Nome;
        QTest::newRow("digito verificador") << Edicao::Digito;
        QTest::newRow("porta serial") << Edicao::Porta;
        QTest::newRow("forma de leitura") << Edicao::Leitura;
        QTest::newRow("celula da mascara") << Edicao::Celula;
    }
    void cadaEdicaoUmPasso() {
        QFETCH(Edicao, edicao);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {4, 8}, 1));
        Operador::Escolher(f.CobDivisao, 1); // a registration group: the check digit applies
        A::LimparMarca(f);
        const Vista antes(f);
        switch (edicao) {
        case Edicao::Grupos:
            Operador::Seta(f.SpeMaxGrupo, true);
            break;
        case Edicao::Linha:
            Operador::Seta(f.SpeLinhaFinal, false);
            break;
        case Edicao::Tipo:
            Operador::ClicarLista(f.CobDivisao, 4);
            break;
        case Edicao::Habilitado:
            Operador::ClicarRadio(f.RdgHabilitado->button(1));
            break;
        case Edicao::Nome:
            Operador::Digitar(f.EdtNome, QStringLiteral("Inscrição"));
            break;
        case Edicao::Digito:
            Operador::ClicarLista(f.Cobdigito, 2);
            break;
        case Edicao::Porta:
            Operador::ClicarLista(f.CBSerial, 6);
            break;
        case Edicao::Leitura:
            Operador::ClicarRadio(f.RdgLeitura->button(0));
            break;
        case Edicao::Celula:
            Operador::Clicar(f.BitMascara);
            A::LimparMarca(f);
            Operador::ClicarCelula(f, 2, 5);
            QCOMPARE(A::Mascara(f).Celula(2, 5), '1');
            break;
        }
        QVERIFY(f.BitSalvar->isEnabled());
        const LayoutArquivo depois = A::Layout(f);
        QVERIFY(!(depois == antes.layout));

        Pressionar(f, Tecla::CtrlZ);
        QVERIFY2(A::Layout(f) == antes.layout, qPrintable(Faixas(f)));
        QCOMPARE(f.EdtNome->text(), antes.nome);
        QCOMPARE(f.CobDivisao->currentIndex(), antes.tipo);
        QCOMPARE(f.SpeMaxGrupo->value(), antes.grupos);
        QCOMPARE(f.SpeLinhaFinal->value(), antes.linhaFinal);
        QCOMPARE(f.CBSerial->currentIndex(), A::PortaSerial(f) - 1);
        QCOMPARE(f.RdgLeitura->checkedId(), A::FormaLeitura(f) == 'U' ? 0 : 1);
        QCOMPARE(f.Cobdigito->currentIndex(), A::DigitoVerificador(f));
        QCOMPARE(f.ImgCartao->Imagem(), antes.figura);
        QVERIFY(!f.BitSalvar->isEnabled());

        Pressionar(f, Tecla::CtrlY);
        QVERIFY(A::Layout(f) == depois);
        QVERIFY(f.BitSalvar->isEnabled());
    }
};

QTEST_MAIN(TstDesfazer)
#include "tst_desfazer.moc"
