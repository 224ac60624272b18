// Writes a program's icon as a PNG file for the release folders, from the
// very drawing its window uses:  gera_icone LETRA LADO ARQUIVO.png
#include "Figuras.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Text in a picture needs the fonts, which need a GUI application.
    QGuiApplication aplicacao(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    bool ok = false;
    const int lado = args.size() == 4 ? args.at(2).toInt(&ok) : 0;
    if (!ok || lado < 16 || args.at(1).size() != 1) {
        std::fprintf(stderr, "uso: gera_icone LETRA LADO ARQUIVO.png\n");
        return 2;
    }
    return Figuras::ImagemIcone(args.at(1).at(0), lado).save(args.at(3), "PNG") ? 0 : 1;
}
