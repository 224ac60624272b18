#pragma once

// A window's banner texts against their kept pictures (TextoGuardado.h): the
// window is drawn once with the faces and once from the pictures, collecting
// every text that asks for one. Each must have its picture, equal to the
// face's own coverage, and the two windows must be the same pixels. With
// QUADREL_GRAVAR_TEXTOS naming a folder, the pictures are taken there instead
// (common/textos/ is where the build finds them).

#include "TextoGuardado.h"

#include <QDir>
#include <QFont>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace TextosGuardados {

// The faces the pictures were taken from: the twins of the designed faces.
inline bool FaceDasFiguras(const QString& face) {
    return face == QLatin1String("Liberation Sans") || face == QLatin1String("Liberation Serif");
}

inline QFont FaceDo(const TextoGuardado::Pedido& p) {
    QFont f;
    f.setFamilies({p.face});
    f.setPixelSize(p.pixels);
    f.setBold(p.negrito);
    f.setItalic(p.italico);
    return f;
}

struct Resultado {
    QStringList problemas;
    QStringList outrasFaces; // texts drawn by a face the pictures were not taken from
    int textos = 0;
};

inline Resultado Conferir(const std::function<std::unique_ptr<QWidget>()>& criar) {
    Resultado r;
    QMap<QString, TextoGuardado::Pedido> pedidos;
    TextoGuardado::Ouvir([&](const TextoGuardado::Pedido& p) { pedidos.insert(Nome(p), p); });
    const auto desenhar = [&](bool guardados) {
        TextoGuardado::UsarGuardados(guardados);
        const std::unique_ptr<QWidget> janela = criar();
        return janela->grab().toImage();
    };
    const QImage comFaces = desenhar(false);
    const QImage comFiguras = desenhar(true);
    TextoGuardado::UsarGuardados(true);
    TextoGuardado::Ouvir({});
    r.textos = int(pedidos.size());

    const QString pasta = qEnvironmentVariable("QUADREL_GRAVAR_TEXTOS");
    for (auto it = pedidos.cbegin(); it != pedidos.cend(); ++it) {
        const TextoGuardado::Pedido& p = it.value();
        if (!FaceDasFiguras(p.face)) {
            r.outrasFaces << QStringLiteral("\"%1\" em %2").arg(p.texto, p.face);
            continue;
        }
        const QImage daFace = TextoGuardado::CoberturaDaFace(p, FaceDo(p));
        if (!pasta.isEmpty()) {
            if (!daFace.save(QDir(pasta).filePath(it.key() + QStringLiteral(".pgm")), "PGM"))
                r.problemas << QStringLiteral("não gravou \"%1\" em %2").arg(p.texto, pasta);
            continue;
        }
        const QImage guardada = TextoGuardado::Cobertura(p);
        if (guardada.isNull())
            r.problemas << QStringLiteral("sem figura: \"%1\" (%2)").arg(p.texto, it.key());
        else if (guardada != daFace)
            r.problemas
                << QStringLiteral("figura diferente da face: \"%1\" (%2)").arg(p.texto, it.key());
    }
    if (pasta.isEmpty() && r.outrasFaces.isEmpty() && comFaces != comFiguras)
        r.problemas << QStringLiteral("a janela desenhada das figuras difere da desenhada "
                                      "pelas faces");
    return r;
}

} // namespace TextosGuardados
