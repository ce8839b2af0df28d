#pragma once

#include <QByteArrayView>
#include <QImage>

// The most pixels a bitmap inside a metafile may have.
inline constexpr qint64 MetafileBitmapPixelLimit = qint64(1) << 26;

// A device-independent bitmap as metafiles carry it: info is the header with its colour table or
// masks, bits the pixel rows. Null when the header is not one we draw (palette-index colours,
// run-length data) or when the rows fall short of what the header claims.
// With alpha, 32-bit rows keep their fourth byte as premultiplied alpha (as alpha blending
// reads them); otherwise it is ignored.
enum class DibAlpha
{
    Ignore,
    Premultiplied
};
QImage DecodeDib(QByteArrayView info, QByteArrayView bits, DibAlpha alpha = DibAlpha::Ignore);
// The same when header, table and rows follow each other, as in a Windows metafile's records.
QImage DecodePackedDib(QByteArrayView dib);
