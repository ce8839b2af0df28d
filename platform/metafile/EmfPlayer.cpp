/*
 * Plays an EMF metafile onto a QImage. PlayEmf reads the header and gets a surface sized from the
 * natural size and bound. A Player then walks the records in order: state records update a device
 * context, m_dc, and shape, bitmap, gradient and text records draw through one QPainter. Logical
 * coordinates reach surface pixels through world, page and frame-to-surface transforms, combined
 * in fullTransform. The clip is kept in surface pixels and handed to the painter only when it has
 * changed. Objects created by records live in a handle table sized from the header, and shapes
 * between BEGINPATH and ENDPATH collect in m_path instead of being drawn.
 */
#include "platform/metafile/EmfPlayer.h"

#include "platform/metafile/Dib.h"
#include "platform/metafile/EmfDeviceContext.h"
#include "platform/metafile/EmfHeader.h"
#include "platform/metafile/EmfRecord.h"
#include "platform/metafile/EmfText.h"
#include "platform/metafile/GdiStyles.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <uemf.h>
#include <vector>

namespace {

// Limits on what a record may ask for: deeper saves, longer point lists and larger regions are
// not played.
constexpr int SaveDepthLimit = 1024;
// 2^20 = 1,048,576 points or counts per record, and 2^16 = 65,536 rectangles per region.
constexpr qint64 PointLimit = qint64(1) << 20;
constexpr qint64 RegionRectLimit = qint64(1) << 16;
// Shapes reaching further out, in the picture's pixels, are not drawn.
constexpr qreal CoordinateLimit = qreal(1 << 24);

// Point enumeration of the poly-draw records.
enum : quint8
{
    // PointCloseFigure is a flag bit that may be ORed onto any kind. The other three are kinds,
    // compared only after that bit is masked off.
    PointCloseFigure = 1,
    PointLineTo = 2,
    PointBezierTo = 4,
    PointMoveTo = 6,
};

QColor colour(const U_COLORREF& ref)
{
    // The reserved byte of the colour reference is ignored; the colour is fully opaque.
    return QColor(ref.Red, ref.Green, ref.Blue);
}

QPointF point(const U_POINTL& p)
{
    return QPointF(p.x, p.y);
}

QRectF rect(const U_RECTL& r)
{
    // Built from the two corners without normalising; callers normalise where a box may be given
    // inverted.
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

// count points of the given type from at, as floating points; empty when they are not all there.
template <typename Point> QPolygonF readPoints(const EmfRecord& record, qint64 at, qint64 count)
{
    // The points are memcpy'd into a vector of Point rather than read through a cast, so the
    // record's bytes need no particular alignment.
    const QByteArrayView raw = record.bytes(at, count * qint64(sizeof(Point)));
    if (count <= 0 || count > PointLimit || raw.isEmpty())
        return {};
    std::vector<Point> points(count);
    std::memcpy(points.data(), raw.data(), size_t(raw.size()));
    QPolygonF result;
    result.reserve(count);
    for (const Point& p : points)
        result.append(QPointF(p.x, p.y));
    return result;
}

template <typename T> std::vector<T> readArray(const EmfRecord& record, qint64 at, qint64 count)
{
    // Unlike readPoints, no cap on count applies here; callers such as polyPoly and gradientFill
    // check their counts first.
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
    // Half-axes are kept at least 1e-9 so a flat box does not divide by zero. y is negated because
    // picture y grows downwards. Example: box (0,0)-(20,10) towards (10,0) gives d = (0, -5),
    // atan2(1, 0) = 90 degrees; towards (20,5) gives 0.
    const qreal rx = qMax(box.width() / 2, 1e-9);
    const qreal ry = qMax(box.height() / 2, 1e-9);
    const QPointF d = towards - box.center();
    return std::atan2(-d.y() / ry, d.x() / rx) * 180 / M_PI;
}

// A bitmap's part as a record gives it, in its pixels; wide enough for any record's numbers.
struct SourceRect
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 width = 0;
    qint64 height = 0;
};

// The part of the image the source covers, counted from its bottom row when bottomUp; empty when
// it covers none.
QRect imagePart(const QImage& image, SourceRect source, bool bottomUp)
{
    // A negative extent is turned around its end: x = 10, width = -4 becomes x = 6, width = 4.
    if (source.width < 0) {
        source.x += source.width;
        source.width = -source.width;
    }
    if (source.height < 0) {
        source.y += source.height;
        source.height = -source.height;
    }
    // Rows counted from the bottom: image height 100, y = 10, height 20 gives top row 70.
    if (bottomUp)
        source.y = image.height() - source.y - source.height;
    // Clamped to the image, so the ints below always fit.
    const qint64 left = qMax<qint64>(source.x, 0);
    const qint64 top = qMax<qint64>(source.y, 0);
    const qint64 right = qMin<qint64>(source.x + source.width, image.width());
    const qint64 bottom = qMin<qint64>(source.y + source.height, image.height());
    if (right <= left || bottom <= top)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// Plays one metafile onto one surface. The surface must outlive the Player, and play is called
// once, since it ends the painter.
class Player
{
public:
    Player(const EmfHeader& header, QImage& surface);
    void play(QByteArrayView bytes);

private:
    void record(quint32 type, const EmfRecord& r);

    QTransform fullTransform() const;
    void applyClip();
    QPen pen(const QTransform& transform) const;
    bool prepare(bool fill, bool stroke);
    bool reachable(const QPainterPath& path) const;
    void draw(const QPainterPath& path, bool fill, bool stroke);
    QPainterPath& figureFromCurrent(QPainterPath& scratch);
    void finishFigure(QPainterPath& figure, bool stroke);

    void poly(quint32 type, const QPolygonF& points);
    void polyPoly(const EmfRecord& r, bool wide, bool closed);
    void polyDraw(const EmfRecord& r, bool wide);
    void arc(const EmfRecord& r, quint32 type);
    void angleArc(const EmfRecord& r);

    void storeObject(quint32 index, EmfObject object);
    void createPen(const EmfRecord& r);
    void createExtPen(const EmfRecord& r);
    void createBrush(const EmfRecord& r);
    void createPatternBrush(const EmfRecord& r);
    void createFont(const EmfRecord& r);
    void selectObject(quint32 index);

    void combineClip(const QPainterPath& area, quint32 mode);
    QPainterPath region(const EmfRecord& r, qint64 at, qint64 bytes) const;
    void restore(qint32 which);
    void pathRecord(quint32 type);

    void blit(QRectF dest, const SourceRect& source, const QImage& image, quint32 rop, bool bottomUp);
    void bitmapRecord(quint32 type, const EmfRecord& r);
    void gradientFill(const EmfRecord& r);
    void textOut(const EmfRecord& r, bool wide);

    // A copy of the header, used for its header size, pixel density and frame.
    EmfHeader m_header;
    QImage& m_surface;
    QPainter m_painter;
    // Maps frame units to surface pixels; the last factor of fullTransform.
    QTransform m_toPicture;
    EmfDeviceContext m_dc;
    // The states pushed by SAVEDC, oldest first; RESTOREDC numbers count into this stack.
    std::vector<EmfDeviceContext> m_saved;
    // The handle table, sized from the header's handle count; slots beyond it are never stored.
    std::vector<EmfObject> m_objects;
    bool m_inPath = false;
    QPainterPath m_path;
    // Set whenever m_dc's clip changes; applyClip pushes the clip to the painter and clears it.
    bool m_clipDirty = false;
};

Player::Player(const EmfHeader& header, QImage& surface)
    : m_header(header), m_surface(surface), m_painter(&surface), m_objects(size_t(header.handles))
{
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Frame to surface: a frame starting at x = 10 with sx = 2 gives a shift of -20, so the
    // frame's left edge lands on pixel 0.
    const qreal sx = surface.width() / header.frame.width();
    const qreal sy = surface.height() / header.frame.height();
    m_toPicture = QTransform(sx, 0, 0, sy, -header.frame.x() * sx, -header.frame.y() * sy);
}

void Player::play(QByteArrayView bytes)
{
    // Records start after the header's own bytes, and each needs at least 8 bytes for its type and
    // size.
    qsizetype at = m_header.headerBytes;
    while (bytes.size() - at >= 8) {
        U_EMR head{};
        EmfRecord(bytes.sliced(at, 8)).read(head);
        // A size below 8, not a multiple of 4, or running past the end stops play, as does EOF.
        // The bytes after a bad size cannot be split into records.
        if (head.nSize < 8 || head.nSize % 4 != 0 || head.nSize > quint64(bytes.size() - at) || head.iType == U_EMR_EOF)
            break;
        // Each record sees only its own nSize bytes.
        record(head.iType, EmfRecord(bytes.sliced(at, head.nSize)));
        at += head.nSize;
    }
    // Ending the painter finishes drawing on the surface before PlayEmf returns it.
    m_painter.end();
}

QTransform Player::fullTransform() const
{
    // A logical point goes through world first, then page (mapping mode, window and viewport),
    // then frame to surface; Qt applies the left factor first.
    return m_dc.world * PageTransform(m_dc, m_header.pixelsPerMm) * m_toPicture;
}

void Player::applyClip()
{
    if (!m_clipDirty)
        return;
    // The clip is stored in surface pixels, so the transform is reset before setting it; the
    // callers set their own transform afterwards.
    m_painter.resetTransform();
    if (m_dc.clipped)
        m_painter.setClipPath(m_dc.clip);
    else
        m_painter.setClipping(false);
    m_clipDirty = false;
}

QPen Player::pen(const QTransform& transform) const
{
    // A line narrower than a pixel of the picture is drawn one pixel wide.
    const qreal scale = std::sqrt(std::abs(transform.determinant()));
    const qreal width = m_dc.pen.width * scale < 1 ? 0 : m_dc.pen.width;
    QPen result = GdiPen(m_dc.pen.style, width, m_dc.pen.colour);
    result.setMiterLimit(m_dc.miterLimit);
    return result;
}

bool Player::prepare(bool fill, bool stroke)
{
    applyClip();
    // When ApplyPenRasterOp returns false, the shape is not drawn.
    if (!ApplyPenRasterOp(m_painter, m_dc.rop2))
        return false;
    const QTransform transform = fullTransform();
    // A transform that cannot be inverted would collapse the shape, so nothing is drawn.
    if (!transform.isInvertible())
        return false;
    m_painter.setTransform(transform);
    m_painter.setPen(stroke ? pen(transform) : QPen(Qt::NoPen));
    m_painter.setBrush(fill ? m_dc.brush : QBrush(Qt::NoBrush));
    m_painter.setBackgroundMode(m_dc.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_dc.backgroundColour);
    // False when neither pen nor brush would paint anything, such as a null pen on a line record;
    // callers then skip the drawing.
    return m_painter.pen().style() != Qt::NoPen || m_painter.brush().style() != Qt::NoBrush;
}

bool Player::reachable(const QPainterPath& path) const
{
    // The control-point rectangle also bounds curves. A shape reaching 2^24 pixels or more from
    // the origin in any direction is skipped.
    const QRectF bounds = m_painter.transform().mapRect(path.controlPointRect());
    return qAbs(bounds.left()) < CoordinateLimit && qAbs(bounds.right()) < CoordinateLimit &&
           qAbs(bounds.top()) < CoordinateLimit && qAbs(bounds.bottom()) < CoordinateLimit;
}

// A shape in logical units: added to the path being recorded, or drawn.
void Player::draw(const QPainterPath& path, bool fill, bool stroke)
{
    // Inside a path bracket only the geometry is collected; pen and brush apply when a FILLPATH or
    // STROKEPATH record later draws m_path.
    if (m_inPath) {
        m_path.addPath(path);
        return;
    }
    QPainterPath shape = path;
    // The fill rule is the one set by SETPOLYFILLMODE when the shape is drawn.
    shape.setFillRule(m_dc.winding ? Qt::WindingFill : Qt::OddEvenFill);
    if (prepare(fill, stroke) && reachable(shape))
        m_painter.drawPath(shape);
}

// Records that continue from the current position add to the recorded path's figure, or to a
// figure of their own that is drawn when they end.
QPainterPath& Player::figureFromCurrent(QPainterPath& scratch)
{
    QPainterPath& figure = m_inPath ? m_path : scratch;
    // A moveTo is added only when the figure does not already end at the current position, so
    // consecutive LINETOs inside a path stay one connected figure. Example: after MOVETOEX (5,5),
    // LINETO (10,5) starts an empty scratch at (5,5) and adds the segment.
    if (figure.elementCount() == 0 || figure.currentPosition() != m_dc.current)
        figure.moveTo(m_dc.current);
    return figure;
}

void Player::finishFigure(QPainterPath& figure, bool stroke)
{
    // The current position follows the figure's end whether or not anything is drawn.
    m_dc.current = figure.currentPosition();
    // Inside a path the figure is left in m_path to be drawn later.
    if (!m_inPath && stroke && prepare(false, true) && reachable(figure))
        m_painter.drawPath(figure);
}

void Player::poly(quint32 type, const QPolygonF& points)
{
    if (points.isEmpty())
        return;
    QPainterPath scratch;
    switch (type) {
    case U_EMR_POLYGON:
    case U_EMR_POLYGON16: {
        QPainterPath shape;
        shape.addPolygon(points);
        shape.closeSubpath();
        draw(shape, true, true);
        break;
    }
    case U_EMR_POLYLINE:
    case U_EMR_POLYLINE16: {
        QPainterPath line;
        line.addPolygon(points);
        draw(line, false, true);
        break;
    }
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYBEZIER16: {
        // The first point starts the curve, then each group of three makes one cubic; 1 or 2
        // points left over are dropped. Seven points give two curves, six give one.
        QPainterPath curve(points.first());
        for (qsizetype i = 1; i + 2 < points.size(); i += 3)
            curve.cubicTo(points[i], points[i + 1], points[i + 2]);
        draw(curve, false, true);
        break;
    }
    case U_EMR_POLYLINETO:
    case U_EMR_POLYLINETO16: {
        QPainterPath& figure = figureFromCurrent(scratch);
        for (QPointF p : points)
            figure.lineTo(p);
        finishFigure(figure, true);
        break;
    }
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYBEZIERTO16: {
        QPainterPath& figure = figureFromCurrent(scratch);
        // The curve starts from the current position, so the groups of three begin at index 0.
        for (qsizetype i = 0; i + 2 < points.size(); i += 3)
            figure.cubicTo(points[i], points[i + 1], points[i + 2]);
        finishFigure(figure, true);
        break;
    }
    default: break;
    }
}

void Player::polyPoly(const EmfRecord& r, bool wide, bool closed)
{
    U_EMRPOLYPOLYLINE head{};
    // The head's counts are capped before they are used to find offsets.
    if (!r.read(head, U_SIZE_EMRPOLYPOLYLINE) || head.nPolys > PointLimit || head.cptl > PointLimit)
        return;
    const qint64 countsAt = U_SIZE_EMRPOLYPOLYLINE;
    const std::vector<quint32> counts = readArray<quint32>(r, countsAt, head.nPolys);
    // The counts are 4 bytes each; the points follow them.
    const qint64 pointsAt = countsAt + 4 * qint64(head.nPolys);
    const QPolygonF points =
        wide ? readPoints<U_POINTL>(r, pointsAt, head.cptl) : readPoints<U_POINT16>(r, pointsAt, head.cptl);
    if (counts.empty() || points.isEmpty())
        return;
    QPainterPath shape;
    qint64 next = 0;
    for (quint32 count : counts) {
        // A count larger than the points left abandons the whole record with nothing drawn. Counts
        // {3, 4} with 6 points stop at the 4.
        if (count > points.size() - next)
            return;
        if (count > 0) {
            shape.addPolygon(points.mid(next, count));
            if (closed)
                shape.closeSubpath();
        }
        next += count;
    }
    // Polylines are only stroked; polygons are filled and stroked.
    draw(shape, closed, true);
}

void Player::polyDraw(const EmfRecord& r, bool wide)
{
    U_EMRPOLYDRAW head{};
    if (!r.read(head, U_SIZE_EMRPOLYDRAW))
        return;
    const qint64 pointsAt = U_SIZE_EMRPOLYDRAW;
    const QPolygonF points =
        wide ? readPoints<U_POINTL>(r, pointsAt, head.cptl) : readPoints<U_POINT16>(r, pointsAt, head.cptl);
    // One type byte per point follows the point array.
    const qint64 typesAt = pointsAt + qint64(head.cptl) * (wide ? sizeof(U_POINTL) : sizeof(U_POINT16));
    const std::vector<quint8> types = readArray<quint8>(r, typesAt, head.cptl);
    if (points.isEmpty() || types.size() != size_t(points.size()))
        return;
    QPainterPath scratch;
    QPainterPath& figure = figureFromCurrent(scratch);
    for (qsizetype i = 0; i < points.size(); ++i) {
        // The close flag is masked off to get the kind: 3 (line to and close) gives 2.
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
    finishFigure(figure, true);
}

void Player::arc(const EmfRecord& r, quint32 type)
{
    U_EMRARC record{};
    if (!r.read(record))
        return;
    const QRectF box = rect(record.rclBox).normalized();
    const qreal start = ellipseAngle(box, point(record.ptlStart));
    const qreal end = ellipseAngle(box, point(record.ptlEnd));
    // The same start and end make a whole ellipse.
    qreal sweep = m_dc.clockwise ? start - end : end - start;
    while (sweep <= 0)
        sweep += 360;
    // Qt counts sweep counterclockwise, so a clockwise arc takes a negative sweep.
    if (m_dc.clockwise)
        sweep = -sweep;
    QPainterPath scratch;
    if (type == U_EMR_ARCTO) {
        QPainterPath& figure = figureFromCurrent(scratch);
        QPainterPath probe;
        // The probe finds where the arc starts; ARCTO draws a line from the current position to
        // there, then the arc.
        probe.arcMoveTo(box, start);
        figure.lineTo(probe.currentPosition());
        figure.arcTo(box, start, sweep);
        finishFigure(figure, true);
        return;
    }
    QPainterPath shape;
    // A pie runs from the centre, round the arc and back, and a chord closes straight across. A
    // plain arc is stroked only, since fill is false just for ARC.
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
    draw(shape, type != U_EMR_ARC, true);
}

void Player::angleArc(const EmfRecord& r)
{
    U_EMRANGLEARC record{};
    if (!r.read(record) || !std::isfinite(record.eStartAngle) || !std::isfinite(record.eSweepAngle))
        return;
    const qreal radius = record.nRadius;
    const QRectF box(point(record.ptlCenter) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath scratch;
    QPainterPath& figure = figureFromCurrent(scratch);
    QPainterPath probe;
    probe.arcMoveTo(box, record.eStartAngle);
    figure.lineTo(probe.currentPosition());
    // The sweep is held to ten turns either way.
    figure.arcTo(box, record.eStartAngle, qBound<qreal>(-3600, record.eSweepAngle, 3600));
    finishFigure(figure, true);
}

// Slots outside the table, and slot 0, are left unchanged, so a record cannot grow the table.
void Player::storeObject(quint32 index, EmfObject object)
{
    // Slot 0 stands for the metafile itself.
    if (index > 0 && index < m_objects.size())
        m_objects[index] = std::move(object);
}

void Player::createPen(const EmfRecord& r)
{
    U_EMRCREATEPEN record{};
    if (!r.read(record))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Pen;
    object.pen.style = record.lopn.lopnStyle;
    // The width is the x of the width point, with its sign dropped.
    object.pen.width = qAbs(qreal(record.lopn.lopnWidth.x));
    object.pen.colour = colour(record.lopn.lopnColor);
    storeObject(record.ihPen, std::move(object));
}

void Player::createExtPen(const EmfRecord& r)
{
    U_EMREXTCREATEPEN record{};
    if (!r.read(record, U_SIZE_EMREXTCREATEPEN))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Pen;
    // An extended pen with a null brush becomes a null pen. A pen without the geometric flag gets
    // width 0, which the pen function draws one pixel wide.
    object.pen.style = record.elp.elpBrushStyle == U_BS_NULL ? U_PS_NULL : record.elp.elpPenStyle;
    object.pen.width = (record.elp.elpPenStyle & U_PS_GEOMETRIC) ? qreal(record.elp.elpWidth) : 0;
    object.pen.colour = colour(record.elp.elpColor);
    storeObject(record.ihPen, std::move(object));
}

void Player::createBrush(const EmfRecord& r)
{
    U_EMRCREATEBRUSHINDIRECT record{};
    if (!r.read(record))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Brush;
    object.brush = GdiBrush(record.lb.lbStyle, colour(record.lb.lbColor), record.lb.lbHatch);
    storeObject(record.ihBrush, std::move(object));
}

// Pattern and monochrome brushes share their layout.
void Player::createPatternBrush(const EmfRecord& r)
{
    U_EMRCREATEDIBPATTERNBRUSHPT record{};
    if (!r.read(record))
        return;
    EmfObject object;
    object.kind = EmfObject::Kind::Brush;
    // Only RGB-colour DIBs are decoded; another usage, or data that does not decode, gives a plain
    // grey brush, so fills still show.
    const QImage pattern = record.iUsage == U_DIB_RGB_COLORS
                               ? DecodeDib(r.bytes(record.offBmi, record.cbBmi), r.bytes(record.offBits, record.cbBits))
                               : QImage();
    object.brush = pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern);
    storeObject(record.ihBrush, std::move(object));
}

void Player::createFont(const EmfRecord& r)
{
    quint32 index = 0;
    U_LOGFONT font{};
    // Read by offset: the handle after the 8-byte record head, then the LOGFONT.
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
    qsizetype length = 0;
    // The face name ends at its first NUL, or after U_LF_FACESIZE units when it has none.
    while (length < U_LF_FACESIZE && font.lfFaceName[length] != 0)
        ++length;
    object.font.face = QString::fromUtf16(reinterpret_cast<const char16_t*>(font.lfFaceName), length);
    storeObject(index, std::move(object));
}

void Player::selectObject(quint32 index)
{
    EmfObject stock;
    const EmfObject* object = nullptr;
    // Stock objects carry a flag bit and come from StockObject; other numbers index the handle
    // table. Selecting an emptied slot changes nothing.
    if (index & U_STOCK_OBJECT) {
        if (StockObject(index, stock))
            object = &stock;
    } else if (index > 0 && index < m_objects.size()) {
        object = &m_objects[index];
    }
    if (!object)
        return;
    switch (object->kind) {
    case EmfObject::Kind::Pen: m_dc.pen = object->pen; break;
    case EmfObject::Kind::Brush: m_dc.brush = object->brush; break;
    case EmfObject::Kind::Font: m_dc.font = object->font; break;
    case EmfObject::Kind::Empty: break;
    }
}

void Player::combineClip(const QPainterPath& area, quint32 mode)
{
    QPainterPath everything;
    everything.addRect(QRectF(m_surface.rect()));
    // With no clip yet the current area is the whole surface, so AND gives the area cut to the
    // surface.
    const QPainterPath current = m_dc.clipped ? m_dc.clip : everything;
    QPainterPath result;
    switch (mode) {
    case U_RGN_AND: result = current.intersected(area); break;
    case U_RGN_OR: result = current.united(area); break;
    // XOR as the union minus the overlap.
    case U_RGN_XOR: result = current.united(area).subtracted(current.intersected(area)); break;
    case U_RGN_DIFF: result = current.subtracted(area); break;
    case U_RGN_COPY: result = area; break;
    // An unknown mode leaves the clip as it was.
    default: return;
    }
    // area arrives already in surface pixels; the callers map it first.
    m_dc.clip = result;
    m_dc.clipped = true;
    m_clipDirty = true;
}

// A region's rectangles, in the units they were given in.
QPainterPath Player::region(const EmfRecord& r, qint64 at, qint64 bytes) const
{
    U_RGNDATAHEADER head{};
    QPainterPath area;
    // The region header takes 32 bytes and each rectangle 16. nCount = 3 needs 48 <= bytes - 32,
    // so bytes must be at least 80.
    if (!r.readAt(at, head) || head.nCount > RegionRectLimit || 16 * qint64(head.nCount) > bytes - 32)
        return area;
    for (const U_RECTL& part : readArray<U_RECTL>(r, at + 32, head.nCount))
        area.addRect(rect(part).normalized());
    return area;
}

void Player::restore(qint32 which)
{
    const qint64 depth = qint64(m_saved.size());
    // Negative: so many states back; positive: the state of that number.
    const qint64 keep = which < 0 ? depth + which : qint64(which) - 1;
    // With 3 saved states, -1 keeps index 2, the latest, and 1 keeps index 0, the first; 0 and
    // numbers out of range do nothing.
    if (which == 0 || keep < 0 || keep >= depth)
        return;
    m_dc = m_saved[size_t(keep)];
    // The restored state and every state saved after it are popped.
    m_saved.resize(size_t(keep));
    // The restored state may carry another clip.
    m_clipDirty = true;
}

void Player::pathRecord(quint32 type)
{
    switch (type) {
    case U_EMR_BEGINPATH:
        m_inPath = true;
        // BEGINPATH throws away any path left over.
        m_path = QPainterPath();
        break;
    // ENDPATH keeps m_path for a later fill, stroke, widen or clip record.
    case U_EMR_ENDPATH: m_inPath = false; break;
    case U_EMR_ABORTPATH:
        m_inPath = false;
        m_path = QPainterPath();
        break;
    case U_EMR_CLOSEFIGURE:
        if (m_inPath)
            m_path.closeSubpath();
        break;
    case U_EMR_WIDENPATH:
        if (!m_inPath) {
            // The pen's outline, at least 1 logical unit wide, replaces the path, so a later fill
            // paints the stroke's area.
            QPainterPathStroker stroker(GdiPen(m_dc.pen.style, qMax<qreal>(m_dc.pen.width, 1), m_dc.pen.colour));
            m_path = stroker.createStroke(m_path);
        }
        break;
    case U_EMR_FILLPATH:
    case U_EMR_STROKEPATH:
    case U_EMR_STROKEANDFILLPATH:
        if (!m_inPath) {
            // Drawing consumes the path; inside a bracket these records are ignored.
            draw(m_path, type != U_EMR_STROKEPATH, type != U_EMR_FILLPATH);
            m_path = QPainterPath();
        }
        break;
    default: break;
    }
}

void Player::blit(QRectF dest, const SourceRect& source, const QImage& image, quint32 rop, bool bottomUp)
{
    // Applied before the transform is set, since applyClip resets it.
    applyClip();
    const QTransform transform = fullTransform();
    if (!transform.isInvertible())
        return;
    m_painter.setTransform(transform);
    QPainterPath area;
    area.addRect(dest.normalized());
    if (!reachable(area))
        return;
    // ApplyBlitRasterOp sets the painter for the raster op and tells what to paint.
    switch (ApplyBlitRasterOp(m_painter, rop)) {
    case BlitSource::Bitmap: {
        const QRect part = imagePart(image, source, bottomUp);
        if (part.isEmpty())
            break;
        // A negative destination width or height mirrors the piece, which is then drawn into the
        // normalised rectangle.
        const QImage piece = image.copy(part).mirrored(dest.width() < 0, dest.height() < 0);
        m_painter.drawImage(dest.normalized(), piece);
        break;
    }
    case BlitSource::Brush: m_painter.fillRect(dest.normalized(), m_dc.brush); break;
    case BlitSource::Black: m_painter.fillRect(dest.normalized(), Qt::black); break;
    case BlitSource::White:
    case BlitSource::Destination: m_painter.fillRect(dest.normalized(), Qt::white); break;
    case BlitSource::Nothing: break;
    }
    // Composition goes back to SourceOver so the raster op does not carry over to later records.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Player::bitmapRecord(quint32 type, const EmfRecord& r)
{
    const auto bitmap = [&r](quint32 usage, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits,
                             DibAlpha alpha = DibAlpha::Ignore) {
        // Only RGB usage with header bytes is decoded; otherwise the image is null, imagePart
        // finds no part and no bitmap is drawn.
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
        // DIB source coordinates count rows from the bottom here, hence bottomUp.
        blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)), SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y},
             image, s.dwRop, true);
        break;
    }
    case U_EMR_SETDIBITSTODEVICE: {
        U_EMRSETDIBITSTODEVICE s{};
        if (!r.read(s))
            return;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc);
        // The destination takes the source size: a plain copy without stretching.
        blit(QRectF(point(s.Dest), QSizeF(s.cSrc.x, s.cSrc.y)), SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y}, image,
             U_SRCCOPY, true);
        break;
    }
    case U_EMR_BITBLT: {
        U_EMRBITBLT s{};
        if (!r.read(s))
            return;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc);
        // The source takes the destination's size, since BITBLT does not stretch.
        blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)), SourceRect{s.Src.x, s.Src.y, s.cDest.x, s.cDest.y},
             image, s.dwRop, false);
        break;
    }
    case U_EMR_STRETCHBLT: {
        U_EMRSTRETCHBLT s{};
        if (!r.read(s))
            return;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc);
        blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)), SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y},
             image, s.dwRop, false);
        break;
    }
    case U_EMR_ALPHABLEND: {
        U_EMRALPHABLEND s{};
        if (!r.read(s))
            return;
        const DibAlpha alpha = (s.Blend.Op & U_AC_SRC_ALPHA) ? DibAlpha::Premultiplied : DibAlpha::Ignore;
        const QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc, alpha);
        // Global alpha 0 to 255 becomes opacity 0 to 1 for this blit only.
        m_painter.setOpacity(s.Blend.Global / 255.0);
        blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)), SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y},
             image, U_SRCCOPY, false);
        m_painter.setOpacity(1);
        break;
    }
    case U_EMR_TRANSPARENTBLT: {
        U_EMRTRANSPARENTBLT s{};
        if (!r.read(s))
            return;
        QImage image = bitmap(s.iUsageSrc, s.offBmiSrc, s.cbBmiSrc, s.offBitsSrc, s.cbBitsSrc)
                           .convertToFormat(QImage::Format_ARGB32);
        // Pixels exactly matching the key colour become fully transparent; both sides are opaque
        // ARGB after the conversion.
        const QRgb key = ColourFromRef(s.TColor).rgb();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key)
                    line[x] = 0;
        }
        blit(QRectF(point(s.Dest), QSizeF(s.cDest.x, s.cDest.y)), SourceRect{s.Src.x, s.Src.y, s.cSrc.x, s.cSrc.y},
             image, U_SRCCOPY, false);
        break;
    }
    default: break;
    }
}

