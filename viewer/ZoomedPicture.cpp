#include "viewer/ZoomedPicture.h"

#include "pictures/FitToView.h"

namespace {

// Drawn afresh up to this many pixels; a larger display is enlarged from the pixels.
constexpr qint64 MostRedrawnPixels = qint64(40) * 1024 * 1024;

struct Kept
{
    qint64 source = 0;
    QSize size;
    QImage image;
};
Kept kept;

QImage resampled(const Picture& picture, QSize size)
{
    if (picture.canRedraw() && qint64(size.width()) * size.height() <= MostRedrawnPixels) {
        QImage drawn = picture.redrawnAt(size);
        if (drawn.size() == size)
            return drawn;
    }
    if (picture.shown().size() == size)
        return picture.shown();
    const QSize own = picture.image().size();
    if (size.width() <= own.width() && size.height() <= own.height())
        return SmoothlyResampled(picture, size);
    return {};
}

} // namespace

QImage ZoomedPicture(const Picture& picture, QSize size)
{
    if (picture.isEmpty() || size.isEmpty())
        return {};
    const qint64 source = picture.image().cacheKey();
    if (kept.source != source || kept.size != size) {
        // The old one goes first: two large ones at once are not needed.
        kept = Kept();
        kept = {source, size, resampled(picture, size)};
    }
    return kept.image;
}

void DropZoomedPicture()
{
    kept = Kept();
}
