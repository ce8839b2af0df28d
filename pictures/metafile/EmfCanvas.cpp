/*
 * Plays enhanced-metafile drawing onto a QImage through one QPainter. fullTransform maps logical
 * units through the world transform, then the device context's page transform, then the
 * frame-to-picture scale. Each drawing call sets the painter's transform, pen and brush for itself
 * and skips shapes whose mapped bounds pass CoordinateLimit. The clip is kept in the device
 * context in picture pixels and handed to the painter only when applyClip finds m_clipDirty set.
 * save and restore copy the whole device context, clip included. While a path is being recorded,
 * draw, figures and moveTo add to m_path instead of painting, and later path records fill, stroke,
 * widen or clip with it.
 */
#include "pictures/metafile/EmfCanvas.h"

#include "pictures/metafile/FloodFill.h"
#include "pictures/metafile/GdiStyles.h"

#include <cmath>
#include <uemf.h>

namespace {

// Deeper saves are not kept.
constexpr size_t SaveDepthLimit = 1024;
// Shapes reaching further out, in the picture's pixels, are not drawn.
constexpr qreal CoordinateLimit = qreal(1 << 24);

// The part of the image the source covers, counted from its bottom row when bottomUp; empty when
// it covers none.
QRect imagePart(const QImage& image, SourceRect source, bool bottomUp)
{
    // A negative extent is flipped to a positive one: x 10 with width −4 becomes x 6 with width 4.
    if (source.width < 0) {
        source.x += source.width;
        source.width = -source.width;
    }
    if (source.height < 0) {
        source.y += source.height;
        source.height = -source.height;
    }
    // Counted from the bottom: in an image 100 high, y 10 with height 20 becomes y 70.
    if (bottomUp)
        source.y = image.height() - source.y - source.height;
    // The sums are taken in qint64, so a huge x plus width cannot wrap before clamping to the
    // image.
    const qint64 left = qMax<qint64>(source.x, 0);
    const qint64 top = qMax<qint64>(source.y, 0);
    const qint64 right = qMin<qint64>(source.x + source.width, image.width());
    const qint64 bottom = qMin<qint64>(source.y + source.height, image.height());
    if (right <= left || bottom <= top)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

} // namespace

// The object table has as many slots as the header's handle count.
EmfCanvas::EmfCanvas(const EmfHeader& header, QImage& surface)
    : m_header(header), m_surface(surface), m_painter(&surface), m_objects(size_t(header.handles))
{
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The frame is stretched over the whole surface, with its top-left at (0,0). For example, a
    // 400×300 frame on a 200×150 surface scales by 0.5.
    const qreal sx = surface.width() / header.frame.width();
    const qreal sy = surface.height() / header.frame.height();
    m_toPicture = QTransform(sx, 0, 0, sy, -header.frame.x() * sx, -header.frame.y() * sy);
}

QTransform EmfCanvas::fullTransform() const
{
    // QTransform products apply left to right, so the world transform comes first and m_toPicture
    // last.
    return m_dc.world * PageTransform(m_dc, m_header.pixelsPerMm) * m_toPicture;
}

void EmfCanvas::applyClip()
{
    if (!m_clipDirty)
        return;
    // The clip path is in picture pixels, so the transform is reset before setting it. Every
    // drawing call sets its own transform afterwards.
    m_painter.resetTransform();
    if (m_dc.clipped)
        m_painter.setClipPath(m_dc.clip);
    else
        m_painter.setClipping(false);
    m_clipDirty = false;
}

QPen EmfCanvas::pen(const QTransform& transform) const
{
    // A line narrower than a pixel of the picture is drawn one pixel wide.
    const qreal scale = std::sqrt(std::abs(transform.determinant()));
    // A width of 0 is Qt's cosmetic one-pixel pen. For example, width 1 at scale 0.5 gives 0.5 <
    // 1, so the pen becomes 0.
    const qreal width = m_dc.pen.width * scale < 1 ? 0 : m_dc.pen.width;
    QPen result = GdiPen(m_dc.pen.style, width, m_dc.pen.colour);
    result.setMiterLimit(m_dc.miterLimit);
    return result;
}

bool EmfCanvas::prepare(bool fill, bool stroke)
{
    applyClip();
    // When the raster operation refuses, the shape is not drawn at all.
    if (!ApplyPenRasterOp(m_painter, m_dc.rop2))
        return false;
    const QTransform transform = fullTransform();
    // A transform that cannot be inverted (a zero scale) collapses the shape, so it is skipped.
    if (!transform.isInvertible())
        return false;
    m_painter.setTransform(transform);
    m_painter.setPen(stroke ? pen(transform) : QPen(Qt::NoPen));
    m_painter.setBrush(fill ? m_dc.brush : QBrush(Qt::NoBrush));
    m_painter.setBackgroundMode(m_dc.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_dc.backgroundColour);
    // False when there is neither pen nor brush, so callers skip drawPath.
    return m_painter.pen().style() != Qt::NoPen || m_painter.brush().style() != Qt::NoBrush;
}

bool EmfCanvas::reachable(const QPainterPath& path) const
{
    // This uses the painter's current transform, so prepare or setTransform must run first; the &&
    // in draw keeps that order.
    const QRectF bounds = m_painter.transform().mapRect(path.controlPointRect());
    return qAbs(bounds.left()) < CoordinateLimit && qAbs(bounds.right()) < CoordinateLimit &&
           qAbs(bounds.top()) < CoordinateLimit && qAbs(bounds.bottom()) < CoordinateLimit;
}

void EmfCanvas::draw(const QPainterPath& path, bool fill, bool stroke)
{
    if (m_inPath) {
        m_path.addPath(path);
        return;
    }
    QPainterPath shape = path;
    shape.setFillRule(m_dc.winding ? Qt::WindingFill : Qt::OddEvenFill);
    if (prepare(fill, stroke) && reachable(shape))
        m_painter.drawPath(shape);
}

QPainterPath& EmfCanvas::figureFromCurrent(QPainterPath& scratch)
{
    QPainterPath& figure = m_inPath ? m_path : scratch;
    // A moveTo is added only when the figure is empty or ends elsewhere, so consecutive line
    // records continue one subpath.
    if (figure.elementCount() == 0 || figure.currentPosition() != m_dc.current)
        figure.moveTo(m_dc.current);
    return figure;
}

void EmfCanvas::finishFigure(QPainterPath& figure)
{
    // The current position follows the figure even while a path is recorded.
    m_dc.current = figure.currentPosition();
    if (!m_inPath && prepare(false, true) && reachable(figure))
        m_painter.drawPath(figure);
}

void EmfCanvas::moveTo(QPointF at)
{
    m_dc.current = at;
    if (m_inPath)
        m_path.moveTo(at);
}

void EmfCanvas::storeObject(quint32 index, EmfObject object)
{
    // Slot 0 stands for the metafile itself.
    if (index > 0 && index < m_objects.size())
        m_objects[index] = std::move(object);
}

void EmfCanvas::selectObject(quint32 index)
{
    EmfObject stock;
    const EmfObject* object = nullptr;
    // A stock object is built into a local. A number StockObject does not know leaves the context
    // unchanged.
    if (index & U_STOCK_OBJECT) {
        if (StockObject(index, stock))
            object = &stock;
    } else if (index > 0 && index < m_objects.size()) {
        object = &m_objects[index];
    }
    if (!object)
        return;
    // The object is copied into the context, so later replacing its slot does not change what is
    // selected.
    switch (object->kind) {
    case EmfObject::Kind::Pen: m_dc.pen = object->pen; break;
    case EmfObject::Kind::Brush: m_dc.brush = object->brush; break;
    case EmfObject::Kind::Font: m_dc.font = object->font; break;
    case EmfObject::Kind::Palette: m_dc.palette = object->palette; break;
    case EmfObject::Kind::Empty: break;
    }
}

void EmfCanvas::combineClip(const QPainterPath& area, quint32 mode)
{
    QPainterPath everything;
    everything.addRect(QRectF(m_surface.rect()));
    // With no clip the current area is the whole surface. For example, DIFF then gives the surface
    // minus the area.
    const QPainterPath current = m_dc.clipped ? m_dc.clip : everything;
    QPainterPath result;
    switch (mode) {
    case U_RGN_AND: result = current.intersected(area); break;
    case U_RGN_OR: result = current.united(area); break;
    case U_RGN_XOR: result = current.united(area).subtracted(current.intersected(area)); break;
    case U_RGN_DIFF: result = current.subtracted(area); break;
    case U_RGN_COPY: result = area; break;
    // An unknown mode leaves the clip unchanged and does not mark it dirty.
    default: return;
    }
    m_dc.clip = result;
    m_dc.clipped = true;
    m_clipDirty = true;
}

void EmfCanvas::save()
{
    // Saves beyond the limit are dropped.
    if (m_saved.size() < SaveDepthLimit)
        m_saved.push_back(m_dc);
}

void EmfCanvas::restore(qint32 which)
{
    const qint64 depth = qint64(m_saved.size());
    // Negative: so many states back; positive: the state of that number.
    const qint64 keep = which < 0 ? depth + which : qint64(which) - 1;
    if (which == 0 || keep < 0 || keep >= depth)
        return;
    m_dc = m_saved[size_t(keep)];
    m_saved.resize(size_t(keep));
    // The restored context may carry another clip.
    m_clipDirty = true;
}

void EmfCanvas::pathRecord(quint32 type)
{
    switch (type) {
    case U_EMR_BEGINPATH:
        m_inPath = true;
        // Beginning a path discards any earlier one.
        m_path = QPainterPath();
        break;
    // The ended path stays in m_path for the fill, stroke, widen or clip record that follows.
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
        // Widening needs a closed bracket. The width is at least one logical unit, and the result
        // is the stroke's outline, so a later fill paints the line's area.
        if (!m_inPath) {
            QPainterPathStroker stroker(GdiPen(m_dc.pen.style, qMax<qreal>(m_dc.pen.width, 1), m_dc.pen.colour));
            m_path = stroker.createStroke(m_path);
        }
        break;
    case U_EMR_FILLPATH:
    case U_EMR_STROKEPATH:
    case U_EMR_STROKEANDFILLPATH:
        if (!m_inPath) {
            // FILLPATH fills only, STROKEPATH strokes only, and STROKEANDFILLPATH does both; the
            // path is used up either way.
            draw(m_path, type != U_EMR_STROKEPATH, type != U_EMR_FILLPATH);
            m_path = QPainterPath();
        }
        break;
    default: break;
    }
}

void EmfCanvas::blit(QRectF dest, const SourceRect& source, const QImage& image, quint32 rop, bool bottomUp,
                     qreal opacity, const QTransform& placement)
{
    applyClip();
    // placement maps the destination into logical units first.
    const QTransform transform = placement * fullTransform();
    if (!transform.isInvertible())
        return;
    m_painter.setTransform(transform);
    QPainterPath area;
    area.addRect(dest.normalized());
    if (!reachable(area))
        return;
    m_painter.setOpacity(opacity);
    // ApplyBlitRasterOp may change the composition mode, so the mode and opacity are reset after
    // drawing.
    switch (ApplyBlitRasterOp(m_painter, rop)) {
    case BlitSource::Bitmap: {
        const QRect part = imagePart(image, source, bottomUp);
        if (part.isEmpty())
            break;
        // The destination is drawn normalized, so a negative width or height mirrors the piece
        // instead.
        const QImage piece = image.copy(part).mirrored(dest.width() < 0, dest.height() < 0);
        // Smooth scaling only in halftone stretch mode.
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, m_dc.stretchMode == U_HALFTONE);
        m_painter.drawImage(dest.normalized(), piece);
        break;
    }
    case BlitSource::Brush: m_painter.fillRect(dest.normalized(), m_dc.brush); break;
    case BlitSource::Black: m_painter.fillRect(dest.normalized(), Qt::black); break;
    case BlitSource::White:
    case BlitSource::Destination: m_painter.fillRect(dest.normalized(), Qt::white); break;
    case BlitSource::Nothing: break;
    }
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter.setOpacity(1);
}

