// The mouse wheel and the page keys over the editing panel: the spin boxes
// move only with their arrows and the Up and Down keys, one step per event,
// and a list follows the wheel only while it has the focus.

#include "common/tests/apoio/LugarDeClique.h"
#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/ListaDoPainel.h"
#include "configurator/tests/apoio/PainelDeEdicao.h"

#include <QWheelEvent>

#include <optional>
#include <utility>

using A = AcessoFrmConfig;
using namespace PainelDeEdicao;
using Operador::ClicarLista;
using Operador::ClicarRadio;
using Operador::Seta;

// The panel's spin boxes.
enum class Spin { MaxGrupo, NumGrupo, LinhaFinal };

// What is done to a spin box that must not move it.
enum class GestoNoSpin { RodaAcima, RodaAbaixo, CtrlRoda, PageUp, PageDown };

// How a spin box is stepped with Ctrl held.
enum class PassoCom { Tecla, Clique };

Q_DECLARE_METATYPE(Spin)
Q_DECLARE_METATYPE(GestoNoSpin)
Q_DECLARE_METATYPE(PassoCom)

namespace {

// One notch of the mouse wheel over a point of a control (its middle unless
// given), delivered to the widget under the pointer (a spin box's text field,
// say) as the platform does; what that widget ignores goes on to its parent.
void Rodar(QWidget* controle, int angulo, Qt::KeyboardModifiers teclas = {},
           std::optional<QPoint> ponto = std::nullopt) {
    const QPoint onde = ponto.value_or(LugarDeClique::Controle(controle));
    QWidget* alvo = controle->childAt(onde);
    if (!alvo)
        alvo = controle;
    const QPoint local = alvo->mapFrom(controle, onde);
    QWheelEvent roda(local, alvo->mapToGlobal(local), QPoint(), QPoint(0, angulo), Qt::NoButton,
                     teclas, Qt::NoScrollPhase, false);
    QApplication::sendEvent(alvo, &roda);
}

// The spin boxes by the names the rows carry.
const std::pair<const char*, Spin> Spins[] = {{"SpeMaxGrupo", Spin::MaxGrupo},
                                              {"SpeNumGrupo", Spin::NumGrupo},
                                              {"SpeLinhaFinal", Spin::LinhaFinal}};

// Null for a value the table should not hold.
QSpinBox* SpinDe(TFrmConfig& f, Spin spin) {
    switch (spin) {
    case Spin::MaxGrupo:
        return f.SpeMaxGrupo;
    case Spin::NumGrupo:
        return f.SpeNumGrupo;
    case Spin::LinhaFinal:
        return f.SpeLinhaFinal;
    }
    return nullptr;
}

} // namespace

class TstEdicaoRoda : public QObject {
    Q_OBJECT
private slots:
    // --- the wheel and the page keys ----------------------------------------

