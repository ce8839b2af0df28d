/*
 * Paints a dark square badge into the bottom-right corner of a picture. MediaMarkRect places it
 * from the picture's size alone. WithFilmMark and WithNoteMark each convert the image to a format
 * QPainter can draw into, fill that square with ink and draw light detail inside it. A null image
 * is returned as it came.
 */
#include "pictures/MediaMarks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor Ink(16, 16, 16);
const QColor Detail(240, 240, 240);

// Premultiplied ARGB32 and RGB32 can both be painted directly; the alpha channel is kept when
// present, and an image already in the chosen format is returned without conversion.
QImage paintable(QImage image)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return image.format() == format ? image : image.convertToFormat(format);
}

} // namespace

QRect MediaMarkRect(QSize imageSize)
{
    // A quarter of the shorter side, but never so small that the detail vanishes.
    const int side = std::min(
        {std::max(8, std::min(imageSize.width(), imageSize.height()) / 4), imageSize.width(), imageSize.height()});
    // For 400x300 the side is 75, the margin 9, and the badge sits at (316, 216). For an 8x8 image
    // the side is 8 and the margin 1, so the left and top edges fall at -1 and the intersection
    // clips the badge to 7x7.
    const int margin = side / 8;
    return QRect(imageSize.width() - side - margin, imageSize.height() - side - margin, side, side)
        .intersected(QRect(QPoint(0, 0), imageSize));
}

QImage WithFilmMark(QImage image)
{
    if (image.isNull())
        return image;
    image = paintable(std::move(image));
    const QRect mark = MediaMarkRect(image.size());
    QPainter painter(&image);
    painter.fillRect(mark, Ink);
    // Two rows of sprocket holes along the strip's edges.
    const qreal hole = mark.width() / 8.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Detail);
    for (int i = 0; i < 4; ++i) {
        const qreal x = mark.left() + hole * (0.5 + 2 * i);
        painter.drawRect(QRectF(x, mark.top() + hole * 0.5, hole, hole));
        painter.drawRect(QRectF(x, mark.bottom() + 1 - hole * 1.5, hole, hole));
    }
    return image;
}

QImage WithNoteMark(QImage image)
{
    if (image.isNull())
        return image;
    image = paintable(std::move(image));
    const QRectF mark = MediaMarkRect(image.size());
    QPainter painter(&image);
    // Antialiasing matters for the ellipse and the flag's curves, which the film mark does not
    // have.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawRect(mark);
    // An eighth note: a head at the lower left, a stem and a flag to the right.
    const qreal unit = mark.width() / 8.0;
    painter.setBrush(Detail);
    painter.drawEllipse(QRectF(mark.left() + unit * 1.5, mark.top() + unit * 5, unit * 2.5, unit * 1.8));
    painter.drawRect(QRectF(mark.left() + unit * 3.4, mark.top() + unit * 1.2, unit * 0.6, unit * 4.8));
    QPainterPath flag;
    flag.moveTo(mark.left() + unit * 4, mark.top() + unit * 1.2);
    flag.quadTo(mark.left() + unit * 6.5, mark.top() + unit * 2.5, mark.left() + unit * 6, mark.top() + unit * 4.5);
    flag.quadTo(mark.left() + unit * 5.5, mark.top() + unit * 3, mark.left() + unit * 4, mark.top() + unit * 2.6);
    // The two curves run out from the stem's top and back to it, so the closed path is a
    // crescent-shaped flag.
    flag.closeSubpath();
    painter.drawPath(flag);
    return image;
}
