#pragma once

// Runs a test from a working folder of its own, as the operator starts the
// program from its folder: the configurator looks there for its executable,
// its last-file record and its help file, so no test sees another's files.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

struct PastaTemporaria {
    QTemporaryDir dir;
    QString anterior = QDir::currentPath();

    PastaTemporaria() { QDir::setCurrent(dir.path()); }
    ~PastaTemporaria() { QDir::setCurrent(anterior); }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    QString Caminho(const QString& nome) const { return QDir(dir.path()).absoluteFilePath(nome); }
    void Criar(const QString& nome, const QByteArray& conteudo = "x") const {
        QFile f(Caminho(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
};
