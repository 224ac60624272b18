// The exported functions of the stand-in library, configured through the
// environment exactly as an operator trying the program would.
#include "Vexa800.h"

#include "common/tests/apoio/AcoesDeTeste.h"
#include "driver/tests/apoio/CasosVexa800.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {
using AcoesDeTeste::LerLinhas;

template <std::size_t N> QStringList Lista(const std::array<std::string_view, N>& linhas) {
    QStringList lista;
    for (std::string_view l : linhas)
        lista << QString::fromLatin1(l.data(), static_cast<qsizetype>(l.size()));
    return lista;
}
} // namespace

class TstVexa800 : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString registro_;

private slots:
    void init() {
        registro_ =
            dir_.filePath(QStringLiteral("registro-%1.txt").arg(QTest::currentTestFunction()));
        qputenv("VEXA800_REGISTRO", registro_.toLocal8Bit());
        qputenv("VEXA800_INTERVALO_MS", "0");
        qunsetenv("VEXA800_FALHA");
        qunsetenv("VEXA800_FALHA_RECEBE");
        qunsetenv("VEXA800_CARTOES");
    }

    void baralhoDoAmbienteERegistroDasChamadas() {
        using namespace CasosVexa800;
        QFile baralho(dir_.filePath(QStringLiteral("cartoes.txt")));
        QVERIFY(baralho.open(QIODevice::WriteOnly));
        baralho.write(Baralho.data(), static_cast<qint64>(Baralho.size()));
        baralho.close();
        qputenv("VEXA800_CARTOES", baralho.fileName().toLocal8Bit());

        QVERIFY(Inicializa(Porta));
        unsigned char resposta = 0;
        Testa_Comunicacao(&resposta);
        QCOMPARE(int(resposta), 1);
        QVERIFY(Envia_Configuracao(Linhas, Forma));
        QStringList lidos;
        for (;;) {
            unsigned char lendo = 1;
            Le_Cartao(&lendo);
            if (lendo == 0)
                break;
            char dados[VEXA800_TAMANHO_DADOS];
            QVERIFY(Recebe_Cartao(dados));
            lidos << QString::fromLatin1(dados);
        }
        QCOMPARE(lidos, Lista(Cartoes));
        QVERIFY(Finaliza());
        QCOMPARE(LerLinhas(registro_), Lista(Registro));
    }

    void falhasDoAmbiente() {
        qputenv("VEXA800_FALHA", "Testa_Comunicacao, Finaliza");
        QVERIFY(Inicializa(1));
        unsigned char resposta = 7;
        Testa_Comunicacao(&resposta);
        QCOMPARE(int(resposta), 0);
        QVERIFY(!Finaliza());
        // Settings are reread at every opening.
        qunsetenv("VEXA800_FALHA");
        QVERIFY(Inicializa(1));
        Testa_Comunicacao(&resposta);
        QCOMPARE(int(resposta), 1);
        QVERIFY(Finaliza());
    }

    // Card numbers, blanks around them allowed; anything else is ignored.
    void cartoesSemDadosDoAmbiente() {
        qputenv("VEXA800_FALHA_RECEBE", " 2 ,x,, 3,-1");
        QVERIFY(Inicializa(1));
        QVERIFY(Envia_Configuracao(1, 'B'));
        QList<bool> recebidos;
        for (int i = 0; i < 4; ++i) {
            unsigned char lendo = 1;
            Le_Cartao(&lendo);
            QVERIFY(lendo != 0);
            char dados[VEXA800_TAMANHO_DADOS];
            recebidos << Recebe_Cartao(dados);
        }
        QCOMPARE(recebidos, (QList<bool>{true, false, false, true}));
        QVERIFY(Finaliza());
    }

    void cancelaVindoDeUmEventoDuranteAEspera() {
        qputenv("VEXA800_INTERVALO_MS", "60000");
        QVERIFY(Inicializa(2));
        QVERIFY(Envia_Configuracao(0, 'B'));
        QTimer::singleShot(20, this, [] { Cancela_Leitura(); });
        unsigned char lendo = 1;
        Le_Cartao(&lendo);
        QCOMPARE(int(lendo), 0);
        QVERIFY(Finaliza());
        QCOMPARE(LerLinhas(registro_), (QStringList{"Inicializa 2", "Envia_Configuracao 0 B",
                                                    "Le_Cartao", "Cancela_Leitura", "Finaliza"}));
    }
};

QTEST_GUILESS_MAIN(TstVexa800)
#include "tst_vexa800.moc"
