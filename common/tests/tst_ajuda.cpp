/*
 * Checks the help viewer that JanelaAjuda::MostrarConteudo returns, each test working in its own
 * temporary folder. A readable page must give a visible window and no box, and asking again must
 * give the same window. A path that cannot be read as a file must give null and one message, which
 * the test reads back from its DialogosRoteirizados.
 */
#include "JanelaAjuda.h"

#include "common/tests/apoio/DialogosRoteirizados.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class TstAjuda : public QObject {
    Q_OBJECT
private slots:
    void arquivoPresenteAbreNoSumario() {
        DialogosRoteirizados dialogos;
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("Teste.hlp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "<html><head><title>Ajuda de teste</title></head><body><h1>Sumário</h1></body></html>");
        // Closing flushes the buffered text, so the viewer finds the whole page on disk.
        f.close();
        JanelaAjuda* janela = JanelaAjuda::MostrarConteudo(nullptr, f.fileName());
        QVERIFY(janela);
        QVERIFY(janela->isVisible());
        QVERIFY(janela->Texto().contains(QStringLiteral("Sumário")));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Ajuda de teste"));
        QVERIFY(dialogos.caixas.isEmpty());
        // Asking again reuses the one viewer.
        QCOMPARE(JanelaAjuda::MostrarConteudo(nullptr, f.fileName()), janela);
        janela->close();
    }

    // Esc closes the viewer, as it closes the platform's help window.
    void escFechaAAjuda() {
        DialogosRoteirizados dialogos;
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("Teste.hlp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body><h1>Sumário</h1></body></html>");
        f.close();
        JanelaAjuda* janela = JanelaAjuda::MostrarConteudo(nullptr, f.fileName());
        QVERIFY(janela);
        QVERIFY(QTest::qWaitForWindowActive(janela));
        // Becomes null if closing deletes the viewer, so the last check holds whether the window
        // is destroyed or only hidden.
        QPointer<JanelaAjuda> viva(janela);
        QTest::keyClick(janela->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!viva || !viva->isVisible());
    }

    void arquivoAusenteOuIlegivelEhInformado_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("ausente") << "ausente";
        QTest::newRow("diretorio") << "diretorio";
    }
    void arquivoAusenteOuIlegivelEhInformado() {
        QFETCH(QString, caso);
        DialogosRoteirizados dialogos;
        QTemporaryDir dir;
        // Nothing is created here for "ausente"; for "diretorio" a folder takes the name, so the
        // path exists but cannot be opened as a file.
        QString caminho = dir.filePath(QStringLiteral("Nada.hlp"));
        if (caso == QLatin1String("diretorio"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Nada.hlp")));
        QCOMPARE(JanelaAjuda::MostrarConteudo(nullptr, caminho), nullptr);
        // Comes before caixas[0]: a failed comparison leaves the test, so an empty list is not
        // indexed.
        QCOMPARE(dialogos.Tipos(), QStringList{QStringLiteral("mensagem")});
        QVERIFY(dialogos.caixas[0].texto.contains(QStringLiteral("Nada.hlp")));
    }
};

QTEST_MAIN(TstAjuda)
#include "tst_ajuda.moc"
