#pragma once

// The few calls that differ between POSIX and Windows, in one place:
// SistemaPosix.cpp and SistemaWindows.cpp, one of them built.

#include <QString>

#include <functional>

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

// Ctrl-C (and a polite termination request): the handler only records it.
// aoInterromper then runs on the main thread the next time its events are
// handled (inside the driver's wait); Interrompido() tells the reading loop
// at once. A second Ctrl-C ends the program the ordinary way. Needs the
// QCoreApplication.
void InstalarInterrupcao(std::function<void()> aoInterromper);
bool Interrompido();

} // namespace Sistema
