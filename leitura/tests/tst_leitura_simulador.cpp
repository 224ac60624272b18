// Leitura with the stand-in reader library itself (not the scripted double):
// the example deck read through the driver's real wait, Parar pressed while
// it waits, the reading continued; the session equals decodificar's rows.
#include "LeituraForm.h"
#include "Prova.h"

#include "common/tests/apoio/DialogosRoteirizados.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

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
        vigia.start(0);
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
        const QByteArray registro = ler(pasta_.filePath(QStringLiteral("registro")));
        QVERIFY2(registro.startsWith("Inicializa 1\nTesta_Comunicacao\nEnvia_Configuracao 28 B\n"),
                 registro.constData());
        QCOMPARE(registro.count("Cancela_Leitura"), 1);
        QVERIFY(registro.endsWith("Finaliza\n"));
    }
};

QTEST_MAIN(TstLeituraSimulador)
#include "tst_leitura_simulador.moc"
