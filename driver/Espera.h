#pragma once

#include <memory>

// The wait of Le_Cartao, the one part of the simulated reader that depends on
// the platform: while the reader waits for a card, the caller's window events
// must go on being handled, and a handler running in there may end the wait.
// The Qt build nests a QEventLoop; the Windows library pumps the thread's
// messages itself, so that it needs no Qt; elsewhere, with no event loop to
// keep alive, the time just passes.
class Espera {
public:
    virtual ~Espera() = default;

    // Handles the caller's events for ms milliseconds. True when the time ran
    // out; false when Interromper was called from inside the wait or the
    // application is quitting.
    virtual bool Esperar(int ms) = 0;

    // Ends the wait in progress; harmless when there is none.
    virtual void Interromper() = 0;
};

// The platform's wait; exactly one implementation is built into the library.
std::unique_ptr<Espera> CriarEspera();
