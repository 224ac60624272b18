#include "Figuras.h"

#include "KitJanela.h"
#include "TextoGuardado.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace Figuras {

namespace {

// The help glyph's "?" as each pixel's coverage (0 to 255), from column 4 and
// row 3 of the glyph: the bold default face (DejaVu Sans Bold) at 14 pixels,
// centred, as it was drawn with that face. Kept as pixels, the one character
// spares loading a face of its own at start-up.
constexpr int InterrogacaoX = 4;
constexpr int InterrogacaoY = 3;
constexpr std::uint8_t Interrogacao[10][7] = {
    {34, 168, 226, 248, 228, 157, 21}, {72, 255, 244, 224, 255, 255, 178},
    {43, 78, 2, 0, 158, 255, 237},     {0, 0, 0, 10, 208, 255, 188},
    {0, 0, 19, 201, 255, 224, 32},     {0, 0, 168, 255, 225, 25, 0},
    {0, 0, 127, 148, 90, 0, 0},        {0, 0, 108, 124, 73, 0, 0},
    {0, 0, 224, 255, 152, 0, 0},       {0, 0, 224, 255, 152, 0, 0},
};

// The "?" in the colour, blended as a face's glyphs are.
void desenharInterrogacao(QPainter& g, const QColor& cor) {
    const QImage cobertura(&Interrogacao[0][0], 7, 10, 7, QImage::Format_Grayscale8);
    TextoGuardado::Pintar(g, {InterrogacaoX, InterrogacaoY}, cobertura, cor);
}

QPixmap novoPixmap(const QSize& s) {
    QPixmap p(s);
    p.fill(Qt::transparent);
    return p;
}

void desenharGlifo(QPainter& g, Glifo glifo, bool habilitado) {
    const QColor tinta = habilitado ? QColor(0, 0, 128) : QColor(160, 160, 160);
    const QColor destaque = habilitado ? QColor(0, 128, 0) : QColor(190, 190, 190);
    const QColor aviso = habilitado ? QColor(200, 0, 0) : QColor(175, 175, 175);
    g.setPen(QPen(tinta, 1));
    switch (glifo) {
    case Glifo::Novo:
        g.setBrush(Qt::white);
        g.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
        g.drawLine(10, 1, 10, 4);
        g.drawLine(10, 4, 13, 4);
        break;
    case Glifo::Abrir:
        g.setBrush(habilitado ? QColor(240, 200, 80) : QColor(220, 220, 220));
        g.drawPolygon(QPolygon({{1, 4}, {6, 4}, {7, 5}, {14, 5}, {14, 13}, {1, 13}}));
        break;
    case Glifo::Salvar:
        g.setBrush(tinta);
        g.drawRect(2, 2, 11, 11);
        g.setBrush(Qt::white);
        g.drawRect(4, 2, 7, 4);
        g.fillRect(5, 10, 5, 3, Qt::white);
        break;
    case Glifo::Fechar:
    case Glifo::Sair:
        g.setBrush(habilitado ? QColor(150, 90, 40) : QColor(200, 200, 200));
        g.drawRect(4, 1, 8, 13);
        g.setBrush(destaque);
        g.drawEllipse(QPoint(10, 8), 1, 1);
        break;
    case Glifo::Mascara:
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                g.fillRect(1 + 4 * c, 1 + 4 * r, 3, 3, (c + r) % 3 == 0 ? destaque : aviso);
        break;
    case Glifo::Ajuda:
        desenharInterrogacao(g, tinta);
        break;
    case Glifo::Ok:
        g.setPen(QPen(destaque, 2));
        g.drawPolyline(QPolygon({{2, 8}, {6, 12}, {14, 3}}));
        break;
    case Glifo::Todos:
        g.setPen(QPen(destaque, 2));
        g.drawPolyline(QPolygon({{1, 8}, {4, 11}, {9, 3}}));
        g.drawPolyline(QPolygon({{7, 9}, {9, 12}, {15, 3}}));
        break;
    case Glifo::Cancelar:
        g.setPen(QPen(aviso, 2));
        g.drawLine(3, 3, 13, 13);
        g.drawLine(13, 3, 3, 13);
        break;
    }
}

} // namespace

QIcon GlifoBotao(Glifo glifo) {
    QIcon icone;
    for (bool habilitado : {true, false}) {
        QPixmap p = novoPixmap({16, 16});
        QPainter g(&p);
        desenharGlifo(g, glifo, habilitado);
        g.end();
        icone.addPixmap(p, habilitado ? QIcon::Normal : QIcon::Disabled);
    }
    return icone;
}

QImage ImagemIcone(QChar letra, int lado) {
    QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter g(&imagem);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    // Designed on a 32 x 32 grid; larger pictures are the same drawing scaled.
    g.scale(lado / 32.0, lado / 32.0);
    g.setBrush(Qt::white);
    g.setPen(QPen(QColor(40, 40, 40), 1));
    g.drawRoundedRect(QRectF(3.5, 1.5, 25, 29), 3, 3);
    for (int r = 0; r < 6; ++r) {
        g.fillRect(6, 5 + 4 * r, 3, 2, Qt::black);
        for (int c = 0; c < 4; ++c)
            g.fillRect(11 + 4 * c, 5 + 4 * r, 3, 2,
                       (r + c) % 3 == 0 ? QColor(0, 0, 255) : QColor(255, 0, 0));
    }
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(16);
    g.setFont(f);
    g.setPen(QColor(200, 0, 0));
    g.drawText(QRect(14, 14, 18, 18), Qt::AlignCenter, QString(letra));
    g.end();
    return imagem;
}

QIcon IconeJanela(QChar letra) {
    QIcon icone;
    for (const int lado : {32, 64, 128})
        icone.addPixmap(QPixmap::fromImage(ImagemIcone(letra, lado)));
    return icone;
}

QPixmap Logotipo(const QSize& tamanho) {
    QPixmap p = novoPixmap(tamanho);
    QPainter g(&p);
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
    QFont f(KitJanela::FacesComGemea(KitJanela::TimesNewRoman));
    f.setBold(true);
    f.setItalic(true);
    f.setPixelSize(tamanho.height() / 2);
    // The word is laid from its coverage, kept or else taken from the face
    // now: the logo is the same pixels either way (drawn straight onto this
    // translucent picture, Qt rounds a few of them another way).
    const QRect nome(0, 0, tamanho.width(), tamanho.height() - 10);
    const QString orvale = QStringLiteral("Orvale");
    QImage palavra = TextoGuardado::Guardada(orvale, f, nome.size(), Qt::AlignCenter);
    if (palavra.isNull())
        palavra = TextoGuardado::CoberturaDaFace(
            TextoGuardado::PedidoDe(orvale, f, nome.size(), Qt::AlignCenter), f);
    TextoGuardado::Pintar(g, nome.topLeft(), palavra, Qt::white);
    g.end();
    return p;
}

} // namespace Figuras
