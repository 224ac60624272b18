// The reading loop: cards counted, stopping, the reader ending by itself,
// cards whose data did not arrive, the warning that does not stop reading,
// and every way out of the window.

#include "ImagemCartao.h"

#include "Cores.h"

#include "tester/tests/apoio/Apoio.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

using namespace Apoio;
using DubleVexa800::Cartao;
using DubleVexa800::Encerrar;

// How "&Parar Leitura" is pressed: clicked, by Esc, or its handler run.
enum class Parada { Botao, Esc, Handler };
Q_DECLARE_METATYPE(Parada)

// How the operator asks to close the window: "&Sair" clicked or by its
// accelerator, the title bar, or close() from code.
enum class PedidoDeFechar { Sair, AltS, Titulo, Close };

Q_DECLARE_METATYPE(PedidoDeFechar)

namespace {
const QByteArray Limpo(12, '0');
const QByteArray ComErro("0X0000000000");
const char* Lendo = "Lendo os Cartões !";
const char* Parado = "Aguardando Leitura ou Mudança na Configuração !";
const char* Pronto = "Aguardando o Início da Leitura !";

// What the reader delivers, one letter per card: L a clean card, E a card
// with a cell read with error, S a card whose data does not arrive; then
// the reader ends reading.
QList<DubleVexa800::Leitura> roteiro(const QString& cartoes) {
    QList<DubleVexa800::Leitura> l;
    for (const QChar c : cartoes) {
        DubleVexa800::Leitura cartao = Cartao(c == QLatin1Char('E') ? ComErro : Limpo);
        cartao.recebe = c != QLatin1Char('S');
        l << cartao;
    }
    return l << Encerrar();
}

// The warning box showing on its own, not waiting in a nested loop.
QMessageBox* avisoAberto() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w);
            m && m->isVisible() && m->windowTitle() == QStringLiteral("Aviso"))
            return m;
    return nullptr;
}
} // namespace

class TstLeitura : public QObject {
    Q_OBJECT

