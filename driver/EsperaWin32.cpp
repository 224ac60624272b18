// The wait inside a Windows program: the library pumps the calling thread's
// messages itself, as a driver of this kind does, so that it needs no Qt. A Qt
// program's events reach its windows through the same messages.
#include "Espera.h"

#include <windows.h>

#include <algorithm>

namespace {

class EsperaWin32 final : public Espera {
public:
    bool Esperar(int ms) override {
        interrompida_ = false;
        const ULONGLONG fim = GetTickCount64() + static_cast<ULONGLONG>(ms);
        for (;;) {
            MSG mensagem;
            while (PeekMessageW(&mensagem, nullptr, 0, 0, PM_REMOVE)) {
                if (mensagem.message == WM_QUIT) {
                    // The application is quitting: the quit is left for its
                    // own loop, and no card has passed.
                    PostQuitMessage(static_cast<int>(mensagem.wParam));
                    return false;
                }
                TranslateMessage(&mensagem);
                DispatchMessageW(&mensagem);
                if (interrompida_)
                    return false;
            }
            const ULONGLONG agora = GetTickCount64();
            if (agora >= fim)
                return true;
            // Sleeps until a message arrives or the time is up; the cap only
            // bounds the cost of a wake-up that was missed.
            const DWORD resto = static_cast<DWORD>(std::min<ULONGLONG>(fim - agora, 100));
            MsgWaitForMultipleObjectsEx(0, nullptr, resto, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }

    void Interromper() override { interrompida_ = true; }

private:
    bool interrompida_ = false;
};

} // namespace

std::unique_ptr<Espera> CriarEspera() {
    return std::make_unique<EsperaWin32>();
}
