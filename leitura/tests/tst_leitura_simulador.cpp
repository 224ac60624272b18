// Leitura with the stand-in reader library itself (not the scripted double):
// the example deck read through the driver's real wait, Parar pressed while
// it waits, the reading continued; the session equals decodificar's rows;
// the key read in the same window after the students' cards.
#include "LeituraForm.h"
#include "ArquivosDeTeste.h"
#include "Prova.h"

#include "common/tests/apoio/DialogosRoteirizados.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Prova::ler;

class TstLeituraSimulador : public QObject {
    Q_OBJECT
    QTemporaryDir pasta_;

private slots:
    void initTestCase() {
        qputenv("VEXA800_CARTOES", LEITURA_EXEMPLO "/cartoes.txt");
        qputenv("VEXA800_INTERVALO_MS", "0");
        qputenv("VEXA800_REGISTRO", pasta_.filePath(QStringLiteral("registro")).toLocal8Bit());
    }

    void deckInteiroComUmaParada() {
        DialogosRoteirizados dialogos;
        TLeituraForm form;
        form.AbrirResultado = [](const QString&) {};
        form.show();
        const QString sessao = pasta_.filePath(QStringLiteral("turma.csv"));
        dialogos.arquivosAbrir << Prova::Layout();
        dialogos.arquivosSalvar << sessao;
        QTest::mouseClick(form.BitNova, Qt::LeftButton);
        QTest::mouseClick(form.BitEnviar, Qt::LeftButton);
        QVERIFY(form.BitIniciar->isEnabled());
        // Parar once ten cards are in: pressed from the driver's wait.
        QTimer vigia;
        connect(&vigia, &QTimer::timeout, &form, [&form] {
            if (form.Sessao()->Cartoes().size() >= 10 && form.BitParar->isEnabled())
                QTest::mouseClick(form.BitParar, Qt::LeftButton);
        });
        vigia.start(5);
        QTest::mouseClick(form.BitIniciar, Qt::LeftButton);
        vigia.stop();
        const std::size_t primeiros = form.Sessao()->Cartoes().size();
        QVERIFY(primeiros >= 10 && primeiros < 31);
        QCOMPARE(form.LblStatus->text(),
                 QStringLiteral("     Status : Aguardando Leitura ou Mudança na Configuração !"));
        // The rest of the deck: the reader ends by itself.
        QTest::mouseClick(form.BitIniciar, Qt::LeftButton);
        QCOMPARE(form.EdtLidos->text(), QStringLiteral("31"));
        QCOMPARE(form.EdtComErro->text(), QStringLiteral("1"));
        QProcess p;
        p.start(QStringLiteral(LERCARTOES_EXE),
                {QStringLiteral("decodificar"), Prova::Layout(),
                 QStringLiteral(LEITURA_EXEMPLO "/cartoes.txt"), QStringLiteral("--separador"),
                 QStringLiteral(";")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(ler(sessao), p.readAllStandardOutput());
        QVERIFY(form.close());
        // The stand-in's record ends its lines with CR LF on Windows.
        const QByteArray registro =
            ler(pasta_.filePath(QStringLiteral("registro"))).replace("\r\n", "\n");
        QVERIFY2(registro.startsWith("Inicializa 1\nTesta_Comunicacao\nEnvia_Configuracao 28 B\n"),
                 registro.constData());
        QCOMPARE(registro.count("Cancela_Leitura"), 1);
        QVERIFY(registro.endsWith("Finaliza\n"));
    }

    // The README's worked example of "Ler o gabarito": the students' cards
    // read, then the key cards put in the reader's tray (the deck file
    // rewritten) and read into the key's session after a change of port
    // (the stand-in reads its deck when the port opens); graded by it.
    void gabaritoLidoNaMesmaJanela() {
        const QString pilha = pasta_.filePath(QStringLiteral("pilha.txt"));
        QFile::remove(pilha);
        QVERIFY(QFile::copy(QStringLiteral(LEITURA_EXEMPLO "/cartoes.txt"), pilha));
        qputenv("VEXA800_CARTOES", QFile::encodeName(pilha));
        DialogosRoteirizados dialogos;
        TLeituraForm form;
        QStringList abertos;
        form.AbrirResultado = [&abertos](const QString& c) { abertos << c; };
        form.show();
        const QString sessao = pasta_.filePath(QStringLiteral("turma-a.csv"));
        dialogos.arquivosAbrir << Prova::Layout();
        dialogos.arquivosSalvar << sessao;
        QTest::mouseClick(form.BitNova, Qt::LeftButton);
        QTest::mouseClick(form.BitEnviar, Qt::LeftButton);
        QTest::mouseClick(form.BitIniciar, Qt::LeftButton);
        QCOMPARE(form.EdtLidos->text(), QStringLiteral("31"));

        const QString chave = pasta_.filePath(QStringLiteral("turma-a-gabarito.csv"));
        dialogos.arquivosSalvar << chave;
        QTest::mouseClick(form.BitLerGabarito, Qt::LeftButton);
        QVERIFY(QFile::remove(pilha));
        QVERIFY(QFile::copy(QStringLiteral(LEITURA_EXEMPLO "/gabarito.txt"), pilha));
        form.CBSerial->setCurrentIndex(1); // COM 2
        QTest::mouseClick(form.BitEnviar, Qt::LeftButton);
        QTest::mouseClick(form.BitIniciar, Qt::LeftButton);
        QCOMPARE(form.EdtLidos->text(), QStringLiteral("2"));
        QCOMPARE(form.EdtRevisar->text(), QStringLiteral("0"));
        QCOMPARE(form.EdtGabarito->text(), chave);
        QTest::mouseClick(form.BitAlternar, Qt::LeftButton);
        QCOMPARE(form.EdtLidos->text(), QStringLiteral("31"));
        dialogos.arquivosSalvar << pasta_.filePath(QStringLiteral("notas.xlsx"))
                                << pasta_.filePath(QStringLiteral("relatorio.pdf"));
        QTest::mouseClick(form.BitCorrigirNotas, Qt::LeftButton);
        QCOMPARE(abertos.size(), 2);
        // The key read is the key file lercartoes decodes from the same cards.
        QProcess p;
        p.start(QStringLiteral(LERCARTOES_EXE),
                {QStringLiteral("decodificar"), Prova::Layout(),
                 QStringLiteral(LEITURA_EXEMPLO "/gabarito.txt"), QStringLiteral("--separador"),
                 QStringLiteral(";")});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray decodificado = p.readAllStandardOutput();
        QCOMPARE(ler(chave), decodificado);
        QCOMPARE(ler(pasta_.filePath(QStringLiteral("turma-a-gabarito.corrigidas.csv"))),
                 decodificado);
        QVERIFY(form.close());
        qputenv("VEXA800_CARTOES", LEITURA_EXEMPLO "/cartoes.txt");
    }
};

QTEST_MAIN(TstLeituraSimulador)
#include "tst_leitura_simulador.moc"
