/*
 * Checks a window's background against the picture resource it names. The resource's raw bytes are
 * read as one gray byte per pixel over the widget's maximum size, then compared at the given
 * points with a grab of what the widget paints.
 */
#include "Pictures.h"

#include "windows/PictureBackground.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtTest>

bool showsPictureAt(QWidget* background, const QList<QPoint>& points)
{
    const auto* pictured = qobject_cast<PictureBackground*>(background);
    if (!pictured)
        return false;
    const QResource pixels(pictured->picture());
    const QSize size = background->maximumSize();
    // The widened product keeps a large area from overflowing int; a 400 by 300 area needs exactly
    // 120000 bytes.
    if (pixels.size() != qint64(size.width()) * size.height()) {
        qWarning() << pictured->picture() << "does not hold the area's" << size << "pixels";
        return false;
    }
    const QImage picture(pixels.data(), size.width(), size.height(), size.width(),
                         QImage::Format_Grayscale8);
    const QImage shown = background->grab().toImage();
    for (const QPoint& point : points) {
        const QRgb expected = picture.pixel(point), actual = shown.pixel(point);
        // Each channel may differ by up to 3, so near-equal grays from painting still match.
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
