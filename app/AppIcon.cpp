/*
 * Draws the program's icon on a painter scaled from a 256-unit canvas to the pixel size asked for,
 * in layers from back to front: the gradient tile, then a shadowed and tilted back card, then the
 * front card with its landscape. One flag, set for sizes below SmallSize, travels down the calls.
 * With it the back card is left out, the front card loses its tilt and shadow and gets a wider
 * frame, and the landscape drops its far hills and gets a larger sun. AppIcon draws the picture
 * afresh at each of seven sizes and puts them all into one QIcon.
 */
#include "app/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Every shape is laid out on a 256-unit square and scaled to the size asked for.
constexpr double Canvas = 256.0;
// Only sizes strictly below 32 take the plain drawing; 32 itself gets every detail.
constexpr int SmallSize = 32;

void drawTile(QPainter& painter)
{
    // The gradient runs corner to corner in canvas units, so the painter's scale stretches it
    // along with the tile.
    QLinearGradient fill(QPointF(8, 8), QPointF(248, 248));
    fill.setColorAt(0.0, QColor(58, 79, 176));
    fill.setColorAt(1.0, QColor(27, 138, 143));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The tile is inset 8 units on every side, which leaves an 8-pixel transparent margin at 256
    // pixels and half a pixel at 16.
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 52, 52);
}

void drawBackCard(QPainter& painter)
{
    // save and restore keep the translation and rotation to this card, so the front card starts
    // again from the plain scaled canvas.
    painter.save();
    // The origin moves to the card's centre before the rotation, so the card turns about that
    // point; its rectangles are therefore given around the origin.
    painter.translate(116, 112);
    painter.rotate(-14);
    painter.setPen(Qt::NoPen);
    // The shadow is the card's rectangle moved 4 right and 6 down, drawn first so the card covers
    // all of it but that offset.
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(QRectF(-72, -54, 150, 116), 9, 9);
    painter.setBrush(QColor(226, 233, 243));
    painter.drawRoundedRect(QRectF(-76, -60, 150, 116), 9, 9);
    painter.restore();
}

// The photograph: a sunset sky, the sun, and two ranges of hills.
void drawLandscape(QPainter& painter, const QRectF& photo, bool small)
{
    painter.save();
    // The clip cuts the sun and hills wherever they run past the photograph's edges.
    painter.setClipRect(photo);
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0.0, QColor(255, 207, 107));
    sky.setColorAt(1.0, QColor(255, 122, 89));
    painter.fillRect(photo, sky);

    const double w = photo.width();
    const double h = photo.height();
    // at maps fractions of the photograph to canvas points; for the large photo (62, 86, 148 by
    // 112), at(0.5, 0.62) gives (136, about 155.4).
    const auto at = [&photo, w, h](double x, double y) { return QPointF(photo.left() + x * w, photo.top() + y * h); };

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 201));
    // In the small drawing the photo is 152 units wide, so the sun's radius is about 25.8 units,
    // which is about 1.6 pixels at 16 pixels.
    const double sunRadius = (small ? 0.17 : 0.13) * w;
    painter.drawEllipse(at(0.70, 0.34), sunRadius, sunRadius);

    if (!small) {
        QPainterPath far(at(0.0, 0.70));
        far.cubicTo(at(0.18, 0.42), at(0.34, 0.46), at(0.50, 0.62));
        far.cubicTo(at(0.62, 0.74), at(0.78, 0.48), at(1.0, 0.58));
        // Both hill paths close along the photograph's bottom edge so that the fill reaches it.
        far.lineTo(at(1.0, 1.0));
        far.lineTo(at(0.0, 1.0));
        painter.setBrush(QColor(139, 78, 143));
        painter.drawPath(far);
    }
    QPainterPath near(at(0.0, small ? 0.66 : 0.86));
    near.cubicTo(at(0.30, 0.56), at(0.62, 0.70), at(1.0, 0.78));
    near.lineTo(at(1.0, 1.0));
    near.lineTo(at(0.0, 1.0));
    painter.setBrush(QColor(45, 94, 99));
    painter.drawPath(near);
    painter.restore();
}

void drawFrontCard(QPainter& painter, bool small)
{
    painter.save();
    QRectF card;
    double border = 0;
    if (small) {
        card = QRectF(30, 46, 196, 164);
        border = 22;
    } else {
        // Translating, rotating and translating back turns the card 6 degrees about (136, 142)
        // while its rectangle stays in plain canvas coordinates.
        painter.translate(136, 142);
        painter.rotate(6);
        painter.translate(-136, -142);
        card = QRectF(50, 74, 172, 136);
        border = 12;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawRoundedRect(card.translated(4, 6), 10, 10);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 10, 10);
    // The photograph is the card inset by border on every side; the white left around it is the
    // frame.
    drawLandscape(painter, card.adjusted(border, border, -border, -border), small);
    painter.restore();
}

} // namespace

QImage DrawAppIcon(int size)
{
    // The image starts fully transparent, so everything outside the rounded tile stays
    // see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 48 the scale is 0.1875, so the 240-unit tile becomes 45 pixels.
    painter.scale(size / Canvas, size / Canvas);
    const bool small = size < SmallSize;
    drawTile(painter);
    if (!small)
        drawBackCard(painter);
    drawFrontCard(painter, small);
    // The painter is ended before the image is returned, so it no longer paints on it.
    painter.end();
    return image;
}

QIcon AppIcon()
{
    QIcon icon;
    // Sizes 16 and 24 get the plain drawing; from 32 up every detail is drawn.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    return icon;
}
