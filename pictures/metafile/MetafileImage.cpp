/*
 * Sizes and allocates the transparent, premultiplied ARGB surface a metafile is played onto, and
 * refuses sizes whose four bytes per pixel would pass the picture allocation limit.
 */
#include "pictures/metafile/MetafileImage.h"

#include "pictures/Picture.h"

bool FitsPictureBudget(qint64 width, qint64 height)
{
    // The product is taken in 64 bits, so sides as large as 2^30 cannot overflow before the
    // comparison.
    return width > 0 && height > 0 && width * height * 4 <= qint64(PictureAllocationLimitMB) * 1024 * 1024;
}

QImage MetafileSurface(QSize natural, QSize bound, MetafileFit fit)
{
    if (fit == MetafileFit::ScaleToBound) {
        if (natural.isEmpty() || !FitsPictureBudget(bound.width(), bound.height()))
            return {};
        QImage surface(bound, QImage::Format_ARGB32_Premultiplied);
        if (!surface.isNull())
            surface.fill(Qt::transparent);
        return surface;
    }
    if (!FitsPictureBudget(natural.width(), natural.height()))
        return {};
    QSize size = natural;
    // Only a picture larger than the bound on either side is shrunk. For example, 2000x1000 into
    // 500x500 becomes 500x250, and expandedTo keeps a very thin side at least one pixel.
    if (bound.isValid() && !bound.isEmpty() && (natural.width() > bound.width() || natural.height() > bound.height()))
        size = natural.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage surface(size, QImage::Format_ARGB32_Premultiplied);
    if (!surface.isNull())
        surface.fill(Qt::transparent);
    return surface;
}
