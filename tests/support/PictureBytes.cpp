/*
 * Makes small picture files in memory for tests. Bmp, Jpeg and Png encode a solid-colour image
 * with Qt's writers, and Ico and Cur do the same with a yellow ARGB square. Gif and RunLengthBmp
 * are laid out byte by byte, and WithWord and WithLong overwrite one field of any of them.
 */
#include "tests/support/PictureBytes.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace PictureBytes {

namespace {

QByteArray encode(int width, int height, QColor colour, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

QByteArray Bmp(int width, int height, QColor colour)
{
    return encode(width, height, colour, "BMP");
}

QByteArray Jpeg(int width, int height, QColor colour)
{
    return encode(width, height, colour, "JPEG");
}

QByteArray JpegClaiming(quint16 width, quint16 height)
{
    QByteArray bytes = Jpeg(8, 6);
    // Finds the frame marker; the height sits 5 bytes past it and the width 7, after the two
    // marker bytes, two length bytes and one precision byte.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    qToBigEndian<quint16>(height, bytes.data() + frame + 5);
    qToBigEndian<quint16>(width, bytes.data() + frame + 7);
    return bytes;
}

QByteArray Png(int width, int height, QColor colour)
{
    return encode(width, height, colour, "PNG");
}

QByteArray Gif()
{
    static const unsigned char bytes[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80,
                                          0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                          0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

QByteArray Ico(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "ICO");
    return bytes;
}

QByteArray Cur(int size)
{
    QByteArray bytes = Ico(size);
    // The third byte is the low byte of the directory's type word, 1 for an icon; 2 marks a cursor
    // and leaves every other byte alone.
    if (bytes.size() > 2)
        bytes[2] = 2;
    return bytes;
}

QByteArray RunLengthBmp(qint32 width, qint32 height)
{
    // A 14-byte file header, a 40-byte info header, two 4-byte palette entries and a 2-byte pixel
    // stream.
    QByteArray bytes(14 + 40 + 8 + 2, '\0');
    char* at = bytes.data();
    at[0] = 'B';
    at[1] = 'M';
    qToLittleEndian<quint32>(bytes.size(), at + 2);
    qToLittleEndian<quint32>(14 + 40 + 8, at + 10);
    qToLittleEndian<quint32>(40, at + 14);
    qToLittleEndian<qint32>(width, at + 18);
    qToLittleEndian<qint32>(height, at + 22);
    qToLittleEndian<quint16>(1, at + 26);
    qToLittleEndian<quint16>(8, at + 28);
    qToLittleEndian<quint32>(1, at + 30); // RLE8
    // The compressed size, 2, is the length of the pixel stream.
    qToLittleEndian<quint32>(2, at + 34);
    qToLittleEndian<quint32>(2, at + 46); // two palette entries: black, white
    qToLittleEndian<quint32>(0xFFFFFF, at + 58);
    at[63] = 1; // end of bitmap
    return bytes;
}

QByteArray WithWord(QByteArray bytes, qsizetype at, quint16 value)
{
    // The caller must keep at + 2 (at + 4 for WithLong) inside bytes; the copy taken by value is
    // what changes.
    qToLittleEndian<quint16>(value, bytes.data() + at);
    return bytes;
}

QByteArray WithLong(QByteArray bytes, qsizetype at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + at);
    return bytes;
}

} // namespace PictureBytes
