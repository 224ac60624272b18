// Sending the configuration: the three paths of driver calls, their failures,
// and the line count and direction the reader receives.
#include "Cores.h"

#include "tester/tests/apoio/Apoio.h"

#include <QSpinBox>

using namespace Apoio;

namespace {
// These strings must equal, character for character, the lines the driver double records, since
// the tests compare whole call lists.
const QString T = QStringLiteral("Testa_Comunicacao");
const QString F = QStringLiteral("Finaliza");
QString I(int porta) {
    return QStringLiteral("Inicializa %1").arg(porta);
}
// The defaults are what an untouched window sends, so E() stands for "Envia_Configuracao 38 B".
QString E(int linhas = 38, char sentido = 'B') {
    return QStringLiteral("Envia_Configuracao %1 %2").arg(linhas).arg(QLatin1Char(sentido));
}
const char* Pronto = "Aguardando o Início da Leitura !";
// A failed step names itself and what to check.
const char* SemResposta = "Leitora não responde ! Verifique se está ligada e o cabo";
const char* Recusada = "Configuração recusada ! Verifique a leitora e envie de novo";
QString NaoAbriu(int porta) {
    return QStringLiteral("Porta COM %1 não abriu ! Verifique a porta e o cabo").arg(porta);
}
// Takes the port that stayed open, not the one the operator has just chosen.
QString NaoFechou(int porta) {
    return QStringLiteral("Porta COM %1 não fechou ! Envie de novo").arg(porta);
}
} // namespace

