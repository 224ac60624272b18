#pragma once

// Runs a test from a working folder of its own, as the operator starts the
// program from its folder: the configurator looks there for its executable,
// its last-file record and its help file, so no test sees another's files.
// The user's home is a temporary folder of its own as well.

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

// The user's own folders are temporary too: the configurator keeps its
// last-file record there when the program's folder is not writable, and a
// test must neither read nor change the real user's.
class CasaTemporaria {
public:
    CasaTemporaria() {
        for (const char* nome : {"HOME", "XDG_CONFIG_HOME"})
            anteriores_.append({nome, qgetenv(nome), qEnvironmentVariableIsSet(nome)});
        qputenv("HOME", QFile::encodeName(casa_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config()));
    }
    ~CasaTemporaria() {
        for (const auto& v : anteriores_) {
            if (v.definida)
                qputenv(v.nome, v.valor);
            else
                qunsetenv(v.nome);
        }
    }
    CasaTemporaria(const CasaTemporaria&) = delete;
    CasaTemporaria& operator=(const CasaTemporaria&) = delete;

    QString Caminho() const { return casa_.path(); }
    QString Config() const { return casa_.path() + QStringLiteral("/.config"); }
    // Where the configurator keeps its per-user state.
    QString Registro() const { return Config() + QStringLiteral("/Quadrel/Cfg.inf"); }
    QString PastaConfig() const {
        return casa_.path() + QStringLiteral("/Documents/Quadrel/Config");
    }

private:
    struct Variavel {
        const char* nome;
        QByteArray valor;
        bool definida;
    };
    QTemporaryDir casa_;
    QList<Variavel> anteriores_;
};

struct PastaTemporaria {
    CasaTemporaria casa;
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
