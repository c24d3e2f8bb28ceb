/*
 * Maps the grey picture onto the resource's own bytes when their count fits the area's maximum
 * size, and paints it unscaled from the top-left.
 */
#include "PictureBackground.h"

#include <QPainter>
#include <QResource>

void PictureBackground::setPicture(const QString& resource)
{
    resource_ = resource;
    picture_ = QImage();
    const QResource pixels(resource);
    const QSize size = maximumSize();
    // A 200 by 100 maximum needs exactly 20000 bytes, one per pixel, rows of width bytes.
    if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression &&
        pixels.size() == qint64(size.width()) * size.height()) {
        picture_ = QImage(pixels.data(), size.width(), size.height(), size.width(),
                          QImage::Format_Grayscale8);
    }
    update();
}

void PictureBackground::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, picture_);
}
