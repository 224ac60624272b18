/*
 * Paints the label in layers, each over the last: gradient band, row of cells, then the word.
 * QLabel's own paintEvent is not called, so a text or pixmap set on the label would not show.
 */
#include "Logotipo.h"

#include <QPainter>

Logotipo::Logotipo(QWidget* pai) : QLabel(pai) {}

void Logotipo::paintEvent(QPaintEvent*) {
    const QSize tamanho = size();
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundo(0, 0, tamanho.width(), 0);
    fundo.setColorAt(0, QColor(150, 0, 0));
    fundo.setColorAt(1, QColor(250, 240, 230));
    g.setBrush(fundo);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(0, 0, tamanho.width(), tamanho.height()), 8, 8);
    // A strip of reading cells, the reader's business, behind the name.
    for (int i = 0; i < tamanho.width() / 10; ++i)
        g.fillRect(6 + 10 * i, tamanho.height() - 10, 6, 4,
                   i % 4 == 1 ? QColor(0, 0, 255, 160) : QColor(255, 255, 255, 120));
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    f.setItalic(true);
    // The lettering scales with the control: a height of 60 gives a 30-pixel font, centred in the
    // 50 pixels above the cells.
    f.setPixelSize(tamanho.height() / 2);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, tamanho.width(), tamanho.height() - 10), Qt::AlignCenter,
               QStringLiteral("Orvale"));
}
