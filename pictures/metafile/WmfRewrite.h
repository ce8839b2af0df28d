#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSizeF>

// What the rewriting needs to know of the picture: where its records start, and how many of the
// picture's pixels one unit of the viewport covers, across and down.
struct WmfRewriteFrame
{
    qsizetype firstRecord = 0;
    QSizeF pixelsPerViewportUnit{1, 1};
    QSizeF viewportExt{1024, 1024}; // libwmf's own when the records set none
};

// The records as libwmf takes them, from a file whose chain of records was found sound: records
// too short for what libwmf reads are dropped; the short FloodFill gets its mode word; the parts of
// a PolyPolygon under three points are dropped, not the record; an isotropic mapping gets the
// viewport GDI would give it; the background mode comes back with each RestoreDC.
QByteArray RewriteWmfForLibwmf(QByteArrayView bytes, const WmfRewriteFrame& frame);

// Whether the stretch mode in effect at the first bitmap is HALFTONE, the one mode that smooths.
bool WmfStretchesSmoothly(QByteArrayView bytes, qsizetype firstRecord);
