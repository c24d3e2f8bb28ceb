// Draws the program's own pictures into resources/pictures:
//   main-background.gray    rock spires in mist, dark grey: the 577 x 503 that show of an
//                           874 x 722 drawing
//   update-background.gray  a grey night landscape: the 441 x 201 that show of 1024 x 768
// (raw 8-bit grey levels, row after row: the windows paint them as they are, with nothing
// to decode at start-up)
//   guildkeep.ico          a red spiral-bound notepad, 16 colours, 32 x 32 and 16 x 16
//   guildkeep-32.png       the 32 x 32 image, for the about window
// and into resources/icons the desktop's icons (hicolor sizes 16 to 256), the same two
// images enlarged pixel for pixel.
// Run by tools/make-art.sh; the results are committed, so a build needs none of this.

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::mt19937 rng(20061213);

double uniform(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(rng);
}

QColor grey(int level, int alpha = 255)
{
    level = std::clamp(level, 0, 255);
    return QColor(level, level, level, alpha);
}

// Smooth value noise in 0..1, several octaves, for mist and rock texture.
class Noise {
public:
    explicit Noise(int size = 64)
        : size_(size)
        , values_(size * size)
    {
        for (double& value : values_)
            value = uniform(0, 1);
    }

    double operator()(double x, double y) const
    {
        double sum = 0, weight = 0, amplitude = 1;
        for (int octave = 0; octave < 4; ++octave) {
            sum += amplitude * smooth(x, y);
            weight += amplitude;
            x *= 2.03;
            y *= 2.03;
            amplitude *= 0.5;
        }
        return sum / weight;
    }

private:
    double at(int x, int y) const
    {
        x = ((x % size_) + size_) % size_;
        y = ((y % size_) + size_) % size_;
        return values_[y * size_ + x];
    }

    double smooth(double x, double y) const
    {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
        const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
        return top + (bottom - top) * sy;
    }

    int size_;
    std::vector<double> values_;
};

// One rock spire: a column that narrows upwards to a crooked point, with ragged sides.
QPainterPath spire(double centreX, double baseY, double baseWidth, double height)
{
    const int steps = 24;
    const double lean = uniform(-0.12, 0.12) * height / 4;
    QList<QPointF> left, right;
    for (int step = 0; step <= steps; ++step) {
        const double t = double(step) / steps;
        double halfWidth = baseWidth / 2 * (1 - 0.6 * std::pow(t, 1.3));
        if (t > 0.8) // the tip
            halfWidth *= std::sqrt((1 - t) / 0.2);
        const double x = centreX + lean * t * t;
        const double y = baseY - height * t;
        left.append({x - halfWidth - uniform(0, baseWidth / 14), y});
        right.append({x + halfWidth + uniform(0, baseWidth / 14), y});
    }
    QPainterPath path(left.first());
    for (const QPointF& point : left)
        path.lineTo(point);
    for (qsizetype i = right.size() - 1; i >= 0; --i)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

// Blends a lighter grey over the image where the mist lies: a band around bandY whose
// density the noise breaks up into drifts.
void addMist(QImage& image, const Noise& noise, double bandY, double thickness, int level,
             double density)
{
    for (int y = 0; y < image.height(); ++y) {
        const double distance = (y - bandY) / thickness;
        const double band = std::exp(-distance * distance);
        if (band < 0.01)
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double drift = noise(x / 140.0 + bandY, y / 35.0);
            const double alpha = std::clamp(density * band * (drift * 1.8 - 0.35), 0.0, 1.0);
            const int value = int(qGray(line[x]) * (1 - alpha) + level * alpha);
            line[x] = qRgb(value, value, value);
        }
    }
}

void addGrain(QImage& image, int strength)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int level =
                std::clamp(qGray(line[x]) + int(uniform(-strength, strength)), 0, 255);
            line[x] = qRgb(level, level, level);
        }
    }
}

