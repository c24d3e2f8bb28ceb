#pragma once

#include <QPixmap>
#include <QWidget>

// A window's client area with a picture drawn pixel for pixel from its top-left corner:
// neither stretched nor tiled, cut off at the edges.
class PictureBackground : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)

public:
    using QWidget::QWidget;

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
