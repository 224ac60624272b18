/*
 * Keeps a bitmap that comes into being on the first call to Superficie; until then painting draws
 * nothing and the parent shows through.
 */
#include "ImagemCartao.h"

#include "GeometriaCartao.h"

#include <QMouseEvent>
#include <QPainter>

ImagemCartao::ImagemCartao(QWidget* pai) : QWidget(pai) {
    setFixedSize(GeometriaCartao::LarguraImagem, GeometriaCartao::AlturaImagem);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QImage& ImagemCartao::Superficie() {
    if (imagem_.isNull()) {
        imagem_ = QImage(size(), QImage::Format_RGB32);
        imagem_.fill(Qt::white);
    }
    // Only queues a repaint, which runs from the event loop after the caller has drawn through the
    // returned reference.
    update();
    return imagem_;
}

void ImagemCartao::paintEvent(QPaintEvent*) {
    if (imagem_.isNull())
        return; // transparent until something is drawn
    QPainter pintor(this);
    pintor.drawImage(0, 0, imagem_);
}

void ImagemCartao::mousePressEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    emit Pressionado(evento->button(), evento->modifiers(), p.x(), p.y());
}
