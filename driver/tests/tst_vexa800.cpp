// The exported functions inside a Qt program, configured through the
// environment as an operator would: a cancel from a Qt event during the wait,
// which on Linux is a nested Qt event loop (hence Qt Test). Everything else
// the library does through its functions is portavel_vexa800's.
#include "Vexa800.h"

#include "common/tests/apoio/AcoesDeTeste.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TstVexa800 : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void cancelaVindoDeUmEventoDuranteAEspera() {
        const QString registro = dir_.filePath(QStringLiteral("registro.txt"));
        qputenv("VEXA800_REGISTRO", registro.toLocal8Bit());
        qputenv("VEXA800_INTERVALO_MS", "60000");
        qunsetenv("VEXA800_FALHA");
        qunsetenv("VEXA800_FALHA_RECEBE");
        qunsetenv("VEXA800_CARTOES");
        QVERIFY(Inicializa(2));
        QVERIFY(Envia_Configuracao(0, 'B'));
        QTimer::singleShot(20, this, [] { Cancela_Leitura(); });
        unsigned char lendo = 1;
        Le_Cartao(&lendo);
        QCOMPARE(int(lendo), 0);
        QVERIFY(Finaliza());
        QCOMPARE(AcoesDeTeste::LerLinhas(registro),
                 (QStringList{"Inicializa 2", "Envia_Configuracao 0 B", "Le_Cartao",
                              "Cancela_Leitura", "Finaliza"}));
    }
};

QTEST_GUILESS_MAIN(TstVexa800)
#include "tst_vexa800.moc"
