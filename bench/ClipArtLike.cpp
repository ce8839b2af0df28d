/*
 * Makes a seeded drawing of clip-art shapes and writes it three ways: as an enhanced metafile, as
 * a placeable Windows metafile, or painted directly with QPainter. ClipArtLikeShapes settles
 * everything once, each shape's kind, colours, line width and geometry, and for curves a flattened
 * copy, so the three writers only translate it. The enhanced metafile gets curves as Béziers and
 * its frame in hundredths of a millimetre. The Windows metafile gets the flattened lines, with
 * every coordinate in twips at 15 per pixel. The painter can draw either form of a curve.
 */
#include "bench/ClipArtLike.h"

#include "tests/support/MetafileBytes.h"

#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace {

// The curve as lines, for the kind without curves: 8 steps per Bézier segment.
QList<QPoint> curvePoints(const QList<QPoint>& controls)
{
    // Controls come as a start plus three per segment. Seven points make segments at i = 1 and i =
    // 4, and 8 × 2 steps give 17 points, taken evenly along the path's length.
    QPainterPath path(controls.first());
    for (qsizetype i = 1; i + 2 < controls.size(); i += 3)
        path.cubicTo(controls[i], controls[i + 1], controls[i + 2]);
    QList<QPoint> points;
    for (int step = 0; step <= 8 * int(controls.size() / 3); ++step)
        points.append(path.pointAtPercent(step / (8.0 * int(controls.size() / 3))).toPoint());
    return points;
}

QRect twips(QRect r)
{
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so x = 10 becomes 150.
    return QRect(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
}

QList<QPoint> twips(const QList<QPoint>& points)
{
    QList<QPoint> result;
    for (QPoint p : points)
        result.append(p * 15);
    return result;
}

} // namespace

QList<ClipArtShape> ClipArtLikeShapes(int count, QSize size, quint32 seed)
{
    // The same seed, count and size give the same shapes on every run.
    QRandomGenerator random(seed);
    const auto coordinate = [&random](int limit) { return int(random.bounded(limit)); };
    QList<ClipArtShape> shapes;
    for (int i = 0; i < count; ++i) {
        ClipArtShape shape;
        // A roll from 0 to 99 makes about 40% blobs, 25% curves, 15% ellipses, 15% boxes and 5%
        // labels.
        const int roll = int(random.bounded(100));
        shape.kind = roll < 40   ? ClipArtShape::Kind::Blob
                     : roll < 65 ? ClipArtShape::Kind::Curve
                     : roll < 80 ? ClipArtShape::Kind::Ellipse
                     : roll < 95 ? ClipArtShape::Kind::Box
                                 : ClipArtShape::Kind::Label;
        // Hue 0–359, saturation 80–239, value 120–249.
        shape.fill =
            QColor::fromHsv(int(random.bounded(360)), 80 + int(random.bounded(160)), 120 + int(random.bounded(130)));
        // darker with 150–299 gives an outline at least one and a half times darker than the fill.
        shape.line = shape.fill.darker(150 + int(random.bounded(150)));
        shape.lineWidth = 1 + int(random.bounded(4));
        const QPoint centre(coordinate(size.width()), coordinate(size.height()));
        // For an 800-pixel width the radius runs from 10 to 109; the qMax keeps the bound positive
        // on narrow pictures.
        const int radius = 10 + int(random.bounded(qMax(11, size.width() / 8)));
        switch (shape.kind) {
        case ClipArtShape::Kind::Blob: {
            // 6 to 14 corners at equal angles, each at 60–100% of the radius from the centre.
            const int corners = 6 + int(random.bounded(9));
            for (int k = 0; k < corners; ++k) {
                const double angle = 2 * M_PI * k / corners;
                const double reach = radius * (0.6 + random.bounded(0.4));
                shape.points.append(centre + QPoint(int(reach * std::cos(angle)), int(reach * std::sin(angle))));
            }
            break;
        }
        case ClipArtShape::Kind::Curve: {
            QPoint at = centre;
            shape.points.append(at);
            // The start and six moves make seven points, one start and two Bézier segments of
            // three; each move is at most radius along each axis.
            for (int k = 0; k < 6; ++k) {
                at +=
                    QPoint(int(random.bounded(2 * radius + 1)) - radius, int(random.bounded(2 * radius + 1)) - radius);
                shape.points.append(at);
            }
            // Curves are stroked and never filled, so they get a pen 3 to 6 wide.
            shape.lineWidth += 2;
            shape.flattened = curvePoints(shape.points);
            break;
        }
        case ClipArtShape::Kind::Ellipse:
        // The box's top left is the centre point; its width is radius and its height 10 up to 10 +
        // radius − 1.
        case ClipArtShape::Kind::Box: shape.box = QRect(centre, QSize(radius, 10 + coordinate(radius))); break;
        case ClipArtShape::Kind::Label:
            // The label's width holds its font size, 12–31 pixels, and its height is unused.
            shape.box = QRect(centre, QSize(12 + coordinate(20), 0));
            shape.text = QStringLiteral("Label %1").arg(i);
            break;
        }
        shapes.append(shape);
    }
    return shapes;
}

