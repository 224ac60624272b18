#pragma once

// The banner's fixed texts (the program's name, the maker's and the
// program's lines, the logo's word) are drawn in large faces of their own.
// Loading those faces and rasterising their glyphs was a good part of the
// windows' start-up, for texts that never change: each is kept as a picture
// of its pixels' coverage, taken from the face that draws it here, and drawn
// from that picture as the face would draw it. A text is kept per face,
// height, weight, slant, area, alignment and text: where the face in use is
// another (on Windows, the designed face itself), no picture matches and the
// text is drawn by the face.

#include <QImage>
#include <QLabel>
#include <QString>

#include <functional>

class QColor;
class QFont;
class QPainter;

namespace TextoGuardado {

// What identifies a kept text; its picture is the resource ":/textos/<Nome>.pgm".
struct Pedido {
    QString texto;
    QString face; // the family that draws it: the face's first
    int pixels = 0;
    bool negrito = false;
    bool italico = false;
    QSize area;
    int alinhamento = 0;
};
Pedido PedidoDe(const QString& texto, const QFont& face, QSize area, int alinhamento);
QString Nome(const Pedido& p);

// The kept coverage (one byte a pixel, 0 to 255) of a text, null if none.
QImage Cobertura(const Pedido& p);

// The coverage kept for a text drawn in the face in an area of that size, null
// where none is kept (or kept pictures are off): then the face draws it.
QImage Guardada(const QString& texto, const QFont& face, QSize area, int alinhamento);

// Lays the colour (opaque, as the banner's are) at each pixel's coverage over
// what the painter holds at `onde`, as Qt blends a face's glyphs.
void Pintar(QPainter& g, QPoint onde, const QImage& cobertura, const QColor& cor);

// For the tests and for taking the pictures: whether kept pictures are used
// (a window drawn without them is the reference), and who hears every text
// drawn through here.
void UsarGuardados(bool usar);
void Ouvir(std::function<void(const Pedido&)> ouvinte);

// The coverage the face itself gives the text (white on black, read back).
QImage CoberturaDaFace(const Pedido& p, const QFont& face);

} // namespace TextoGuardado

// A static text of the banner: its text is the label's, drawn through the kept
// pictures.
class RotuloGuardado final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
