/*
 * Finds the EXIF orientation of a picture and applies it. ExifOrientation walks a TIFF header to
 * its first directory. ContainerOrientation detects PNG or WebP by signature and walks their
 * chunks for an EXIF block, which it passes to ExifOrientation. OrientedImage and OrientedSize
 * then apply the value to pixels or sizes. Every unreadable or missing case gives
 * UprightOrientation.
 */
#include "pictures/Orientation.h"

#include <QBuffer>
#include <QFile>
#include <QTransform>
#include <QtEndian>

namespace {

// Chunks larger than this are no metadata worth reading.
constexpr quint32 ExifChunkLimit = 1024 * 1024;

// Any value outside 1 to 8 is treated as upright.
int validOrientation(int value)
{
    return value >= 1 && value <= 8 ? value : UprightOrientation;
}

// PNG: 8-byte signature, then chunks of length, type, data and CRC, all big-endian.
int pngOrientation(QIODevice& file)
{
    // Each pass reads length and type, then skips the data and the 4-byte CRC. IHDR's header ends
    // at 16, and a length of 13 moves on to 33.
    file.seek(8);
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return UprightOrientation;
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        if (type == "eXIf")
            return length > ExifChunkLimit ? UprightOrientation : ExifOrientation(file.read(length));
        // IEND, or a seek past the end, ends the search.
        if (type == "IEND" || !file.seek(file.pos() + qint64(length) + 4))
            return UprightOrientation;
    }
}

// WebP: a RIFF container whose chunks are little-endian and padded to even lengths.
int webpOrientation(QIODevice& file)
{
    // Skips "RIFF", the file size and "WEBP". Each chunk is a four-letter type and then a length.
    file.seek(12);
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return UprightOrientation;
        const quint32 length = qFromLittleEndian<quint32>(head.constData() + 4);
        if (head.startsWith("EXIF"))
            return length > ExifChunkLimit ? UprightOrientation : ExifOrientation(file.read(length));
        // An odd length is followed by a pad byte: a length of 5 skips 6.
        if (!file.seek(file.pos() + qint64(length) + (length & 1)))
            return UprightOrientation;
    }
}

} // namespace

int ExifOrientation(const QByteArray& exif)
{
    const QByteArray tiff = exif.startsWith(QByteArray("Exif\0\0", 6)) ? exif.mid(6) : exif;
    if (tiff.size() < 8)
        return UprightOrientation;
    // "II" marks little-endian and "MM" big-endian; anything else is not a TIFF header.
    const bool little = tiff.startsWith("II");
    if (!little && !tiff.startsWith("MM"))
        return UprightOrientation;
    const auto u16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint16>(tiff.constData() + at)
                      : qFromBigEndian<quint16>(tiff.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint32>(tiff.constData() + at)
                      : qFromBigEndian<quint32>(tiff.constData() + at);
    };
    // The first directory's offset is read from bytes 4 to 7. Below 8 it would lie inside the
    // header, and it needs room for the 2-byte entry count.
    const qint64 directory = u32(4);
    if (directory < 8 || directory + 2 > tiff.size())
        return UprightOrientation;
    const int entries = u16(directory);
    for (int i = 0; i < entries; ++i) {
        // Entries are 12 bytes each: tag, type, count, then a 4-byte value field. A SHORT sits in
        // its first two bytes in either byte order.
        const qint64 entry = directory + 2 + qint64(i) * 12;
        // A directory truncated by the data ends the search upright.
        if (entry + 12 > tiff.size())
            break;
        // Orientation, a SHORT held in the entry itself.
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3)
            return validOrientation(u16(entry + 8));
    }
    return UprightOrientation;
}

int ContainerOrientation(const QByteArray& bytes)
{
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    const QByteArray signature = file.read(16);
    if (signature.startsWith("\x89PNG\r\n\x1a\n"))
        return pngOrientation(file);
    if (signature.startsWith("RIFF") && signature.mid(8, 4) == "WEBP")
        return webpOrientation(file);
    return UprightOrientation;
}

QImage OrientedImage(QImage image, int orientation)
{
    // 2, 4, 5 and 7 mirror first, in place when the image is ours alone; 5 to 8 then turn a quarter.
    if (orientation == 2 || orientation == 5 || orientation == 7)
        image = std::move(image).mirrored(true, false);
    else if (orientation == 4)
        image = std::move(image).mirrored(false, true);
    else if (orientation == 3)
        image = std::move(image).mirrored(true, true);
    // Mirroring comes before the turn. 7 is a left-right mirror followed by the 90-degree turn; 5
    // is the same mirror followed by the 270-degree turn.
    if (orientation == 6 || orientation == 7)
        image = image.transformed(QTransform().rotate(90));
    else if (orientation == 5 || orientation == 8)
        image = image.transformed(QTransform().rotate(270));
    return image;
}

QSize OrientedSize(QSize size, int orientation)
{
    // A 4000x3000 stored size with orientation 6 stands as 3000x4000.
    return orientation >= 5 && orientation <= 8 ? size.transposed() : size;
}
