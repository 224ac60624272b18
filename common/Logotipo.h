#pragma once

#include <QLabel>

// The maker's logo in the banner: a red band fading to white, a strip of
// reading cells and the word "Orvale" in white, drawn at the control's size
// whenever it is painted, so it is sharp at any screen scale.
class Logotipo : public QLabel {
    Q_OBJECT
public:
    explicit Logotipo(QWidget* pai = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};
