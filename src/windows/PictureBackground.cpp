#include "PictureBackground.h"

#include <QImageReader>
#include <QPainter>

namespace {

// The top-left part of the picture, at most `part` in size.
QImage decodeTopLeft(const QString& file, QSize part)
{
    QImageReader reader(file);
    reader.setClipRect(QRect(QPoint(0, 0), part.boundedTo(reader.size())));
    return reader.read();
}

} // namespace

PictureBackground::~PictureBackground()
{
    if (decoding_.valid())
        decoding_.wait();
}

void PictureBackground::setPicture(const QString& file)
{
    if (decoding_.valid())
        decoding_.wait();
    file_ = file;
    shown_ = QImage();
    decoding_ = std::async(std::launch::async, decodeTopLeft, file_, maximumSize());
    update();
}

QSize PictureBackground::pictureSize() const
{
    return QImageReader(file_).size();
}

void PictureBackground::paintEvent(QPaintEvent*)
{
    if (decoding_.valid())
        shown_ = decoding_.get();
    // Grown past the part decoded: decode what shows now.
    if (!file_.isEmpty() && (shown_.width() < width() || shown_.height() < height()) &&
        shown_.size() != pictureSize()) {
        shown_ = decodeTopLeft(file_, size());
    }
    QPainter(this).drawImage(0, 0, shown_);
}
