/*
 * Plays an enhanced metafile onto an image. PlayEmf reads the header, asks MetafileSurface for a
 * surface, and then walks the records that follow the header, handing each one to playRecord as an
 * EmfRecord cut to exactly that record's length. playRecord dispatches on the record type. Its
 * helpers read the fixed part of a record as a uemf struct and its trailing arrays with readPoints
 * or readArray. They then change canvas.dc(), store or select entries of the canvas's object
 * table, or draw through the canvas. Colours are resolved against the dc as it stands when the
 * record is played, so a palette selected later does not change them.
 */
#include "pictures/metafile/EmfPlayer.h"

#include "pictures/metafile/Dib.h"
#include "pictures/metafile/EmfCanvas.h"
#include "pictures/metafile/EmfRecord.h"
#include "pictures/metafile/GdiCharset.h"
#include "pictures/metafile/GdiStyles.h"

#include <QLinearGradient>

#include <cmath>
#include <cstring>
#include <uemf.h>
#include <vector>

namespace {

// Limits on what a record may ask for: longer point lists and larger regions are not played.
constexpr qint64 PointLimit = qint64(1) << 20;
constexpr qint64 RegionRectLimit = qint64(1) << 16;

// Point kinds of the poly-draw records; any other draws a line to its point.
enum : quint8
{
    // PointCloseFigure is a flag bit on top of the kind. polyDraw masks it off to find the kind,
    // then closes the figure after that point when the bit was set.
    PointCloseFigure = 1,
    PointBezierTo = 4,
    PointMoveTo = 6,
};

// The four bytes of the COLORREF are copied whole into a quint32, so ResolveColour sees the raw
// value, including the form that names a palette index.
QColor colour(const EmfCanvas& canvas, const U_COLORREF& ref)
{
    quint32 raw = 0;
    std::memcpy(&raw, &ref, sizeof raw);
    return ResolveColour(canvas.dc(), raw);
}

QPointF point(const U_POINTL& p)
{
    return QPointF(p.x, p.y);
}

QRectF rect(const U_RECTL& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// count points of the given type from at, as floating points; empty when they are not all there.
template <typename Point> QPolygonF readPoints(const EmfRecord& record, qint64 at, qint64 count)
{
    // The byte length is computed in 64 bits before the checks. A count that fails the checks, or
    // a range the record does not hold, gives an empty polygon, and every caller treats that as
    // nothing to draw.
    const QByteArrayView raw = record.bytes(at, count * qint64(sizeof(Point)));
    if (count <= 0 || count > PointLimit || raw.isEmpty())
        return {};
    // Copying into a vector of Point gives correctly typed and aligned structs to read, rather
    // than reading through a cast pointer into the record's bytes.
    std::vector<Point> points(count);
    std::memcpy(points.data(), raw.data(), size_t(raw.size()));
    QPolygonF result;
    result.reserve(count);
    for (const Point& p : points)
        result.append(QPointF(p.x, p.y));
    return result;
}

// Unlike readPoints, this has no count limit of its own: callers bound their counts first. An
// empty result stands for both a zero count and missing bytes.
template <typename T> std::vector<T> readArray(const EmfRecord& record, qint64 at, qint64 count)
{
    const QByteArrayView raw = record.bytes(at, count * qint64(sizeof(T)));
    if (count <= 0 || raw.isEmpty())
        return {};
    std::vector<T> values(count);
    std::memcpy(values.data(), raw.data(), size_t(raw.size()));
    return values;
}

// The start and end of an arc on its box, as angles of the box's ellipse, counterclockwise from
// three o'clock.
qreal ellipseAngle(const QRectF& box, QPointF towards)
{
    // The radii are floored at a tiny positive value, so a box of zero width or height does not
    // divide by zero.
    const qreal rx = qMax(box.width() / 2, 1e-9);
    const qreal ry = qMax(box.height() / 2, 1e-9);
    const QPointF d = towards - box.center();
    // Offsets are divided by the radii, so the angle is the ellipse's parametric angle, the form
    // arcMoveTo and arcTo take. y is negated because y grows downward. For the box 0,0,200,100,
    // the point (200,50) gives 0° and the point (100,0) gives 90°.
    return std::atan2(-d.y() / ry, d.x() / rx) * 180 / M_PI;
}

void poly(EmfCanvas& canvas, quint32 type, const QPolygonF& points)
{
    if (points.isEmpty())
        return;
    // scratch is declared for the whole call because figureFromCurrent takes it by reference and
    // may return a reference to it.
    QPainterPath scratch;
    switch (type) {
    case U_EMR_POLYGON:
    case U_EMR_POLYGON16: {
        QPainterPath shape;
        shape.addPolygon(points);
        shape.closeSubpath();
        canvas.draw(shape, true, true);
        break;
    }
    case U_EMR_POLYLINE:
    case U_EMR_POLYLINE16: {
        QPainterPath line;
        line.addPolygon(points);
        canvas.draw(line, false, true);
        break;
    }
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYBEZIER16: {
        // The first point starts the curve and each following triple adds one cubic; leftover
        // points are dropped. With 6 points, the curve uses points 0 to 3, and points 4 and 5 are
        // never drawn.
        QPainterPath curve(points.first());
        for (qsizetype i = 1; i + 2 < points.size(); i += 3)
            curve.cubicTo(points[i], points[i + 1], points[i + 2]);
        canvas.draw(curve, false, true);
        break;
    }
    case U_EMR_POLYLINETO:
    case U_EMR_POLYLINETO16: {
        QPainterPath& figure = canvas.figureFromCurrent(scratch);
        for (QPointF p : points)
            figure.lineTo(p);
        canvas.finishFigure(figure);
        break;
    }
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYBEZIERTO16: {
        QPainterPath& figure = canvas.figureFromCurrent(scratch);
        // These curves start at the current position, so triples start at index 0: three points
        // make one cubic.
        for (qsizetype i = 0; i + 2 < points.size(); i += 3)
            figure.cubicTo(points[i], points[i + 1], points[i + 2]);
        canvas.finishFigure(figure);
        break;
    }
    default: break;
    }
}

void polyPoly(EmfCanvas& canvas, const EmfRecord& r, bool wide, bool closed)
{
    U_EMRPOLYPOLYLINE head{};
    // Both counts are bounded before any array is read, so the counts vector cannot exceed
    // PointLimit entries.
    if (!r.read(head, U_SIZE_EMRPOLYPOLYLINE) || head.nPolys > PointLimit || head.cptl > PointLimit)
        return;
    const qint64 countsAt = U_SIZE_EMRPOLYPOLYLINE;
    const std::vector<quint32> counts = readArray<quint32>(r, countsAt, head.nPolys);
    // The layout is the fixed header, then nPolys 32-bit counts, then cptl points. With nPolys =
    // 2, the points start 8 bytes after U_SIZE_EMRPOLYPOLYLINE.
    const qint64 pointsAt = countsAt + 4 * qint64(head.nPolys);
    const QPolygonF points =
        wide ? readPoints<U_POINTL>(r, pointsAt, head.cptl) : readPoints<U_POINT16>(r, pointsAt, head.cptl);
    if (counts.empty() || points.isEmpty())
        return;
    QPainterPath shape;
    qint64 next = 0;
    for (quint32 count : counts) {
        // A part that asks for more points than remain abandons the whole record before anything
        // is drawn. Counts that sum to less than cptl leave the extra points unused.
        if (count > points.size() - next)
            return;
        // A closed part of fewer than three points has no inside: it alone is left out.
        if (count >= (closed ? 3u : 1u)) {
            shape.addPolygon(points.mid(next, count));
            if (closed)
                shape.closeSubpath();
        }
        next += count;
    }
    // All parts go into one path and one draw call, so they are filled and stroked together rather
    // than one by one.
    canvas.draw(shape, closed, true);
}

void polyDraw(EmfCanvas& canvas, const EmfRecord& r, bool wide)
{
    U_EMRPOLYDRAW head{};
    if (!r.read(head, U_SIZE_EMRPOLYDRAW))
        return;
    const qint64 pointsAt = U_SIZE_EMRPOLYDRAW;
    const QPolygonF points =
        wide ? readPoints<U_POINTL>(r, pointsAt, head.cptl) : readPoints<U_POINT16>(r, pointsAt, head.cptl);
    // The type bytes follow the points. The offset is computed in 64 bits, and an oversized cptl
    // has already emptied points, so the check below returns.
    const qint64 typesAt = pointsAt + qint64(head.cptl) * (wide ? sizeof(U_POINTL) : sizeof(U_POINT16));
    const std::vector<quint8> types = readArray<quint8>(r, typesAt, head.cptl);
    if (points.isEmpty() || types.size() != size_t(points.size()))
        return;
    QPainterPath scratch;
    QPainterPath& figure = canvas.figureFromCurrent(scratch);
    for (qsizetype i = 0; i < points.size(); ++i) {
        // Example: PointBezierTo with the close bit set gives the kind PointBezierTo.
        const quint8 kind = types[i] & ~PointCloseFigure;
        if (kind == PointMoveTo) {
            figure.moveTo(points[i]);
        } else if (kind == PointBezierTo && i + 2 < points.size()) {
            figure.cubicTo(points[i], points[i + 1], points[i + 2]);
            i += 2;
        } else {
            figure.lineTo(points[i]);
        }
        if (types[i] & PointCloseFigure)
            figure.closeSubpath();
    }
    canvas.finishFigure(figure);
}

void arc(EmfCanvas& canvas, const EmfRecord& r, quint32 type)
{
    U_EMRARC record{};
    if (!r.read(record))
        return;
    const QRectF box = rect(record.rclBox).normalized();
    const qreal start = ellipseAngle(box, point(record.ptlStart));
    const qreal end = ellipseAngle(box, point(record.ptlEnd));
    // The same start and end make a whole ellipse.
    qreal sweep = canvas.dc().clockwise ? start - end : end - start;
    while (sweep <= 0)
        sweep += 360;
    if (canvas.dc().clockwise)
        sweep = -sweep;
    QPainterPath scratch;
    // ArcTo draws a line from the current position to the arc's start and then the arc. The start
    // comes from a separate probe path, because arcMoveTo on figure would begin a new subpath and
    // break that line.
    if (type == U_EMR_ARCTO) {
        QPainterPath& figure = canvas.figureFromCurrent(scratch);
        QPainterPath probe;
        probe.arcMoveTo(box, start);
        figure.lineTo(probe.currentPosition());
        figure.arcTo(box, start, sweep);
        canvas.finishFigure(figure);
        return;
    }
    QPainterPath shape;
    // A pie runs from the centre along the arc and back; a chord closes the arc's two ends. A
    // plain arc stays open and is the only one not filled.
    if (type == U_EMR_PIE) {
        shape.moveTo(box.center());
        shape.arcTo(box, start, sweep);
        shape.closeSubpath();
    } else {
        shape.arcMoveTo(box, start);
        shape.arcTo(box, start, sweep);
        if (type == U_EMR_CHORD)
            shape.closeSubpath();
    }
    canvas.draw(shape, type != U_EMR_ARC, true);
}

void angleArc(EmfCanvas& canvas, const EmfRecord& r)
{
    U_EMRANGLEARC record{};
    // Non-finite angles drop the record. The sweep is clamped to ten turns either way, which
    // bounds how long the arc path can grow.
    if (!r.read(record) || !std::isfinite(record.eStartAngle) || !std::isfinite(record.eSweepAngle))
        return;
    const qreal radius = record.nRadius;
    const QRectF box(point(record.ptlCenter) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath scratch;
    QPainterPath& figure = canvas.figureFromCurrent(scratch);
    QPainterPath probe;
    // The angles are used as given; the dc's arc direction is not consulted here.
    probe.arcMoveTo(box, record.eStartAngle);
    figure.lineTo(probe.currentPosition());
    figure.arcTo(box, record.eStartAngle, qBound<qreal>(-3600, record.eSweepAngle, 3600));
    canvas.finishFigure(figure);
}

void createPen(EmfCanvas& canvas, const EmfRecord& r)
{
    U_EMRCREATEPEN record{};
    if (!r.read(record))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Pen;
    object.pen.style = record.lopn.lopnStyle;
    // Only the x component of lopnWidth is used, and its sign is ignored.
    object.pen.width = qAbs(qreal(record.lopn.lopnWidth.x));
    object.pen.colour = colour(canvas, record.lopn.lopnColor);
    canvas.storeObject(record.ihPen, std::move(object));
}

void createExtPen(EmfCanvas& canvas, const EmfRecord& r)
{
    U_EMREXTCREATEPEN record{};
    if (!r.read(record, U_SIZE_EMREXTCREATEPEN))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Pen;
    // A pen with a null brush becomes a null-style pen. Pens without the geometric flag get width
    // 0, the thinnest line.
    object.pen.style = record.elp.elpBrushStyle == U_BS_NULL ? U_PS_NULL : record.elp.elpPenStyle;
    object.pen.width = (record.elp.elpPenStyle & U_PS_GEOMETRIC) ? qreal(record.elp.elpWidth) : 0;
    object.pen.colour = colour(canvas, record.elp.elpColor);
    canvas.storeObject(record.ihPen, std::move(object));
}

void createBrush(EmfCanvas& canvas, const EmfRecord& r)
{
    U_EMRCREATEBRUSHINDIRECT record{};
    if (!r.read(record))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Brush;
    object.brush = GdiBrush(record.lb.lbStyle, colour(canvas, record.lb.lbColor), record.lb.lbHatch);
    canvas.storeObject(record.ihBrush, std::move(object));
}

// Pattern and monochrome brushes share their layout.
void createPatternBrush(EmfCanvas& canvas, const EmfRecord& r)
{
    U_EMRCREATEDIBPATTERNBRUSHPT record{};
    if (!r.read(record))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Brush;
    // Only DIBs with RGB colours are decoded. Other usages, and DIBs that fail to decode, give a
    // plain gray brush, so the fills that use the brush still appear.
    const QImage pattern = record.iUsage == U_DIB_RGB_COLORS
                               ? DecodeDib(r.bytes(record.offBmi, record.cbBmi), r.bytes(record.offBits, record.cbBits))
                               : QImage();
    object.brush = pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern);
    canvas.storeObject(record.ihBrush, std::move(object));
}

void createFont(EmfCanvas& canvas, const EmfRecord& r)
{
    quint32 index = 0;
    U_LOGFONT font{};
    // The object index and the LOGFONT are read at fixed offsets after the 8-byte record head.
    // Whatever follows the LOGFONT in the record is not read.
    if (!r.readAt(8, index) || !r.readAt(12, font))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Font;
    object.font.height = font.lfHeight;
    object.font.escapement = font.lfEscapement;
    object.font.weight = font.lfWeight;
    object.font.italic = font.lfItalic;
    object.font.underline = font.lfUnderline;
    object.font.strikeOut = font.lfStrikeOut;
    object.font.charset = font.lfCharSet;
    qsizetype length = 0;
    // The face name need not be terminated inside its array, so the length stops at U_LF_FACESIZE.
    while (length < U_LF_FACESIZE && font.lfFaceName[length] != 0)
        ++length;
    object.font.face = QString::fromUtf16(reinterpret_cast<const char16_t*>(font.lfFaceName), length);
    canvas.storeObject(index, std::move(object));
}

// A region's rectangles, in the units they were given in.
QPainterPath region(const EmfRecord& r, qint64 at, qint64 bytes)
{
    U_RGNDATAHEADER head{};
    QPainterPath area;
    // The region data header takes 32 bytes and each rectangle 16, so nCount = 3 needs bytes of at
    // least 80. A failed check returns an empty path.
    if (!r.readAt(at, head) || head.nCount > RegionRectLimit || 16 * qint64(head.nCount) > bytes - 32)
        return area;
    for (const U_RECTL& part : readArray<U_RECTL>(r, at + 32, head.nCount))
        area.addRect(rect(part).normalized());
    return area;
}

// Where a mask bit is 0 the background operation applies; it is taken to leave the destination,
// as it does in the masks that programs record.
QImage masked(const QImage& source, const QImage& mask, QPoint sourceAt, QPoint maskAt)
{
    // Without a mask, or with a null source, the source is returned unchanged.
    if (source.isNull() || mask.isNull())
        return source;
    QImage result = source.convertToFormat(QImage::Format_ARGB32);
    const QImage bits = mask.convertToFormat(QImage::Format_RGB32);
    // shift pairs each source pixel with its mask pixel. With Src at (10,0) and Mask at (0,0),
    // source pixel 10 meets mask pixel 0. Pixels with no mask pixel are kept.
    const QPoint shift = maskAt - sourceAt;
    for (int y = 0; y < result.height(); ++y) {
        const int my = y + shift.y();
        if (my < 0 || my >= bits.height())
            continue;
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(bits.constScanLine(my));
        for (int x = 0; x < result.width(); ++x) {
            const int mx = x + shift.x();
            // A mask pixel darker than mid-gray counts as a 0 bit and makes the result pixel fully
            // transparent.
            if (mx >= 0 && mx < bits.width() && qGray(maskLine[mx]) < 128)
                line[x] = 0;
        }
    }
    return result;
}

// A region framed: the band along its edges, stroke wide and high, in logical units.
QPainterPath frameOf(const QPainterPath& area, QSizeF stroke)
{
    QPainterPath inner = area;
    for (const QPointF by : {QPointF(stroke.width(), 0), QPointF(-stroke.width(), 0), QPointF(0, stroke.height()),
                             QPointF(0, -stroke.height())})
        inner = inner.intersected(area.translated(by));
    return area.subtracted(inner);
}

void createPalette(EmfCanvas& canvas, const EmfRecord& r)
{
    U_EMRCREATEPALETTE record{};
    // The struct ends with one palette entry, so its fixed part stops where the entries begin.
    // Only that part is read as the struct.
    const qint64 entriesAt = qint64(sizeof record - sizeof(U_LOGPLTNTRY));
    if (!r.read(record, entriesAt))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Palette;
    // Entries as GDI's PALETTEENTRY lays them out: red, green, blue, flags.
    for (quint32 entry : readArray<quint32>(r, entriesAt, record.lgpl.palNumEntries))
        object.palette.append(ColourFromRef(entry).rgb());
    canvas.storeObject(record.ihPal, std::move(object));
}

void bitmapRecord(EmfCanvas& canvas, quint32 type, const EmfRecord& r)
{
    // Records with palette-index usage or no bitmap info give a null image, which is passed on to
    // blit as it is.
    const auto bitmap = [&r](quint32 usage, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits,
                             DibAlpha alpha = DibAlpha::Ignore) {
        if (usage != U_DIB_RGB_COLORS || cbBmi == 0)
            return QImage();
        return DecodeDib(r.bytes(offBmi, cbBmi), r.bytes(offBits, cbBits), alpha);
    };
    switch (type) {
    case U_EMR_STRETCHDIBITS: {
        U_EMRSTRETCHDIBITS s{};
        if (!r.read(s))
            return;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc);
        canvas.blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)),
                    SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y}, image, s.dwRop, true);
        break;
    }
    case U_EMR_SETDIBITSTODEVICE: {
        U_EMRSETDIBITSTODEVICE s{};
        if (!r.read(s))
            return;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc);
        // SetDIBitsToDevice does not stretch: the destination takes the source's size and always
        // copies.
        canvas.blit(QRectF(point(s.Dest), QSizeF(s.cSrc.x, s.cSrc.y)), SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y},
                    image, U_SRCCOPY, true);
        break;
    }
    case U_EMR_BITBLT: {
        U_EMRBITBLT s{};
        if (!r.read(s))
            return;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc);
        // BitBlt has no source size of its own; the source box is as large as the destination.
        canvas.blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)),
                    SourceRect{s.Src.x, s.Src.y, s.cDest.x, s.cDest.y}, image, s.dwRop, false);
        break;
    }
    case U_EMR_STRETCHBLT: {
        U_EMRSTRETCHBLT s{};
        if (!r.read(s))
            return;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc);
        canvas.blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)),
                    SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y}, image, s.dwRop, false);
        break;
    }
    case U_EMR_ALPHABLEND: {
        U_EMRALPHABLEND s{};
        if (!r.read(s))
            return;
        // With the source-alpha flag, the pixels are decoded as premultiplied. The global value
        // 0..255 becomes an opacity of 0..1, so 128 gives about 0.5.
        const DibAlpha alpha = (s.Blend.Op & U_AC_SRC_ALPHA) ? DibAlpha::Premultiplied : DibAlpha::Ignore;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc, alpha);
        canvas.blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)),
                    SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y}, image, U_SRCCOPY, false, s.Blend.Global / 255.0);
        break;
    }
    case U_EMR_MASKBLT: {
        U_EMRMASKBLT s{};
        if (!r.read(s))
            return;
        const QImage image = masked(bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc),
                                    bitmap(s.iUsageMask, s.offBmiMask, s.cbBmiMask, s.offBitsMask, s.cbBitsMask),
                                    QPoint(s.Src.x, s.Src.y), QPoint(s.Mask.x, s.Mask.y));
        canvas.blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)),
                    SourceRect{s.Src.x, s.Src.y, s.cDest.x, s.cDest.y}, image, s.dwRop & 0x00FFFFFF, false);
        break;
    }
    case U_EMR_PLGBLT: {
        U_EMRPLGBLT s{};
        // A zero source width or height would divide by zero below, so the record is dropped.
        if (!r.read(s) || s.cSrc.x == 0 || s.cSrc.y == 0)
            return;
        const QImage image = masked(bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc),
                                    bitmap(s.iUsageMask, s.offBmiMask, s.cbBmiMask, s.offBitsMask, s.cbBitsMask),
                                    QPoint(s.Src.x, s.Src.y), QPoint(s.Mask.x, s.Mask.y));
        // The source's box onto the parallelogram of its upper-left, upper-right and lower-left corners.
        const QPointF origin = point(s.aptlDst[0]);
        // across and down are the steps of one source pixel along the top and left edges. With
        // cSrc.x = 100 and corners (0,0) and (200,50), across is (2,0.5). The placement then maps
        // (cSrc.x,0) to the second corner. Collinear corners make it non-invertible, and nothing
        // is drawn.
        const QPointF across = (point(s.aptlDst[1]) - origin) / qreal(s.cSrc.x);
        const QPointF down = (point(s.aptlDst[2]) - origin) / qreal(s.cSrc.y);
        const QTransform placement(across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y());
        if (!placement.isInvertible())
            return;
        canvas.blit(QRectF(0, 0, s.cSrc.x, s.cSrc.y), SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y}, image,
                    U_SRCCOPY, false, 1, placement);
        break;
    }
    case U_EMR_TRANSPARENTBLT: {
        U_EMRTRANSPARENTBLT s{};
        if (!r.read(s))
            return;
        // Converting to ARGB32 makes opaque pixels carry alpha 255, like the key from
        // ColourFromRef, so equal colours compare equal. Matching pixels become fully transparent.
        // A null image stays null, and the loops do nothing.
        QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc)
                           .convertToFormat(QImage::Format_ARGB32);
        const QRgb key = ColourFromRef(s.TColor).rgb();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key)
                    line[x] = 0;
        }
        canvas.blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)),
                    SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y}, image, U_SRCCOPY, false);
        break;
    }
    default: break;
    }
}

