#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A window's client area with a picture drawn pixel for pixel from its top-left corner,
// cut off at the edges. The windows' art is grey: the picture is the part of it that the
// area shows, stored as raw 8-bit grey levels row after row and compiled in uncompressed.
// It is painted straight from the program's own data, with nothing to decode at start-up.
class PictureBackground : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    using QWidget::QWidget;

    // The picture's resource path. It holds the pixels of the area's maximum size, so set
    // that first; a resource of any other size shows nothing.
    QString picture() const { return resource_; }
    void setPicture(const QString& resource);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QImage picture_; // over the resource's own bytes
};