void Player::gradientFill(const EmfRecord& r)
{
    U_EMRGRADIENTFILL head{};
    if (!r.read(head) || head.nTriVert > PointLimit || head.nGradObj > PointLimit)
        return;
    // The vertices follow the fixed head; the index groups of 3 or 2 follow the vertices.
    const std::vector<U_TRIVERTEX> vertices = readArray<U_TRIVERTEX>(r, sizeof head, head.nTriVert);
    const qint64 objectsAt = qint64(sizeof head) + qint64(head.nTriVert) * qint64(sizeof(U_TRIVERTEX));
    const bool triangles = head.ulMode == U_GRADIENT_FILL_TRIANGLE;
    const std::vector<quint32> indices = readArray<quint32>(r, objectsAt, qint64(head.nGradObj) * (triangles ? 3 : 2));
    if (vertices.empty() || indices.empty() || !prepare(true, false))
        return;
    // The 16-bit channels keep their high bytes: 0xFF00 gives 255.
    const auto vertexColour = [](const U_TRIVERTEX& v) { return QColor(v.Red >> 8, v.Green >> 8, v.Blue >> 8); };
    const auto vertexPoint = [](const U_TRIVERTEX& v) { return QPointF(v.x, v.y); };
    // Gradients are drawn with SourceOver and no outline, whatever the raster op.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter.setPen(Qt::NoPen);
    const size_t step = triangles ? 3 : 2;
    for (size_t i = 0; i + step <= indices.size(); i += step) {
        // A group with an index outside the vertex list is skipped alone.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            (triangles && indices[i + 2] >= vertices.size()))
            continue;
        const U_TRIVERTEX& a = vertices[indices[i]];
        const U_TRIVERTEX& b = vertices[indices[i + 1]];
        if (triangles) {
            // A triangle takes the mean of its corners' colours.
            const U_TRIVERTEX& c = vertices[indices[i + 2]];
            // Red corners (255, 0, 0), (0, 0, 0), (0, 0, 0) give red 85.
            const QColor mean((vertexColour(a).red() + vertexColour(b).red() + vertexColour(c).red()) / 3,
                              (vertexColour(a).green() + vertexColour(b).green() + vertexColour(c).green()) / 3,
                              (vertexColour(a).blue() + vertexColour(b).blue() + vertexColour(c).blue()) / 3);
            m_painter.setBrush(mean);
            m_painter.drawPolygon(QPolygonF({vertexPoint(a), vertexPoint(b), vertexPoint(c)}));
            continue;
        }
        const QRectF area = QRectF(vertexPoint(a), vertexPoint(b)).normalized();
        const bool across = head.ulMode == U_GRADIENT_FILL_RECT_H;
        // Horizontal mode runs from the left edge to the right; the other modes run from top to
        // bottom.
        QLinearGradient gradient(area.topLeft(), across ? area.topRight() : area.bottomLeft());
        gradient.setColorAt(0, vertexColour(a));
        gradient.setColorAt(1, vertexColour(b));
        m_painter.fillRect(area, gradient);
    }
}

