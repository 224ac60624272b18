// lercartoes: reads cards by a layout and writes one CSV row per card.
#include "Comandos.h"
#include "Modulos.h"
#include "Sistema.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>
#include <memory>

namespace {
// corrigir --relatorio draws the report, which needs Qt Gui (on the offscreen
// platform, so no display is needed); every other command keeps to Qt Core.
bool desenhaRelatorio(int argc, char* argv[]) {
    if (argc < 2 || std::strcmp(argv[1], "corrigir") != 0)
        return false;
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "--relatorio") == 0 ||
            std::strncmp(argv[i], "--relatorio=", 12) == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char* argv[]) {
    // The driver's wait runs a nested Qt event loop, which needs the application.
    std::unique_ptr<QCoreApplication> app;
    if (desenhaRelatorio(argc, argv)) {
        std::string semModulo;
        const ModuloRelatorio* relatorio = CarregarModuloRelatorio(semModulo);
        if (!relatorio) {
            Avisar(semModulo);
            return CodigoSaida::Recusa;
        }
        app.reset(relatorio->criarAplicacaoDeDesenho(argc, argv));
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    Sistema::PrepararEntradaSaida();
    std::vector<std::string> args;
    const QStringList argumentos = QCoreApplication::arguments();
    for (qsizetype i = 1; i < argumentos.size(); ++i)
        args.push_back(argumentos[i].toStdString());
    return Executar(args);
}
