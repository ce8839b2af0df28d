#pragma once

#include <QByteArrayView>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// An enhanced metafile: a header record first, carrying the " EMF" signature.
bool IsEmf(QByteArrayView head);

// What the header record says about the picture.
struct EmfHeader
{
    qsizetype headerBytes = 0;
    // The picture's frame in pixels of the reference device the metafile was recorded for.
    QRectF frame;
    // Pixels of the reference device per millimetre.
    QSizeF pixelsPerMm;
    // The frame at 96 dpi.
    QSize naturalSize;
    // Slots of the object table, slot 0 reserved.
    int handles = 1;
};

// False when the header record is cut short, its frame is empty or inverted, or the frame at 96 dpi
// is beyond the decoders' memory budget.
bool ReadEmfHeader(QByteArrayView bytes, EmfHeader& header);
