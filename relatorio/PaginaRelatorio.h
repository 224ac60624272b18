#pragma once

// The A4 page both PDFs are drawn on: its drawing area (the page less its
// 15 mm margins) and the band of the page number, in millimetres; and the
// painter both draw with, placed in those millimetres.

#include "TextosRelatorio.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace PaginaRelatorio {

constexpr double Largura = 180;
constexpr double Altura = 267;
constexpr double Rodape = 8; // the page number's band at the foot

// A painter on the device, its coordinates given in millimetres.
class DesenhoEmMm {
protected:
    explicit DesenhoEmMm(QPagedPaintDevice& dispositivo)
        : pixelsPorMm_(dispositivo.logicalDpiX() / 25.4) {}

    double mm(double v) const { return v * pixelsPorMm_; }
    QRectF ret(double x, double y, double l, double a) const {
        return {mm(x), mm(y), mm(l), mm(a)};
    }
    void fonte(double pontos, bool negrito = false, bool italico = false) {
        p_.setFont(TextosRelatorio::FonteDoRelatorio(pontos, negrito, italico));
    }
    void escrever(double x, double y, double l, double a, const QString& s,
                  int alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
        p_.drawText(ret(x, y, l, a), alinhamento, s);
    }

    QPainter p_;

private:
    const double pixelsPorMm_;
};

} // namespace PaginaRelatorio