void gradientFill(EmfCanvas& canvas, const EmfRecord& r)
{
    U_EMRGRADIENTFILL head{};
    if (!r.read(head) || head.nTriVert > PointLimit || head.nGradObj > PointLimit)
        return;
    // The vertices follow the fixed header and the objects follow the vertices. Each object holds
    // 3 indices for triangles and 2 for rectangles.
    const std::vector<U_TRIVERTEX> vertices = readArray<U_TRIVERTEX>(r, sizeof head, head.nTriVert);
    const qint64 objectsAt = qint64(sizeof head) + qint64(head.nTriVert) * qint64(sizeof(U_TRIVERTEX));
    const bool triangles = head.ulMode == U_GRADIENT_FILL_TRIANGLE;
    const std::vector<quint32> indices = readArray<quint32>(r, objectsAt, qint64(head.nGradObj) * (triangles ? 3 : 2));
    if (vertices.empty() || indices.empty())
        return;
    // Vertex channels are 16-bit, and the shift keeps their high byte: 0xFF00 becomes 255.
    const auto vertexColour = [](const U_TRIVERTEX& v) { return QColor(v.Red >> 8, v.Green >> 8, v.Blue >> 8); };
    const auto vertexPoint = [](const U_TRIVERTEX& v) { return QPointF(v.x, v.y); };
    const size_t step = triangles ? 3 : 2;
    // An incomplete last group is ignored. An object with an index out of range is skipped on its
    // own.
    for (size_t i = 0; i + step <= indices.size(); i += step) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            (triangles && indices[i + 2] >= vertices.size()))
            continue;
        const U_TRIVERTEX& a = vertices[indices[i]];
        const U_TRIVERTEX& b = vertices[indices[i + 1]];
        if (triangles) {
            // A triangle takes the mean of its corners' colours.
            const U_TRIVERTEX& c = vertices[indices[i + 2]];
            // The mean uses integer division: pure red, green and blue corners give (85,85,85).
            const QColor mean((vertexColour(a).red() + vertexColour(b).red() + vertexColour(c).red()) / 3,
                              (vertexColour(a).green() + vertexColour(b).green() + vertexColour(c).green()) / 3,
                              (vertexColour(a).blue() + vertexColour(b).blue() + vertexColour(c).blue()) / 3);
            QPainterPath triangle;
            triangle.addPolygon(QPolygonF({vertexPoint(a), vertexPoint(b), vertexPoint(c)}));
            canvas.fill(triangle, mean);
            continue;
        }
        // The gradient always starts at the area's top-left, so a's colour sits at the left or top
        // edge even when a is the lower-right vertex. Modes other than the horizontal one run from
        // top to bottom.
        const QRectF area = QRectF(vertexPoint(a), vertexPoint(b)).normalized();
        const bool across = head.ulMode == U_GRADIENT_FILL_RECT_H;
        QLinearGradient gradient(area.topLeft(), across ? area.topRight() : area.bottomLeft());
        gradient.setColorAt(0, vertexColour(a));
        gradient.setColorAt(1, vertexColour(b));
        QPainterPath band;
        band.addRect(area);
        canvas.fill(band, gradient);
    }
}