// Qt Test runs a slot once per row of the slot named after it with _data. Each test builds its own
// Janela, so the open port and the counters of one window do not reach the next.
class TstEnvio : public QObject {
    Q_OBJECT
private slots:
    // The driver's results form one queue per function, shared by all sends of a row and used up
    // in order. An empty or exhausted queue means success, so a row lists results only up to its
    // last failure or unusual answer. The expected calls cover all sends together, while the
    // status, the button and the port are those after the last one.
    void caminhos_data() {
        QTest::addColumn<QList<int>>("portas");      // one send per port, in order
        QTest::addColumn<QList<bool>>("inicializa"); // the driver's results, in order
        QTest::addColumn<QList<int>>("respostas");
        QTest::addColumn<QList<bool>>("envia");
        QTest::addColumn<QList<bool>>("finaliza");
        QTest::addColumn<QStringList>("chamadas");
        QTest::addColumn<bool>("iniciar"); // "&Iniciar Leitura" enabled after the last send
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("portaAtual");

        using L = QList<bool>;
        using N = QList<int>;
        QTest::newRow("primeiro envio")
            << N{1} << L{} << N{} << L{} << L{} << QStringList{I(1), T, E()} << true << Pronto << 1;
        // A port that does not open ends the send: neither the test of communication nor the
        // configuration follows. The port still becomes the current one.
        QTest::newRow("primeiro: Inicializa falha")
            << N{2} << L{false} << N{} << L{} << L{} << QStringList{I(2)} << false << NaoAbriu(2)
            << 2;
        QTest::newRow("primeiro: leitora não responde")
            << N{1} << L{} << N{0} << L{} << L{} << QStringList{I(1), T} << false << SemResposta
            << 1;
        // Right after the first opening any non-zero answer will do; compare the row where 2 is
        // refused on a port already open.
        QTest::newRow("primeiro: resposta 2 aceita")
            << N{1} << L{} << N{2} << L{} << L{} << QStringList{I(1), T, E()} << true << Pronto
            << 1;
        QTest::newRow("primeiro: configuração recusada")
            << N{1} << L{} << N{} << L{false} << L{} << QStringList{I(1), T, E()} << false
            << Recusada << 1;
        // A port that failed to open is opened again at the next send, as at
        // the first one: any non-zero answer, no Finaliza before it.
        QTest::newRow("Inicializa falha, de novo na mesma porta")
            << N{4, 4} << L{false} << N{} << L{} << L{} << QStringList{I(4), I(4), T, E()} << true
            << Pronto << 4;
        QTest::newRow("Inicializa falha duas vezes, depois abre")
            << N{4, 4, 4} << L{false, false} << N{} << L{} << L{}
            << QStringList{I(4), I(4), I(4), T, E()} << true << Pronto << 4;
        QTest::newRow("Inicializa falha, de novo: resposta 2 aceita")
            << N{4, 4} << L{false} << N{2} << L{} << L{} << QStringList{I(4), I(4), T, E()} << true
            << Pronto << 4;
        // The first send fails, the second opens the port, and the third finds it open and skips
        // Inicializa, leaving only the test and the configuration.
        QTest::newRow("Inicializa falha, depois envio seguinte na mesma porta")
            << N{4, 4, 4} << L{false} << N{} << L{} << L{}
            << QStringList{I(4), I(4), T, E(), T, E()} << true << Pronto << 4;
        QTest::newRow("mesma porta duas vezes")
            << N{1, 1} << L{} << N{} << L{} << L{} << QStringList{I(1), T, E(), T, E()} << true
            << Pronto << 1;
        // The queue {1, 2} gives 1 to the first send and 2 to the second. With the port already
        // open 2 counts as no answer, so the second send stops before the configuration.
        QTest::newRow("mesma porta: resposta 2 recusada")
            << N{1, 1} << L{} << N{1, 2} << L{} << L{} << QStringList{I(1), T, E(), T} << false
            << SemResposta << 1;
        QTest::newRow("mesma porta: configuração recusada")
            << N{1, 1} << L{} << N{} << L{true, false} << L{} << QStringList{I(1), T, E(), T, E()}
            << false << Recusada << 1;
        // The old port is closed before the new one is opened, hence Finaliza between the two
        // sends.
        QTest::newRow("outra porta")
            << N{1, 3} << L{} << N{} << L{} << L{} << QStringList{I(1), T, E(), F, I(3), T, E()}
            << true << Pronto << 3;
        // The single false is spent on the second send, which stops there with port 1 still open.
        // The third send therefore has to try Finaliza again before it may open port 3.
        QTest::newRow("outra porta: Finaliza falha mantém a porta antiga")
            << N{1, 3, 3} << L{} << N{} << L{} << L{false}
            << QStringList{I(1), T, E(), F, F, I(3), T, E()} << true << Pronto << 3;
        // Both the message and the current port stay at 1: port 3 was never tried.
        QTest::newRow("outra porta: Finaliza falha, nada mais")
            << N{1, 3} << L{} << N{} << L{} << L{false} << QStringList{I(1), T, E(), F} << false
            << NaoFechou(1) << 1;
        // Here the old port is already closed when the new one fails, so the current port is 3 and
        // not 1.
        QTest::newRow("outra porta: Inicializa falha")
            << N{1, 3} << L{true, false} << N{} << L{} << L{} << QStringList{I(1), T, E(), F, I(3)}
            << false << NaoAbriu(3) << 3;
        // The tolerance for answer 2 belongs to the first opening only; after a change of port it
        // is refused, although Inicializa has just run.
        QTest::newRow("outra porta: resposta 2 recusada")
            << N{1, 9} << L{} << N{1, 2} << L{} << L{} << QStringList{I(1), T, E(), F, I(9), T}
            << false << SemResposta << 9;
        // Port 1 never opened, so moving to port 2 calls no Finaliza.
        QTest::newRow("primeiro falha, depois outra porta")
            << N{1, 2} << L{false, true} << N{} << L{} << L{} << QStringList{I(1), I(2), T, E()}
            << true << Pronto << 2;
        // The second send closed port 1 and failed on 3; the third only repeats Inicializa, since
        // there is no open port left to close.
        QTest::newRow("outra porta: Inicializa falha, de novo")
            << N{1, 3, 3} << L{true, false} << N{} << L{} << L{}
            << QStringList{I(1), T, E(), F, I(3), I(3), T, E()} << true << Pronto << 3;
    }
    void caminhos() {
        QFETCH(QList<int>, portas);
        QFETCH(QList<bool>, inicializa);
        QFETCH(QList<int>, respostas);
        QFETCH(QList<bool>, envia);
        QFETCH(QList<bool>, finaliza);
        QFETCH(QStringList, chamadas);
        QFETCH(bool, iniciar);
        QFETCH(QString, status);
        QFETCH(int, portaAtual);

        Janela j;
        auto& roteiro = DubleVexa800::Atual();
        // The script has to be in place before the first send, which already draws from these
        // queues.
        roteiro.inicializa = inicializa;
        for (int r : respostas)
            roteiro.respostas << static_cast<unsigned char>(r);
        roteiro.envia = envia;
        roteiro.finaliza = finaliza;
        for (int porta : portas) {
            // The checks in this loop hold after each send, failed or not; those below it look
            // only at the final state.
            Enviar(*j, porta);
            // Whatever happened, the operator can send again or leave.
            QVERIFY(j->BitBtn1->isEnabled());
            QVERIFY(j->BitBtn5->isEnabled());
            // Cleared even when the send failed, so it cannot be used to tell whether the port is
            // open.
            QVERIFY(!j->PrimeiraVez);
        }
        // Compares the full record in order, so an extra, missing or misplaced driver call fails
        // the row.
        QCOMPARE(j.chamadas(), chamadas);
        QCOMPARE(j->BitBtn3->isEnabled(), iniciar);
        QVERIFY(!j->BitBtn4->isEnabled());
        QCOMPARE(j->TextoStatus(), Status(status.toUtf8().constData()));
        QVERIFY2(StatusCabe(*j), qPrintable(j->TextoStatus()));
        QCOMPARE(int(j->PortaAtual), portaAtual);
        QVERIFY(j.dialogos.caixas.isEmpty()); // only the status tells of a failure
        if (iniciar)
            QCOMPARE(j->focusWidget(), j->BitBtn3);
    }

