/*
 * Compares a picture with one area of a screenshot and turns the outcome into 0 for equal or 1 for
 * different, throwing FalhaPlano when a file can't be read or written or the area doesn't fit.
 * Shifted places within the radius are tried first, and the planned place is then compared pixel
 * by pixel while a picture of the differences is built in memory. That picture reaches the disk
 * only if something differs.
 */
#include "ComparacaoTela.h"

#include "Operador.h"

#include <QImage>
#include <QRect>

#include <cstdio>

namespace {

QString corHex(QRgb cor) {
    return QStringLiteral("#%1").arg(cor & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

// The picture equals the screenshot's area at (x, y).
bool igual(const QImage& esperado, const QImage& tela, int x, int y) {
    // Keeps the tela.pixel() calls below within the image; a shifted place partly off the
    // screenshot simply counts as no match.
    if (!tela.rect().contains(QRect(x, y, esperado.width(), esperado.height())))
        return false;
    for (int j = 0; j < esperado.height(); ++j)
        for (int i = 0; i < esperado.width(); ++i)
            if ((esperado.pixel(i, j) & 0xFFFFFFu) != (tela.pixel(x + i, y + j) & 0xFFFFFFu))
                return false;
    return true;
}

} // namespace

int CompararTela(const QString& esperadoArquivo, const QString& telaArquivo, int x, int y,
                 const QString& diferencasArquivo, int raio) {
    const QImage esperado = QImage(esperadoArquivo).convertToFormat(QImage::Format_RGB32);
    const QImage tela = QImage(telaArquivo).convertToFormat(QImage::Format_RGB32);
    // A failed load gives a null image, which stays null through the conversion.
    if (esperado.isNull() || tela.isNull())
        throw FalhaPlano(QStringLiteral("cannot read %1 or %2").arg(esperadoArquivo, telaArquivo));
    // Radius 1 tries the eight neighbours; radius 0 tries nothing, as the planned place is left to
    // the count below.
    for (int dy = -raio; dy <= raio; ++dy)
        for (int dx = -raio; dx <= raio; ++dx)
            if ((dx != 0 || dy != 0) && igual(esperado, tela, x + dx, y + dy)) {
                std::printf("equal %d,%d pixels away from the planned place\n", dx, dy);
                return 0;
            }
    const QRect area(x, y, esperado.width(), esperado.height());
    if (!tela.rect().contains(area))
        throw FalhaPlano(QStringLiteral("the area %1,%2 %3x%4 lies outside the screenshot")
                             .arg(x)
                             .arg(y)
                             .arg(area.width())
                             .arg(area.height()));
    // Differences in red over a faded copy of the expected picture.
    QImage diferencas(esperado.size(), QImage::Format_RGB32);
    int quantas = 0;
    QString primeira;
    for (int j = 0; j < esperado.height(); ++j) {
        for (int i = 0; i < esperado.width(); ++i) {
            const QRgb e = esperado.pixel(i, j) & 0xFFFFFFu;
            const QRgb t = tela.pixel(x + i, y + j) & 0xFFFFFFu;
            if (e == t) {
                // Maps grey 0..255 to 192..255, so black becomes 192 and equal pixels stay pale
                // beside the red.
                const int cinza = 192 + qGray(e) / 4;
                diferencas.setPixel(i, j, qRgb(cinza, cinza, cinza));
                continue;
            }
            diferencas.setPixel(i, j, qRgb(255, 0, 0));
            // Rows are scanned from the top, so this keeps the leftmost difference of the highest
            // differing row.
            if (quantas++ == 0)
                primeira = QStringLiteral("first at picture pixel (%1, %2): expected %3, on "
                                          "screen %4")
                               .arg(i)
                               .arg(j)
                               .arg(corHex(e), corHex(t));
        }
    }
    if (quantas == 0)
        return 0;
    if (!diferencas.save(diferencasArquivo, "PNG"))
        throw FalhaPlano(QStringLiteral("cannot write %1").arg(diferencasArquivo));
    std::printf("%d of %d pixels differ; %s\n", quantas, esperado.width() * esperado.height(),
                qPrintable(primeira));
    return 1;
}