void EmfCanvas::floodFill(QPointF seed, QColor colour, bool surface)
{
    applyClip();
    // floor sends a negative fraction to the pixel to its left or above, which truncation would
    // not.
    const QPointF pixel = fullTransform().map(seed);
    if (qAbs(pixel.x()) < CoordinateLimit && qAbs(pixel.y()) < CoordinateLimit)
        FloodFill(m_painter, QPoint(int(std::floor(pixel.x())), int(std::floor(pixel.y()))), colour, surface,
                  m_dc.brush);
}

void EmfCanvas::invert(const QPainterPath& area)
{
    applyClip();
    const QTransform transform = fullTransform();
    if (!transform.isInvertible())
        return;
    m_painter.setTransform(transform);
    if (reachable(area))
        InvertArea(m_painter, area);
}

void EmfCanvas::setPixel(QPointF at, QColor colour)
{
    applyClip();
    const QPointF pixel = fullTransform().map(at);
    // With the transform reset, the 1×1 rectangle is one picture pixel. The composition is reset
    // because an earlier raster operation may have changed it.
    m_painter.resetTransform();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter.fillRect(QRectF(pixel, QSizeF(1, 1)), colour);
}

void EmfCanvas::fill(const QPainterPath& area, const QBrush& brush)
{
    applyClip();
    const QTransform transform = fullTransform();
    if (!transform.isInvertible())
        return;
    m_painter.setTransform(transform);
    // A plain brush fill ignores the context's raster operation.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (reachable(area))
        m_painter.fillPath(area, brush);
}

qreal EmfCanvas::text(const EmfTextRun& run)
{
    applyClip();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return DrawEmfText(m_painter, fullTransform(), m_dc, run);
}

void EmfCanvas::clipToPath(quint32 mode)
{
    if (m_inPath)
        return;
    // The path is mapped to picture pixels now, so later transform changes do not move the clip.
    // The path is used up.
    combineClip(fullTransform().map(m_path), mode);
    m_path = QPainterPath();
}

void EmfCanvas::resetClip()
{
    // The old clip path stays in the context; only the clipped flag turns it off.
    m_dc.clipped = false;
    m_clipDirty = true;
}

void EmfCanvas::offsetClip(QPointF logicalOffset)
{
    if (!m_dc.clipped)
        return;
    const QTransform transform = fullTransform();
    // The difference of two mapped points gives the offset in pixels without the transform's
    // translation. For example, at scale 2 an offset of (5,0) moves the clip 10 pixels.
    m_dc.clip.translate(transform.map(logicalOffset) - transform.map(QPointF(0, 0)));
    m_clipDirty = true;
}
