/*
 * Carries one save through a small state machine: Abrir moves Novo to Aberto, EntregarNome to
 * Entregue, Preparar to Pronto and DarNome to Nomeado, while a failed write or Descartar ends in
 * Fim. Methods check estado_ first, so a call out of order changes no file. The device wrapper and
 * the QFile share one hidden file: bytes pass through the wrapper, whose failure flag Preparar
 * reads before the file may be named. On POSIX a lock on the hidden file lets another run tell a
 * live save from a leftover. The static Salvar functions run the whole sequence for one file.
 */
#include "GravacaoSegura.h"

#include "MotivoFalha.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// The suffix is padded to eight lower-case hex digits, the form removerRestos looks for: 0xab for
// saida.csv gives ".saida.csv.000000ab.parcial".
QString nomeOculto(const QFileInfo& destino, quint32 sufixo) {
    return destino.absoluteDir().filePath(QStringLiteral(".%1.%2.parcial")
                                              .arg(destino.fileName())
                                              .arg(sufixo, 8, 16, QLatin1Char('0')));
}

#ifndef Q_OS_WIN
// A hidden file is alive while its writer holds this lock; the system drops
// it when the writer dies, however it dies.
int travar(const QString& caminho, bool esperar) {
    // Close-on-exec keeps the descriptor out of programs started later, which would otherwise hold
    // the lock after this process has gone.
    const int d = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (d < 0)
        return -1;
    if (::flock(d, LOCK_EX | (esperar ? 0 : LOCK_NB)) != 0) {
        ::close(d);
        return -1;
    }
    // The caller owns the descriptor, and closing it releases the lock.
    return d;
}
#endif

// Renames within one folder: over an existing file only when asked to.
bool renomear(const QString& de, const QString& para, bool substituir) {
#ifdef Q_OS_WIN
    if (!substituir)
        return QFile::rename(de, para); // MoveFileEx refuses an existing name
    std::error_code erro;
    // Unlike QFile::rename, this replaces an existing file; the error_code overload reports
    // failure without throwing.
    std::filesystem::rename(de.toStdWString(), para.toStdWString(), erro);
    return !erro;
#else
    const QByteArray a = QFile::encodeName(de), b = QFile::encodeName(para);
    if (substituir)
        return ::rename(a.constData(), b.constData()) == 0;
    // The test for an existing name and the rename are one step in the kernel, so a file that
    // appeared after Abrir's check is not overwritten.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two codes mean the call or flag is unsupported; others, such as EEXIST, are the
    // real answer and must not lead to a second attempt.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails on an existing name too.
    if (::link(a.constData(), b.constData()) != 0)
        return false;
    ::unlink(a.constData());
    return true;
#endif
}

} // namespace

// Repeats until all bytes are taken, so a short write becomes either a complete one or a recorded
// error. If 4096 of 65536 bytes are accepted, the next turn offers the other 61440, and a refusal
// there sets falhou_. Nothing clears that flag, so a writer that ignores the result still cannot
// get the file named.
qint64 SaidaConferida::writeData(const char* dados, qint64 tamanho) {
    for (qint64 feito = 0; feito < tamanho;) {
        const qint64 n = arquivo_.write(dados + feito, tamanho - feito);
        if (n <= 0) {
            falhou_ = true;
            setErrorString(arquivo_.errorString());
            return -1;
        }
        feito += n;
    }
    return tamanho;
}

GravacaoSegura::GravacaoSegura(QString destino, Existente existente, const QString& papel)
    : destino_(std::move(destino)), existente_(existente) {
    // The parameter has been moved from by now, so the text must be built from the member.
    nome_ = (papel.isEmpty() ? QStringLiteral("o arquivo") : papel) + QLatin1Char(' ') + destino_;
}

GravacaoSegura::~GravacaoSegura() {
    if (estado_ != Estado::Nomeado && estado_ != Estado::Fim)
        Descartar();
#ifndef Q_OS_WIN
    // Closed after Descartar, so the hidden file stays locked until it has been removed.
    if (trava_ >= 0)
        ::close(trava_);
#endif
}

// Ends the save and always returns false, so callers can return its result directly. The cause is
// worked out before Descartar, because closing the file can clear its error text. With no hidden
// file yet, the destination is examined instead. texto must contain %1, where the role and name
// go.
bool GravacaoSegura::falhar(const QString& texto, qint64 tamanho) {
    const QString causa = MotivoFalha::Texto(
        MotivoFalha::CausaGravacao(temporario_.isEmpty() ? destino_ : temporario_, tamanho),
        arquivo_.errorString());
    erro_ = texto.arg(nome_) + QStringLiteral(": ") + causa;
    causa_ = causa;
    Descartar();
    return false;
}

