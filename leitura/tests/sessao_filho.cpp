// A reading session in a process of its own, for the test that kills it:
// each card of the deck written as the window writes it, "gravado N" said
// after each, then it waits to be killed.
#include "LayoutCarregado.h"
#include "SessaoLeitura.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <thread>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const LayoutCarregado layout = CarregarLayout(QString::fromLocal8Bit(argv[1]));
    SessaoLeitura sessao;
    const QString caminho = QString::fromLocal8Bit(argv[2]);
    const std::string erro = QFile::exists(caminho) ? sessao.Continuar(caminho, *layout.layout)
                                                    : sessao.Nova(caminho, *layout.layout, ';');
    if (erro.empty() == false) {
        std::fprintf(stderr, "%s\n", erro.c_str());
        return 1;
    }
    QFile baralho(QString::fromLocal8Bit(argv[3]));
    if (!baralho.open(QIODevice::ReadOnly))
        return 1;
    while (!baralho.atEnd()) {
        const QByteArray linha = baralho.readLine().trimmed();
        if (!sessao
                 .Gravar(
                     std::string_view(linha.constData(), static_cast<std::size_t>(linha.size())))
                 .empty())
            return 1;
        std::printf("gravado %lld\n", static_cast<long long>(sessao.ProximoNumero() - 1));
        std::fflush(stdout);
    }
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
