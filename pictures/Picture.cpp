#include "pictures/Picture.h"

#include "pictures/ColourProfile.h"
#include "pictures/HeifDecoder.h"
#include "pictures/JpegDecoder.h"
#include "pictures/JxlDecoder.h"
#include "pictures/Orientation.h"
#include "pictures/RawDecoder.h"
#include "pictures/SvgDecoder.h"
#include "pictures/WebpDecoder.h"
#include "pictures/metafile/Metafile.h"
#include "platform/FlatPicture.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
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
BitmapPixels inspectBitmap(const QByteArray& bytes)
{
    const QByteArray header = bytes.left(34);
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
    const qint64 afterLastRow = bytes.size() - pixelsAt - (width * bitsPerPixel + 7) / 8;
    return afterLastRow >= 0 && height - 1 <= afterLastRow / rowBytes ? BitmapPixels::Complete : BitmapPixels::Short;
}

// What Qt's readers decode for us; the others it has (TGA, WBMP and such) take too much for a
// picture by content.
const QList<QByteArray> QtDecodedFormats{"bmp", "gif", "jpeg", "png", "ico", "cur", "webp", "tiff"};

// Enough for every signature and for telling SVG text from other text.
constexpr qint64 PictureHeadBytes = 4096;

// Qt reads the orientation of JPEG and TIFF; PNG and WebP keep theirs in a chunk of their own.
int orientationOf(QImageReader& reader, const QByteArray& bytes)
{
    const QByteArray format = reader.format();
    if (format == "png" || format == "webp")
        return ContainerOrientation(bytes);
    if (format != "jpeg" && format != "tiff")
        return UprightOrientation;
    switch (reader.transformation()) {
    case QImageIOHandler::TransformationMirror: return 2;
    case QImageIOHandler::TransformationRotate180: return 3;
    case QImageIOHandler::TransformationFlip: return 4;
    case QImageIOHandler::TransformationFlipAndRotate90: return 5;
    case QImageIOHandler::TransformationRotate90: return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
    case QImageIOHandler::TransformationRotate270: return 8;
    default: return UprightOrientation;
    }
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

bool ReadPictureFile(const QString& path, QByteArray& bytes)
{
    // Only regular files: opening a FIFO or a device would block or never end.
    QFile file(path);
    bytes.clear();
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && ReadRestOfPictureFile(file, bytes);
}

bool ReadRestOfPictureFile(QFile& file, QByteArray& bytes)
{
    if (file.size() > qint64(PictureAllocationLimitMB) * 1024 * 1024 || !file.seek(bytes.size()))
        return false;
    bytes += file.readAll();
    return file.error() == QFileDevice::NoError;
}

Picture DecodePictureFile(const QString& path, QSize bound)
{
    QByteArray bytes;
    return ReadPictureFile(path, bytes) ? DecodePictureBytes(bytes, path, bound) : Picture();
}

Picture DecodePictureBytes(const QByteArray& bytes, const QString& name, QSize bound)
{
    InstallPictureDecoderLimits();
    const QByteArray head = bytes.left(PictureHeadBytes);
    if (IsMetafile(head)) {
        Picture picture = DecodeMetafile(bytes, bound);
        if (!picture.isEmpty())
            picture.setRedraw(
                [bytes](QSize size) { return DecodeMetafile(bytes, size, MetafileFit::ScaleToBound).image(); });
        return picture;
    }
    if (IsHeif(head))
        return DecodeHeif(bytes, bound);
    if (IsJpegXl(head))
        return DecodeJpegXl(bytes);
    if (IsCameraRaw(name, head)) {
        Picture preview = DecodeCameraRaw(bytes, bound);
        // A TIFF named as a camera file is still a TIFF.
        if (!preview.isEmpty())
            return preview;
    }
    // Qt's WebP reader decodes the whole picture before it shrinks it; libwebp scales while decoding.
    if (bound.isValid() && !bound.isEmpty() && IsWebp(head)) {
        if (std::optional<Picture> thumbnail = DecodeWebpThumbnail(bytes, bound, ContainerOrientation(bytes)))
            return std::move(*thumbnail);
    }
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    if (!QtDecodedFormats.contains(format)) {
        if (!IsSvg(head))
            return {};
        Picture picture = DecodeSvg(bytes, bound);
        if (!picture.isEmpty())
            picture.setRedraw([bytes](QSize size) { return DecodeSvg(bytes, size).image(); });
        return picture;
    }
    if (format == "jpeg" && NeedsJpegDecoder(bytes))
        return DecodeJpeg(bytes, bound);
    QImage image;
    if (format == "bmp") {
        const BitmapPixels pixels = inspectBitmap(bytes);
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
    const int orientation = orientationOf(reader, bytes);
    const QSize natural = OrientedSize(QSize(reader.size().width(), qAbs(reader.size().height())), orientation);
    const bool shrink = image.isNull() && bound.isValid() && !bound.isEmpty() && natural.isValid() &&
                        (natural.width() > bound.width() || natural.height() > bound.height());
    if (shrink)
        reader.setScaledSize(
            OrientedSize(natural.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)), orientation));
    if (!reader.read(&image))
        return {};
    image = ImageInSrgb(OrientedImage(std::move(image), orientation));
    return shrink ? Picture(std::move(image), natural) : Picture(std::move(image));
}

int PictureOrientation(const QString& path)
{
    QByteArray bytes;
    if (!ReadPictureFile(path, bytes))
        return UprightOrientation;
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    return QtDecodedFormats.contains(reader.format()) ? orientationOf(reader, bytes) : UprightOrientation;
}

bool SavePictureAsBmp(const QImage& image, const QString& path)
{
    if (image.isNull() || path.isEmpty())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && FlattenPicture(image).save(&buffer, "BMP") &&
           SafeFile::WriteFile(path, bytes);
}