// Sixteen-bit characters as they are; bytes in the code page of the selected font's charset.
QString decodeText(const EmfCanvas& canvas, QByteArrayView chars, bool wide)
{
    // Byte text is decoded with the charset of the font selected at this record.
    if (!wide)
        return DecodeGdiText(chars, canvas.dc().font.charset);
    // An odd trailing byte is dropped. The units are copied into a vector so they are read
    // aligned.
    std::vector<char16_t> units(size_t(chars.size() / 2));
    std::memcpy(units.data(), chars.data(), units.size() * 2);
    return QString::fromUtf16(units.data(), qsizetype(units.size()));
}

void drawRun(EmfCanvas& canvas, EmfTextRun& run, quint32 options, const U_RECTL* box)
{
    // With update-CP alignment, the record's reference point is replaced by the current position.
    // Afterwards the current position moves along x by the advance that canvas.text returns.
    if (canvas.dc().textAlign & U_TA_UPDATECP)
        run.reference = canvas.dc().current;
    // Opaquing and clipping need the box, so the flags mean nothing in a record without one.
    run.opaqueBox = box && (options & U_ETO_OPAQUE);
    run.clipBox = box && (options & U_ETO_CLIPPED);
    if (box)
        run.box = rect(*box);
    const qreal advance = canvas.text(run);
    if (canvas.dc().textAlign & U_TA_UPDATECP)
        canvas.dc().current = run.reference + QPointF(advance, 0);
}

