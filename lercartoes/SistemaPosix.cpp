// POSIX only: fsync, isatty, signals and the self-pipe that carries Ctrl-C
// into the event loop. SistemaWindows.cpp is the Windows counterpart.
#include "Sistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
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

} // namespace Sistema
