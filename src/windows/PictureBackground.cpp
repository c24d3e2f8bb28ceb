#include "PictureBackground.h"

#include <QImageReader>
#include <QPainter>

// The top-left part of the picture, at most `part` in size.
PictureBackground::Decoded PictureBackground::decodeTopLeft(const QString& file, QSize part)
{
    QImageReader reader(file);
    const QSize whole = reader.size();
    reader.setClipRect(QRect(QPoint(0, 0), part.boundedTo(whole)));
    return {reader.read(), whole};
}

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
    shown_ = {};
    decoding_ = std::async(std::launch::async, decodeTopLeft, file_, maximumSize());
    update();
}

void PictureBackground::paintEvent(QPaintEvent*)
{
    if (decoding_.valid())
        shown_ = decoding_.get();
    // Grown past the part decoded: decode what shows now.
    const QSize showing = size().boundedTo(shown_.whole);
    if (shown_.topLeft.width() < showing.width() || shown_.topLeft.height() < showing.height())
        shown_ = decodeTopLeft(file_, size());
    QPainter(this).drawImage(0, 0, shown_.topLeft);
}
