#pragma once

#include <QImage>
#include <QWidget>

// The card picture control: shows its bitmap unscaled at the top-left corner
// and reports mouse presses in the bitmap's own pixels (whatever the scroll
// position of the area that holds it).
class ImagemCartao : public QWidget {
    Q_OBJECT
public:
    explicit ImagemCartao(QWidget* pai = nullptr);

    // The bitmap, created at the control's size the first time it is drawn on.
    QImage& Superficie();
    const QImage& Imagem() const { return imagem_; }
    bool TemImagem() const { return !imagem_.isNull(); }

signals:
    void Pressionado(Qt::MouseButton botao, Qt::KeyboardModifiers modificadores, int x, int y);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QImage imagem_;
};
