// lercartoes: reads cards by a layout and writes one CSV row per card.
#include "Argumentos.h"
#include "Comandos.h"
#include "Relatorio.h"
#include "Sistema.h"

#include <QCoreApplication>

#include <memory>

int main(int argc, char* argv[]) {
    const Argumentos argumentos = LerArgumentos(Sistema::Argumentos(argc, argv));
    // The driver's wait runs a nested Qt event loop, which needs the
    // application. The report is drawn with Qt Gui (on the offscreen
    // platform, so no display is needed), and so are the students' sheets;
    // every other command keeps to Qt Core.
    const Opcoes& o = argumentos.opcoes;
    const bool desenha = argumentos.erro.empty() && !o.ajuda && !o.versao &&
                         o.comando == Comando::Corrigir &&
                         (o.corrigir.relatorio || o.corrigir.boletins);
    const std::unique_ptr<QCoreApplication> app =
        desenha ? CriarAplicacaoDeDesenho(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    Sistema::PrepararEntradaSaida();
    return Executar(argumentos);
}
