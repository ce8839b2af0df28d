#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Drawings with the make-up of clip art: outlined blobs, curves, ellipses and boxes in many
// colours, with a label here and there, each shape with its own pen and brush as drawing programs
// write them. The same drawing can be written as either metafile kind or painted directly.
struct ClipArtShape
{
    enum class Kind
    {
        Blob,
        Curve,
        Ellipse,
        Box,
        Label
    };
    Kind kind = Kind::Blob;
    QList<QPoint> points;    // the blob's corners; the curve's start and Bézier controls
    QList<QPoint> flattened; // the curve as lines
    QRect box;               // the ellipse's, the box's; the label's top left
    QColor fill;
    QColor line;
    int lineWidth = 1;
    QString text;
};

// count shapes within size pixels; the same ones on every run.
QList<ClipArtShape> ClipArtLikeShapes(int count, QSize size, quint32 seed);

// An enhanced metafile framed to size at 96 dpi.
QByteArray ClipArtLikeEmf(const QList<ClipArtShape>& shapes, QSize size);
// A placeable Windows metafile of size at 96 dpi, in twips; curves become lines, as the kind has
// no curves.
QByteArray ClipArtLikeWmf(const QList<ClipArtShape>& shapes, QSize size);
// The same drawing painted with Qt alone at scale times its size, the geometry scaled before it
// is drawn, as a painter does it fastest: lines narrower than a pixel drawn one pixel wide.
void PaintClipArtLike(QPainter& painter, const QList<ClipArtShape>& shapes, bool curvesAsLines, qreal scale = 1);
