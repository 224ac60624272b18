// The wait where the library is built without Qt and not for Windows: there
// is no event loop to keep alive, so the time just passes.
#include "Espera.h"

#include <chrono>
#include <thread>

namespace {

class EsperaSimples final : public Espera {
public:
    bool Esperar(int ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return true;
    }
    void Interromper() override {}
};

} // namespace

std::unique_ptr<Espera> CriarEspera() {
    return std::make_unique<EsperaSimples>();
}
