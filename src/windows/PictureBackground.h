#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <future>

// A window's client area with a picture drawn pixel for pixel from its top-left corner:
// neither stretched nor tiled, cut off at the edges. Only the part that can show is
// decoded, on a thread of its own while the window is still being built, so that a large
// JPEG costs start-up little.
class PictureBackground : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    using QWidget::QWidget;
    ~PictureBackground() override;

    // The picture's file or resource path. Set it after the area's maximum size, which
    // bounds the part decoded.
    QString picture() const { return file_; }
    void setPicture(const QString& file);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Decoded {
        QImage topLeft; // the part decoded
        QSize whole;    // the whole picture's size
    };
    static Decoded decodeTopLeft(const QString& file, QSize part);

    QString file_;
    std::future<Decoded> decoding_;
    Decoded shown_;
};
