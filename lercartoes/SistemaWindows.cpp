// Windows only: _commit, _isatty, binary standard streams and the console's
// Ctrl-C handler. SistemaPosix.cpp is the POSIX counterpart.
#include "Sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iterator>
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

// The hidden files of corrigir's other outputs: removed from the console's
// thread once their writer has closed them (one still open stays for the
// work, which sees Interrompido() between its outputs).
constexpr std::size_t Outros = 8;
wchar_t outros[Outros][MAX_PATH + 1];
std::atomic<bool> comOutro[Outros] = {};
char aviso[1024];
std::atomic<std::size_t> tamanhoAviso{0};
// The outputs are taking their names: a request only waits to be seen.
std::atomic<bool> segurando{false};
// Where that line goes while standard error is silenced (its copy); null otherwise.
std::atomic<HANDLE> handleDoAviso{nullptr};

bool algoARemover() {
    return comTemporario.load() || std::any_of(std::begin(comOutro), std::end(comOutro),
                                               [](const std::atomic<bool>& c) { return c.load(); });
}

void removerOutros() {
    for (std::size_t i = 0; i < Outros; ++i)
        if (comOutro[i].load() &&
            (DeleteFileW(outros[i]) || GetLastError() == ERROR_FILE_NOT_FOUND))
            comOutro[i].store(false);
}

BOOL WINAPI aoControleComTemporario(DWORD evento) {
    if (evento != CTRL_C_EVENT && evento != CTRL_BREAK_EVENT && evento != CTRL_CLOSE_EVENT)
        return FALSE;
    interrompido.store(true);
    if (segurando.load())
        return TRUE; // handled: the names are given, then the work ends
    if (const std::size_t n = tamanhoAviso.exchange(0); n > 0) {
        DWORD escritos = 0;
        const HANDLE copia = handleDoAviso.load();
        WriteFile(copia ? copia : GetStdHandle(STD_ERROR_HANDLE), aviso, static_cast<DWORD>(n),
                  &escritos, nullptr);
    }
    if (!algoARemover())
        return FALSE; // nothing to remove: the ordinary end
    // The work stops at its next card (or output) and ends the program; if it
    // is stuck in a read, the ordinary end follows after this pause (a file
    // still open then stays).
    for (int passo = 0; passo < 20; ++passo) {
        removerOutros();
        Sleep(100);
    }
    removerOutros();
    return FALSE;
}

void instalarRemovedor() {
    if (removedorInstalado)
        return;
    removedorInstalado = true;
    SetConsoleCtrlHandler(aoControleComTemporario, TRUE);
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
    if (!caminho.isEmpty())
        instalarRemovedor();
}

void TambemRemoverAoInterromper(const QString& caminho) {
    const std::wstring nome = QDir::toNativeSeparators(caminho).toStdWString();
    if (nome.empty() || nome.size() > MAX_PATH)
        return; // the work still removes it when it sees the request
    for (std::size_t i = 0; i < Outros; ++i)
        if (!comOutro[i].load()) {
            std::copy(nome.begin(), nome.end(), outros[i]);
            outros[i][nome.size()] = L'\0';
            comOutro[i].store(true);
            instalarRemovedor();
            return;
        }
}

void AvisarAoInterromper(const std::string& linha) {
    tamanhoAviso.store(0);
    const std::size_t n = std::min(linha.size(), sizeof aviso);
    std::copy(linha.begin(), linha.begin() + static_cast<std::ptrdiff_t>(n), aviso);
    tamanhoAviso.store(n);
    if (n > 0)
        instalarRemovedor();
}

void NadaARemoverAoInterromper() {
    comTemporario.store(false);
    for (std::atomic<bool>& c : comOutro)
        c.store(false);
    tamanhoAviso.store(0);
}

void SegurarInterrupcoes() {
    segurando.store(true);
}

void LiberarInterrupcoes() {
    segurando.store(false);
}

void InstalarInterrupcao(std::function<void()> aoInterromper) {
    funcao = std::move(aoInterromper);
    SetConsoleCtrlHandler(aoControle, TRUE);
}

bool Interrompido() {
    return interrompido.load();
}

// _dup2 onto descriptor 2 also sets the process's standard error handle, so
// the console's thread is given the copy's handle for its line.
ErrosSilenciados::ErrosSilenciados() {
    std::fflush(stderr);
    const int nulo = _open("NUL", _O_WRONLY | _O_BINARY);
    if (nulo < 0)
        return;
    guardado_ = _dup(2);
    if (guardado_ >= 0) {
        handleDoAviso.store(reinterpret_cast<HANDLE>(_get_osfhandle(guardado_)));
        _dup2(nulo, 2);
    }
    _close(nulo);
}

ErrosSilenciados::~ErrosSilenciados() {
    if (guardado_ < 0)
        return;
    std::fflush(stderr);
    _dup2(guardado_, 2);
    handleDoAviso.store(nullptr);
    _close(guardado_);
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