QImage mainBackground()
{
    const int width = 874, height = 722;
    const Noise noise;
    QImage image(width, height, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 0, height);
        sky.setColorAt(0, grey(18));
        sky.setColorAt(0.5, grey(52));
        sky.setColorAt(1, grey(34));
        painter.fillRect(image.rect(), sky);
    }

    // Far to near: each row darker, bigger and less veiled than the one behind it.
    struct Row {
        double baseY, minHeight, maxHeight, minWidth, maxWidth, spacing;
        int level, mistLevel;
        double mistDensity;
    };
    const Row rows[] = {
        {380, 90, 230, 18, 40, 34, 66, 110, 0.85},
        {470, 120, 300, 24, 52, 46, 48, 96, 0.8},
        {600, 160, 400, 30, 70, 70, 32, 84, 0.7},
        {760, 240, 560, 44, 100, 110, 18, 70, 0.55},
    };
    for (const Row& row : rows) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, row.baseY, width, height - row.baseY), grey(row.level));
        for (double x = uniform(-20, 10); x < width + 40; x += row.spacing * uniform(0.6, 1.4)) {
            const int level = int(row.level + uniform(-6, 6));
            painter.fillPath(spire(x, row.baseY, uniform(row.minWidth, row.maxWidth),
                                   uniform(row.minHeight, row.maxHeight)),
                             grey(level));
        }
        painter.end();
        addMist(image, noise, row.baseY - 25, 60, row.mistLevel, row.mistDensity);
    }

    // A bank of pale fog drifting in at the bottom left.
    for (int y = 380; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 260; ++x) {
            const double dx = x / 95.0, dy = (y - 490.0) / 55.0;
            const double bank = std::exp(-(dx * dx * dx * dx) - dy * dy);
            const double alpha =
                std::clamp(bank * (0.55 + 0.6 * noise(x / 60.0, y / 25.0)), 0.0, 0.95);
            const int value = int(qGray(line[x]) * (1 - alpha) + 185 * alpha);
            line[x] = qRgb(value, value, value);
        }
    }

    addGrain(image, 4);
    return image;
}

QImage updateBackground()
{
    const int width = 1024, height = 768;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, grey(4));
    sky.setColorAt(0.35, grey(12));
    sky.setColorAt(0.7, grey(70));
    sky.setColorAt(1, grey(30));
    painter.fillRect(image.rect(), sky);

    // a low moon far to the right, outside what the window shows
    QRadialGradient moon(QPointF(820, 420), 70);
    moon.setColorAt(0, grey(200, 255));
    moon.setColorAt(0.3, grey(160, 200));
    moon.setColorAt(1, grey(60, 0));
    painter.fillRect(image.rect(), moon);

    // rolling hills: a far range and a near one
    const auto hills = [&](double baseY, double amplitude, double period, int level) {
        QPainterPath path;
        path.moveTo(0, height);
        for (int x = 0; x <= width; x += 8) {
            const double y = baseY + amplitude * std::sin(x / period) +
                             amplitude / 3 * std::sin(x / (period / 2.7) + 1.3) + uniform(-2, 2);
            path.lineTo(x, y);
        }
        path.lineTo(width, height);
        path.closeSubpath();
        painter.fillPath(path, grey(level));
    };
    hills(520, 40, 140, 40);
    painter.end();
    addMist(image, Noise(), 560, 45, 90, 0.6);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    hills(620, 30, 90, 20);
    painter.end();

    addGrain(image, 3);
    return image;
}

// The 16 colours of the standard Windows palette.
const QRgb palette16[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
enum Colour { Black = 0, Maroon = 1, Silver = 7, Grey = 8, Red = 9, White = 15, None = -1 };

// A notepad seen from the front: red cover, white pages peeking out at the right and the
// bottom, a wire spiral along the top. Index -1 is transparent.
QList<QList<int>> notepad(int size)
{
    QList<QList<int>> pixels(size, QList<int>(size, None));
    const auto fill = [&](int left, int top, int right, int bottom, int colour) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                pixels[y][x] = colour;
    };
    const bool big = size == 32;
    const int top = big ? 4 : 2, left = big ? 3 : 1, right = big ? 27 : 13, bottom = big ? 29 : 14;
    const int pageShift = big ? 2 : 1;

    // pages behind the cover
    fill(left + pageShift, top + pageShift, right + pageShift, bottom + pageShift, Grey);
    fill(left + pageShift, top + pageShift, right + pageShift - 1, bottom + pageShift - 1, White);
    // the cover, with a dark edge and a lighter face
    fill(left, top, right, bottom, Maroon);
    fill(left + 1, top + 1, right - 1, bottom - 1, Red);
    // a white name label on the cover
    if (big) {
        fill(left + 5, top + 9, right - 5, top + 15, White);
        fill(left + 5, top + 16, right - 5, top + 16, Maroon);
        fill(left + 7, top + 11, right - 7, top + 11, Grey);
        fill(left + 7, top + 13, right - 10, top + 13, Grey);
    } else {
        fill(left + 3, top + 5, right - 3, top + 8, White);
        fill(left + 4, top + 6, right - 4, top + 6, Grey);
    }
    // the spiral: rings through the top edge of the cover
    const int ringStep = big ? 3 : 2;
    for (int x = left + (big ? 2 : 1); x <= right - 1; x += ringStep) {
        const int ringTop = top - (big ? 3 : 2);
        for (int y = ringTop; y <= top + (big ? 2 : 1); ++y)
            pixels[y][x] = (y == ringTop) ? Grey : Silver;
        if (big)
            pixels[top + 2][x] = Black; // the punched hole
    }
    return pixels;
}

