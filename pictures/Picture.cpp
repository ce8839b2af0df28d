#include "pictures/Picture.h"

#include "pictures/metafile/Metafile.h"
#include "platform/FlatPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>

namespace {

enum class BitmapPixels
{
    Complete,
    Short,
    RunLength
};

// Qt leaves the rows that an uncompressed bitmap lacks as uninitialised memory, so such a file
// counts as broken. Run-length data may legitimately skip pixels; see DecodePictureFile.
BitmapPixels inspectBitmap(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BitmapPixels::Short;
    const QByteArray header = file.read(34);
    if (header.size() < 26)
        return BitmapPixels::Short;
    const auto u16 = [&header](int at) { return qFromLittleEndian<quint16>(header.constData() + at); };
    const auto u32 = [&header](int at) { return qFromLittleEndian<quint32>(header.constData() + at); };
    const qint64 pixelsAt = u32(10);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    if (u32(14) == 12) {
        width = u16(18);
        height = u16(20);
        bitsPerPixel = u16(24);
    } else {
        if (header.size() < 34)
            return BitmapPixels::Short;
        const quint32 compression = u32(30);
        if (compression == 1 || compression == 2)
            return BitmapPixels::RunLength;
        width = qint32(u32(18));
        height = qAbs(qint64(qint32(u32(22))));
        bitsPerPixel = u16(28);
    }
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0 || bitsPerPixel > 64)
        return BitmapPixels::Short;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    // The last row's padding may be missing; its pixels may not.
    const qint64 afterLastRow = file.size() - pixelsAt - (width * bitsPerPixel + 7) / 8;
    return afterLastRow >= 0 && height - 1 <= afterLastRow / rowBytes ? BitmapPixels::Complete : BitmapPixels::Short;
}

} // namespace

Picture::Picture(QImage image) : m_image(std::move(image))
{
    if (!m_image.isNull())
        m_naturalSize = m_image.size();
}

Picture::Picture(QImage image, QSize naturalSize) : m_image(std::move(image))
{
    if (!m_image.isNull())
        m_naturalSize = naturalSize;
}

void InstallPictureDecoderLimits()
{
    static const bool installed = [] {
        QImageReader::setAllocationLimit(PictureAllocationLimitMB);
        return true;
    }();
    Q_UNUSED(installed);
}

Picture DecodePictureFile(const QString& path, QSize bound)
{
    if (!QFileInfo(path).isFile())
        return {};
    InstallPictureDecoderLimits();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && IsMetafile(file.read(MetafileHeadBytes))) {
        Picture picture = DecodeMetafile(path, bound);
        if (!picture.isEmpty())
            picture.setRedraw(
                [path](QSize size) { return DecodeMetafile(path, size, MetafileFit::ScaleToBound).image(); });
        return picture;
    }
    file.close();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    QImage image;
    if (format == "bmp") {
        const BitmapPixels pixels = inspectBitmap(path);
        if (pixels == BitmapPixels::Short)
            return {};
        if (pixels == BitmapPixels::RunLength) {
            // Qt leaves the pixels that run-length data skips unset. Handed a picture of the right
            // size and format, it decodes into that one, past its allocation limit.
            const QSize size(reader.size().width(), qAbs(reader.size().height()));
            if (qint64(size.width()) * size.height() > qint64(PictureAllocationLimitMB) * 1024 * 1024)
                return {};
            image = QImage(size, QImage::Format_Indexed8);
            image.fill(0);
        }
    }
    const QSize natural(reader.size().width(), qAbs(reader.size().height()));
    const bool shrink = image.isNull() && bound.isValid() && !bound.isEmpty() && natural.isValid() &&
                        (natural.width() > bound.width() || natural.height() > bound.height());
    if (shrink)
        reader.setScaledSize(natural.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (!reader.read(&image))
        return {};
    return shrink ? Picture(std::move(image), natural) : Picture(std::move(image));
}

bool SavePictureAsBmp(const QImage& image, const QString& path)
{
    if (image.isNull() || path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !FlattenPicture(image).save(&file, "BMP"))
        return false;
    return file.commit();
}
