// Windows only: _commit, _isatty, binary standard streams and the console's
// Ctrl-C handler. SistemaPosix.cpp is the POSIX counterpart.
#include "Sistema.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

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

// The temporary file of decodificar: the console's thread cannot remove it
// while the main thread holds it open, so it only records the request; the
// work sees Interrompido() between cards and removes the file itself.
std::atomic<bool> comTemporario{false};
bool removedorInstalado = false;

BOOL WINAPI aoControleComTemporario(DWORD evento) {
    if (evento != CTRL_C_EVENT && evento != CTRL_BREAK_EVENT && evento != CTRL_CLOSE_EVENT)
        return FALSE;
    interrompido.store(true);
    if (!comTemporario.load())
        return FALSE; // nothing to remove: the ordinary end
    // The work stops at its next card and ends the program; if it is stuck in
    // a read, the ordinary end follows after this pause (the file stays).
    Sleep(2000);
    return FALSE;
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

bool MesmoTerminal(int a, int b) {
    return _isatty(a) != 0 && _isatty(b) != 0; // one console per program
}

std::ptrdiff_t Ler(int descritor, char* destino, std::size_t maximo) {
    const auto pedido = static_cast<unsigned>(std::min<std::size_t>(maximo, 1u << 30));
    return _read(descritor, destino, pedido);
}

const char* TeclaFimDeEntrada() {
    return "Ctrl-Z e Enter";
}

bool LeitorSaiu(int erro) {
    return erro == EPIPE; // the C runtime maps ERROR_BROKEN_PIPE and ERROR_NO_DATA to it
}

void RemoverAoInterromper(const QString& caminho) {
    comTemporario.store(!caminho.isEmpty());
    if (caminho.isEmpty() || removedorInstalado)
        return;
    removedorInstalado = true;
    SetConsoleCtrlHandler(aoControleComTemporario, TRUE);
}

void InstalarInterrupcao(std::function<void()> aoInterromper) {
    funcao = std::move(aoInterromper);
    SetConsoleCtrlHandler(aoControle, TRUE);
}

bool Interrompido() {
    return interrompido.load();
}

std::vector<std::string> Argumentos(int, char*[]) {
    // argv is in the ANSI code page, which cannot hold every name.
    int n = 0;
    LPWSTR* const palavras = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> args;
    for (int i = 1; palavras && i < n; ++i)
        args.push_back(QString::fromWCharArray(palavras[i]).toStdString());
    LocalFree(palavras);
    return args;
}

} // namespace Sistema
