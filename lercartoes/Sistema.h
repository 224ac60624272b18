#pragma once

// The few calls that differ between POSIX and Windows, in one place:
// SistemaPosix.cpp and SistemaWindows.cpp, one of them built.

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Sistema {

// Standard input and output carry bytes as they are (Windows: binary mode, no
// CR LF translation); a closed pipe on standard output is a write error, not
// the end of the program (POSIX: SIGPIPE ignored).
void PrepararEntradaSaida();

// Puts what was written to the file descriptor on the disk. True when done,
// or when the descriptor is no file (a pipe, a terminal) and there is no disk.
bool GravarNoDisco(int descritor);

// The same for a folder, so that a file just created in it stays after a crash.
bool GravarPastaNoDisco(const QString& pasta);

bool EhTerminal(int descritor);

// Both descriptors are one and the same terminal (standard output and
// standard error on the operator's screen): then a live progress line must
// step aside for the rows.
bool MesmoTerminal(int a, int b);

// One read from a descriptor: the count, 0 at the end, negative on an error.
// A terminal's end of input (Ctrl-D) is seen once: nothing reads past it
// looking for more, as QFile does.
std::ptrdiff_t Ler(int descritor, char* destino, std::size_t maximo);

// The key that ends typed input on a terminal ("Ctrl-D"; Windows "Ctrl-Z e Enter").
const char* TeclaFimDeEntrada();

// A failed write's errno says that the reader of the pipe went away.
bool LeitorSaiu(int erro);

// Ctrl-C (or a termination request) from now on removes this temporary file
// and ends the program as interrupted; an empty name ends that. POSIX removes
// the file in the signal handler and re-raises the signal; Windows records
// the request (Interrompido()), which the work checks between cards, and
// ends the program itself if the work does not stop within two seconds.
// Not combined with InstalarInterrupcao.
void RemoverAoInterromper(const QString& temporario);

// The hidden files of a command's other outputs, removed at the same signals
// beside the one above (up to eight; names given before an earlier signal
// could matter). Windows removes those the work has closed, and the work
// removes the rest when it sees Interrompido() between its outputs.
void TambemRemoverAoInterromper(const QString& temporario);
// A whole line (its "lercartoes: " and its line end included) written on
// standard error at the signal: what was being written when it came.
void AvisarAoInterromper(const std::string& linha);
// The outputs have their names: nothing is removed any more, nothing said.
void NadaARemoverAoInterromper();
// While a command's outputs take their names (milliseconds), a signal waits
// for all of them to have one: it never leaves some named and others
// removed. Liberar lets a signal that came meanwhile act (POSIX: it ends the
// program then; Windows: the work just ends as it would).
void SegurarInterrupcoes();
void LiberarInterrupcoes();

// Ctrl-C (and a polite termination request): the handler only records it.
// aoInterromper then runs on the main thread the next time its events are
// handled (inside the driver's wait); Interrompido() tells the reading loop
// at once. A second Ctrl-C ends the program the ordinary way. Needs the
// QCoreApplication.
void InstalarInterrupcao(std::function<void()> aoInterromper);
bool Interrompido();

// While one lives, standard error goes to the null device: a library's own
// lines (libxlsxwriter prints its failures in English, "[ERROR]
// workbook_close(): ...", and has no quiet option) are not shown, and the
// caller reports the failure in Portuguese with the file's name. The line a
// signal writes (AvisarAoInterromper) still reaches the real standard error.
// Not nested; the main thread only.
class ErrosSilenciados {
public:
    ErrosSilenciados();
    ~ErrosSilenciados();
    ErrosSilenciados(const ErrosSilenciados&) = delete;
    ErrosSilenciados& operator=(const ErrosSilenciados&) = delete;

private:
    int guardado_ = -1; // the real standard error, -1 when it could not be kept
};

// The program's arguments, without its name, in UTF-8: POSIX passes them as
// they are; Windows takes them from its wide command line, as Qt does.
std::vector<std::string> Argumentos(int argc, char* argv[]);

} // namespace Sistema
