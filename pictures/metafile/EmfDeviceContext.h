#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

// A pen as a record made it; its width becomes pixels only when it draws.
struct EmfPen
{
    quint32 style = 0;
    qreal width = 0; // logical units; 0 for the thinnest line
    QColor colour = Qt::black;
    bool hollow = false;
};

// A font as a record made it: its height is in logical units, negative for the em height and
// positive for the cell height.
struct EmfFont
{
    qint32 height = -12;
    qint32 escapement = 0; // tenths of a degree, counterclockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 charset = 1; // what the bytes of ANSI text-out records mean
    QString face;
};

// An entry of the object table.
struct EmfObject
{
    enum class Kind
    {
        Empty,
        Pen,
        Brush,
        Font,
        Palette
    };
    Kind kind = Kind::Empty;
    EmfPen pen;
    QBrush brush;
    EmfFont font;
    QList<QRgb> palette;
};

// The drawing state that SaveDC keeps and RestoreDC brings back. Selected objects are held as
// copies, so that deleting one from the table leaves the state as it was.
struct EmfDeviceContext
{
    quint32 mapMode = 1; // text: a logical unit is a reference-device pixel
    QPointF windowOrg;
    QPointF viewportOrg;
    QSizeF windowExt{1, 1};
    QSizeF viewportExt{1, 1};
    QTransform world;
    EmfPen pen;
    QBrush brush{Qt::white};
    EmfFont font;
    QColor textColour = Qt::black;
    QColor backgroundColour = Qt::white;
    bool opaqueBackground = true;
    bool winding = false;
    bool clockwise = false;
    quint32 textAlign = 0;
    quint32 rop2 = 13;       // copy the pen
    quint32 stretchMode = 3; // colour on colour: stretched bitmaps keep hard pixels
    QList<QRgb> palette;     // the selected one; empty for the default
    qreal miterLimit = 10;
    QPointF current;
    // In the picture's pixels; no clip when not clipped.
    bool clipped = false;
    QPainterPath clip;
};

// Logical units to reference-device pixels, from the mapping mode, the window and the viewport.
QTransform PageTransform(const EmfDeviceContext& dc, QSizeF pixelsPerMm);

// A colour reference, its palette indexes looked up in the selected palette or the default one.
QColor ResolveColour(const EmfDeviceContext& dc, quint32 ref);

// A stock object by its number (high bit set); false for a number that names none.
bool StockObject(quint32 number, EmfObject& object);
