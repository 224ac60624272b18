#pragma once

// Runs the built lercartoes as an operator would and gives back what it
// said: its exit code and both outputs.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

struct Execucao {
    int codigo = -1; // -1: did not start or did not end within a minute; -2: crashed
    QByteArray saida;
    QByteArray erros;
};

// entrada is written to its standard input, which is then closed; pasta is
// its working directory and env its environment when given.
inline Execucao ExecutarLercartoes(const QStringList& args, const QByteArray& entrada = {},
                                   const QProcessEnvironment& env = {}, const QString& pasta = {}) {
    QProcess p;
    p.setProgram(QStringLiteral(LERCARTOES_EXE));
    p.setArguments(args);
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    if (!pasta.isEmpty())
        p.setWorkingDirectory(pasta);
    p.start();
    Execucao e;
    if (!p.waitForStarted(10000))
        return e;
    p.write(entrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    e.saida = p.readAllStandardOutput();
    e.erros = p.readAllStandardError();
#ifdef Q_OS_WIN
    // A Windows console program ends its messages with CR LF.
    e.erros.replace("\r\n", "\n");
#endif
    return e;
}

#ifndef Q_OS_WIN
// A disk that takes only the first bytes of any file the program writes: a
// file size limit on it, whose writes past that fail as on a full disk.
inline void DiscoCheioDepoisDe(QProcess& p, rlim_t bytes) {
    p.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tamanho = {bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &tamanho);
    });
}
#endif
