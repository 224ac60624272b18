#pragma once

// Whole files read and written by the session's and the window's tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace Prova {

// A file's bytes; empty when it cannot be read.
inline QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void escrever(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace Prova
