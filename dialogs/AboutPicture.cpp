/*
 * Paints the about box's artwork into a fixed 600 by 450 image with QPainter, with no image file
 * behind it. AboutPicture fills a vertical gradient, lays two tilted prints over it, one holding a
 * landscape that drawLandscape builds from hills paths, then writes three centred lines of text
 * with the row of file kinds from drawKinds between them. All helpers share the one painter and
 * leave its pen and brush as they set them, so each drawing step sets its own before it paints.
 */
#include "dialogs/AboutPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int Width = 600;
constexpr int Height = 450;

// Pixel sizes rather than point sizes, so the text has a fixed size in image pixels, which the
// fixed rows in AboutPicture need.
QFont artFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("ARIAL"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A ridge of hills across the picture, from left to right at the given heights.
QPainterPath hills(const QRectF& area, std::initializer_list<double> heights)
{
    // The path starts at the bottom-left corner and, after the last height, runs to the
    // bottom-right and closes, so filling it paints everything below the ridge line.
    QPainterPath path(area.bottomLeft());
    // heights.size() - 1 is the number of gaps, so a ridge needs at least two heights; each call
    // here passes five, so a 276-pixel-wide area gets a step of 69.
    const double step = area.width() / static_cast<double>(heights.size() - 1);
    double x = area.left();
    QPointF previous;
    bool first = true;
    for (const double height : heights) {
        const QPointF point(x, area.top() + height);
        // Each segment's control points lie half a step sideways from its ends at the same height,
        // so the curve leaves and meets every point flat and neighbouring segments join without a
        // kink.
        if (first)
            path.lineTo(point);
        else
            path.cubicTo(previous + QPointF(step / 2, 0), point - QPointF(step / 2, 0), point);
        previous = point;
        first = false;
        x += step;
    }
    path.lineTo(area.bottomRight());
    path.closeSubpath();
    return path;
}

// The landscape inside the print: dawn sky, sun, three ridges and a lake that mirrors the sky.
void drawLandscape(QPainter& p, const QRectF& area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(64, 104, 168));
    sky.setColorAt(0.55, QColor(238, 170, 120));
    sky.setColorAt(1, QColor(252, 222, 160));
    // Painting goes back to front: sky, sun, far ridge, near ridge, lake, then the shore, each
    // covering part of the one before.
    p.fillRect(area, sky);

    const QPointF sun(area.left() + area.width() * 0.68, area.top() + area.height() * 0.42);
    QRadialGradient glow(sun, area.width() * 0.22);
    glow.setColorAt(0, QColor(255, 244, 200, 220));
    glow.setColorAt(1, QColor(255, 244, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The glow is a circle of radius 0.22 of the width whose gradient fades to transparent at its
    // edge, so only the disc of 0.07 of the width drawn over it looks solid.
    p.drawEllipse(sun, area.width() * 0.22, area.width() * 0.22);
    p.setBrush(QColor(255, 226, 110));
    p.drawEllipse(sun, area.width() * 0.07, area.width() * 0.07);

    const double h = area.height();
    p.setBrush(QColor(96, 118, 150));
    p.drawPath(hills(area, {h * 0.55, h * 0.40, h * 0.50, h * 0.36, h * 0.52}));
    p.setBrush(QColor(58, 110, 92));
    p.drawPath(hills(area, {h * 0.62, h * 0.70, h * 0.56, h * 0.66, h * 0.60}));

    // The lake covers the bottom 26 percent of the area and hides the lower parts of both ridges.
    const QRectF lake(area.left(), area.top() + h * 0.74, area.width(), h * 0.26);
    QLinearGradient water(lake.topLeft(), lake.bottomLeft());
    water.setColorAt(0, QColor(240, 196, 150));
    water.setColorAt(1, QColor(70, 110, 170));
    p.fillRect(lake, water);
    p.setPen(QPen(QColor(255, 240, 200, 170), 2));
    // Four highlight lines below the sun, 9 pixels apart and shortening; in a 276-wide area their
    // half lengths come to about 27.6, 22.6, 17.7 and 12.7.
    for (int i = 0; i < 4; ++i) {
        const double y = lake.top() + 8 + i * 9;
        const double half = area.width() * (0.10 - i * 0.018);
        p.drawLine(QPointF(sun.x() - half, y), QPointF(sun.x() + half, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 72, 58));
    // The shore is drawn in its own band from 70 percent of the height; its last three heights
    // equal the band's height, so its right half lies along the bottom edge.
    p.drawPath(hills(QRectF(area.left(), area.top() + h * 0.70, area.width(), h * 0.30),
                     {h * 0.02, h * 0.10, h * 0.30, h * 0.30, h * 0.30}));
}

// A white-bordered print with a soft shadow, turned by angle degrees about its centre.
void drawPrint(QPainter& p, const QPointF& centre, double angle, const QSizeF& size, bool withLandscape)
{
    // save and restore bracket the translate and rotate, so the next print starts again from the
    // image's own coordinates.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    p.setPen(Qt::NoPen);
    // Six rounded rectangles, offset by 3 and 5 and each a pixel smaller a side than the last, all
    // with alpha 10, pile up so the shadow is darkest near the card and fades outward.
    for (int i = 6; i > 0; --i) {
        p.setBrush(QColor(60, 40, 20, 10));
        p.drawRoundedRect(card.translated(3, 5).adjusted(-i, -i, i, i), 4 + i, 4 + i);
    }
    p.setBrush(QColor(252, 250, 244));
    p.drawRoundedRect(card, 3, 3);
    const QRectF inner = card.adjusted(12, 12, -12, -12);
    if (withLandscape) {
        // The clip keeps the sun's glow and the ridges inside the white border.
        p.setClipRect(inner);
        drawLandscape(p, inner);
        p.setClipping(false);
    } else {
        p.fillRect(inner, QColor(214, 206, 190));
    }
    p.restore();
}

// Three small frames along the bottom: a picture, a film, a sound; what the browser lists.
void drawKinds(QPainter& p, double top)
{
    const double size = 34;
    const double gap = 16;
    // Centres the row: three 34-pixel frames and two 16-pixel gaps make 134, so the frames start
    // at 233, 283 and 333.
    double left = (Width - (3 * size + 2 * gap)) / 2;
    const QColor ink(70, 54, 40);
    for (int kind = 0; kind < 3; ++kind, left += size + gap) {
        const QRectF frame(left, top, size, size);
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(250, 244, 232));
        p.drawRoundedRect(frame, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const QPointF c = frame.center();
        // Kind 0 is a mountain with a sun, kind 1 a play triangle, kind 2 a note; each shape is
        // placed relative to its frame's centre.
        if (kind == 0) {
            p.drawPolygon(QPolygonF(
                {c + QPointF(-11, 9), c + QPointF(-3, -4), c + QPointF(3, 4), c + QPointF(6, 0), c + QPointF(11, 9)}));
            p.drawEllipse(c + QPointF(6, -7), 3, 3);
        } else if (kind == 1) {
            p.drawPolygon(QPolygonF({c + QPointF(-6, -9), c + QPointF(9, 0), c + QPointF(-6, 9)}));
        } else {
            p.drawEllipse(c + QPointF(-5, 8), 5, 4);
            p.drawRect(QRectF(c + QPointF(-1, -10), QSizeF(3, 18)));
            p.drawPolygon(
                QPolygonF({c + QPointF(-1, -10), c + QPointF(9, -6), c + QPointF(9, -2), c + QPointF(2, -5)}));
        }
    }
}

} // namespace

QImage AboutPicture()
{
    // RGB32 has no alpha channel, which is why the whole image is filled before anything else is
    // drawn.
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient back(0, 0, 0, Height);
    back.setColorAt(0, QColor(224, 208, 184));
    back.setColorAt(1, QColor(199, 180, 154));
    p.fillRect(image.rect(), back);

    // The plain print is drawn first, tilted 7 degrees, so the landscape print at -4 degrees lies
    // on top of it.
    drawPrint(p, QPointF(318, 150), 7, QSizeF(300, 212), false);
    drawPrint(p, QPointF(292, 146), -4, QSizeF(300, 212), true);

    const QColor ink(70, 54, 40);
    p.setPen(ink);
    p.setFont(artFont(34, true));
    // Rows sit at fixed y positions: the title at 274, the subtitle at 318, the file-kind frames
    // from 352 to 386 and the hint at 412.
    p.drawText(QRectF(0, 274, Width, 44), Qt::AlignCenter, QStringLiteral("Varnholt Pixaro"));
    p.setFont(artFont(15, false));
    p.drawText(QRectF(0, 318, Width, 22), Qt::AlignCenter, QStringLiteral("Picture viewer and media file browser"));
    drawKinds(p, 352);
    p.setPen(QColor(110, 92, 72));
    p.setFont(artFont(12, false));
    p.drawText(QRectF(0, 412, Width, 20), Qt::AlignCenter, QStringLiteral("Esc, Enter or a click closes this box"));
    return image;
}
