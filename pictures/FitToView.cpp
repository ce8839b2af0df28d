/*
 * Computes the largest whole-percent zoom at which a natural size fits a view, the display size a
 * zoom gives, and a picture smoothly resampled to a given size.
 */
#include "pictures/FitToView.h"

#include "services/Numbers.h"

#include <cmath>

qint32 FitZoomPercent(QSize natural, QSizeF view)
{
    // An empty natural size would divide by zero below, so it counts as 100 %.
    if (natural.isEmpty())
        return 100;
    const double ratio = qMin(view.width() / natural.width(), view.height() / natural.height());
    // The tiny epsilon keeps a ratio that should be a whole percent from flooring one short; a
    // 400-wide view on a 1000-wide picture gives 40.
    return qBound(1, static_cast<qint32>(std::floor(ratio * 100 + 1e-9)), 100);
}

QSize ZoomedSize(QSize natural, qint32 zoomPercent)
{
    return QSize(static_cast<int>(RoundHalfEven(double(natural.width()) * zoomPercent / 100)),
                 static_cast<int>(RoundHalfEven(double(natural.height()) * zoomPercent / 100)));
}

QImage SmoothlyResampled(const Picture& picture, QSize size)
{
    if (picture.isEmpty() || size.isEmpty())
        return {};
    return picture.image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
