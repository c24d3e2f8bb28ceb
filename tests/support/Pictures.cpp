#include "Pictures.h"

#include "windows/PictureBackground.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtTest>

bool showsPictureAt(QWidget* background, const QList<QPoint>& points)
{
    const auto* pictured = qobject_cast<PictureBackground*>(background);
    if (!pictured)
        return false;
    const QImage picture(pictured->picture());
    const QImage shown = background->grab().toImage();
    for (const QPoint& point : points) {
        const QRgb expected = picture.pixel(point), actual = shown.pixel(point);
        if (std::abs(qRed(expected) - qRed(actual)) > 3 ||
            std::abs(qGreen(expected) - qGreen(actual)) > 3 ||
            std::abs(qBlue(expected) - qBlue(actual)) > 3) {
            qWarning() << "at" << point << "the picture has" << Qt::hex << expected << "but shows"
                       << actual;
            return false;
        }
    }
    return true;
}

QSize backgroundPictureSize(QWidget* background)
{
    const auto* pictured = qobject_cast<PictureBackground*>(background);
    return pictured ? QImageReader(pictured->picture()).size() : QSize();
}
