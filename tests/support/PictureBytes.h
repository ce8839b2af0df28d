#pragma once

#include <QByteArray>
#include <QColor>

// Tiny picture files made in code, one per kind the program shows.
namespace PictureBytes {

QByteArray Bmp(int width = 4, int height = 3, QColor colour = Qt::red);
QByteArray Jpeg(int width = 8, int height = 6, QColor colour = Qt::blue);
// A JPEG whose frame header claims another size than its scan data holds.
QByteArray JpegClaiming(quint16 width, quint16 height);
QByteArray Png(int width = 4, int height = 3, QColor colour = Qt::green);
// A 1 x 1 GIF89a, ending in the 00 3B trailer.
QByteArray Gif();
QByteArray Ico(int size = 16);
// An icon file whose type field says cursor.
QByteArray Cur(int size = 16);
// A run-length (RLE8) bitmap that ends at once: every pixel is left to the decoder.
QByteArray RunLengthBmp(qint32 width, qint32 height);

// bytes with a little-endian field written over it at the offset: for spoiling a header.
QByteArray WithWord(QByteArray bytes, qsizetype at, quint16 value);
QByteArray WithLong(QByteArray bytes, qsizetype at, quint32 value);

} // namespace PictureBytes
