#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

// What the drawing records of both metafile kinds say about pens, brushes and raster operations,
// in Qt's terms.

// A colour reference as stored in the records: red, green, blue, then a byte that is not colour.
inline QColor ColourFromRef(quint32 ref)
{
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

// style: the pen style with its end-cap, join and type bits; width in the painter's units, 0 for
// the thinnest line the device can draw.
QPen GdiPen(quint32 style, qreal width, QColor colour);

// A solid, hollow or hatched brush; other styles come as solid brushes of their colour.
QBrush GdiBrush(quint32 style, QColor colour, quint32 hatch);

// What a block transfer (a ternary raster operation) paints with.
enum class BlitSource
{
    Bitmap,
    Brush,
    Black,
    White,
    Destination, // the destination alone: DSTINVERT
    Nothing,
};
// Sets the painter's composition mode for the operation and says what it paints with.
BlitSource ApplyBlitRasterOp(QPainter& painter, quint32 rop3);

// The painter's mode for a binary raster operation of pens and brushes (SetROP2). False when
// nothing is to be drawn at all.
bool ApplyPenRasterOp(QPainter& painter, quint32 rop2);

// Inverts the area, the transparent ground counting as the white page it stands for.
void InvertArea(QPainter& painter, const QPainterPath& area);
