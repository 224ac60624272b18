// A file opened by name: what is refused before opening, the size cap, and a
// layout read whole or refused.

#include "CargaArquivo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using CargaArquivo::Falha;

Q_DECLARE_METATYPE(CargaArquivo::Falha)

class TstCargaArquivo : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString escrever(const QString& nome, const QByteArray& bytes) {
        QFile f(dir_.filePath(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return f.fileName();
    }

private slots:
    void recusas_data() {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<Falha>("falha");
        QTest::newRow("não existe")
            << dir_.filePath(QStringLiteral("falta.cfg")) << Falha::NaoExiste;
        QTest::newRow("pasta") << dir_.path() << Falha::Pasta;
#ifndef Q_OS_WIN
        const QString fifo = dir_.filePath(QStringLiteral("fila"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QTest::newRow("pipe") << fifo << Falha::NaoComum; // opening it would block
#endif
    }

    void recusas() {
        QFETCH(QString, caminho);
        QFETCH(Falha, falha);
        const CargaArquivo::Layout l = CargaArquivo::LerArquivoLayout(caminho);
        QCOMPARE(l.arquivo.falha, falha);
        QVERIFY(l.arquivo.bytes.isEmpty());
        QVERIFY(!l.leitura.layout);
    }

    // Only the first bytes up to the cap are read.
    void limite() {
        const QString nome = escrever(QStringLiteral("grande.txt"), QByteArray(100, 'a'));
        const CargaArquivo::Conteudo c = CargaArquivo::LerArquivo(nome, 64);
        QCOMPARE(c.falha, Falha::Nenhuma);
        QCOMPARE(c.bytes, QByteArray(64, 'a'));
        QCOMPARE(CargaArquivo::LerArquivo(nome, 1000).bytes.size(), 100);
    }

#ifndef Q_OS_WIN
    // A file that cannot be opened says why in Portuguese (not as root, who
    // opens it anyway).
    void semPermissao() {
        const QString nome = escrever(QStringLiteral("fechado.cfg"), "x");
        QVERIFY(QFile::setPermissions(nome, QFileDevice::WriteOwner));
        QFile teste(nome);
        if (teste.open(QIODevice::ReadOnly))
            QSKIP("running as root: every file opens");
        const CargaArquivo::Conteudo c = CargaArquivo::LerArquivo(nome, 64);
        QCOMPARE(c.falha, Falha::Abertura);
        QCOMPARE(c.motivo, QStringLiteral("Sem permissão de acesso ao arquivo ou à pasta."));
    }
#endif

    // A file that is no layout is read but refused by the .cfg reader.
    void layoutRecusado() {
        const CargaArquivo::Layout l =
            CargaArquivo::LerArquivoLayout(escrever(QStringLiteral("texto.cfg"), "nada\r\n"));
        QCOMPARE(l.arquivo.falha, Falha::Nenhuma);
        QVERIFY(!l.leitura.layout);
    }
};

QTEST_GUILESS_MAIN(TstCargaArquivo)
#include "tst_carga_arquivo.moc"
