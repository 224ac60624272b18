// lercartoes: reads cards by a layout and writes one CSV row per card.
#include "Comandos.h"
#include "Sistema.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    // The driver's wait runs a nested Qt event loop, which needs the application.
    QCoreApplication app(argc, argv);
    Sistema::PrepararEntradaSaida();
    std::vector<std::string> args;
    const QStringList argumentos = QCoreApplication::arguments();
    for (qsizetype i = 1; i < argumentos.size(); ++i)
        args.push_back(argumentos[i].toStdString());
    return Executar(args);
}