void GravacaoSegura::removerRestos() {
    const QFileInfo info(destino_);
    // Its own hidden files, and those of a library that was given one of
    // them to write by name (".NOME.xxxxxxxx.parcial" saved through its own).
    const QRegularExpression padrao(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.?\\.%1\\.[0-9a-f]{8}\\.parcial(\\.[0-9a-f]{8}\\.parcial)?")
            .arg(QRegularExpression::escape(info.fileName()))));
    const QDir pasta = info.absoluteDir();
    const QStringList filtro{QStringLiteral("*.") + info.fileName() + QStringLiteral(".*.parcial")};
    // The wildcard is only a coarse filter; the anchored pattern below decides, so
    // ".saida.csv.old.parcial" is listed but left alone. Hidden must be asked for because these
    // names begin with a dot.
    for (const QString& nome : pasta.entryList(filtro, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!padrao.match(nome).hasMatch())
            continue;
        const QString caminho = pasta.filePath(nome);
#ifndef Q_OS_WIN
        // Does not wait: a lock that can be had at once means no writer holds it. It is kept until
        // the file has been removed.
        const int d = travar(caminho, false);
        if (d < 0)
            continue; // still being written by a live run
        const bool removido = QFile::remove(caminho);
        ::close(d);
#else
        const bool removido = QFile::remove(caminho); // refused while open elsewhere
#endif
        if (removido)
            removidos_ << caminho;
    }
}

