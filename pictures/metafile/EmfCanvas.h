#pragma once

#include "pictures/metafile/EmfDeviceContext.h"
#include "pictures/metafile/EmfHeader.h"
#include "pictures/metafile/EmfText.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <vector>

// A bitmap's part as a record gives it, in its pixels; wide enough for any record's numbers.
struct SourceRect
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 width = 0;
    qint64 height = 0;
};

// The picture an enhanced metafile is played onto, with the drawing state its records change: the
// device context and those saved, the object table, the path being recorded and the clip. Shapes
// come in logical units, as the records give them.
class EmfCanvas
{
public:
    EmfCanvas(const EmfHeader& header, QImage& surface);

    EmfDeviceContext& dc() { return m_dc; }
    const EmfDeviceContext& dc() const { return m_dc; }
    // Logical units to the picture's pixels.
    QTransform fullTransform() const;
    // Reference-device pixels to the picture's pixels.
    const QTransform& fromDevicePixels() const { return m_toPicture; }

    // Slot 0 and slots beyond the table are refused; so are numbers naming no stock object.
    void storeObject(quint32 index, EmfObject object);
    void selectObject(quint32 index);
    void save();
    // Negative: so many states back; positive: the state of that number. Others are refused.
    void restore(qint32 which);

    // Added to the path being recorded, or drawn with the pen and, when fill, the brush.
    void draw(const QPainterPath& shape, bool fill, bool stroke);
    // Records that go on from the current position add to the recorded path's figure, or to the
    // scratch figure, which finishFigure strokes; the figure's end becomes the current position.
    QPainterPath& figureFromCurrent(QPainterPath& scratch);
    void finishFigure(QPainterPath& figure);
    void moveTo(QPointF at);
    // Begin, end, abort, close, widen; fill, stroke or both.
    void pathRecord(quint32 type);
    void setPixel(QPointF at, QColor colour);
    // An area filled with a brush alone, no raster operation.
    void fill(const QPainterPath& area, const QBrush& brush);
    // placement: from the destination's space to logical units, for bitmaps drawn slanted.
    void blit(QRectF dest, const SourceRect& source, const QImage& image, quint32 rop, bool bottomUp, qreal opacity = 1,
              const QTransform& placement = QTransform());
    // From seed, in logical units, up to the colour or across it; filled with the brush.
    void floodFill(QPointF seed, QColor colour, bool surface);
    void invert(const QPainterPath& area);
    // Returns the advance in logical units.
    qreal text(const EmfTextRun& run);

    // area in the picture's pixels, combined as the region mode says.
    void combineClip(const QPainterPath& area, quint32 mode);
    void clipToPath(quint32 mode);
    void resetClip();
    void offsetClip(QPointF logicalOffset);

private:
    void applyClip();
    QPen pen(const QTransform& transform) const;
    bool prepare(bool fill, bool stroke);
    bool reachable(const QPainterPath& path) const;

    EmfHeader m_header;
    QImage& m_surface;
    QPainter m_painter;
    QTransform m_toPicture;
    EmfDeviceContext m_dc;
    std::vector<EmfDeviceContext> m_saved;
    std::vector<EmfObject> m_objects;
    bool m_inPath = false;
    QPainterPath m_path;
    bool m_clipDirty = false;
};
