// Whether the configurator keeps its files beside itself or per user.

#include "PastasUsuario.h"

#include "configurator/tests/apoio/FalhasDeDisco.h"
#include "configurator/tests/apoio/PastaTemporaria.h"

#include <QDir>
#include <QTest>

#include <optional>

class TstPastasUsuario : public QObject {
    Q_OBJECT
private slots:
    // Found in the working folder, the program's folder decides. Started by
    // name from elsewhere (not found), the working folder is used only when
    // the folder the program runs from is writable too: an installed program
    // started from the user's home keeps its files per user.
    void programaGravavel_data() {
        QTest::addColumn<bool>("encontrado"); // the program lies in the working folder
        QTest::addColumn<bool>("trabalhoGravavel");
        QTest::addColumn<bool>("executavelGravavel"); // the folder it runs from
        QTest::addColumn<bool>("esperado");
        QTest::newRow("encontrado, gravável") << true << true << false << true;
        QTest::newRow("encontrado, protegido") << true << false << true << false;
        QTest::newRow("de outra pasta, uma cópia") << false << true << true << true;
        QTest::newRow("de outra pasta, instalado") << false << true << false << false;
        QTest::newRow("de pasta protegida, uma cópia") << false << false << true << false;
    }
    void programaGravavel() {
        QFETCH(bool, encontrado);
        QFETCH(bool, trabalhoGravavel);
        QFETCH(bool, executavelGravavel);
        QFETCH(bool, esperado);
        PastaTemporaria trabalho;
        QTemporaryDir executavel;
        std::optional<FalhasDeDisco::PastaSomenteLeitura> protegidas[2];
        if (!trabalhoGravavel)
            protegidas[0].emplace(trabalho.dir.path());
        if (!executavelGravavel)
            protegidas[1].emplace(executavel.path());
        for (const auto& p : protegidas)
            if (p && !p->Ativa())
                QSKIP("the folder cannot be made read-only here");
        const QString dirPrograma = encontrado ? trabalho.dir.path() + QLatin1Char('/') : QString();
        QCOMPARE(PastasUsuario::ProgramaGravavel(dirPrograma, executavel.path()), esperado);
        // The question leaves nothing behind.
        QCOMPARE(QDir(trabalho.dir.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_MAIN(TstPastasUsuario)
#include "tst_pastas_usuario.moc"
