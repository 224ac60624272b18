// Closing the window: "&Sair" and the window system's close request (the
// title bar, Alt+F4, the session ending) follow the same rules in every state.
#include "tester/tests/apoio/Apoio.h"

#include <QLineEdit>
#include <QWindow>

using namespace Apoio;
using DubleVexa800::Cartao;
using DubleVexa800::Encerrar;

namespace {
const QByteArray Limpo(12, '0');

struct Resultado {
    bool fechou = false;
    QStringList chamadas; // driver calls made by the close request
    QStringList caixas;   // "Aviso: text" of each box shown
    QString status;
};

// Brings a fresh window to the state with the operator's clicks and asks it
// to close there, by "&Sair" or as the window system does; in the reading
// states the request comes while the driver waits for a card.
Resultado fecharNoEstado(Janela& j, const QString& estado, bool pelaBarra) {
    auto& roteiro = DubleVexa800::Atual();
    Resultado r;
    auto pedir = [&] {
        const qsizetype antes = roteiro.chamadas.size();
        if (pelaBarra)
            j->windowHandle()->close(); // a close event from the window system
        else
            Clicar(j->BitBtn5);
        r.fechou = !j->isVisible();
        r.chamadas = roteiro.chamadas.mid(antes);
        for (const auto& c : j.dialogos.caixas)
            r.caixas << c.titulo + QStringLiteral(": ") + c.texto;
        r.status = j->TextoStatus();
    };
    auto parar = [&] { Clicar(j->BitBtn4); };
    if (estado == QStringLiteral("antes de enviar")) {
        pedir();
        return r;
    }
    if (estado == QStringLiteral("envio falhou"))
        roteiro.inicializa = {false};
    Clicar(j->BitBtn1);
    if (estado == QStringLiteral("envio falhou") || estado == QStringLiteral("configurado")) {
        pedir();
    } else if (estado == QStringLiteral("lendo")) {
        roteiro.leituras = {Cartao(Limpo, pedir), Encerrar()};
        Clicar(j->BitBtn3);
    } else if (estado == QStringLiteral("parada pedida")) {
        roteiro.leituras = {Cartao(Limpo, [&] {
            parar();
            pedir();
        })};
        Clicar(j->BitBtn3);
    } else if (estado == QStringLiteral("encerrada pela leitora")) {
        roteiro.leituras = {Encerrar()};
        Clicar(j->BitBtn3);
        pedir();
    } else if (estado == QStringLiteral("encerrada pela leitora, depois Parar")) {
        roteiro.leituras = {Encerrar()};
        Clicar(j->BitBtn3);
        parar();
        pedir();
    } else if (estado == QStringLiteral("encerrada por parada")) {
        roteiro.leituras = {Cartao(Limpo, parar)};
        Clicar(j->BitBtn3);
        pedir();
    } else {
        qFatal("unknown state");
    }
    return r;
}
} // namespace

class TstFechar : public QObject {
    Q_OBJECT
private slots:
    void fecharEmCadaEstado_data() {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("pelaBarra");
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<QStringList>("chamadas");
        QTest::addColumn<bool>("aviso");
        QTest::addColumn<QString>("status");

        const QStringList nada;
        const QStringList fim = {"Finaliza"};
        const QString aguardando = Status("Aguardando Configuração do Cartão !");
        const QString fechando = Status("Finalizando e Fechando a Porta Serial !");
        const QString lendo = Status("Lendo os Cartões !");
        const QString parado = Status("Aguardando Leitura ou Mudança na Configuração !");
        for (const bool barra : {false, true}) {
            const char* como = barra ? "barra de título" : "Sair";
            auto linha = [&](const char* estado) -> QTestData& {
                return QTest::addRow("%s: %s", estado, como) << QString::fromUtf8(estado) << barra;
            };
            linha("antes de enviar") << true << nada << false << aguardando;
            linha("envio falhou") << true << fim << false << fechando;
            linha("configurado") << true << fim << false << fechando;
            linha("lendo") << false << nada << true << lendo;
            linha("encerrada pela leitora") << true << fim << false << fechando;
            linha("encerrada por parada") << true << fim << false << fechando;
        }
        // The driver call is still on the stack: refused like reading.
        // "&Sair" is off there, so only the window system can ask.
        QTest::newRow("parada pedida: barra de título")
            << "parada pedida" << true << false << QStringList() << true << parado;
        QTest::newRow("parada pedida: Sair")
            << "parada pedida" << false << false << QStringList() << false << parado;
        // Once the reader has ended reading there is nothing to stop: the
        // click on "&Parar Leitura" does nothing, and "&Sair" still closes.
        QTest::newRow("encerrada pela leitora, depois Parar: barra de título")
            << "encerrada pela leitora, depois Parar" << true << true << fim << false << fechando;
        QTest::newRow("encerrada pela leitora, depois Parar: Sair")
            << "encerrada pela leitora, depois Parar" << false << true << fim << false << fechando;
    }
    void fecharEmCadaEstado() {
        QFETCH(QString, estado);
        QFETCH(bool, pelaBarra);
        QFETCH(bool, fecha);
        QFETCH(QStringList, chamadas);
        QFETCH(bool, aviso);
        QFETCH(QString, status);
        Janela j;
        const Resultado r = fecharNoEstado(j, estado, pelaBarra);
        QCOMPARE(r.fechou, fecha);
        QCOMPARE(r.chamadas, chamadas);
        const QStringList caixas =
            aviso ? QStringList{QStringLiteral(
                        "Aviso: É necessário parar a leitura antes de sair do programa !")}
                  : QStringList{};
        QCOMPARE(r.caixas, caixas);
        QCOMPARE(r.status, status);
    }

    // The port is closed once, however many close requests follow.
    void finalizaUmaVezSo_data() {
        QTest::addColumn<bool>("pelaBarra");
        QTest::newRow("Sair, depois a barra") << false;
        QTest::newRow("barra duas vezes") << true;
    }
    void finalizaUmaVezSo() {
        QFETCH(bool, pelaBarra);
        Janela j;
        Enviar(*j, 1);
        if (pelaBarra)
            j->windowHandle()->close();
        else
            Clicar(j->BitBtn5);
        QVERIFY(!j->isVisible());
        j->windowHandle()->close();
        j->close();
        QCOMPARE(j.chamadas().count(QStringLiteral("Finaliza")), 1);
    }

    // After a refusal the same request succeeds once reading is over.
    void recusadoDuranteALeituraFechaDepois() {
        Janela j;
        Enviar(*j, 1);
        DubleVexa800::Atual().leituras = {Cartao(Limpo, [&] { j->windowHandle()->close(); })};
        Clicar(j->BitBtn3);
        QVERIFY(j->isVisible());
        QCOMPARE(j->Edit2->text(), QStringLiteral("1"));
        QVERIFY(j->windowHandle()->close());
        QVERIFY(!j->isVisible());
        QCOMPARE(j.chamadas().count(QStringLiteral("Finaliza")), 1);
    }
};

QTEST_MAIN(TstFechar)
#include "tst_fechar.moc"
