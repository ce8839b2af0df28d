#include "tests/support/PictureBytes.h"

#include <QBuffer>
#include <QImage>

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

QByteArray Png(int width, int height, QColor colour)
{
    return encode(width, height, colour, "PNG");
}

QByteArray Gif()
{
    static const unsigned char bytes[] = {
        'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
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
    if (bytes.size() > 2)
        bytes[2] = 2;
    return bytes;
}

} // namespace PictureBytes
