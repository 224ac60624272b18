// POSIX only: fsync, isatty, signals and the self-pipe that carries Ctrl-C
// into the event loop. SistemaWindows.cpp is the Windows counterpart.
#include "Sistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t interrompido = 0;
int tubo[2] = {-1, -1};

// Async-signal-safe: a flag and one byte into the pipe.
extern "C" void aoSinal(int) {
    interrompido = 1;
    const int erro = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(tubo[1], &byte, 1);
    errno = erro;
}

// The temporary file Ctrl-C removes, as the file system names it, and the
// hidden files of one command's other outputs (corrigir: its workbook, its
// report, its review list), each in a slot of its own.
constexpr std::size_t MaximoCaminho = 4096;
char temporario[MaximoCaminho];
volatile std::sig_atomic_t comTemporario = 0;
constexpr std::size_t Outros = 8;
char outros[Outros][MaximoCaminho];
volatile std::sig_atomic_t comOutro[Outros] = {};
// The line written on standard error at the signal, when the work has one to say.
char aviso[1024];
volatile std::sig_atomic_t tamanhoAviso = 0;
// Where that line goes: standard error, or its copy while it is silenced.
volatile std::sig_atomic_t descritorDoAviso = 2;
bool removedorInstalado = false;

// Async-signal-safe: unlink, a write, then the same signal again, which ends
// the program the ordinary way once this returns (SA_RESETHAND restored the
// default action; the signal is blocked until then).
extern "C" void removerAoSinal(int sinal) {
    if (comTemporario)
        unlink(temporario);
    for (std::size_t i = 0; i < Outros; ++i)
        if (comOutro[i])
            unlink(outros[i]);
    if (tamanhoAviso > 0) [[maybe_unused]]
        const ssize_t n = write(descritorDoAviso, aviso, static_cast<std::size_t>(tamanhoAviso));
    raise(sinal);
}

// Copies the file system's name of caminho into destino; false when it does not fit.
bool copiarNome(const QString& caminho, char (&destino)[MaximoCaminho]) {
    const QByteArray nome = QFile::encodeName(caminho);
    if (static_cast<std::size_t>(nome.size()) >= MaximoCaminho)
        return false; // no path is that long in practice; the file would just stay
    std::memcpy(destino, nome.constData(), static_cast<std::size_t>(nome.size()) + 1);
    return true;
}

void instalarRemovedor() {
    if (removedorInstalado)
        return;
    removedorInstalado = true;
    struct sigaction acao = {};
    acao.sa_handler = removerAoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESETHAND;
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sinal, &acao, nullptr);
}

} // namespace

namespace Sistema {

void PrepararEntradaSaida() {
    std::signal(SIGPIPE, SIG_IGN);
}

bool GravarNoDisco(int descritor) {
    if (fsync(descritor) == 0)
        return true;
    // A pipe, a terminal or /dev/null has nothing to put on a disk.
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

bool GravarPastaNoDisco(const QString& pasta) {
    const int d = open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return false;
    const bool feito = GravarNoDisco(d);
    close(d);
    return feito;
}

bool EhTerminal(int descritor) {
    return isatty(descritor) == 1;
}

bool MesmoTerminal(int a, int b) {
    struct stat sa = {}, sb = {};
    return EhTerminal(a) && EhTerminal(b) && fstat(a, &sa) == 0 && fstat(b, &sb) == 0 &&
           sa.st_rdev == sb.st_rdev;
}

std::ptrdiff_t Ler(int descritor, char* destino, std::size_t maximo) {
    for (;;) {
        const ssize_t n = read(descritor, destino, maximo);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

const char* TeclaFimDeEntrada() {
    return "Ctrl-D";
}

bool LeitorSaiu(int erro) {
    return erro == EPIPE; // SIGPIPE is ignored (PrepararEntradaSaida)
}

void RemoverAoInterromper(const QString& caminho) {
    comTemporario = 0;
    if (caminho.isEmpty() || !copiarNome(caminho, temporario))
        return;
    comTemporario = 1;
    instalarRemovedor();
}

void TambemRemoverAoInterromper(const QString& caminho) {
    for (std::size_t i = 0; i < Outros; ++i)
        if (!comOutro[i]) {
            if (copiarNome(caminho, outros[i])) {
                comOutro[i] = 1;
                instalarRemovedor();
            }
            return;
        }
}

void AvisarAoInterromper(const std::string& linha) {
    tamanhoAviso = 0; // a signal meanwhile writes nothing rather than half a line
    const std::size_t n = std::min(linha.size(), sizeof aviso);
    std::memcpy(aviso, linha.data(), n);
    tamanhoAviso = static_cast<std::sig_atomic_t>(n);
    if (n > 0)
        instalarRemovedor();
}

void NadaARemoverAoInterromper() {
    comTemporario = 0;
    for (std::size_t i = 0; i < Outros; ++i)
        comOutro[i] = 0;
    tamanhoAviso = 0;
}

namespace {
sigset_t sinaisDoRemovedor() {
    sigset_t sinais;
    sigemptyset(&sinais);
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&sinais, sinal);
    return sinais;
}
} // namespace

void SegurarInterrupcoes() {
    const sigset_t sinais = sinaisDoRemovedor();
    sigprocmask(SIG_BLOCK, &sinais, nullptr);
}

void LiberarInterrupcoes() {
    const sigset_t sinais = sinaisDoRemovedor();
    sigprocmask(SIG_UNBLOCK, &sinais, nullptr);
}

void InstalarInterrupcao(std::function<void()> aoInterromper) {
    if (pipe(tubo) != 0)
        return; // without the pipe Interrompido() still stops the loop between cards
    for (const int d : tubo) {
        fcntl(d, F_SETFD, FD_CLOEXEC);
        fcntl(d, F_SETFL, fcntl(d, F_GETFL) | O_NONBLOCK);
    }
    auto* aviso = new QSocketNotifier(tubo[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(aviso, &QSocketNotifier::activated, aviso,
                     [funcao = std::move(aoInterromper)] {
                         char bytes[16];
                         while (read(tubo[0], bytes, sizeof bytes) > 0) {
                         }
                         funcao();
                     });
    struct sigaction acao = {};
    acao.sa_handler = aoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &acao, nullptr);
    sigaction(SIGTERM, &acao, nullptr);
}

bool Interrompido() {
    return interrompido != 0;
}

ErrosSilenciados::ErrosSilenciados() {
    std::fflush(stderr);
    const int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nulo < 0)
        return; // then the library's lines are seen, as before
    guardado_ = fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (guardado_ >= 0) {
        descritorDoAviso = guardado_;
        dup2(nulo, 2);
    }
    close(nulo);
}

ErrosSilenciados::~ErrosSilenciados() {
    if (guardado_ < 0)
        return;
    std::fflush(stderr);
    dup2(guardado_, 2);
    descritorDoAviso = 2;
    close(guardado_);
}

std::vector<std::string> Argumentos(int argc, char* argv[]) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

} // namespace Sistema