QImage iconImage(const QList<QList<int>>& pixels)
{
    const int size = int(pixels.size());
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, pixels[y][x] < 0 ? qRgba(0, 0, 0, 0) : palette16[pixels[y][x]]);
    return image;
}

// An icon file of 4-bit images with their transparency masks.
QByteArray icoFile(const QList<QList<QList<int>>>& images)
{
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());

    QList<QByteArray> bodies;
    for (const auto& pixels : images) {
        const int size = int(pixels.size());
        QByteArray body;
        QDataStream bmp(&body, QIODevice::WriteOnly);
        bmp.setByteOrder(QDataStream::LittleEndian);
        const int xorStride = ((size * 4 + 31) / 32) * 4;
        const int andStride = ((size + 31) / 32) * 4;
        bmp << quint32(40) << qint32(size) << qint32(size * 2) << quint16(1) << quint16(4)
            << quint32(0) << quint32((xorStride + andStride) * size) << qint32(0) << qint32(0)
            << quint32(16) << quint32(0);
        for (const QRgb colour : palette16)
            bmp << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour))
                << quint8(0);
        for (int y = size - 1; y >= 0; --y) {
            QByteArray row(xorStride, 0);
            for (int x = 0; x < size; ++x) {
                const int index = std::max(pixels[y][x], 0);
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
            }
            bmp.writeRawData(row.constData(), int(row.size()));
        }
        for (int y = size - 1; y >= 0; --y) {
            QByteArray row(andStride, 0);
            for (int x = 0; x < size; ++x)
                if (pixels[y][x] < 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            bmp.writeRawData(row.constData(), int(row.size()));
        }
        bodies.append(body);
    }
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = int(images[i].size());
        out << quint8(size) << quint8(size) << quint8(16) << quint8(0) << quint16(1) << quint16(4)
            << quint32(bodies[i].size()) << offset;
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.writeRawData(body.constData(), int(body.size()));
    return ico;
}

// The top-left part of the grey picture that a window's client area shows, as raw grey
// levels without padding.
bool writeRaw(const QImage& picture, QSize shown, const QString& path)
{
    const QImage part =
        picture.copy(QRect(QPoint(0, 0), shown)).convertToFormat(QImage::Format_Grayscale8);
    QByteArray levels;
    for (int y = 0; y < part.height(); ++y)
        levels.append(reinterpret_cast<const char*>(part.constScanLine(y)), part.width());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(levels) == levels.size())
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-art <pictures folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    bool ok = writeRaw(mainBackground(), {577, 503}, folder + u"/main-background.gray"_s);
    ok = writeRaw(updateBackground(), {441, 201}, folder + u"/update-background.gray"_s) && ok;

    const auto big = notepad(32), small = notepad(16);
    QFile ico(folder + u"/guildkeep.ico"_s);
    ok = ico.open(QIODevice::WriteOnly) && ico.write(icoFile({big, small})) > 0 && ok;
    ok = iconImage(big).save(folder + u"/guildkeep-32.png"_s) && ok;

    // 48 is 16 times three; the others are the 32 x 32 image doubled and doubled again.
    const QString icons = folder + u"/../icons"_s;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage source = iconImage(size == 16 || size == 48 ? small : big);
        const QImage icon =
            source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QDir().mkpath(u"%1/%2"_s.arg(icons).arg(size));
        ok = icon.save(u"%1/%2/guildkeep.png"_s.arg(icons).arg(size)) && ok;
    }
    return ok ? 0 : 1;
}
