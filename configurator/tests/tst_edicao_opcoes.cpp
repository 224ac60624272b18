// The layout's options on the editing panel: the check digit, the serial
// port and the reading direction.

#include "TextosQuadrel.h"

#include "configurator/tests/apoio/JanelaDeTeste.h"
#include "configurator/tests/apoio/PainelDeEdicao.h"

#include <QFile>

using A = AcessoFrmConfig;
using namespace PainelDeEdicao;
using Operador::ClicarLista;
using Operador::ClicarRadio;
using Operador::Seta;

class TstEdicaoOpcoes : public QObject {
    Q_OBJECT
private slots:
    // --- check digit, serial port, reading direction ---------------------------

    void digitoVerificadorValeParaTodaInscricao() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {1, 2, 3}, 1));
        QVERIFY(!f.Cobdigito->isEnabled());
        ClicarLista(f.CobDivisao, 1);
        QVERIFY(f.Cobdigito->isEnabled());
        A::LimparMarca(f);

        ClicarLista(f.Cobdigito, 3);

        QCOMPARE(A::DigitoVerificador(f), 3);
        QVERIFY(f.BitSalvar->isEnabled());
        // One value for every group of type 1, 7 or 8.
        Focar(f, 2);
        ClicarLista(f.CobDivisao, 7);
        QVERIFY(f.Cobdigito->isEnabled());
        QCOMPARE(f.Cobdigito->currentIndex(), 3);
        Focar(f, 3);
        ClicarLista(f.CobDivisao, 8);
        QCOMPARE(f.Cobdigito->currentIndex(), 3);
        // Another type disables the list and keeps the value.
        ClicarLista(f.CobDivisao, 9);
        QVERIFY(!f.Cobdigito->isEnabled());
        QCOMPARE(f.Cobdigito->currentText(), QStringLiteral("11 - B"));
        QCOMPARE(A::DigitoVerificador(f), 3);
    }

    // The check-digit list takes only its entries: typing into it picks an
    // entry by its first letters or nothing, never a text of its own (which
    // would be stored as -1 and reopen blank).
    void digitoVerificadorSoAceitaEntradas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("valor");
        QTest::newRow("texto que nao e entrada") << QStringLiteral("abc") << 3;
        QTest::newRow("inicial de uma entrada") << QStringLiteral("n") << 0;
    }
    void digitoVerificadorSoAceitaEntradas() {
        QFETCH(QString, texto);
        QFETCH(int, valor);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        QVERIFY(Montar(f, {1, 2}, 1));
        ClicarLista(f.CobDivisao, 1);
        ClicarLista(f.Cobdigito, 3);
        A::LimparMarca(f);
        QVERIFY(!f.Cobdigito->isEditable());

        Operador::Teclar(f.Cobdigito, texto);

        QCOMPARE(A::DigitoVerificador(f), valor);
        QCOMPARE(f.Cobdigito->currentIndex(), valor);
        QCOMPARE(f.Cobdigito->currentText(), TextosQuadrel::DigitosVerificadores.at(valor));
        QCOMPARE(f.BitSalvar->isEnabled(), valor != 3);
        // Leaving the list keeps the entry and the value together.
        QTest::keyClick(f.Cobdigito, Qt::Key_Tab);
        QCOMPARE(f.Cobdigito->currentIndex(), valor);
        QCOMPARE(A::DigitoVerificador(f), valor);
        // The layout saved names that entry.
        const QString destino = j.pasta.Caminho(QStringLiteral("digito.cfg"));
        j.dialogos.arquivosSalvar << destino;
        ClicarLista(f.CobDivisao, 2); // a change, so that "Salvar..." is on
        Operador::Clicar(f.BitSalvar);
        QFile salvo(destino);
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        QCOMPARE(salvo.readAll().split('\n').value(4), QByteArray::number(valor) + "\r");
    }

    void portaSerial_data() {
        QTest::addColumn<int>("entrada");
        QTest::newRow("COM 1") << 0;
        QTest::newRow("COM 9") << 8;
    }
    void portaSerial() {
        QFETCH(int, entrada);
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        A::PortaSerial(f) = 5; // so that COM 1 is a change
        f.AtualizarRegistro();
        ClicarLista(f.CBSerial, entrada);
        QCOMPARE(A::PortaSerial(f), entrada + 1);
        QCOMPARE(f.CBSerial->currentText(), QStringLiteral("COM %1").arg(entrada + 1));
        QVERIFY(f.BitSalvar->isEnabled());
    }

    void formaDeLeitura() {
        JanelaDeTeste j;
        QVERIFY(j.Ativar());
        TFrmConfig& f = j.f;
        ClicarRadio(f.RdgLeitura->button(0));
        QCOMPARE(A::FormaLeitura(f), 'U');
        QVERIFY(f.BitSalvar->isEnabled());
        A::LimparMarca(f);
        ClicarRadio(f.RdgLeitura->button(1));
        QCOMPARE(A::FormaLeitura(f), 'B');
        QVERIFY(f.BitSalvar->isEnabled());
    }
};

QTEST_MAIN(TstEdicaoOpcoes)
#include "tst_edicao_opcoes.moc"