// One text of a text-out record, from its EMRTEXT at at; returns the bytes that EMRTEXT takes,
// 0 when it is not all there.
qint64 emrText(EmfCanvas& canvas, const EmfRecord& r, qint64 at, bool wide)
{
    U_EMRTEXT head{};
    if (!r.readAt(at, head))
        return 0;
    const quint32 options = head.fOptions;
    // EMRTEXT is the fixed head, then a 16-byte rectangle unless U_ETO_NO_RECT is set, then the
    // 32-bit offset of the spacing array. With a box, next ends at at + sizeof head + 20.
    qint64 next = at + qint64(sizeof head);
    U_RECTL box{};
    const bool hasBox = !(options & U_ETO_NO_RECT);
    if (hasBox && !r.readAt(next, box))
        return 0;
    next += hasBox ? 16 : 0;
    quint32 dxAt = 0;
    if (!r.readAt(next, dxAt))
        return 0;
    next += 4;

    const qint64 count = head.nChars;
    // offString and the spacing offset count from the record's start, not from this EMRTEXT.
    const QByteArrayView chars = r.bytes(head.offString, count * (wide ? 2 : 1));
    // Glyph numbers of the recording machine's font mean nothing here.
    if (count <= 0 || chars.isEmpty() || (options & U_ETO_GLYPH_INDEX))
        return next - at;
    EmfTextRun run;
    run.text = decodeText(canvas, chars, wide);
    const qint64 dxStep = (options & U_ETO_PDY) ? 2 : 1;
    // A spacing offset of 0 means no spacing array. With U_ETO_PDY the array holds x,y pairs and
    // only the x values are kept: 3 characters read 6 values and take those at 0, 2 and 4.
    const std::vector<qint32> dx = dxAt != 0 ? readArray<qint32>(r, dxAt, count * dxStep) : std::vector<qint32>();
    for (size_t i = 0; i < dx.size(); i += dxStep)
        run.advances.append(dx[i]);
    run.reference = point(head.ptlReference);
    drawRun(canvas, run, options, hasBox ? &box : nullptr);
    return next - at;
}

