// Windows only: _commit, _isatty, binary standard streams and the console's
// Ctrl-C handler. SistemaPosix.cpp is the POSIX counterpart.
#include "Sistema.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::atomic<bool> interrompido{false};
std::function<void()> funcao;

// Runs on a thread of its own that the console starts: it records the
// request and queues the call for the main thread, whose events the driver's
// wait handles.
BOOL WINAPI aoControle(DWORD evento) {
    if (evento != CTRL_C_EVENT && evento != CTRL_BREAK_EVENT && evento != CTRL_CLOSE_EVENT)
        return FALSE;
    if (interrompido.exchange(true))
        return FALSE; // the second one ends the program the ordinary way
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { funcao(); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

namespace Sistema {

void PrepararEntradaSaida() {
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
}

bool GravarNoDisco(int descritor) {
    if (_commit(descritor) == 0)
        return true;
    return errno == EBADF || errno == EINVAL; // a pipe or the console
}

bool GravarPastaNoDisco(const QString&) {
    return true; // Windows offers no flush of a folder; the file's own _commit is what there is
}

bool EhTerminal(int descritor) {
    return _isatty(descritor) != 0;
}

void InstalarInterrupcao(std::function<void()> aoInterromper) {
    funcao = std::move(aoInterromper);
    SetConsoleCtrlHandler(aoControle, TRUE);
}

bool Interrompido() {
    return interrompido.load();
}

} // namespace Sistema