void Player::textOut(const EmfRecord& r, bool wide)
{
    U_EMREXTTEXTOUTW head{};
    if (!r.read(head))
        return;
    const quint32 options = head.emrtext.fOptions;
    qint64 at = sizeof head;
    U_RECTL box{};
    // The box is present unless NO_RECT is set; the dx offset follows its 16 bytes.
    const bool hasBox = !(options & U_ETO_NO_RECT);
    if (hasBox && !r.readAt(at, box))
        return;
    at += hasBox ? 16 : 0;
    quint32 dxAt = 0;
    // If the offset cannot be read it stays 0, which means no advances.
    r.readAt(at, dxAt);

    const qint64 count = head.emrtext.nChars;
    const QByteArrayView chars = r.bytes(head.emrtext.offString, count * (wide ? 2 : 1));
    // Glyph numbers of the recording machine's font mean nothing here.
    if (count <= 0 || chars.isEmpty() || (options & U_ETO_GLYPH_INDEX))
        return;
    QString text;
    if (wide) {
        // Copied into char16_t units first, so the record's bytes need no particular alignment.
        std::vector<char16_t> units(count);
        std::memcpy(units.data(), chars.data(), size_t(chars.size()));
        text = QString::fromUtf16(units.data(), count);
    } else {
        // Single-byte text is taken as Latin-1.
        text = QString::fromLatin1(chars.data(), count);
    }
    EmfTextRun run;
    run.text = text;
    // With PDY the array holds x, y pairs and only the x values are kept: 3 characters give 6
    // values, read at 0, 2 and 4.
    const qint64 dxStep = (options & U_ETO_PDY) ? 2 : 1;
    const std::vector<qint32> dx = dxAt != 0 ? readArray<qint32>(r, dxAt, count * dxStep) : std::vector<qint32>();
    for (size_t i = 0; i < dx.size(); i += dxStep)
        run.advances.append(dx[i]);
    // With UPDATECP the text starts at the current position, which then moves on by the run's
    // advance.
    run.reference = (m_dc.textAlign & U_TA_UPDATECP) ? m_dc.current : point(head.emrtext.ptlReference);
    run.opaqueBox = hasBox && (options & U_ETO_OPAQUE);
    run.clipBox = hasBox && (options & U_ETO_CLIPPED);
    run.box = rect(box);

    applyClip();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const qreal advance = DrawEmfText(m_painter, fullTransform(), m_dc, run);
    if (m_dc.textAlign & U_TA_UPDATECP)
        m_dc.current = run.reference + QPointF(advance, 0);
}

