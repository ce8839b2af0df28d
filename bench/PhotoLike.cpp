/*
 * Paints a photograph-like picture from one seed in three layers: a random 48 by 36 field of
 * colours smoothly enlarged, 60 translucent ellipses with radial gradients and outlines, and a
 * grain added to each pixel. Next draws the field and the shapes from one running state, so the
 * order of its calls fixes the picture. The grain comes from Hash of each pixel's coordinates and
 * the seed, apart from that state. WritePhotoLikeJpeg picks the quality and scan mode and writes
 * the picture.
 */
#include "bench/PhotoLike.h"

#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>

namespace {

// A small, fast, repeatable generator: the pictures are the same on every run.
quint32 Next(quint32& state)
{
    // Unsigned arithmetic wraps modulo 2^32; the shift drops the eight lowest bits and returns 24
    // bits.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

quint32 Hash(quint32 x, quint32 y, quint32 seed)
{
    // The same pixel and seed always give the same grain, whatever was drawn before.
    quint32 h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

} // namespace

QImage PhotoLikeImage(int width, int height, quint32 seed)
{
    quint32 state = seed * 7919u + 1;
    QImage field(48, 36, QImage::Format_RGB32);
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x)
            field.setPixel(x, y, qRgb(Next(state) % 256, Next(state) % 256, Next(state) % 256));
    }
    // Smooth scaling blurs the coarse field into soft areas of colour; the conversion makes each
    // scan line readable as QRgb below.
    QImage image = field.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int shapes = 60;
    for (int i = 0; i < shapes; ++i) {
        const QPointF centre(Next(state) % width, Next(state) % height);
        // The radius runs from 20 up to 20 + width / 6 − 1; the qMax keeps the modulus above 0 on
        // narrow pictures.
        const double radius = 20 + Next(state) % qMax(1, width / 6);
        QRadialGradient gradient(centre, radius);
        gradient.setColorAt(0, QColor::fromHsv(Next(state) % 360, 80 + Next(state) % 170, 60 + Next(state) % 190, 200));
        gradient.setColorAt(1, QColor(0, 0, 0, 0));
        painter.setPen(QPen(QColor::fromHsv(Next(state) % 360, 200, 120, 160), 1 + Next(state) % 4));
        painter.setBrush(gradient);
        // The vertical radius is 50–99% of the horizontal one.
        painter.drawEllipse(centre, radius, radius * (0.5 + (Next(state) % 100) / 100.0));
    }
    // Painting ends before the scan lines are changed directly.
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 grain = Hash(static_cast<quint32>(x), static_cast<quint32>(y), seed);
            const auto add = [](int value, int delta) { return qBound(0, value + delta, 255); };
            const QRgb pixel = line[x];
            // Three five-bit fields of the hash give deltas from −16 to 15, one per channel,
            // clamped to 0–255: red 250 plus 15 gives 255.
            line[x] = qRgb(add(qRed(pixel), int(grain & 31) - 16), add(qGreen(pixel), int((grain >> 5) & 31) - 16),
                           add(qBlue(pixel), int((grain >> 10) & 31) - 16));
        }
    }
    return image;
}

bool WritePhotoLikeJpeg(const QString& path, int width, int height, quint32 seed, JpegScan scan)
{
    QImageWriter writer(path, "jpeg");
    // Progressive files are written at quality 95, baseline at 90.
    writer.setQuality(scan == JpegScan::Progressive ? 95 : 90);
    writer.setProgressiveScanWrite(scan == JpegScan::Progressive);
    // Returns false when the writer fails.
    return writer.write(PhotoLikeImage(width, height, seed));
}
