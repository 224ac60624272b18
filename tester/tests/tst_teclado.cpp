// The keyboard through the reading cycle: Enter goes to the focused button or
// else to "&Enviar Configuração", Space only to a focused control, and a
// button disabled under the focus hands it back to the window, never to the
// next button of the tab chain. Tab enters a radio group at its chosen item.
#include "tester/tests/apoio/Apoio.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>

using namespace Apoio;
using DubleVexa800::Cartao;
using DubleVexa800::Encerrar;

namespace {
const QByteArray Limpo(12, '0');

// What one key press did.
struct Efeito {
    QStringList chamadas; // driver calls made by the key
    int caixas = 0;       // message boxes shown
    bool ajuda = false;   // the help window opened
    bool aberta = true;   // the window is still there
    int sentido = -1;     // RdgLeitura's item afterwards
};

// Brings a fresh window to the state, the operator's way (mouse clicks),
// then presses the key there; in the reading states the key is pressed while
// the driver waits for a card, as it would be.
Efeito teclarNoEstado(Janela& j, const QString& estado, Qt::Key tecla) {
    auto& roteiro = DubleVexa800::Atual();
    Efeito e;
    auto pressionar = [&] {
        const qsizetype chamadas = roteiro.chamadas.size();
        const qsizetype caixas = j.dialogos.caixas.size();
        Tecla(*j, tecla);
        e.chamadas = roteiro.chamadas.mid(chamadas);
        e.caixas = static_cast<int>(j.dialogos.caixas.size() - caixas);
        e.ajuda = AjudaAberta() != nullptr;
        e.aberta = j->isVisible();
        e.sentido = j->RdgLeitura->ItemIndex();
    };
    auto parar = [&] { Clicar(j->BitBtn4); };
    if (estado == QStringLiteral("aguardando configuração")) {
        pressionar();
    } else if (estado == QStringLiteral("envio falhou")) {
        roteiro.respostas = {0};
        Clicar(j->BitBtn1);
        pressionar();
    } else if (estado == QStringLiteral("configurado")) {
        Clicar(j->BitBtn1);
        pressionar();
    } else if (estado == QStringLiteral("lendo")) {
        Clicar(j->BitBtn1);
        roteiro.leituras = {Cartao(Limpo, pressionar), Encerrar()};
        Clicar(j->BitBtn3);
    } else if (estado == QStringLiteral("parada pedida")) {
        Clicar(j->BitBtn1);
        roteiro.leituras = {Cartao(Limpo, [&] {
            parar();
            pressionar();
        })};
        Clicar(j->BitBtn3);
    } else if (estado == QStringLiteral("encerrada pela leitora")) {
        Clicar(j->BitBtn1);
        roteiro.leituras = {Encerrar()};
        Clicar(j->BitBtn3);
        pressionar();
    } else if (estado == QStringLiteral("encerrada por parada")) {
        Clicar(j->BitBtn1);
        roteiro.leituras = {Cartao(Limpo, parar)};
        Clicar(j->BitBtn3);
        pressionar();
    } else {
        qFatal("unknown state");
    }
    return e;
}
} // namespace