void Player::record(quint32 type, const EmfRecord& r)
{
    // Declared before the switch, because a case label may not jump past the initialisation of a
    // local declared inside it.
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
    const auto toXform = [](const U_XFORM& x) { return QTransform(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy); };
    switch (type) {
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
        if (r.read(polyHead, U_SIZE_EMRPOLYBEZIER))
            poly(type, readPoints<U_POINTL>(r, U_SIZE_EMRPOLYBEZIER, polyHead.cptl));
        break;
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        if (r.read(polyHead16, U_SIZE_EMRPOLYBEZIER16))
            poly(type, readPoints<U_POINT16>(r, U_SIZE_EMRPOLYBEZIER16, polyHead16.cpts));
        break;
    case U_EMR_POLYPOLYLINE: polyPoly(r, true, false); break;
    case U_EMR_POLYPOLYGON: polyPoly(r, true, true); break;
    case U_EMR_POLYPOLYLINE16: polyPoly(r, false, false); break;
    case U_EMR_POLYPOLYGON16: polyPoly(r, false, true); break;
    case U_EMR_POLYDRAW: polyDraw(r, true); break;
    case U_EMR_POLYDRAW16: polyDraw(r, false); break;

    case U_EMR_SETMAPMODE:
        // Mapping modes outside the known range are ignored.
        if (r.read(mode) && mode.iMode >= U_MM_MIN && mode.iMode <= U_MM_MAX)
            m_dc.mapMode = mode.iMode;
        break;
    case U_EMR_SETWINDOWEXTEX:
    case U_EMR_SETVIEWPORTEXTEX:
        // A zero extent is ignored; it would collapse the page transform.
        if (r.read(extent) && extent.szlExtent.cx != 0 && extent.szlExtent.cy != 0)
            (type == U_EMR_SETWINDOWEXTEX ? m_dc.windowExt : m_dc.viewportExt) =
                QSizeF(extent.szlExtent.cx, extent.szlExtent.cy);
        break;
    case U_EMR_SETWINDOWORGEX:
    case U_EMR_SETVIEWPORTORGEX:
        if (r.read(origin))
            (type == U_EMR_SETWINDOWORGEX ? m_dc.windowOrg : m_dc.viewportOrg) = point(origin.ptlOrigin);
        break;
    case U_EMR_SCALEVIEWPORTEXTEX:
    case U_EMR_SCALEWINDOWEXTEX:
        // Example: an extent of 100 with xNum 3 and xDenom 2 becomes 150. A zero anywhere ignores
        // the record.
        if (r.read(scale) && scale.xDenom != 0 && scale.yDenom != 0 && scale.xNum != 0 && scale.yNum != 0) {
            QSizeF& ext = type == U_EMR_SCALEVIEWPORTEXTEX ? m_dc.viewportExt : m_dc.windowExt;
            ext = QSizeF(ext.width() * scale.xNum / scale.xDenom, ext.height() * scale.yNum / scale.yDenom);
        }
        break;
    case U_EMR_SETWORLDTRANSFORM:
        // A world transform that cannot be inverted is ignored.
        if (r.read(world) && toXform(world.xform).isInvertible())
            m_dc.world = toXform(world.xform);
        break;
    case U_EMR_MODIFYWORLDTRANSFORM:
        if (r.read(modify)) {
            const QTransform by = toXform(modify.xform);
            // Left multiply applies by before the current world transform; right multiply applies
            // it after.
            if (modify.iMode == U_MWT_IDENTITY)
                m_dc.world = QTransform();
            else if (modify.iMode == U_MWT_LEFTMULTIPLY && by.isInvertible())
                m_dc.world = by * m_dc.world;
            else if (modify.iMode == U_MWT_RIGHTMULTIPLY && by.isInvertible())
                m_dc.world = m_dc.world * by;
        }
        break;
    case U_EMR_SETBKMODE:
        if (r.read(mode))
            m_dc.opaqueBackground = mode.iMode == U_OPAQUE;
        break;
    case U_EMR_SETPOLYFILLMODE:
        if (r.read(mode))
            m_dc.winding = mode.iMode == U_WINDING;
        break;
    case U_EMR_SETROP2:
        if (r.read(mode))
            m_dc.rop2 = mode.iMode;
        break;
    case U_EMR_SETTEXTALIGN:
        if (r.read(mode))
            m_dc.textAlign = mode.iMode;
        break;
    case U_EMR_SETTEXTCOLOR:
    case U_EMR_SETBKCOLOR:
        if (r.read(colourRecord))
            (type == U_EMR_SETTEXTCOLOR ? m_dc.textColour : m_dc.backgroundColour) = colour(colourRecord.crColor);
        break;
    case U_EMR_SETARCDIRECTION:
        if (r.read(mode))
            m_dc.clockwise = mode.iMode == U_AD_CLOCKWISE;
        break;
    case U_EMR_SETMITERLIMIT:
        // The miter limit is held to at most 100.
        if (r.read(miter) && miter.eMiterLimit > 0)
            m_dc.miterLimit = qMin<qreal>(miter.eMiterLimit, 100);
        break;
    case U_EMR_SAVEDC:
        // Saves beyond 1024 are dropped; later RESTOREDC numbers count only the states kept.
        if (m_saved.size() < SaveDepthLimit)
            m_saved.push_back(m_dc);
        break;
    case U_EMR_RESTOREDC:
        if (r.read(restoreRecord))
            restore(restoreRecord.iRelative);
        break;

    case U_EMR_MOVETOEX:
        if (r.read(move)) {
            m_dc.current = point(move.ptl);
            // Inside a path a MOVETOEX starts a new subpath.
            if (m_inPath)
                m_path.moveTo(m_dc.current);
        }
        break;
    case U_EMR_LINETO:
        if (r.read(move)) {
            QPainterPath scratch;
            QPainterPath& figure = figureFromCurrent(scratch);
            figure.lineTo(point(move.ptl));
            finishFigure(figure, true);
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
            draw(shape, true, true);
        }
        break;
    case U_EMR_ROUNDRECT:
        if (r.read(rounded)) {
            QPainterPath shape;
            // The corner size is the full ellipse width and height, halved into Qt's radii.
            shape.addRoundedRect(rect(rounded.rclBox).normalized(), qAbs(qreal(rounded.szlCorner.cx)) / 2,
                                 qAbs(qreal(rounded.szlCorner.cy)) / 2);
            draw(shape, true, true);
        }
        break;
    case U_EMR_ARC:
    case U_EMR_CHORD:
    case U_EMR_PIE:
    case U_EMR_ARCTO: arc(r, type); break;
    case U_EMR_ANGLEARC: angleArc(r); break;
    case U_EMR_SETPIXELV:
        if (r.read(pixel) && prepare(false, false)) {
            const QPointF at = m_painter.transform().map(point(pixel.ptlPixel));
            m_painter.resetTransform();
            m_painter.fillRect(QRectF(at, QSizeF(1, 1)), colour(pixel.crColor));
        }
        break;

    case U_EMR_CREATEPEN: createPen(r); break;
    case U_EMR_EXTCREATEPEN: createExtPen(r); break;
    case U_EMR_CREATEBRUSHINDIRECT: createBrush(r); break;
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
    case U_EMR_CREATEMONOBRUSH: createPatternBrush(r); break;
    case U_EMR_EXTCREATEFONTINDIRECTW: createFont(r); break;
    case U_EMR_SELECTOBJECT:
        if (r.read(select))
            selectObject(select.ihObject);
        break;
    case U_EMR_DELETEOBJECT:
        if (r.read(select))
            storeObject(select.ihObject, EmfObject());
        break;

    case U_EMR_INTERSECTCLIPRECT:
    case U_EMR_EXCLUDECLIPRECT:
        if (r.read(clipRect)) {
            QPainterPath area;
            area.addRect(rect(clipRect.rclClip).normalized());
            // The rectangle is mapped to surface pixels through the full transform; INTERSECT
            // keeps its inside and EXCLUDE removes it.
            combineClip(fullTransform().map(area), type == U_EMR_INTERSECTCLIPRECT ? U_RGN_AND : U_RGN_DIFF);
        }
        break;
    case U_EMR_EXTSELECTCLIPRGN:
        if (r.read(regionSelect, U_SIZE_EMREXTSELECTCLIPRGN)) {
            // An empty region with COPY drops the clip entirely.
            if (regionSelect.cbRgnData == 0 && regionSelect.iMode == U_RGN_COPY) {
                m_dc.clipped = false;
                m_clipDirty = true;
            } else {
                // The region is in the reference device's pixels.
                combineClip(m_toPicture.map(region(r, U_SIZE_EMREXTSELECTCLIPRGN, regionSelect.cbRgnData)),
                            regionSelect.iMode);
            }
        }
        break;
    case U_EMR_SELECTCLIPPATH:
        // Only after ENDPATH, and the path is consumed.
        if (r.read(mode) && !m_inPath) {
            combineClip(fullTransform().map(m_path), mode.iMode);
            m_path = QPainterPath();
        }
        break;
    case U_EMR_OFFSETCLIPRGN:
        if (r.read(offset) && m_dc.clipped) {
            const QTransform transform = fullTransform();
            // The logical offset becomes a pixel shift by mapping it and the origin and taking the
            // difference, which cancels the transform's own translation.
            m_dc.clip.translate(transform.map(point(offset.ptlOffset)) - transform.map(QPointF(0, 0)));
            m_clipDirty = true;
        }
        break;

    case U_EMR_BEGINPATH:
    case U_EMR_ENDPATH:
    case U_EMR_ABORTPATH:
    case U_EMR_CLOSEFIGURE:
    case U_EMR_WIDENPATH:
    case U_EMR_FILLPATH:
    case U_EMR_STROKEPATH:
    case U_EMR_STROKEANDFILLPATH: pathRecord(type); break;

    case U_EMR_FILLRGN:
        if (r.read(fillRegion, U_SIZE_EMRFILLRGN)) {
            // The region's brush is selected only for this fill, and the previous brush is put
            // back afterwards.
            const QBrush keep = m_dc.brush;
            selectObject(fillRegion.ihBrush);
            draw(region(r, U_SIZE_EMRFILLRGN, fillRegion.cbRgnData), true, false);
            m_dc.brush = keep;
        }
        break;
    case U_EMR_PAINTRGN:
        // Painted with the brush currently selected.
        if (r.read(paintRegion, U_SIZE_EMRPAINTRGN))
            draw(region(r, U_SIZE_EMRPAINTRGN, paintRegion.cbRgnData), true, false);
        break;

    case U_EMR_BITBLT:
    case U_EMR_STRETCHBLT:
    case U_EMR_SETDIBITSTODEVICE:
    case U_EMR_STRETCHDIBITS:
    case U_EMR_ALPHABLEND:
    case U_EMR_TRANSPARENTBLT: bitmapRecord(type, r); break;
    case U_EMR_GRADIENTFILL: gradientFill(r); break;
    case U_EMR_EXTTEXTOUTW: textOut(r, true); break;
    case U_EMR_EXTTEXTOUTA: textOut(r, false); break;
    default: break;
    }
}

} // namespace

MetafileImage PlayEmf(QByteArrayView bytes, QSize bound)
{
    EmfHeader header;
    // An unreadable header or a null surface gives an empty result.
    if (!ReadEmfHeader(bytes, header))
        return {};
    QImage surface = MetafileSurface(header.naturalSize, bound);
    if (surface.isNull())
        return {};
    // The temporary Player ends its painter inside play, before the surface is returned.
    Player(header, surface).play(bytes);
    return {surface, header.naturalSize};
}
