#include "ArquivosDoPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

// Where a program finds its help file: in the folders it names (its own, the
// working directory), then in the installed package's data folder, the
// user's before the system's.
class TstArquivosPrograma : public QObject {
    Q_OBJECT
    const QString nome = QStringLiteral("Ajuda de teste.hlp"); // nowhere in the build
    QString atualAntes;

private slots:
    void init() { atualAntes = QDir::currentPath(); }
    void cleanup() {
        QDir::setCurrent(atualAntes);
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }

    void ArquivoAjuda_data() {
        // Places: "programa" (a folder of the program's), "atual" (the working
        // directory, named by an empty entry), "usuario" and "sistema" (the
        // package's data folder in XDG_DATA_HOME and in XDG_DATA_DIRS).
        QTest::addColumn<QStringList>("pastas");         // the folders the program names
        QTest::addColumn<QStringList>("ondeHa");         // places holding the file
        QTest::addColumn<QStringList>("pastasComONome"); // places holding a folder of that name
        QTest::addColumn<QString>("esperado");           // the place chosen, "" for none

        const QStringList todos{"programa", "atual", "usuario", "sistema"};
        const QStringList programaEAtual{"programa", "atual"};
        QTest::newRow("programa primeiro")
            << programaEAtual << todos << QStringList{} << "programa";
        QTest::newRow("na ordem dada")
            << QStringList{"atual", "programa"} << todos << QStringList{} << "atual";
        QTest::newRow("depois o diretorio atual")
            << programaEAtual << QStringList{"atual", "usuario", "sistema"} << QStringList{}
            << "atual";
        QTest::newRow("dados do usuario antes dos do sistema")
            << programaEAtual << QStringList{"usuario", "sistema"} << QStringList{} << "usuario";
        QTest::newRow("dados do sistema")
            << programaEAtual << QStringList{"sistema"} << QStringList{} << "sistema";
        QTest::newRow("uma pasta com o nome nao serve")
            << programaEAtual << QStringList{"sistema"}
            << QStringList{"programa", "atual", "usuario"} << "sistema";
        QTest::newRow("em lugar nenhum") << programaEAtual << QStringList{} << QStringList{} << "";
        QTest::newRow("em lugar nenhum, o diretorio atual primeiro")
            << QStringList{"atual", "programa"} << QStringList{} << QStringList{} << "";
    }
    void ArquivoAjuda() {
        QFETCH(QStringList, pastas);
        QFETCH(QStringList, ondeHa);
        QFETCH(QStringList, pastasComONome);
        QFETCH(QString, esperado);
#ifdef Q_OS_WIN
        if (esperado == QLatin1String("usuario") || esperado == QLatin1String("sistema"))
            QSKIP("the data folders are named here by XDG_DATA_HOME and XDG_DATA_DIRS, which "
                  "Windows does not read");
#endif

        QTemporaryDir raiz;
        QVERIFY(raiz.isValid());
        const QString pacote = QStringLiteral(QUADREL_PACOTE);
        // Each place: the folder where the file would lie.
        const QHash<QString, QString> lugares{
            {"programa", raiz.filePath("programa")},
            {"atual", raiz.filePath("atual")},
            {"usuario", raiz.filePath("usuario/") + pacote},
            {"sistema", raiz.filePath("sistema/") + pacote},
        };
        for (const QString& pasta : lugares)
            QVERIFY(QDir().mkpath(pasta));
        for (const QString& lugar : ondeHa) {
            QFile f(QDir(lugares.value(lugar)).filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        for (const QString& lugar : pastasComONome)
            QVERIFY(QDir(lugares.value(lugar)).mkdir(nome));
        // An empty system data folder first: every one in the list is searched.
        qputenv("XDG_DATA_HOME", QFile::encodeName(raiz.filePath("usuario")));
        qputenv("XDG_DATA_DIRS",
                QFile::encodeName(raiz.filePath("vazia") + ':' + raiz.filePath("sistema")));
        QVERIFY(QDir::setCurrent(lugares.value("atual")));

        QStringList nomeadas;
        for (const QString& lugar : pastas)
            nomeadas << (lugar == "atual" ? QString() : lugares.value(lugar) + QLatin1Char('/'));
        const QString achado = ArquivosDoPrograma::ArquivoAjuda(nome, nomeadas);

        if (esperado.isEmpty()) {
            // The place looked at first, as the program named it.
            QCOMPARE(achado, nomeadas[0] + nome);
        } else {
            QVERIFY2(QFileInfo(achado).isFile(), qPrintable(achado));
            QCOMPARE(QFileInfo(achado).absoluteFilePath(),
                     QDir(lugares.value(esperado)).filePath(nome));
        }
    }
};

QTEST_GUILESS_MAIN(TstArquivosPrograma)
#include "tst_arquivos_programa.moc"