    // The operator moves a spin box only with its arrows and the Up and Down
    // keys: the wheel (also with Ctrl) and the page keys change nothing,
    // whether the box has the focus or not.
    void spinIgnoraRodaEPaginas_data() {
        QTest::addColumn<Spin>("spin");
        QTest::addColumn<GestoNoSpin>("evento");
        QTest::addColumn<bool>("comFoco");
        const std::pair<const char*, GestoNoSpin> rodas[] = {
            {"roda acima", GestoNoSpin::RodaAcima},
            {"roda abaixo", GestoNoSpin::RodaAbaixo},
            {"Ctrl+roda", GestoNoSpin::CtrlRoda}};
        const std::pair<const char*, GestoNoSpin> teclas[] = {{"PageUp", GestoNoSpin::PageUp},
                                                              {"PageDown", GestoNoSpin::PageDown}};
        for (const auto& [nome, spin] : Spins) {
            for (const auto& [gesto, evento] : rodas)
                for (const bool foco : {true, false})
                    QTest::addRow("%s, %s%s", nome, gesto, foco ? ", com foco" : "")
                        << spin << evento << foco;
            for (const auto& [tecla, evento] : teclas)
                QTest::addRow("%s, %s", nome, tecla) << spin << evento << true;
        }
    }
    void spinIgnoraRodaEPaginas() {
        QFETCH(Spin, spin);
        QFETCH(GestoNoSpin, evento);
        QFETCH(bool, comFoco);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {10, 20, 30}, 2));
        QSpinBox* alvo = SpinDe(f, spin);
        QVERIFY2(alvo, "unknown spin box in the table");
        if (comFoco)
            alvo->setFocus(Qt::TabFocusReason);
        else
            f.BitAjuda->setFocus(Qt::TabFocusReason);
        const int valor = alvo->value();
        const LayoutArquivo antes = A::Layout(f);
        const QImage figura = f.ImgCartao->Imagem();

        // Over the arrows and over the text: the wheel does nothing anywhere.
        const QPoint seta = LugarDeClique::Seta(alvo, true);
        switch (evento) {
        case GestoNoSpin::RodaAcima:
            Rodar(alvo, 120, {}, seta);
            Rodar(alvo, 120);
            break;
        case GestoNoSpin::RodaAbaixo:
            Rodar(alvo, -120, {}, seta);
            Rodar(alvo, -120);
            break;
        case GestoNoSpin::CtrlRoda:
            Rodar(alvo, 120, Qt::ControlModifier, seta);
            Rodar(alvo, 120, Qt::ControlModifier);
            break;
        case GestoNoSpin::PageUp:
            QTest::keyClick(alvo, Qt::Key_PageUp);
            break;
        case GestoNoSpin::PageDown:
            QTest::keyClick(alvo, Qt::Key_PageDown);
            break;
        default:
            QFAIL("unknown spin box gesture in the table");
        }

        QCOMPARE(alvo->value(), valor);
        QVERIFY(A::Layout(f) == antes);
        QCOMPARE(f.ImgCartao->Imagem(), figura);
        QVERIFY(!f.BitSalvar->isEnabled());
        QCOMPARE(alvo->hasFocus(), comFoco); // the wheel takes no focus
    }

    // Ctrl makes Qt step a spin box by ten, with a key or an arrow click: here
    // every event is one step.
    void umPassoPorEvento_data() {
        QTest::addColumn<Spin>("spin");
        QTest::addColumn<PassoCom>("evento");
        QTest::addColumn<int>("passo");
        for (const auto& [nome, spin] : Spins) {
            QTest::addRow("%s, Ctrl+acima", nome) << spin << PassoCom::Tecla << 1;
            QTest::addRow("%s, Ctrl+abaixo", nome) << spin << PassoCom::Tecla << -1;
            QTest::addRow("%s, Ctrl+clique acima", nome) << spin << PassoCom::Clique << 1;
            QTest::addRow("%s, Ctrl+clique abaixo", nome) << spin << PassoCom::Clique << -1;
        }
    }
    void umPassoPorEvento() {
        QFETCH(Spin, spin);
        QFETCH(PassoCom, evento);
        QFETCH(int, passo);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        // Ten steps would land elsewhere than one on each box, either way.
        QVERIFY(Montar(f, {20, 40, 60, 70, 80}, 3));
        QSpinBox* alvo = SpinDe(f, spin);
        QVERIFY2(alvo, "unknown spin box in the table");
        const int valor = alvo->value();
        alvo->setFocus(Qt::TabFocusReason);

        switch (evento) {
        case PassoCom::Tecla:
            QTest::keyClick(alvo, passo > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
            break;
        case PassoCom::Clique:
            Operador::ClicarSeta(alvo, passo > 0, Qt::ControlModifier);
            break;
        default:
            QFAIL("unknown way of stepping in the table");
        }

        QCOMPARE(alvo->value(), valor + passo);
        if (alvo == f.SpeMaxGrupo)
            QCOMPARE(A::NumGrupos(f), valor + passo);
        else if (alvo == f.SpeLinhaFinal)
            QCOMPARE(A::Grupos(f)[3].LinhaFinal, valor + passo);
        else
            QVERIFY(MostraGrupo(f, valor + passo));
    }

    // A wheel turn over a list changes it only while the list has the
    // keyboard focus (over the type list it would wipe the group's masks).
    void listaSegueARodaSoComFoco_data() {
        QTest::addColumn<ListaDoPainel>("lista");
        QTest::addColumn<bool>("comFoco");
        for (const auto& [nome, lista] : ListasDoPainel)
            for (const bool foco : {false, true})
                QTest::addRow("%s%s", nome, foco ? ", com foco" : ", sem foco") << lista << foco;
    }
    void listaSegueARodaSoComFoco() {
        QFETCH(ListaDoPainel, lista);
        QFETCH(bool, comFoco);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {3, 6}, 1));
        ClicarLista(f.CobDivisao, 1);
        ClicarLista(f.Cobdigito, 2);
        ClicarLista(f.CBSerial, 4);
        // A cell masked by hand, which a change of type would wipe.
        Operador::Clicar(f.BitMascara);
        Operador::ClicarCelula(f, 2, 5);
        Operador::Clicar(f.BitMascara);
        QCOMPARE(A::Mascara(f).Celula(2, 5), '1');
        A::LimparMarca(f);

        QComboBox* alvo = ListaDe(f, lista);
        QVERIFY2(alvo, "unknown list in the table");
        if (comFoco)
            alvo->setFocus(Qt::TabFocusReason);
        else
            f.BitAjuda->setFocus(Qt::TabFocusReason);
        const int indice = alvo->currentIndex();
        const LayoutArquivo antes = A::Layout(f);

        // Towards the next entry, over the list's arrow.
        Rodar(alvo, -120, {}, LugarDeClique::SetaDaLista(alvo));

        QCOMPARE(alvo->hasFocus(), comFoco);
        if (!comFoco) {
            QCOMPARE(alvo->currentIndex(), indice);
            QVERIFY(A::Layout(f) == antes);
            QVERIFY(!f.BitSalvar->isEnabled());
            return;
        }
        QCOMPARE(alvo->currentIndex(), indice + 1);
        QVERIFY(f.BitSalvar->isEnabled());
        if (alvo == f.CobDivisao) {
            QCOMPARE(A::Grupos(f)[1].Tipo, indice + 1);
            QCOMPARE(A::Mascara(f).Celula(2, 5), '0');
        } else if (alvo == f.Cobdigito) {
            QCOMPARE(A::DigitoVerificador(f), indice + 1);
        } else {
            QCOMPARE(A::PortaSerial(f), indice + 2);
        }
    }
};

QTEST_MAIN(TstEdicaoRoda)
#include "tst_edicao_roda.moc"