void textOut(EmfCanvas& canvas, const EmfRecord& r, bool wide)
{
    // The EMRTEXT sits at the end of the fixed part. The wide record's size is used for both
    // forms, which share that layout.
    emrText(canvas, r, qint64(sizeof(U_EMREXTTEXTOUTW) - sizeof(U_EMRTEXT)), wide);
}

void polyTextOut(EmfCanvas& canvas, const EmfRecord& r, bool wide)
{
    U_EMRPOLYTEXTOUTA head{};
    // The fixed part ends with the first EMRTEXT. Each following text starts where emrText says
    // the previous one ended, and the first incomplete text stops the walk.
    const qint64 textsAt = qint64(sizeof head - sizeof(U_EMRTEXT));
    if (!r.read(head, textsAt) || head.cStrings > PointLimit)
        return;
    qint64 at = textsAt;
    for (quint32 i = 0; i < head.cStrings; ++i) {
        const qint64 taken = emrText(canvas, r, at, wide);
        if (taken == 0)
            return;
        at += taken;
    }
}

void smallTextOut(EmfCanvas& canvas, const EmfRecord& r)
{
    U_EMRSMALLTEXTOUT head{};
    if (!r.read(head))
        return;
    qint64 at = sizeof head;
    U_RECTL box{};
    const bool hasBox = !(head.fuOptions & U_ETO_NO_RECT);
    if (hasBox && !r.readAt(at, box))
        return;
    at += hasBox ? 16 : 0;
    // U_ETO_SMALL_CHARS marks 8-bit characters. Without it, each character takes two bytes. This
    // record has no spacing array.
    const bool wide = !(head.fuOptions & U_ETO_SMALL_CHARS);
    const QByteArrayView chars = r.bytes(at, qint64(head.cChars) * (wide ? 2 : 1));
    if (head.cChars == 0 || chars.isEmpty() || (head.fuOptions & U_ETO_GLYPH_INDEX))
        return;
    EmfTextRun run;
    run.text = decodeText(canvas, chars, wide);
    run.reference = point(head.Dest);
    drawRun(canvas, run, head.fuOptions, hasBox ? &box : nullptr);
}