class TstTeclado : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        if (JanelaAjuda* a = AjudaAberta())
            a->close();
    }

    void enterEEspacoEmCadaEstado_data() {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<QStringList>("chamadas");

        const QStringList nada;
        const QStringList envio = {"Inicializa 1", "Testa_Comunicacao", "Envia_Configuracao 38 B"};
        const QStringList reenvio = {"Testa_Comunicacao", "Envia_Configuracao 38 B"};
        const QStringList leitura = {"Le_Cartao"}; // the empty script ends it at once
        // At start the focus rests on the chosen reading direction: Space
        // keeps it, Enter sends.
        QTest::newRow("aguardando configuração: Enter")
            << "aguardando configuração" << Qt::Key_Return << envio;
        QTest::newRow("aguardando configuração: Espaço")
            << "aguardando configuração" << Qt::Key_Space << nada;
        // The failed send leaves the focus on the window, not on "&Ajuda".
        QTest::newRow("envio falhou: Enter") << "envio falhou" << Qt::Key_Return << reenvio;
        QTest::newRow("envio falhou: Espaço") << "envio falhou" << Qt::Key_Space << nada;
        QTest::newRow("configurado: Enter") << "configurado" << Qt::Key_Return << leitura;
        QTest::newRow("configurado: Espaço") << "configurado" << Qt::Key_Space << leitura;
        // Reading: the default button is off, and "&Sair" never had the focus.
        QTest::newRow("lendo: Enter") << "lendo" << Qt::Key_Return << nada;
        QTest::newRow("lendo: Espaço") << "lendo" << Qt::Key_Space << nada;
        QTest::newRow("parada pedida: Enter") << "parada pedida" << Qt::Key_Return << nada;
        QTest::newRow("parada pedida: Espaço") << "parada pedida" << Qt::Key_Space << nada;
        // Reading over: Enter sends again, it never closes the program.
        QTest::newRow("encerrada pela leitora: Enter")
            << "encerrada pela leitora" << Qt::Key_Return << reenvio;
        QTest::newRow("encerrada pela leitora: Espaço")
            << "encerrada pela leitora" << Qt::Key_Space << nada;
        QTest::newRow("encerrada por parada: Enter")
            << "encerrada por parada" << Qt::Key_Return << reenvio;
        QTest::newRow("encerrada por parada: Espaço")
            << "encerrada por parada" << Qt::Key_Space << nada;
    }
    void enterEEspacoEmCadaEstado() {
        QFETCH(QString, estado);
        QFETCH(Qt::Key, tecla);
        QFETCH(QStringList, chamadas);
        Janela j;
        const Efeito e = teclarNoEstado(j, estado, tecla);
        QCOMPARE(e.chamadas, chamadas);
        QCOMPARE(e.caixas, 0);
        QVERIFY(!e.ajuda);
        QVERIFY(e.aberta);
        QCOMPARE(e.sentido, 1);
    }

    // The whole cycle from the keyboard alone.
    void cicloSoComOTeclado() {
        Janela j;
        QString durante;
        DubleVexa800::Atual().leituras = {Cartao(Limpo, [&] {
            Tecla(*j, Qt::Key_Return); // nothing
            Tecla(*j, Qt::Key_Escape); // stop
            Tecla(*j, Qt::Key_Return); // nothing
            durante = Botoes(*j);
        })};
        Tecla(*j, Qt::Key_Return); // send
        QCOMPARE(j->focusWidget(), j->BitBtn3);
        Tecla(*j, Qt::Key_Return); // start reading
        QCOMPARE(durante, QStringLiteral("E0 I0 P0 S0"));
        QCOMPARE(j.chamadas(),
                 (QStringList{"Inicializa 1", "Testa_Comunicacao", "Envia_Configuracao 38 B",
                              "Le_Cartao", "Cancela_Leitura"}));
        QVERIFY(j.dialogos.caixas.isEmpty());
        QCOMPARE(Botoes(*j), QStringLiteral("E1 I1 P0 S1"));
    }

    // F1 is "&Ajuda" from anywhere in the window, and Esc closes the help;
    // Esc on the window is still "&Parar Leitura".
    void f1AbreAAjudaEEscAFecha() {
        Janela j;
        QVERIFY(!AjudaAberta());
        Tecla(*j, Qt::Key_F1);
        JanelaAjuda* ajuda = AjudaAberta();
        QVERIFY(ajuda);
        QVERIFY(j.chamadas().isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(ajuda));
        QTest::keyClick(ajuda->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!AjudaAberta());
        QVERIFY(j->isVisible());
        QVERIFY(j.dialogos.caixas.isEmpty());
    }

    // Disabling the button under the focus leaves the focus on the window.
    void botaoDesabilitadoDevolveOFocoAJanela() {
        Janela j;
        QWidget* lendo = nullptr;
        DubleVexa800::Atual().leituras = {Cartao(Limpo, [&] { lendo = j->focusWidget(); })};
        Clicar(j->BitBtn1);
        Clicar(j->BitBtn3);
        QCOMPARE(lendo, j.form.get());
        QCOMPARE(j->focusWidget(), j.form.get());
    }

    void tabEntraNoItemEscolhido() {
        Janela j;
        QCOMPARE(j->focusWidget(), j->RdgLeitura->Item(1));
        Tecla(*j, Qt::Key_Space);
        QCOMPARE(j->RdgLeitura->ItemIndex(), 1);
        Tecla(*j, Qt::Key_Tab);
        QCOMPARE(j->focusWidget(), j->RdgFormato->Item(1));
        Tecla(*j, Qt::Key_Tab);
        QCOMPARE(j->focusWidget(), j->CBSerial);
        Tecla(*j, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(j->focusWidget(), j->RdgFormato->Item(1));
        Tecla(*j, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(j->focusWidget(), j->RdgLeitura->Item(1));
        // Another choice moves the group's entry with it.
        ClicarRadio(j->RdgLeitura->Item(0));
        ClicarRadio(j->RdgFormato->Item(0));
        Tecla(*j, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(j->focusWidget(), j->RdgLeitura->Item(0));
        Tecla(*j, Qt::Key_Tab);
        QCOMPARE(j->focusWidget(), j->RdgFormato->Item(0));
        Tecla(*j, Qt::Key_Tab);
        QCOMPARE(j->focusWidget(), j->CBSerial); // the line count is hidden
    }

    // Tab through the whole window: one stop per radio group, disabled
    // buttons skipped, round to the start.
    void tabPercorreAJanela() {
        Janela j;
        const QList<QWidget*> esperada = {static_cast<QWidget*>(j->RdgFormato->Item(1)),
                                          j->CBSerial,
                                          j->SpeStrobe,
                                          j->BitBtn1,
                                          j->BitBtn2,
                                          j->BitBtn5,
                                          j->Edit2,
                                          j->Edit3,
                                          j->BitZerar,
                                          j->ScrollBox1,
                                          static_cast<QWidget*>(j->RdgLeitura->Item(1))};
        QList<QWidget*> vista;
        for (qsizetype i = 0; i < esperada.size(); ++i) {
            Tecla(*j, Qt::Key_Tab);
            vista << j->focusWidget();
        }
        QCOMPARE(vista, esperada);
    }

    // The arrows move the choice within a group, as they always did.
    void setasMudamAEscolha() {
        Janela j;
        Tecla(*j, Qt::Key_Up);
        QCOMPARE(j->RdgLeitura->ItemIndex(), 0);
        QCOMPARE(j->focusWidget(), j->RdgLeitura->Item(0));
        Tecla(*j, Qt::Key_Tab);
        QCOMPARE(j->focusWidget(), j->RdgFormato->Item(1));
        Tecla(*j, Qt::Key_Up); // "&Livre": the format handler runs
        QCOMPARE(j->RdgFormato->ItemIndex(), 0);
        QVERIFY(!j->SpeStrobe->isVisible());
        Tecla(*j, Qt::Key_Return);
        QCOMPARE(j.chamadas().last(), QStringLiteral("Envia_Configuracao 0 U"));
    }

    // A click on the format already chosen changes nothing: the line count
    // sent last stays, the focus stays on the item.
    void formatoJaEscolhidoNaoRodaOHandler() {
        Janela j;
        Enviar(*j, 1);
        QCOMPARE(int(j->NumLinhasCartao), 38);
        ClicarRadio(j->RdgFormato->Item(1));
        QCOMPARE(int(j->NumLinhasCartao), 38);
        QCOMPARE(j->focusWidget(), j->RdgFormato->Item(1));
        ClicarRadio(j->RdgFormato->Item(0));
        QCOMPARE(int(j->NumLinhasCartao), 0);
        ClicarRadio(j->RdgFormato->Item(0));
        QVERIFY(!j->SpeStrobe->isVisible());
        ClicarRadio(j->RdgFormato->Item(1));
        QVERIFY(j->SpeStrobe->isVisible());
        QCOMPARE(j->focusWidget(), j->SpeStrobe);
    }
};

QTEST_MAIN(TstTeclado)
#include "tst_teclado.moc"
