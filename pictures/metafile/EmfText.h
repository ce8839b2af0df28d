#pragma once

#include "pictures/metafile/EmfDeviceContext.h"

#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

// One text-out record's text, in logical units.
struct EmfTextRun
{
    QString text;
    // The advance after each character, or none: then the font's own.
    QList<qreal> advances;
    QPointF reference;
    bool opaqueBox = false; // fill box with the background colour first
    bool clipBox = false;   // draw only inside box
    QRectF box;
};

// The font at the size it has in the picture: heights in logical units become pixels.
QFont PictureFont(const EmfFont& font, qreal yScale);

// Draws the run in the device context's font, colours and alignment, upright in the picture
// whatever the mapping; returns its advance in logical units.
qreal DrawEmfText(QPainter& painter, const QTransform& toPicture, const EmfDeviceContext& dc, const EmfTextRun& run);
