/*
 * Draws the program's stock pictures with QPainter each time one is asked for, so every call
 * returns a freshly painted image and nothing is cached. Each helper in the anonymous namespace
 * starts from a square canvas made by blank and paints one shape on it. The four public functions
 * turn the numbers in StockPictures.h into a helper's picture. An unknown number gives an empty
 * image, or the standard arrow cursor for cursors. failedPicture paints over a grey-sky
 * programPicture, and the cursor pictures come back as pixmaps.
 */
#include "platform/StockPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace {

// A size by size ARGB canvas filled with fill; the default transparent fill leaves everything but
// the drawn shape see-through.
QImage blank(int size, QColor fill = Qt::transparent)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

QImage placeholder()
{
    QImage image = blank(16, Qt::white);
    // Two bars 2 pixels thick and 10 long: setPixel(i, t) lays the horizontal one on rows 4 and 5
    // from x 0 to 9, and setPixel(t, i) lays the vertical one on columns 4 and 5 from y 0 to 9, so
    // they cross at (4..5, 4..5).
    for (int i = 0; i <= 9; ++i) {
        for (int t = 4; t <= 5; ++t) {
            image.setPixel(i, t, qRgb(0, 0, 0));
            image.setPixel(t, i, qRgb(0, 0, 0));
        }
    }
    // Converted to RGB32 so this picture, unlike the icons, carries no alpha channel.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage arrow(int rotationDegrees)
{
    QImage image = blank(16);
    QPainter p(&image);
    // Rotation is about the centre (8, 8). At 0 degrees the apex is at (8, 3) and points up; 90,
    // 180 and 270 turn it clockwise to right, down and left, which is how StockIcon uses them.
    p.translate(8, 8);
    p.rotate(rotationDegrees);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(0, -5), QPoint(5, 2), QPoint(-5, 2)}));
    return image;
}

QImage plusSign()
{
    QImage image = blank(16);
    QPainter p(&image);
    // Two 2-pixel bars, 10 long, crossing on columns and rows 7 and 8 at the centre of the 16 x 16
    // canvas.
    p.fillRect(7, 3, 2, 10, Qt::black);
    p.fillRect(3, 7, 10, 2, Qt::black);
    return image;
}

QImage slantedStrokes()
{
    QImage image = blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // Two parallel strokes 4 pixels apart, each rising from bottom left to top right.
    p.drawLine(4, 13, 8, 3);
    p.drawLine(8, 13, 12, 3);
    return image;
}

QImage blackSquare()
{
    QImage image = blank(16);
    QPainter(&image).fillRect(4, 4, 8, 8, Qt::black);
    return image;
}

// A framed picture of hills under a sun: the program's own mark.
QImage programPicture(QColor sky)
{
    // A 32 x 32 canvas with the 28 x 24 scene inset at (2, 4), leaving a transparent margin around
    // the frame.
    QImage image = blank(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(2, 4, 28, 24, sky);
    p.setBrush(QColor(255, 220, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(22, 11), 4, 4);
    p.setBrush(QColor(40, 140, 60));
    p.drawPolygon(QPolygon({QPoint(2, 28), QPoint(12, 14), QPoint(20, 22), QPoint(24, 18), QPoint(30, 28)}));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset centres the 1-pixel antialiased frame line on whole pixels, so it is
    // not smeared across two rows or columns.
    p.drawRect(QRectF(2.5, 4.5, 27, 23));
    return image;
}

QImage failedPicture()
{
    // The same scene with a grey sky, crossed by a red X 3 pixels wide.
    QImage image = programPicture(QColor(200, 200, 200));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawLine(6, 8, 26, 26);
    p.drawLine(26, 8, 6, 26);
    return image;
}

QImage soundPicture()
{
    // Two note heads with stems, joined at their tops by a slanted beam, on a 64 x 64 white
    // square.
    QImage image = blank(64, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 120));
    p.drawEllipse(QPointF(20, 46), 9, 7);
    p.drawEllipse(QPointF(46, 40), 9, 7);
    p.drawRect(26, 12, 4, 34);
    p.drawRect(52, 6, 4, 34);
    p.drawPolygon(QPolygon({QPoint(26, 12), QPoint(56, 6), QPoint(56, 14), QPoint(26, 20)}));
    return image;
}

QImage moviePicture()
{
    QImage image = blank(64, QColor(20, 20, 20));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Film-strip holes at y = 4, 14, 24, 34, 44 and 54: six down each edge, on either side of the
    // blue frame and its white play triangle.
    for (int y = 4; y < 64; y += 10) {
        p.drawRect(3, y, 5, 5);
        p.drawRect(56, y, 5, 5);
    }
    p.setBrush(QColor(90, 160, 220));
    p.drawRect(12, 10, 40, 44);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(26, 22), QPoint(42, 32), QPoint(26, 42)}));
    return image;
}

// closed draws four short knuckles on top of the palm. Open draws four fingers 12 tall, the outer
// two starting 3 pixels lower, plus a thumb sticking out to the left.
QPixmap hand(bool closed)
{
    QImage image = blank(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(6, 12, 16, 14), 5, 5);
    if (closed) {
        for (int i = 0; i < 4; ++i)
            palm.addRoundedRect(QRectF(7 + i * 4, 9, 4, 6), 2, 2);
    } else {
        for (int i = 0; i < 4; ++i)
            palm.addRoundedRect(QRectF(6.5 + i * 4, 2 + (i == 0 || i == 3 ? 3 : 0), 3.5, 12), 1.7, 1.7);
        palm.addRoundedRect(QRectF(1, 14, 8, 3.5), 1.7, 1.7);
    }
    // simplified merges the overlapping rounded rectangles into one outline, so the seams between
    // fingers and palm are not stroked.
    p.drawPath(palm.simplified());
    return QPixmap::fromImage(image);
}

QPixmap pointingHand()
{
    QImage image = blank(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    QPainterPath shape;
    // The raised finger sits at the top-left corner, where StockCursor puts the hot spot.
    shape.addRoundedRect(QRectF(1, 1, 4, 14), 2, 2);
    shape.addRoundedRect(QRectF(1, 10, 15, 12), 4, 4);
    p.drawPath(shape.simplified());
    return QPixmap::fromImage(image);
}

} // namespace

QImage StockBitmap(int number)
{
    switch (number) {
    case StockBitmapNo::Sound: return soundPicture();
    case StockBitmapNo::Placeholder: return placeholder();
    default: return {};
    }
}

QImage StockIcon(int number)
{
    switch (number) {
    case StockIconNo::Program: return programPicture(QColor(150, 200, 255));
    case StockIconNo::Failed: return failedPicture();
    case StockIconNo::ArrowUp: return arrow(0);
    case StockIconNo::ArrowDown: return arrow(180);
    case StockIconNo::ArrowRight: return arrow(90);
    case StockIconNo::ArrowLeft: return arrow(270);
    case StockIconNo::Plus: return plusSign();
    case StockIconNo::SlantedStrokes: return slantedStrokes();
    case StockIconNo::BlackSquare: return blackSquare();
    default: return {};
    }
}

QCursor StockCursor(int number)
{
    switch (number) {
    // Hot spot (0, 0) is the tip of the finger drawn by pointingHand.
    case StockCursorNo::PointingHand: return QCursor(pointingHand(), 0, 0);
    case StockCursorNo::OpenHand: return QCursor(hand(false), 0, 0);
    case StockCursorNo::ClosedHand: return QCursor(hand(true), 0, 0);
    default: return QCursor(Qt::ArrowCursor);
    }
}

QImage StockMoviePicture()
{
    return moviePicture();
}