QByteArray ClipArtLikeEmf(const QList<ClipArtShape>& shapes, QSize size)
{
    // A pixel at 96 dpi is 2540 / 96 hundredths of a millimetre, so 960 pixels become 25400; the
    // integer division rounds down.
    MetafileBytes::Emf emf(QRect(0, 0, size.width() * 2540 / 96, size.height() * 2540 / 96));
    emf.setBkMode(1);
    for (const ClipArtShape& shape : shapes) {
        if (shape.kind == ClipArtShape::Kind::Label) {
            // The font is made in slot 3 and deleted after its text, so each label uses and frees
            // the same slot.
            emf.createFont(3, -shape.box.width(), "Arial").selectObject(3).setTextColour(shape.line);
            emf.textOut(shape.box.topLeft(), shape.text).deleteObject(3);
            continue;
        }
        // Each shape makes, selects and later deletes its own brush and pen.
        emf.createBrush(1, shape.fill).createPen(2, shape.line, shape.lineWidth).selectObject(1).selectObject(2);
        switch (shape.kind) {
        case ClipArtShape::Kind::Blob: emf.polygon16(shape.points); break;
        case ClipArtShape::Kind::Curve: emf.polyBezier16(shape.points); break;
        case ClipArtShape::Kind::Ellipse: emf.ellipse(shape.box); break;
        // default takes Box; labels never get here.
        default: emf.rectangle(shape.box); break;
        }
        emf.deleteObject(1).deleteObject(2);
    }
    return emf.bytes();
}

QByteArray ClipArtLikeWmf(const QList<ClipArtShape>& shapes, QSize size)
{
    // The frame is in twips, with 1440 of them to the inch.
    MetafileBytes::Wmf wmf(QRect(0, 0, size.width() * 15, size.height() * 15), 1440);
    wmf.setBkMode(1);
    for (const ClipArtShape& shape : shapes) {
        if (shape.kind == ClipArtShape::Kind::Label) {
            // The font is the only object alive when it is made, so it is selected as 0; the size
            // in twips is negated as the brush and pen code is not.
            wmf.createFont(qint16(-15 * shape.box.width()), "Arial").selectObject(0).setTextColour(shape.line);
            wmf.textOut(shape.box.topLeft() * 15, shape.text.toLatin1()).deleteObject(0);
            continue;
        }
        // Brush and pen are selected as 0 and 1 in the order they are made; deleting both after
        // the shape leaves those indexes for the next one.
        wmf.createBrush(shape.fill).createPen(shape.line, qint16(15 * shape.lineWidth)).selectObject(0).selectObject(1);
        switch (shape.kind) {
        case ClipArtShape::Kind::Blob: wmf.polygon(twips(shape.points)); break;
        // The flattened points stand in for the curve, as this kind has no Béziers.
        case ClipArtShape::Kind::Curve: wmf.polyline(twips(shape.flattened)); break;
        case ClipArtShape::Kind::Ellipse: wmf.ellipse(twips(shape.box)); break;
        default: wmf.rectangle(twips(shape.box)); break;
        }
        wmf.deleteObject(0).deleteObject(1);
    }
    return wmf.bytes();
}

void PaintClipArtLike(QPainter& painter, const QList<ClipArtShape>& shapes, bool curvesAsLines, qreal scale)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The points are scaled here, not by the painter, so a pen keeps its own width at every scale.
    const auto scaled = [scale](const QList<QPoint>& points) {
        QPolygonF result;
        for (QPoint p : points)
            result.append(QPointF(p) * scale);
        return result;
    };
    const auto scaledBox = [scale](QRect box) {
        return QRectF(QPointF(box.topLeft()) * scale, QSizeF(box.size()) * scale);
    };
    for (const ClipArtShape& shape : shapes) {
        if (shape.kind == ClipArtShape::Kind::Label) {
            QFont font("Arial");
            // The font's pixel size follows the scaled box width and never drops below 1.
            font.setPixelSize(qMax(1, int(shape.box.width() * scale)));
            painter.setFont(font);
            painter.setPen(shape.line);
            // drawText places the baseline, so moving down one font size puts the text's top near
            // the box's top.
            painter.drawText((QPointF(shape.box.topLeft()) + QPointF(0, shape.box.width())) * scale, shape.text);
            continue;
        }
        const qreal width = shape.lineWidth * scale;
        // A scaled pen under one pixel becomes width 0, which Qt draws one pixel wide.
        painter.setPen(QPen(shape.line, width < 1 ? 0 : width));
        painter.setBrush(shape.fill);
        switch (shape.kind) {
        case ClipArtShape::Kind::Blob: painter.drawPolygon(scaled(shape.points)); break;
        case ClipArtShape::Kind::Curve:
            if (curvesAsLines) {
                painter.drawPolyline(scaled(shape.flattened));
            } else {
                const QPolygonF points = scaled(shape.points);
                // Same grouping as curvePoints: a start and Béziers of three points.
                QPainterPath path(points.first());
                for (qsizetype i = 1; i + 2 < points.size(); i += 3)
                    path.cubicTo(points[i], points[i + 1], points[i + 2]);
                // strokePath draws the outline alone, so the curve is never filled with the brush.
                painter.strokePath(path, painter.pen());
            }
            break;
        case ClipArtShape::Kind::Ellipse: painter.drawEllipse(scaledBox(shape.box)); break;
        default: painter.drawRect(scaledBox(shape.box)); break;
        }
    }
}
