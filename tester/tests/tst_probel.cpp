// Probel end to end with the stand-in reader library itself (not the scripted
// double), configured through its environment as an operator trying the
// program would: a small deck, a record of every call.
#include "GrupoRadio.h"
#include "ImagemCartao.h"
#include "TTesteForm.h"

#include "common/tests/apoio/AcoesDeTeste.h"
#include "common/tests/apoio/DialogosRoteirizados.h"
#include "tester/tests/apoio/ConfereCartao.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
using AcoesDeTeste::ClicarRadio;
using AcoesDeTeste::LerLinhas;
} // namespace

class TstProbel : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString registro_;
    QString baralho_;

    void escreverBaralho(const QList<QByteArray>& cartoes) {
        QFile f(baralho_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& c : cartoes)
            f.write(c + "\r\n");
    }

private slots:
    void init() {
        const QString nome = QString::fromLatin1(QTest::currentTestFunction());
        registro_ = dir_.filePath(nome + QStringLiteral(".registro"));
        baralho_ = dir_.filePath(nome + QStringLiteral(".cartoes"));
        qputenv("VEXA800_REGISTRO", registro_.toLocal8Bit());
        qputenv("VEXA800_CARTOES", baralho_.toLocal8Bit());
        qputenv("VEXA800_INTERVALO_MS", "0");
        qunsetenv("VEXA800_FALHA");
        qunsetenv("VEXA800_FALHA_RECEBE");
    }

    void leOBaralhoInteiro() {
        const QList<QByteArray> cartoes = {
            "010000000000"
            "001000000000",
            "0X0000000000"
            "XX0000000000"
            "000000000001",
            "111111111111",
            "100000000001"
            "0100000000X0"
            "001000000100"
            "000100001000",
        };
        escreverBaralho(cartoes);
        DialogosRoteirizados dialogos;
        TTesteForm f;
        f.show();
        f.CBSerial->setCurrentIndex(1);
        ClicarRadio(f.RdgLeitura->Item(0));
        f.SpeStrobe->setValue(12);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        QVERIFY(f.BitBtn3->isEnabled());
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton); // returns when the deck is used up
        QCOMPARE(f.Edit2->text(), QString::number(cartoes.size()));
        QCOMPARE(f.Edit3->text(), QStringLiteral("2"));
        // The reader ended reading by itself: nothing is left to stop.
        QVERIFY(!f.BitBtn4->isEnabled());
        QVERIFY(f.BitBtn3->isEnabled());
        QVERIFY(f.BitBtn5->isEnabled());
        QCOMPARE(f.TextoStatus(),
                 QStringLiteral("     Status : Leitura encerrada pela leitora ! 4 cartões lidos"));
        // The last card of the deck is on the picture.
        const QString diferenca = ConfereCartao::Conferir(f.ImgCartao->Imagem(), cartoes.last(), 4);
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));

        QVERIFY(f.close());
        QStringList esperado = {"Inicializa 2", "Testa_Comunicacao", "Envia_Configuracao 12 U"};
        for (int i = 0; i < cartoes.size(); ++i)
            esperado << "Le_Cartao"
                     << "Recebe_Cartao";
        esperado << "Le_Cartao"
                 << "Finaliza";
        QCOMPARE(LerLinhas(registro_), esperado);
        QVERIFY(dialogos.caixas.isEmpty());
    }

    // The real nested wait: the stop and a refused close are handled while
    // the library waits for a card.
    void pararEFecharDuranteAEspera() {
        escreverBaralho(QList<QByteArray>(200, "0X0000000000"));
        qputenv("VEXA800_INTERVALO_MS", "20");
        DialogosRoteirizados dialogos;
        TTesteForm f;
        f.show();
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        bool fechou = true;
        QTimer::singleShot(60, &f, [&] { fechou = f.windowHandle()->close(); });
        QTimer::singleShot(150, &f, [&] { QTest::mouseClick(f.BitBtn4, Qt::LeftButton); });
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton); // returns after the stop
        QVERIFY(!fechou);
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("aviso")});
        QCOMPARE(dialogos.caixas[0].titulo, QStringLiteral("Aviso"));
        const int lidos = f.Edit2->text().toInt();
        QVERIFY(lidos < 200);
        QCOMPARE(f.Edit3->text(), f.Edit2->text()); // every card of this deck has an error
        QVERIFY(!f.BitBtn4->isEnabled());
        QVERIFY(f.BitBtn5->isEnabled());
        QVERIFY(f.close());
        const QStringList registro = LerLinhas(registro_);
        QCOMPARE(registro.count(QStringLiteral("Recebe_Cartao")), lidos);
        QCOMPARE(registro.mid(registro.size() - 3),
                 (QStringList{"Le_Cartao", "Cancela_Leitura", "Finaliza"}));
    }

    // The stand-in reader told to lose the data of the second card: the card
    // counts with error, and the picture keeps the first.
    void cartaoSemDados() {
        escreverBaralho({"0X0000000000", "111111111111", "010000000000"});
        qputenv("VEXA800_FALHA_RECEBE", "2");
        DialogosRoteirizados dialogos;
        TTesteForm f;
        f.show();
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
        QCOMPARE(f.Edit2->text(), QStringLiteral("3"));
        QCOMPARE(f.Edit3->text(), QStringLiteral("2"));
        QCOMPARE(f.TextoStatus(), QStringLiteral("     Status : Leitura encerrada pela leitora ! "
                                                 "3 cartões lidos, 1 sem dados"));
        QCOMPARE(LerLinhas(registro_).count(QStringLiteral("Recebe_Cartao")), 3);
        QVERIFY(f.close());
    }

    // The program itself starts from its folder, bound to the library at load time.
    void programaInicia() {
        QProcess probel;
        probel.setWorkingDirectory(QCoreApplication::applicationDirPath());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probel.setProcessEnvironment(ambiente);
        probel.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Probel"));
        QVERIFY(probel.waitForStarted());
        QVERIFY2(!probel.waitForFinished(1500), probel.readAllStandardError().constData());
        probel.kill();
        probel.waitForFinished();
    }
};

QTEST_MAIN(TstProbel)
#include "tst_probel.moc"