bool GravacaoSegura::Abrir() {
    const QFileInfo info(destino_);
    if (info.isDir()) {
        erro_ = QStringLiteral("%1 é uma pasta").arg(nome_);
        return false;
    }
    // exists() follows links and is false for a dangling one, so the link itself is tested too:
    // its name is also taken.
    if (existente_ == Existente::Recusar && (info.exists() || info.isSymLink())) {
        erro_ = QStringLiteral("%1 já existe; escolha outro nome ou apague-o antes").arg(nome_);
        return false;
    }
    if (!info.absoluteDir().exists()) {
        // Why, for a caller that words it itself: no such folder, or a file
        // where a folder of the path should be.
        if (const auto causa = MotivoFalha::CausaGravacao(destino_, 0))
            causa_ = MotivoFalha::Texto(causa, {});
        erro_ = QStringLiteral("não foi possível criar %1: a pasta %2 não existe")
                    .arg(nome_, QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    removerRestos();
    // Another name is tried only when this one is taken. NewOnly refuses an existing file, and if
    // the open failed with nothing at the name, a new suffix would not help.
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        temporario_ = nomeOculto(info, QRandomGenerator::global()->generate());
        arquivo_.setFileName(temporario_);
        // Unbuffered: a write that fails is seen by the write that made it.
        if (arquivo_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            // The wrapper is a QIODevice with its own open state and refuses writes until opened,
            // even though the file beneath it is open.
            dispositivo_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            estado_ = Estado::Aberto;
#ifndef Q_OS_WIN
            trava_ = travar(temporario_, true);
#endif
            return true;
        }
        if (!QFileInfo::exists(temporario_))
            break;
    }
    // Forgets the last name tried, which may belong to another writer: falhar then examines the
    // destination, and Descartar has no file to remove.
    temporario_.clear();
    return falhar(QStringLiteral("não foi possível criar %1"));
}

// After a failure the state is Fim, so later calls return false and the first error text stays.
bool GravacaoSegura::Gravar(QByteArrayView bytes) {
    if (estado_ != Estado::Aberto)
        return false;
    if (dispositivo_.write(bytes.data(), bytes.size()) != bytes.size())
        return falhar(QStringLiteral("não foi possível gravar %1"), bytes.size());
    return true;
}

// Closes both layers but keeps temporario_, which the library writes to and Preparar reopens.
void GravacaoSegura::EntregarNome(bool vazio) {
    if (estado_ != Estado::Aberto)
        return;
    dispositivo_.close();
    arquivo_.close();
    if (vazio)
        QFile::remove(temporario_);
    estado_ = Estado::Entregue;
}

// Calling it again once Pronto does nothing, so a caller can prepare several outputs first and
// name them afterwards, through DarNome or Concluir.
bool GravacaoSegura::Preparar() {
    if (estado_ == Estado::Pronto)
        return true;
    if (estado_ == Estado::Entregue) {
        // ExistingOnly makes this fail if the library never created the file, instead of making an
        // empty one; ReadWrite keeps the contents.
        if (!arquivo_.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return falhar(QStringLiteral("não foi possível gravar %1"));
    } else if (estado_ != Estado::Aberto) {
        // An earlier failure already explains itself; this text is only for an object that was
        // never opened.
        if (erro_.isEmpty())
            erro_ = QStringLiteral("%1 não foi aberto").arg(nome_);
        return false;
    }
    // A write the writer made itself and that failed, short or not, left the error here.
    if (dispositivo_.Falhou() || arquivo_.error() != QFileDevice::NoError)
        return falhar(QStringLiteral("não foi possível gravar %1"), 1);
    // The flush needs an open descriptor, so it comes before the closes; both must precede the
    // rename, since Windows does not rename a file held open here.
    if (!GravarNoDisco(arquivo_.handle()))
        return falhar(QStringLiteral("não foi possível pôr %1 no disco"), 1);
    dispositivo_.close();
    arquivo_.close();
    estado_ = Estado::Pronto;
    return true;
}

bool GravacaoSegura::DarNome() {
    if (estado_ != Estado::Pronto)
        return false;
    if (!renomear(temporario_, destino_, existente_ == Existente::Substituir)) {
        // Saved at once, since the calls below may change errno.
        const int erro = errno;
        if (erro == EEXIST || QFileInfo::exists(destino_))
            erro_ = QStringLiteral("%1 passou a existir durante o trabalho; nada foi gravado nele")
                        .arg(nome_);
        else
            erro_ =
                QStringLiteral("não foi possível concluir %1: o arquivo temporário não pôde ser "
                               "renomeado")
                    .arg(nome_);
        Descartar();
        return false;
    }
    estado_ = Estado::Nomeado;
    // The rename is an entry in the folder, which flushing the file does not cover. The file
    // already has its name, so the result here does not alter the outcome.
    GravarPastaNoDisco(QFileInfo(destino_).absolutePath());
    return true;
}

bool GravacaoSegura::Concluir() {
    return Preparar() && DarNome();
}

// Works only after DarNome. With Substituir the file that was replaced does not come back: the
// name is left empty.
void GravacaoSegura::Desfazer() {
    if (estado_ != Estado::Nomeado)
        return;
    QFile::remove(destino_);
    GravarPastaNoDisco(QFileInfo(destino_).absolutePath());
    estado_ = Estado::Fim;
}

// Can be called repeatedly, and leaves a file that has its name alone. The file is closed before
// removal because Windows refuses to delete it while open.
void GravacaoSegura::Descartar() {
    if (estado_ == Estado::Nomeado || estado_ == Estado::Fim)
        return;
    dispositivo_.close();
    if (arquivo_.isOpen())
        arquivo_.close();
    if (!temporario_.isEmpty())
        QFile::remove(temporario_);
    estado_ = Estado::Fim;
}

QString GravacaoSegura::Salvar(const QString& destino, QByteArrayView bytes, Existente existente,
                               const QString& papel) {
    GravacaoSegura g(destino, existente, papel);
    if (!g.Abrir() || !g.Gravar(bytes) || !g.Concluir())
        return g.Erro();
    return {};
}

QString GravacaoSegura::Salvar(const QString& destino,
                               const std::function<bool(QIODevice&)>& escritor, Existente existente,
                               const QString& papel) {
    GravacaoSegura g(destino, existente, papel);
    if (!g.Abrir())
        return g.Erro();
    if (!escritor(g.Dispositivo())) {
        // A recorded device failure gives the more useful message, with the system's cause;
        // otherwise the writer simply gave up. A writer returning true is not enough either, as
        // Concluir checks the same flag.
        if (g.dispositivo_.Falhou())
            g.falhar(QStringLiteral("não foi possível gravar %1"), 1);
        else
            g.erro_ = QStringLiteral("%1 não foi gravado").arg(g.nome_);
        g.Descartar();
        return g.Erro();
    }
    if (!g.Concluir())
        return g.Erro();
    return {};
}

std::string GravacaoSegura::TemporarioParaBiblioteca() const {
#ifdef Q_OS_WIN
    return temporario_.toStdString();
#else
    return QFile::encodeName(temporario_).toStdString();
#endif
}

bool GravacaoSegura::GravarNoDisco(int descritor) {
#ifdef Q_OS_WIN
    if (_commit(descritor) == 0)
        return true;
    return errno == EBADF || errno == EINVAL; // a pipe or the console
#else
    if (::fsync(descritor) == 0)
        return true;
    // A pipe, a terminal or /dev/null has nothing to put on a disk.
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
#endif
}

bool GravacaoSegura::GravarPastaNoDisco(const QString& pasta) {
#ifdef Q_OS_WIN
    Q_UNUSED(pasta);
    return true; // Windows offers no flush of a folder; the file's own _commit is what there is
#else
    // O_DIRECTORY makes the open fail if the path is not a folder.
    const int d = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return false;
    const bool feito = GravarNoDisco(d);
    ::close(d);
    return feito;
#endif
}