    // Sent and ready to read, the call record cleared.
    static void configurar(Janela& j) {
        Enviar(*j, 1);
        QVERIFY(j->BitBtn3->isEnabled());
        j.chamadas().clear();
    }

private slots:
    void contaOsCartoesEParaSozinho() {
        Janela j;
        configurar(j);
        QString durante, statusDurante;
        DubleVexa800::Atual().leituras = {Cartao(Limpo,
                                                 [&] {
                                                     durante = Botoes(*j);
                                                     statusDurante = j->TextoStatus();
                                                 }),
                                          Cartao(ComErro), Cartao(Limpo), Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(durante, QStringLiteral("E0 I0 P1 S1"));
        QCOMPARE(statusDurante, Status(Lendo));
        QCOMPARE(j.chamadas(),
                 (QStringList{"Le_Cartao", "Recebe_Cartao", "Le_Cartao", "Recebe_Cartao",
                              "Le_Cartao", "Recebe_Cartao", "Le_Cartao"}));
        QCOMPARE(j->Edit2->text(), QStringLiteral("3"));
        QCOMPARE(j->Edit3->text(), QStringLiteral("1"));
        // Ended by the reader: the status says so, and nothing is left to stop.
        QCOMPARE(Botoes(*j), QStringLiteral("E1 I1 P0 S1"));
        QCOMPARE(j->TextoStatus(), Status("Leitura encerrada pela leitora ! 3 cartões lidos"));
    }

    // The status at the reader's end counts this reading's cards, and those
    // whose data never arrived.
    void fimPelaLeitora_data() {
        QTest::addColumn<QString>("cartoes");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("lidos");
        QTest::addColumn<QString>("erros");
        QTest::newRow("nenhum") << ""
                                << "0 cartões lidos"
                                << "0"
                                << "0";
        QTest::newRow("um") << "L"
                            << "1 cartão lido"
                            << "1"
                            << "0";
        QTest::newRow("com erro") << "LEL"
                                  << "3 cartões lidos"
                                  << "3"
                                  << "1";
        QTest::newRow("sem dados") << "LESLS"
                                   << "5 cartões lidos, 2 sem dados"
                                   << "5"
                                   << "3";
    }
    void fimPelaLeitora() {
        QFETCH(QString, cartoes);
        QFETCH(QString, status);
        QFETCH(QString, lidos);
        QFETCH(QString, erros);
        Janela j;
        configurar(j);
        // A reading before, stopped: its cards are not this reading's.
        DubleVexa800::Atual().leituras = {Cartao(Limpo),
                                          Cartao(Limpo, [&] { Clicar(j->BitBtn4); })};
        Clicar(j->BitBtn3);
        QCOMPARE(j->Edit2->text(), QStringLiteral("1"));
        DubleVexa800::Atual().leituras = roteiro(cartoes);
        Clicar(j->BitBtn3);
        QCOMPARE(j->TextoStatus(), Status("Leitura encerrada pela leitora ! ") + status);
        QVERIFY2(StatusCabe(*j), qPrintable(j->TextoStatus()));
        QCOMPARE(j->Edit2->text(), QString::number(lidos.toInt() + 1));
        QCOMPARE(j->Edit3->text(), erros);
        QCOMPARE(Botoes(*j), QStringLiteral("E1 I1 P0 S1"));
    }

    // Once the reader has ended reading, no way of stopping leaves "&Sair"
    // off with nothing running.
    void pararDepoisDoFimDeixaSair_data() {
        QTest::addColumn<Parada>("como");
        QTest::newRow("botão") << Parada::Botao;
        QTest::newRow("Esc") << Parada::Esc;
        QTest::newRow("handler") << Parada::Handler;
    }
    void pararDepoisDoFimDeixaSair() {
        QFETCH(Parada, como);
        Janela j;
        configurar(j);
        DubleVexa800::Atual().leituras = roteiro(QStringLiteral("L"));
        Clicar(j->BitBtn3);
        switch (como) {
        case Parada::Botao:
            Clicar(j->BitBtn4);
            break;
        case Parada::Esc:
            Tecla(*j, Qt::Key_Escape);
            break;
        case Parada::Handler:
            j->BitBtn4Click();
            break;
        default:
            QFAIL("unknown way of stopping in the table");
        }
        QVERIFY(j->BitBtn5->isEnabled());
        QVERIFY(!j->BitBtn4->isEnabled());
        Clicar(j->BitBtn5);
        QVERIFY(!j->isVisible());
        QCOMPARE(j.chamadas().last(), QStringLiteral("Finaliza"));
    }

    void pararDuranteALeitura_data() {
        QTest::addColumn<bool>("teclado");
        QTest::newRow("botão") << false;
        QTest::newRow("Esc") << true;
    }
    void pararDuranteALeitura() {
        QFETCH(bool, teclado);
        Janela j;
        configurar(j);
        QString durante;
        auto parar = [&] {
            if (teclado)
                QTest::keyClick(j.form.get(), Qt::Key_Escape);
            else
                Clicar(j->BitBtn4);
            durante = Botoes(*j);
        };
        DubleVexa800::Atual().leituras = {Cartao(Limpo), Cartao(Limpo, parar), Cartao(Limpo)};
        Clicar(j->BitBtn3);
        QCOMPARE(durante, QStringLiteral("E0 I0 P0 S0"));
        QCOMPARE(j.chamadas(),
                 (QStringList{"Le_Cartao", "Recebe_Cartao", "Le_Cartao", "Cancela_Leitura"}));
        // The card interrupted by the stop is not counted.
        QCOMPARE(j->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(Botoes(*j), QStringLiteral("E1 I1 P0 S1"));
        QCOMPARE(j->TextoStatus(), Status(Parado));
    }

    // A card whose data never arrived was not read: it counts with error,
    // and the status names it while reading goes on.
    void cartaoNaoRecebidoContaComErro() {
        Janela j;
        configurar(j);
        QImage anterior;
        QString statusDepois, lidosDepois, errosDepois;
        bool cabeDepois = false;
        // Its text is clean, but it never arrives.
        DubleVexa800::Leitura perdido = Cartao(Limpo, [&] { anterior = j->ImgCartao->Imagem(); });
        perdido.recebe = false;
        DubleVexa800::Atual().leituras = {Cartao(Limpo), perdido,
                                          Cartao(Limpo,
                                                 [&] {
                                                     statusDepois = j->TextoStatus();
                                                     cabeDepois = StatusCabe(*j);
                                                     lidosDepois = j->Edit2->text();
                                                     errosDepois = j->Edit3->text();
                                                 }),
                                          Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(lidosDepois, QStringLiteral("2"));
        QCOMPARE(errosDepois, QStringLiteral("1"));
        QCOMPARE(statusDepois, Status("Lendo os Cartões ! Cartão 2 sem dados, contado com erro"));
        QVERIFY(cabeDepois);
        QCOMPARE(j->Edit2->text(), QStringLiteral("3"));
        QCOMPARE(j->Edit3->text(), QStringLiteral("1"));
        QCOMPARE(j->TextoStatus(),
                 Status("Leitura encerrada pela leitora ! 3 cartões lidos, 1 sem dados"));
    }

    // Nothing is drawn for it: the picture keeps the previous card, and the
    // card's number stays that card's.
    void cartaoNaoRecebidoDeixaOAnterior() {
        Janela j;
        configurar(j);
        QImage anterior;
        QString numero;
        DubleVexa800::Leitura perdido = Cartao(ComErro, [&] {
            anterior = j->ImgCartao->Imagem();
            numero = j->LblCartao->text();
        });
        perdido.recebe = false;
        DubleVexa800::Atual().leituras = {Cartao(ComErro), perdido, Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(j->Edit3->text(), QStringLiteral("2"));
        QVERIFY(!anterior.isNull());
        QCOMPARE(j->ImgCartao->Imagem(), anterior);
        QCOMPARE(numero, QStringLiteral("Cartão 1"));
        QCOMPARE(j->LblCartao->text(), QStringLiteral("Cartão 1"));
    }

    // The warning does not wait for its OK inside the driver's wait: cards
    // go on being read and counted while it shows. The real boxes here.
    void avisoNaoParaALeitura() {
        Janela j;
        Dialogos::Definir(nullptr);
        configurar(j);
        QStringList vistos; // counter and box at each wait after the request
        auto olhar = [&] {
            vistos << j->Edit2->text() +
                          (avisoAberto() ? QStringLiteral(" aviso") : QStringLiteral(" -"));
        };
        // Should the box wait for its OK, it is answered a moment later, so
        // that the test fails instead of hanging.
        bool esperouOk = false;
        QTimer resgate;
        resgate.setInterval(300);
        QObject::connect(&resgate, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget(); m && !esperouOk) {
                esperouOk = true;
                m->close();
            }
        });
        resgate.start();
        DubleVexa800::Atual().leituras = {Cartao(Limpo, [&] { j->windowHandle()->close(); }),
                                          Cartao(Limpo, olhar), Cartao(Limpo, olhar), Encerrar()};
        Clicar(j->BitBtn3);
        resgate.stop();
        QVERIFY(!esperouOk);
        QCOMPARE(vistos, (QStringList{"1 aviso", "2 aviso"}));
        QCOMPARE(j->Edit2->text(), QStringLiteral("3"));
        QVERIFY(j->isVisible());
        QMessageBox* aviso = avisoAberto();
        QVERIFY(aviso);
        QCOMPARE(aviso->text(),
                 QStringLiteral("É necessário parar a leitura antes de sair do programa !"));
        aviso->close();
    }

    void contadoresNuncaVoltamAZero() {
        Janela j;
        configurar(j);
        DubleVexa800::Atual().leituras = {Cartao(ComErro), Cartao(Limpo), Encerrar()};
        Clicar(j->BitBtn3);
        Enviar(*j, 1);
        QCOMPARE(j->Edit2->text(), QStringLiteral("2"));
        QCOMPARE(j->Edit3->text(), QStringLiteral("1"));
        QCOMPARE(j->TextoStatus(), Status(Pronto));
        DubleVexa800::Atual().leituras = {Cartao(ComErro), Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(j->Edit2->text(), QStringLiteral("3"));
        QCOMPARE(j->Edit3->text(), QStringLiteral("2"));
        Enviar(*j, 2); // another port
        QCOMPARE(j->Edit2->text(), QStringLiteral("3"));
        QCOMPARE(j->Edit3->text(), QStringLiteral("2"));
    }

    // Every way the operator asks to close while cards are being read.
    void fecharDuranteALeituraEhRecusado_data() {
        QTest::addColumn<PedidoDeFechar>("como");
        QTest::newRow("Sair") << PedidoDeFechar::Sair;
        QTest::newRow("Alt+S") << PedidoDeFechar::AltS;
        QTest::newRow("barra de título") << PedidoDeFechar::Titulo;
        QTest::newRow("close()") << PedidoDeFechar::Close;
    }
    void fecharDuranteALeituraEhRecusado() {
        QFETCH(PedidoDeFechar, como);
        Janela j;
        configurar(j);
        bool fechou = true;
        auto pedirParaFechar = [&] {
            switch (como) {
            case PedidoDeFechar::Sair:
                Clicar(j->BitBtn5);
                break;
            case PedidoDeFechar::AltS:
                // An accelerator clicks its button a moment later, from the
                // events the driver keeps flowing while it waits.
                QTest::keyClick(j.form.get(), Qt::Key_S, Qt::AltModifier);
                QTRY_COMPARE(j.dialogos.caixas.size(), 1);
                break;
            case PedidoDeFechar::Titulo:
                fechou = j->windowHandle()->close();
                break;
            case PedidoDeFechar::Close:
                fechou = j->close();
                break;
            default:
                QFAIL("unknown way of closing in the table");
            }
            fechou = fechou && !j->isVisible();
        };
        DubleVexa800::Atual().leituras = {Cartao(Limpo, pedirParaFechar), Cartao(Limpo),
                                          Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(j.dialogos.Tipos(), QStringList{QStringLiteral("aviso")});
        QCOMPARE(j.dialogos.caixas[0].titulo, QStringLiteral("Aviso"));
        QCOMPARE(j.dialogos.caixas[0].texto,
                 QStringLiteral("É necessário parar a leitura antes de sair do programa !"));
        QVERIFY(!fechou);
        QVERIFY(j->isVisible());
        // Reading went on, and the port was left alone.
        QCOMPARE(j->Edit2->text(), QStringLiteral("2"));
        QVERIFY(!j.chamadas().contains(QStringLiteral("Finaliza")));
    }

    // Between the stop and the return of Le_Cartao the buttons look idle, but
    // the driver call is still on the stack: the port must not be closed then.
    void fecharLogoAposPararEhRecusado() {
        Janela j;
        configurar(j);
        bool fechou = true;
        DubleVexa800::Atual().leituras = {Cartao(Limpo, [&] {
            Clicar(j->BitBtn4);
            fechou = j->windowHandle()->close();
        })};
        Clicar(j->BitBtn3);
        QVERIFY(!fechou);
        QVERIFY(!j.chamadas().contains(QStringLiteral("Finaliza")));
        QCOMPARE(j.dialogos.Tipos(), QStringList{QStringLiteral("aviso")});
        QVERIFY(j->close()); // now it may
        QCOMPARE(j.chamadas().last(), QStringLiteral("Finaliza"));
    }

    void fecharAntesDeEnviarNaoChamaNada() {
        Janela j;
        Clicar(j->BitBtn5);
        QVERIFY(!j->isVisible());
        QVERIFY(j.chamadas().isEmpty());
        QCOMPARE(j->TextoStatus(), Status("Aguardando Configuração do Cartão !"));
        QVERIFY(j.dialogos.caixas.isEmpty());
    }

    void fecharDepoisDeUmEnvioQueFalhouFinaliza() {
        Janela j;
        DubleVexa800::Atual().inicializa = {false};
        DubleVexa800::Atual().finaliza = {false}; // its result does not matter
        Enviar(*j, 1);
        QVERIFY(j->windowHandle()->close());
        QVERIFY(!j->isVisible());
        QCOMPARE(j.chamadas(), (QStringList{"Inicializa 1", "Finaliza"}));
        QCOMPARE(j->TextoStatus(), Status("Finalizando e Fechando a Porta Serial !"));
        QVERIFY(!j->BitBtn5->isEnabled());
    }

    void fecharDepoisQueALeitoraParouSozinha() {
        Janela j;
        configurar(j);
        Clicar(j->BitBtn3); // the empty script ends reading at once
        QCOMPARE(Botoes(*j), QStringLiteral("E1 I1 P0 S1"));
        Clicar(j->BitBtn5);
        QVERIFY(!j->isVisible());
        QCOMPARE(j.chamadas(), (QStringList{"Le_Cartao", "Finaliza"}));
    }

    // A handler run inside Le_Cartao could start reading again; only the
    // outer loop reads.
    void leituraAninhadaNaoComeca() {
        Janela j;
        configurar(j);
        DubleVexa800::Atual().leituras = {Cartao(Limpo, [&] { j->BitBtn3Click(); }), Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(DubleVexa800::Atual().maiorAninhamento, 1);
        QCOMPARE(j->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(Botoes(*j), QStringLiteral("E1 I1 P0 S1"));
    }

    // Should the window be destroyed by a handler running inside Le_Cartao,
    // the loop must not touch it afterwards (the sanitizer build checks).
    void janelaDestruidaDuranteAEspera() {
        DialogosRoteirizados dialogos;
        DubleVexa800::Reiniciar();
        QPointer<TTesteForm> f = new TTesteForm;
        f->show();
        Enviar(*f, 1);
        DubleVexa800::Atual().leituras = {Cartao(Limpo, [&] { delete f.data(); }), Cartao(Limpo)};
        f->BitBtn3Click();
        QVERIFY(f.isNull());
        QCOMPARE(DubleVexa800::Atual().chamadas.count(QStringLiteral("Le_Cartao")), 1);
        QVERIFY(!DubleVexa800::Atual().chamadas.contains(QStringLiteral("Recebe_Cartao")));
    }

    // A card without data shows in the error colour, and the status moves on
    // with the next card read.
    void statusSegueOProximoCartao() {
        Janela j;
        configurar(j);
        const QLabel* painel = j->StatusBar1->findChild<QLabel*>();
        QString statusNoTerceiro, statusNoQuarto;
        QColor corNoTerceiro, corNoQuarto;
        DubleVexa800::Leitura perdido = Cartao(Limpo);
        perdido.recebe = false;
        DubleVexa800::Atual().leituras = {
            Cartao(Limpo), perdido,
            Cartao(Limpo,
                   [&] {
                       statusNoTerceiro = j->TextoStatus();
                       corNoTerceiro = painel->palette().color(QPalette::WindowText);
                   }),
            Cartao(Limpo,
                   [&] {
                       statusNoQuarto = j->TextoStatus();
                       corNoQuarto = painel->palette().color(QPalette::WindowText);
                   }),
            Encerrar()};
        Clicar(j->BitBtn3);
        QCOMPARE(statusNoTerceiro,
                 Status("Lendo os Cartões ! Cartão 2 sem dados, contado com erro"));
        QCOMPARE(corNoTerceiro, Cores::clRed);
        QCOMPARE(statusNoQuarto, Status("Lendo os Cartões !"));
        QVERIFY(corNoQuarto != Cores::clRed);
    }
};

QTEST_MAIN(TstLeitura)
#include "tst_leitura.moc"
