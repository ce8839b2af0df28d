#include "viewer/PixelWork.h"

#include "services/Numbers.h"

#include <QList>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr double RadiansPerDegree = 0.017453292519943;
constexpr quint32 Opaque = 0xFF000000u;

// std::nearbyint without the library call, which would cost more than the rest of a pixel: the
// conversion instruction rounds by the current mode, halves to even by default. Rotation's
// coordinates stay far inside the int range.
inline int nearestInt(double value)
{
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(value));
#else
    return static_cast<int>(std::nearbyint(value));
#endif
}

inline quint32 capped(quint32 value)
{
    return std::min(value, 255u);
}

} // namespace

QSize RotationCanvasSize(QSize source)
{
    return QSize(RoundToInt(source.width() * 1.5), RoundToInt(source.height() * 1.5));
}

void RotatePixels(const QImage& source, QImage& result, double angle, const RowDone& rowDone)
{
    const int sw = source.width();
    const int sh = source.height();
    const int dw = result.width();
    const int dh = result.height();
    const double t = (360 - angle) * RadiansPerDegree * -1;
    const double c = std::cos(t);
    const double n = std::sin(t);
    const double scx = RoundHalfEven(sw / 2.0);
    const double scy = RoundHalfEven(sh / 2.0);
    const double dcx = RoundHalfEven(dw / 2.0);
    const double dcy = RoundHalfEven(dh / 2.0);
    // The column terms once per column; each coordinate is still summed in the order of
    // c (j - dcx) - n (i - dcy) + scx, so it rounds exactly as that sum does.
    QList<double> columnC(dw);
    QList<double> columnN(dw);
    for (int j = 0; j < dw; ++j) {
        columnC[j] = c * (j - dcx);
        columnN[j] = n * (j - dcx);
    }
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    for (int i = 0; i < dh; ++i) {
        const double rowN = n * (i - dcy);
        const double rowC = c * (i - dcy);
        auto* out = reinterpret_cast<quint32*>(result.scanLine(i));
        for (int j = 0; j < dw; ++j) {
            const int x = nearestInt(columnC[j] - rowN + scx);
            const int y = nearestInt(columnN[j] + rowC + scy);
            if (static_cast<unsigned>(x) < static_cast<unsigned>(sw) &&
                static_cast<unsigned>(y) < static_cast<unsigned>(sh))
                out[j] = reinterpret_cast<const quint32*>(sourceBits + y * sourceStride)[x];
        }
        if (rowDone)
            rowDone(i);
    }
}

quint32 AutoTunedPixel(quint32 pixel)
{
    const quint32 blue = pixel & 255;
    const quint32 green = (pixel >> 8) & 255;
    const quint32 red = (pixel >> 16) & 255;
    return Opaque | capped(red + 5) << 16 | capped(green + 5) << 8 | capped(blue + (blue <= 200 ? 40 : 20));
}

void AutoTunePixels(const QImage& source, QImage& result, const RowDone& rowDone)
{
    const int width = std::min(source.width(), result.width());
    const int height = std::min(source.height(), result.height());
    for (int i = 0; i < height; ++i) {
        const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(i));
        auto* out = reinterpret_cast<quint32*>(result.scanLine(i));
        for (int j = 0; j < width; ++j)
            out[j] = AutoTunedPixel(in[j]);
        if (rowDone)
            rowDone(i);
    }
}
