/*
 * Flood-fills part of a painter's premultiplied ARGB32 image with a brush. Starting at the seed,
 * it grows horizontal spans of fillable pixels, marks them visited, and seeds the rows above and
 * below, so the fill is 4-connected. The spans then become a clip region for a single fill with
 * the brush.
 */
#include "pictures/metafile/FloodFill.h"

#include <QImage>
#include <QRegion>

#include <algorithm>
#include <vector>

namespace {

// The picture's transparent ground stands for the white page the drawing was made on.
QRgb opaque(QRgb pixel)
{
    // Alpha 0 becomes white; any other pixel is unpremultiplied and made opaque, so only its
    // colour is compared with the key.
    return qAlpha(pixel) == 0 ? qRgb(255, 255, 255) : (qUnpremultiply(pixel) | 0xFF000000);
}

} // namespace

void FloodFill(QPainter& painter, QPoint seed, QColor colour, bool surface, const QBrush& brush)
{
    const auto* image = dynamic_cast<const QImage*>(painter.device());
    if (!image || !image->rect().contains(seed) || image->format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const QRgb key = colour.rgb() | 0xFF000000;
    const auto fills = [&](int x, int y) {
        const QRgb pixel = opaque(reinterpret_cast<const QRgb*>(image->constScanLine(y))[x]);
        // Border mode (surface false) fills every pixel that is not the key colour; surface mode
        // fills only key-coloured ones.
        return (pixel == key) == surface;
    };
    if (!fills(seed.x(), seed.y()))
        return;
    const int width = image->width();
    std::vector<bool> visited(size_t(width) * size_t(image->height()));
    std::vector<QRect> spans;
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        const size_t row = size_t(at.y()) * size_t(width);
        // A point can be pushed twice before its span is taken, so an already visited point is
        // dropped here.
        if (visited[row + size_t(at.x())] || !fills(at.x(), at.y()))
            continue;
        int left = at.x();
        int right = at.x();
        while (left > 0 && !visited[row + size_t(left - 1)] && fills(left - 1, at.y()))
            --left;
        while (right + 1 < width && !visited[row + size_t(right + 1)] && fills(right + 1, at.y()))
            ++right;
        for (int x = left; x <= right; ++x)
            visited[row + size_t(x)] = true;
        spans.emplace_back(left, at.y(), right - left + 1, 1);
        for (int y : {at.y() - 1, at.y() + 1}) {
            if (y < 0 || y >= image->height())
                continue;
            // One seed for each run that may fill, so that the list stays as short as the spans.
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool open = !visited[size_t(y) * size_t(width) + size_t(x)] && fills(x, y);
                if (open && !inRun)
                    pending.emplace_back(x, y);
                inRun = open;
            }
        }
    }
    // QRegion::setRects needs non-overlapping rects sorted by y then x; the visited marks keep
    // spans from overlapping.
    std::sort(spans.begin(), spans.end(),
              [](const QRect& a, const QRect& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    QRegion area;
    area.setRects(spans.data(), int(spans.size()));
    painter.save();
    // Spans are in device pixels, so the transform is dropped; an existing clip is intersected,
    // not replaced.
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRegion(area, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.fillRect(area.boundingRect(), brush);
    painter.restore();
}
