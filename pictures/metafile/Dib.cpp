/*
 * Turns the device-independent bitmaps found in metafile records into QImages. readLayout reads
 * either the 12-byte core header or an info header of 40 bytes or more. It works out how many
 * bytes of header, masks and colour table come before the rows, and refuses unsupported depths,
 * compressions and oversized bitmaps. DecodeDib checks that every row is present. It then either
 * copies 32-bit premultiplied rows straight into an image or wraps header and rows in a BMP file
 * header for Qt's bmp reader. DecodePackedDib splits a packed bitmap where its rows begin.
 */
#include "pictures/metafile/Dib.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <cstring>

namespace {

// height is read signed, and readLayout later moves its sign into topDown.
struct DibLayout
{
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    quint32 compression = 0;
    qint64 infoBytes = 0; // header plus colour table or masks
    bool topDown = false;
};

// These read without bounds checks, so readLayout's size checks must come before any call.
quint32 u32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 u16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

// The header's claims, checked against each other; the pixel rows are checked by the caller.
bool readLayout(QByteArrayView info, DibLayout& layout)
{
    if (info.size() < 12)
        return false;
    const quint32 headerSize = u32(info, 0);
    // A core header has 16-bit sizes and 3-byte palette entries. For example, an 8-bit core bitmap
    // has infoBytes = 12 + 3·256 = 780.
    if (headerSize == 12) {
        layout.width = u16(info, 4);
        layout.height = u16(info, 6);
        layout.bitCount = u16(info, 10);
        layout.infoBytes = 12 + (layout.bitCount <= 8 ? 3 * (qint64(1) << layout.bitCount) : 0);
    } else {
        if (headerSize < 40 || headerSize > quint32(info.size()))
            return false;
        // Read as signed 32-bit values; a negative height marks rows stored top-down.
        layout.width = qint32(u32(info, 4));
        layout.height = qint32(u32(info, 8));
        layout.bitCount = u16(info, 14);
        layout.compression = u32(info, 16);
        // A colours-used count of 0 means the full table. For example, a 4-bit bitmap gets 16
        // colours, which is 64 bytes.
        const qint64 used = u32(info, 32);
        qint64 colours = 0;
        if (layout.bitCount <= 8)
            colours = used != 0 ? used : qint64(1) << layout.bitCount;
        if (colours > 256)
            return false;
        // With a 40-byte header, compression 3 puts three 4-byte masks after the header; longer
        // headers are taken to contain them.
        const qint64 masks = layout.compression == 3 && headerSize == 40 ? 12 : 0;
        layout.infoBytes = headerSize + masks + 4 * colours;
    }
    const bool bitsKnown = layout.bitCount == 1 || layout.bitCount == 4 || layout.bitCount == 8 ||
                           layout.bitCount == 16 || layout.bitCount == 24 || layout.bitCount == 32;
    // Plain rows, or rows of 16 or 32 bits with masks.
    const bool packing = layout.compression == 0 || (layout.compression == 3 && layout.bitCount >= 16);
    layout.topDown = layout.height < 0;
    layout.height = qAbs(layout.height);
    // Both sizes fit in 32 bits, so their product cannot overflow qint64.
    return bitsKnown && packing && layout.width > 0 && layout.height > 0 && layout.infoBytes <= info.size() &&
           layout.width * layout.height <= MetafileBitmapPixelLimit;
}

} // namespace

QImage DecodeDib(QByteArrayView info, QByteArrayView bits, DibAlpha alpha)
{
    DibLayout layout;
    if (!readLayout(info, layout))
        return {};
    // Rows are padded to 4 bytes. For example, 3 pixels at 24 bits give (72 + 31) / 32 · 4 = 12
    // bytes.
    const qint64 rowBytes = (layout.width * layout.bitCount + 31) / 32 * 4;
    // Checked before either path reads the rows.
    if (rowBytes * layout.height > bits.size())
        return {};
    // Only uncompressed 32-bit rows take this path; masked 32-bit rows go through the bmp reader.
    if (alpha == DibAlpha::Premultiplied && layout.bitCount == 32 && layout.compression == 0) {
        // Blue, green, red, alpha: the byte order of premultiplied ARGB32 in memory.
        QImage image(int(layout.width), int(layout.height), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
        for (qint64 row = 0; row < layout.height; ++row) {
            // Bottom-up rows are stored last row first, so source row 0 lands at y = height − 1.
            const qint64 y = layout.topDown ? row : layout.height - 1 - row;
            // Rows of 32 bits have no padding, so width·4 equals rowBytes.
            std::memcpy(image.scanLine(int(y)), bits.data() + row * rowBytes, size_t(layout.width * 4));
        }
        return image;
    }
    // A bitmap file around it, for the bitmap reader; its rows are known to be all there.
    QByteArray file("BM");
    char field[4];
    qToLittleEndian<quint32>(quint32(14 + layout.infoBytes + rowBytes * layout.height), field);
    file.append(field, 4).append(4, '\0');
    qToLittleEndian<quint32>(quint32(14 + layout.infoBytes), field);
    file.append(field, 4);
    file.append(info.first(layout.infoBytes));
    file.append(bits.first(rowBytes * layout.height));
    QBuffer buffer(&file);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    // A failed read leaves the image null.
    reader.read(&image);
    return image;
}

QImage DecodePackedDib(QByteArrayView dib)
{
    DibLayout layout;
    if (!readLayout(dib, layout))
        return {};
    // The header is read twice: here only to find where the rows start. Alpha is ignored.
    return DecodeDib(dib.first(layout.infoBytes), dib.sliced(layout.infoBytes));
}
