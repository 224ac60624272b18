#pragma once

// Small helpers that the tests of both programs and of the driver share.

#include "common/tests/apoio/LugarDeClique.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTest>

namespace AcoesDeTeste {

// Clicks where a radio button really takes clicks: its centre may lie outside
// the clickable area of a wide button.
inline void ClicarRadio(QAbstractButton* botao) {
    QTest::mouseClick(botao, Qt::LeftButton, {}, LugarDeClique::Radio(botao));
}

// How many pixels of the area have exactly the colour.
inline int ContarCor(const QImage& imagem, const QRect& area, const QColor& cor) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += imagem.pixelColor(x, y) == cor;
    return n;
}

// The non-empty lines of a text file, e.g. the stand-in driver's call record;
// none when it cannot be read.
inline QStringList LerLinhas(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace AcoesDeTeste