    // Item 0 of RdgLeitura makes the direction 'U' and item 1 makes it 'B'. The free format sends
    // 0 lines and the custom one the spin box's number.
    void direcaoEFormato() {
        Janela j;
        ClicarRadio(j->RdgLeitura->Item(0));
        // Set while the box is still visible, and different from the initial 38, so the last check
        // can tell a kept value from a restored default.
        j->SpeStrobe->setValue(55);
        ClicarRadio(j->RdgFormato->Item(0)); // "&Livre"
        QVERIFY(!j->SpeStrobe->isVisible());
        Enviar(*j, 1);
        QCOMPARE(j.chamadas().last(), E(0, 'U'));
        // The spin box still shows 55, but the free format sends 0.
        Clicar(j->BitBtn1);
        QCOMPARE(j.chamadas().last(), E(0, 'U'));
        ClicarRadio(j->RdgFormato->Item(1)); // "&Customizado"
        ClicarRadio(j->RdgLeitura->Item(1));
        Clicar(j->BitBtn1);
        // The 55 outlived the time the box was hidden.
        QCOMPARE(j.chamadas().last(), E(55, 'B'));
    }

    void formatoClicadoDuranteALeituraZeraALinhas() {
        Janela j;
        Enviar(*j, 1);
        QCOMPARE(int(j->NumLinhasCartao), 38);
        // The callback runs inside Le_Cartao, so the click arrives while the window is reading.
        // Encerrar then ends the loop after this one wait.
        DubleVexa800::Atual().leituras = {
            DubleVexa800::Encerrar([&] { ClicarRadio(j->RdgFormato->Item(0)); })};
        Clicar(j->BitBtn3);
        // The click takes effect at once, without a send: 38 has become 0.
        QCOMPARE(int(j->NumLinhasCartao), 0);
        QVERIFY(!j->SpeStrobe->isVisible());
        ClicarRadio(j->RdgFormato->Item(1));
        QVERIFY(j->SpeStrobe->isVisible());
        Clicar(j->BitBtn1); // the next send takes the spin box again
        QCOMPARE(j.chamadas().last(), E(38, 'B'));
    }

