// The simulated reader's wait inside a Qt program: on Linux it is a nested
// Qt event loop, so the events a window needs go on, and a handler run from
// one may cancel the reading or try a second read. These need Qt's event
// loop, hence Qt Test; the rest of the simulator is portavel_simulador's
// (and the Windows message pump's wait, portavel_vexa800's).
#include "Simulador.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {
ConfiguracaoSimulador rapido() {
    ConfiguracaoSimulador c;
    c.intervaloMs = 0;
    c.semente = 12345;
    return c;
}

// Opened and configured, ready to read.
void preparar(Simulador& s, unsigned char linhas = 38) {
    QVERIFY(s.Inicializa(1));
    QVERIFY(s.Envia_Configuracao(linhas, 'B'));
}
} // namespace

class TstSimulador : public QObject {
    Q_OBJECT
private slots:
    void esperaDeixaOsEventosCorrerem() {
        ConfiguracaoSimulador c = rapido();
        c.intervaloMs = 50;
        Simulador s(c);
        preparar(s);
        bool tratado = false;
        QTimer::singleShot(0, this, [&] { tratado = true; });
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QVERIFY(tratado);
        QCOMPARE(int(lendo), 1);
    }

    void cancelaDuranteAEsperaTerminaALeitura() {
        ConfiguracaoSimulador c = rapido();
        c.intervaloMs = 60000;
        Simulador s(c);
        preparar(s);
        bool esperava = false;
        QTimer::singleShot(10, this, [&] {
            esperava = s.Esperando();
            s.Cancela_Leitura();
        });
        QElapsedTimer relogio;
        relogio.start();
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QVERIFY(esperava);
        QCOMPARE(int(lendo), 0);
        QVERIFY(relogio.elapsed() < 30000);
        char dados[ConstantesCartao::TamanhoDados] = {};
        QVERIFY(!s.Recebe_Cartao(dados));
        // A cancel with nothing waiting does not spoil the next read.
        s.Cancela_Leitura();
        s.Configurar(rapido());
        lendo = 1;
        s.Le_Cartao(&lendo);
        QCOMPARE(int(lendo), 1);
    }

    void segundaLeituraAninhadaNaoEspera() {
        ConfiguracaoSimulador c = rapido();
        c.intervaloMs = 100;
        Simulador s(c);
        preparar(s);
        unsigned char interna = 1;
        QTimer::singleShot(0, this, [&] { s.Le_Cartao(&interna); });
        unsigned char lendo = 1;
        s.Le_Cartao(&lendo);
        QCOMPARE(int(interna), 0);
        QCOMPARE(int(lendo), 1); // the outer wait still delivers its card
    }
};

QTEST_GUILESS_MAIN(TstSimulador)
#include "tst_simulador.moc"
