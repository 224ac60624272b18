#pragma once

// Ways to make writing fail, for tests of the save command. Linux only: this
// is the one place of the tests that calls the system directly. Each fixture
// undoes itself on destruction and says whether it could be put in place, so
// that a test skips rather than passes when the machine does not allow it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FalhasDeDisco {

// True when a new file can be created in the folder.
inline bool PodeCriar(const QString& pasta) {
    QFile sonda(QDir(pasta).filePath(QStringLiteral(".sonda")));
    if (!sonda.open(QIODevice::WriteOnly))
        return false;
    sonda.close();
    sonda.remove();
    return true;
}

// A folder in which no entry can be created, renamed or removed. Permissions
// are enough for a normal user; root ignores them, so for root the folder is
// also made immutable.
class PastaSomenteLeitura {
public:
    explicit PastaSomenteLeitura(const QString& pasta) : pasta_(pasta) {
#ifdef Q_OS_LINUX
        const QByteArray caminho = QFile::encodeName(pasta_);
        ::chmod(caminho.constData(), 0555);
        if (PodeCriar(pasta_) && imutavel(true))
            imutavelPosto_ = true;
        ativa_ = !PodeCriar(pasta_);
#endif
    }
    ~PastaSomenteLeitura() {
#ifdef Q_OS_LINUX
        if (imutavelPosto_)
            imutavel(false);
        ::chmod(QFile::encodeName(pasta_).constData(), 0755);
#endif
    }
    PastaSomenteLeitura(const PastaSomenteLeitura&) = delete;
    PastaSomenteLeitura& operator=(const PastaSomenteLeitura&) = delete;

    bool Ativa() const {
        return ativa_;
    }

private:
#ifdef Q_OS_LINUX
    bool imutavel(bool ligar) {
        const int fd = ::open(QFile::encodeName(pasta_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int atributos = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0;
        if (ok) {
            atributos = ligar ? (atributos | FS_IMMUTABLE_FL) : (atributos & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &atributos) == 0;
        }
        ::close(fd);
        return ok;
    }
#endif
    QString pasta_;
    bool ativa_ = false;
    bool imutavelPosto_ = false;
};

// The process may not write files past a size, as on a disk that fills up:
// writing beyond it fails (SIGXFSZ, which would end the process, is ignored).
class LimiteDeTamanho {
public:
    explicit LimiteDeTamanho(long long bytes) {
#ifdef Q_OS_LINUX
        sinalAnterior_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &anterior_) == 0) {
            rlimit novo = anterior_;
            novo.rlim_cur = static_cast<rlim_t>(bytes);
            ativa_ = ::setrlimit(RLIMIT_FSIZE, &novo) == 0;
        }
#else
        Q_UNUSED(bytes);
#endif
    }
    ~LimiteDeTamanho() {
#ifdef Q_OS_LINUX
        if (ativa_)
            ::setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, sinalAnterior_);
#endif
    }
    LimiteDeTamanho(const LimiteDeTamanho&) = delete;
    LimiteDeTamanho& operator=(const LimiteDeTamanho&) = delete;

    bool Ativa() const {
        return ativa_;
    }

private:
#ifdef Q_OS_LINUX
    rlimit anterior_{};
    void (*sinalAnterior_)(int) = SIG_DFL;
#endif
    bool ativa_ = false;
};

// A small memory file system mounted on a folder, for a disk that is really
// full or really read-only. Mounting needs root; elsewhere the fixture is not
// active.
class DiscoPequeno {
public:
    explicit DiscoPequeno(const QString& pasta) : pasta_(pasta) {
#ifdef Q_OS_LINUX
        montado_ = ::mount("tmpfs", QFile::encodeName(pasta_).constData(), "tmpfs", 0,
                           "size=64k,mode=0755") == 0;
#endif
    }
    ~DiscoPequeno() {
#ifdef Q_OS_LINUX
        if (montado_)
            ::umount2(QFile::encodeName(pasta_).constData(), MNT_DETACH);
#endif
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool Ativa() const {
        return montado_;
    }

    // The disk becomes read-only, as a disk the system remounts after an
    // error, or a program folder on a read-only mount: even root cannot
    // write to it. Its files stay readable.
    bool SomenteLeitura() const {
#ifdef Q_OS_LINUX
        return montado_ && ::mount("tmpfs", QFile::encodeName(pasta_).constData(), "tmpfs",
                                   MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
        return false;
#endif
    }

    // Fills the disk until a write fails; true when it is full.
    bool Encher() const {
        QFile enchimento(QDir(pasta_).filePath(NomeEnchimento()));
        if (!enchimento.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray bloco(1024, 'x');
        for (int i = 0; i < 1024; ++i)
            if (enchimento.write(bloco) != bloco.size())
                return true;
        return false;
    }
    static QString NomeEnchimento() {
        return QStringLiteral("enchimento");
    }

private:
    QString pasta_;
    bool montado_ = false;
};

// A named pipe: opening it for reading waits for a writer that never comes.
inline bool CriarFifo(const QString& caminho) {
#ifdef Q_OS_LINUX
    return ::mkfifo(QFile::encodeName(caminho).constData(), 0644) == 0;
#else
    Q_UNUSED(caminho);
    return false;
#endif
}

} // namespace FalhasDeDisco