void playRecord(EmfCanvas& canvas, quint32 type, const EmfRecord& r)
{
    // The record structs are declared before the switch, because a case label may not jump past an
    // initialised declaration in the same scope. Several are shared between records of the same
    // layout: mode, move, select and paintRegion.
    U_EMRSETMAPMODE mode{};
    U_EMRSETWINDOWEXTEX extent{};
    U_EMRSETWINDOWORGEX origin{};
    U_EMRSETTEXTCOLOR colourRecord{};
    U_EMRMOVETOEX move{};
    U_EMREXCLUDECLIPRECT clipRect{};
    U_EMRSCALEVIEWPORTEXTEX scale{};
    U_EMRRESTOREDC restoreRecord{};
    U_EMRSETWORLDTRANSFORM world{};
    U_EMRMODIFYWORLDTRANSFORM modify{};
    U_EMRSELECTOBJECT select{};
    U_EMRELLIPSE box{};
    U_EMRROUNDRECT rounded{};
    U_EMRSETPIXELV pixel{};
    U_EMRPOLYBEZIER polyHead{};
    U_EMRPOLYBEZIER16 polyHead16{};
    U_EMRSETMITERLIMIT miter{};
    U_EMROFFSETCLIPRGN offset{};
    U_EMREXTSELECTCLIPRGN regionSelect{};
    U_EMRFILLRGN fillRegion{};
    U_EMRINVERTRGN paintRegion{};
    U_EMRFRAMERGN frameRegion{};
    U_EMREXTFLOODFILL flood{};
    // The XFORM fields go into QTransform's affine constructor in the same order, so eDx and eDy
    // become the translation.
    const auto toXform = [](const U_XFORM& x) { return QTransform(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy); };
    // A transform worth using: finite, and not folding the plane onto a line.
    const auto usable = [](const QTransform& t) {
        return std::isfinite(t.m11()) && std::isfinite(t.m12()) && std::isfinite(t.m21()) && std::isfinite(t.m22()) &&
               std::isfinite(t.dx()) && std::isfinite(t.dy()) && t.isInvertible();
    };
    switch (type) {
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
        if (r.read(polyHead, U_SIZE_EMRPOLYBEZIER))
            poly(canvas, type, readPoints<U_POINTL>(r, U_SIZE_EMRPOLYBEZIER, polyHead.cptl));
        break;
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        if (r.read(polyHead16, U_SIZE_EMRPOLYBEZIER16))
            poly(canvas, type, readPoints<U_POINT16>(r, U_SIZE_EMRPOLYBEZIER16, polyHead16.cpts));
        break;
    case U_EMR_POLYPOLYLINE: polyPoly(canvas, r, true, false); break;
    case U_EMR_POLYPOLYGON: polyPoly(canvas, r, true, true); break;
    case U_EMR_POLYPOLYLINE16: polyPoly(canvas, r, false, false); break;
    case U_EMR_POLYPOLYGON16: polyPoly(canvas, r, false, true); break;
    case U_EMR_POLYDRAW: polyDraw(canvas, r, true); break;
    case U_EMR_POLYDRAW16: polyDraw(canvas, r, false); break;

    case U_EMR_SETMAPMODE:
        if (r.read(mode) && mode.iMode >= U_MM_MIN && mode.iMode <= U_MM_MAX)
            canvas.dc().mapMode = mode.iMode;
        break;
    case U_EMR_SETWINDOWEXTEX:
    case U_EMR_SETVIEWPORTEXTEX:
        // A zero extent is ignored, so the last nonzero one stays in force.
        if (r.read(extent) && extent.szlExtent.cx != 0 && extent.szlExtent.cy != 0)
            (type == U_EMR_SETWINDOWEXTEX ? canvas.dc().windowExt : canvas.dc().viewportExt) =
                QSizeF(extent.szlExtent.cx, extent.szlExtent.cy);
        break;
    case U_EMR_SETWINDOWORGEX:
    case U_EMR_SETVIEWPORTORGEX:
        if (r.read(origin))
            (type == U_EMR_SETWINDOWORGEX ? canvas.dc().windowOrg : canvas.dc().viewportOrg) = point(origin.ptlOrigin);
        break;
    case U_EMR_SCALEVIEWPORTEXTEX:
    case U_EMR_SCALEWINDOWEXTEX:
        // All four terms must be nonzero, because a zero numerator would produce a zero extent.
        // Example: an extent of 1000×500 scaled by 1/2 and 1/1 becomes 500×500.
        if (r.read(scale) && scale.xDenom != 0 && scale.yDenom != 0 && scale.xNum != 0 && scale.yNum != 0) {
            QSizeF& ext = type == U_EMR_SCALEVIEWPORTEXTEX ? canvas.dc().viewportExt : canvas.dc().windowExt;
            ext = QSizeF(ext.width() * scale.xNum / scale.xDenom, ext.height() * scale.yNum / scale.yDenom);
        }
        break;
    case U_EMR_SETWORLDTRANSFORM:
        if (r.read(world) && usable(toXform(world.xform)))
            canvas.dc().world = toXform(world.xform);
        break;
    case U_EMR_MODIFYWORLDTRANSFORM:
        if (r.read(modify)) {
            const QTransform by = toXform(modify.xform);
            // In QTransform's row-vector order, by * world applies by before the current world
            // transform, and world * by applies it after. Unknown modes leave the transform alone.
            if (modify.iMode == U_MWT_IDENTITY)
                canvas.dc().world = QTransform();
            else if (modify.iMode == U_MWT_LEFTMULTIPLY && usable(by))
                canvas.dc().world = by * canvas.dc().world;
            else if (modify.iMode == U_MWT_RIGHTMULTIPLY && usable(by))
                canvas.dc().world = canvas.dc().world * by;
        }
        break;
    case U_EMR_SETBKMODE:
        if (r.read(mode))
            canvas.dc().opaqueBackground = mode.iMode == U_OPAQUE;
        break;
    case U_EMR_SETPOLYFILLMODE:
        if (r.read(mode))
            canvas.dc().winding = mode.iMode == U_WINDING;
        break;
    case U_EMR_SETROP2:
        if (r.read(mode))
            canvas.dc().rop2 = mode.iMode;
        break;
    case U_EMR_SETSTRETCHBLTMODE:
        if (r.read(mode))
            canvas.dc().stretchMode = mode.iMode;
        break;
    case U_EMR_SETTEXTALIGN:
        if (r.read(mode))
            canvas.dc().textAlign = mode.iMode;
        break;
    case U_EMR_SETTEXTCOLOR:
    case U_EMR_SETBKCOLOR:
        if (r.read(colourRecord))
            (type == U_EMR_SETTEXTCOLOR ? canvas.dc().textColour : canvas.dc().backgroundColour) =
                colour(canvas, colourRecord.crColor);
        break;
    case U_EMR_SETARCDIRECTION:
        if (r.read(mode))
            canvas.dc().clockwise = mode.iMode == U_AD_CLOCKWISE;
        break;
    case U_EMR_SETMITERLIMIT:
        // Non-positive limits are ignored, and larger ones are capped at 100.
        if (r.read(miter) && miter.eMiterLimit > 0)
            canvas.dc().miterLimit = qMin<qreal>(miter.eMiterLimit, 100);
        break;
    case U_EMR_SAVEDC: canvas.save(); break;
    case U_EMR_RESTOREDC:
        if (r.read(restoreRecord))
            canvas.restore(restoreRecord.iRelative);
        break;

    case U_EMR_MOVETOEX:
        if (r.read(move)) {
            canvas.moveTo(point(move.ptl));
        }
        break;
    case U_EMR_LINETO:
        if (r.read(move)) {
            QPainterPath scratch;
            QPainterPath& figure = canvas.figureFromCurrent(scratch);
            figure.lineTo(point(move.ptl));
            canvas.finishFigure(figure);
        }
        break;
    case U_EMR_RECTANGLE:
    case U_EMR_ELLIPSE:
        if (r.read(box)) {
            QPainterPath shape;
            if (type == U_EMR_RECTANGLE)
                shape.addRect(rect(box.rclBox).normalized());
            else
                shape.addEllipse(rect(box.rclBox).normalized());
            canvas.draw(shape, true, true);
        }
        break;
    case U_EMR_ROUNDRECT:
        if (r.read(rounded)) {
            QPainterPath shape;
            // The record gives the corner ellipse's full width and height, and addRoundedRect
            // takes radii: a cx of 20 gives a radius of 10.
            shape.addRoundedRect(rect(rounded.rclBox).normalized(), qAbs(qreal(rounded.szlCorner.cx)) / 2,
                                 qAbs(qreal(rounded.szlCorner.cy)) / 2);
            canvas.draw(shape, true, true);
        }
        break;
    case U_EMR_ARC:
    case U_EMR_CHORD:
    case U_EMR_PIE:
    case U_EMR_ARCTO: arc(canvas, r, type); break;
    case U_EMR_ANGLEARC: angleArc(canvas, r); break;
    case U_EMR_SETPIXELV:
        if (r.read(pixel))
            canvas.setPixel(point(pixel.ptlPixel), colour(canvas, pixel.crColor));
        break;

    case U_EMR_CREATEPEN: createPen(canvas, r); break;
    case U_EMR_EXTCREATEPEN: createExtPen(canvas, r); break;
    case U_EMR_CREATEBRUSHINDIRECT: createBrush(canvas, r); break;
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
    case U_EMR_CREATEMONOBRUSH: createPatternBrush(canvas, r); break;
    case U_EMR_EXTCREATEFONTINDIRECTW: createFont(canvas, r); break;
    case U_EMR_SELECTOBJECT:
        if (r.read(select))
            canvas.selectObject(select.ihObject);
        break;
    case U_EMR_DELETEOBJECT:
        // The slot is emptied by storing a default object, whose kind is Empty.
        if (r.read(select))
            canvas.storeObject(select.ihObject, EmfObject());
        break;

    case U_EMR_INTERSECTCLIPRECT:
    case U_EMR_EXCLUDECLIPRECT:
        if (r.read(clipRect)) {
            QPainterPath area;
            area.addRect(rect(clipRect.rclClip).normalized());
            // Clip rectangles are in logical units. fullTransform maps them into the picture's
            // pixels, where the clip is kept.
            canvas.combineClip(canvas.fullTransform().map(area),
                               type == U_EMR_INTERSECTCLIPRECT ? U_RGN_AND : U_RGN_DIFF);
        }
        break;
    case U_EMR_EXTSELECTCLIPRGN:
        if (r.read(regionSelect, U_SIZE_EMREXTSELECTCLIPRGN)) {
            // A copy with no region data removes the clip instead of combining with an empty
            // region.
            if (regionSelect.cbRgnData == 0 && regionSelect.iMode == U_RGN_COPY) {
                canvas.resetClip();
            } else {
                // The region is in the reference device's pixels.
                const QPainterPath area = region(r, U_SIZE_EMREXTSELECTCLIPRGN, regionSelect.cbRgnData);
                // Region rectangles are device pixels, so they go through fromDevicePixels rather
                // than the logical-unit transform.
                canvas.combineClip(canvas.fromDevicePixels().map(area), regionSelect.iMode);
            }
        }
        break;
    case U_EMR_SELECTCLIPPATH:
        if (r.read(mode))
            canvas.clipToPath(mode.iMode);
        break;
    case U_EMR_OFFSETCLIPRGN:
        if (r.read(offset))
            canvas.offsetClip(point(offset.ptlOffset));
        break;

    case U_EMR_BEGINPATH:
    case U_EMR_ENDPATH:
    case U_EMR_ABORTPATH:
    case U_EMR_CLOSEFIGURE:
    case U_EMR_WIDENPATH:
    case U_EMR_FILLPATH:
    case U_EMR_STROKEPATH:
    case U_EMR_STROKEANDFILLPATH: canvas.pathRecord(type); break;

    case U_EMR_FILLRGN:
        if (r.read(fillRegion, U_SIZE_EMRFILLRGN)) {
            // The record names its brush by index. Selecting it replaces the dc's brush, so the
            // old brush is put back after drawing.
            const QBrush keep = canvas.dc().brush;
            canvas.selectObject(fillRegion.ihBrush);
            canvas.draw(region(r, U_SIZE_EMRFILLRGN, fillRegion.cbRgnData), true, false);
            canvas.dc().brush = keep;
        }
        break;
    case U_EMR_PAINTRGN:
        if (r.read(paintRegion, U_SIZE_EMRPAINTRGN))
            canvas.draw(region(r, U_SIZE_EMRPAINTRGN, paintRegion.cbRgnData), true, false);
        break;
    case U_EMR_INVERTRGN:
        if (r.read(paintRegion, U_SIZE_EMRINVERTRGN))
            canvas.invert(region(r, U_SIZE_EMRINVERTRGN, paintRegion.cbRgnData));
        break;
    case U_EMR_FRAMERGN:
        if (r.read(frameRegion, U_SIZE_EMRFRAMERGN)) {
            const QBrush keep = canvas.dc().brush;
            canvas.selectObject(frameRegion.ihBrush);
            // The stroke's signs are ignored. The frame band is filled with the brush the record
            // named, not stroked with the pen.
            const QSizeF stroke(qAbs(frameRegion.szlStroke.cx), qAbs(frameRegion.szlStroke.cy));
            canvas.fill(frameOf(region(r, U_SIZE_EMRFRAMERGN, frameRegion.cbRgnData), stroke), canvas.dc().brush);
            canvas.dc().brush = keep;
        }
        break;
    case U_EMR_EXTFLOODFILL:
        if (r.read(flood))
            canvas.floodFill(point(flood.ptlStart), colour(canvas, flood.crColor), flood.iMode == U_FLOODFILLSURFACE);
        break;
    case U_EMR_CREATEPALETTE: createPalette(canvas, r); break;
    case U_EMR_SELECTPALETTE:
        if (r.read(select))
            canvas.selectObject(select.ihObject);
        break;

    case U_EMR_BITBLT:
    case U_EMR_STRETCHBLT:
    case U_EMR_SETDIBITSTODEVICE:
    case U_EMR_STRETCHDIBITS:
    case U_EMR_ALPHABLEND:
    case U_EMR_MASKBLT:
    case U_EMR_PLGBLT:
    case U_EMR_TRANSPARENTBLT: bitmapRecord(canvas, type, r); break;
    case U_EMR_GRADIENTFILL: gradientFill(canvas, r); break;
    case U_EMR_EXTTEXTOUTW: textOut(canvas, r, true); break;
    case U_EMR_EXTTEXTOUTA: textOut(canvas, r, false); break;
    case U_EMR_POLYTEXTOUTW: polyTextOut(canvas, r, true); break;
    case U_EMR_POLYTEXTOUTA: polyTextOut(canvas, r, false); break;
    case U_EMR_SMALLTEXTOUT: smallTextOut(canvas, r); break;
    default: break;
    }
}

} // namespace

