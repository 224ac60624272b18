// The wait inside a Qt program: a nested event loop, so that the window stays
// responsive and a button handler may cancel the reading.
#include "Espera.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

class EsperaQt final : public Espera {
public:
    bool Esperar(int ms) override {
        interrompida_ = false;
        if (!QCoreApplication::instance()) {
            // No event loop to keep alive: just let the time pass.
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            return true;
        }
        bool chegou = false;
        QEventLoop laco;
        QTimer relogio;
        relogio.setSingleShot(true);
        QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
            chegou = true;
            laco.quit();
        });
        laco_ = &laco;
        relogio.start(ms);
        // An application that is quitting ends this loop too, and then no
        // card has passed.
        laco.exec();
        laco_ = nullptr;
        return chegou && !interrompida_;
    }

    void Interromper() override {
        interrompida_ = true;
        if (laco_)
            laco_->quit();
    }

private:
    QEventLoop* laco_ = nullptr;
    bool interrompida_ = false;
};

} // namespace

std::unique_ptr<Espera> CriarEspera() {
    return std::make_unique<EsperaQt>();
}