    // What the operator leaves in the spin box's text when pressing Enter:
    // the send always takes a whole number 1 to 90 and goes through.
    void textoDoNumeroDeLinhas_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("enviado");
        QTest::newRow("vazio") << "" << 38;
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("90") << "90" << 90;
        // The second 9 would make 99, above the maximum, so the box refuses that key and keeps the
        // first 9.
        QTest::newRow("acima de 90") << "99" << 9;
        // Zero, like the empty text, the sign and the letters, gives no number in range, so the 38
        // from before the edit is sent.
        QTest::newRow("zero") << "0" << 38;
        QTest::newRow("sinal") << "-" << 38;
        QTest::newRow("letras") << "ab" << 38;
    }
    void textoDoNumeroDeLinhas() {
        QFETCH(QString, digitado);
        QFETCH(int, enviado);
        Janela j;
        j->SpeStrobe->setFocus();
        j->SpeStrobe->selectAll();
        // With the whole text selected one Backspace empties it; otherwise the keys would be added
        // to the 38.
        QTest::keyClick(j->SpeStrobe, Qt::Key_Backspace);
        QTest::keyClicks(j->SpeStrobe, digitado);
        QTest::keyClick(j->SpeStrobe, Qt::Key_Return); // Enter: the default button
        // A single send is expected: Enter must not press the button twice. The extra parentheses
        // keep the macro from splitting the list at its commas.
        QCOMPARE(j.chamadas(), (QStringList{I(1), T, E(enviado)}));
        QVERIFY(j->BitBtn3->isEnabled());
    }

    void numeroDeLinhasVaiAte90() {
        Janela j;
        QCOMPARE(j->SpeStrobe->value(), 38);
        QCOMPARE(j->SpeStrobe->minimum(), 1);
        j->SpeStrobe->setValue(89);
        // The first step goes from 89 to 90; the second must change nothing.
        QTest::keyClick(j->SpeStrobe, Qt::Key_Up);
        QTest::keyClick(j->SpeStrobe, Qt::Key_Up);
        QCOMPARE(j->SpeStrobe->value(), 90);
        Enviar(*j, 1);
        QCOMPARE(j.chamadas().last(), E(90));
    }

    // A failure shows in the error colour; the same failure again is shown
    // as new, numbered; a success is plain again.
    void falhaNaCorDeErroENumerada() {
        Janela j;
        const QLabel* painel = j->StatusBar1->findChild<QLabel*>();
        const QColor normal = painel->palette().color(QPalette::WindowText);
        // Were the normal colour red already, the checks below could not tell a failure from a
        // success.
        QVERIFY(normal != Cores::clRed);
        // Two failures for three sends: the third finds the queue empty, gets true and succeeds.
        DubleVexa800::Atual().inicializa = {false, false};
        Enviar(*j, 4);
        QCOMPARE(j->TextoStatus(), Status(NaoAbriu(4).toUtf8().constData()));
        QCOMPARE(painel->palette().color(QPalette::WindowText), Cores::clRed);
        Enviar(*j, 4);
        QCOMPARE(j->TextoStatus(), Status(NaoAbriu(4).toUtf8().constData()) + " (2ª vez)");
        QVERIFY2(StatusCabe(*j), qPrintable(j->TextoStatus()));
        QCOMPARE(painel->palette().color(QPalette::WindowText), Cores::clRed);
        Enviar(*j, 4);
        // Success drops both the count and the red.
        QCOMPARE(j->TextoStatus(), Status(Pronto));
        QCOMPARE(painel->palette().color(QPalette::WindowText), normal);
    }
};

// Provides the main function with a QApplication, which the widgets need. The moc file has to be
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstEnvio)
#include "tst_envio.moc"