MetafileImage PlayEmf(QByteArrayView bytes, QSize bound, MetafileFit fit)
{
    EmfHeader header;
    if (!ReadEmfHeader(bytes, header))
        return {};
    // The surface's size comes from the natural size, the bound and the fit. A null surface ends
    // playback before any record is read.
    QImage surface = MetafileSurface(header.naturalSize, bound, fit);
    if (surface.isNull())
        return {};
    {
        // The inner block ends the canvas's life before the surface is returned.
        EmfCanvas canvas(header, surface);
        qsizetype at = header.headerBytes;
        // Each record needs at least its 8-byte type and size. A size below 8, not a multiple of
        // 4, or past the data stops playback, as does the EOF record. Since every accepted size is
        // at least 8, each turn moves at forward, and the loop ends.
        while (bytes.size() - at >= 8) {
            U_EMR head{};
            EmfRecord(bytes.sliced(at, 8)).read(head);
            if (head.nSize < 8 || head.nSize % 4 != 0 || head.nSize > quint64(bytes.size() - at) ||
                head.iType == U_EMR_EOF)
                break;
            // Each record gets a view exactly nSize long, so the reads inside playRecord are
            // bounded by that record and not by the rest of the data.
            playRecord(canvas, head.iType, EmfRecord(bytes.sliced(at, head.nSize)));
            at += head.nSize;
        }
    }
    return {surface, header.naturalSize};
}
