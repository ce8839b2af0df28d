#include "pictures/RawDecoder.h"

#include "pictures/ColourProfile.h"
#include "pictures/Orientation.h"
#include "pictures/PictureBudget.h"
#include "services/FileKinds.h"

#include <QBuffer>
#include <QImageReader>

#include <libraw/libraw.h>
#include <memory>

namespace {

// libraw's flip: 3 half a turn, 5 a quarter to the left, 6 a quarter to the right.
int orientationOfFlip(int flip)
{
    switch (flip) {
    case 3: return 3;
    case 5: return 8;
    case 6: return 6;
    default: return UprightOrientation;
    }
}

QImage decodeEmbeddedJpeg(const libraw_processed_image_t& preview, QSize bound)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(preview.data), qsizetype(preview.data_size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!FitsPictureBudget(size.width(), size.height()))
        return {};
    if (bound.isValid() && !bound.isEmpty() && (size.width() > bound.width() || size.height() > bound.height()))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return ImageInSrgb(reader.read());
}

QImage decodeEmbeddedBitmap(const libraw_processed_image_t& preview)
{
    if (preview.colors != 3 || preview.bits != 8 || !FitsPictureBudget(preview.width, preview.height) ||
        qint64(preview.data_size) < qint64(preview.width) * preview.height * 3)
        return {};
    return QImage(preview.data, preview.width, preview.height, preview.width * 3, QImage::Format_RGB888).copy();
}

} // namespace

bool IsCameraRaw(const QString& path, const QByteArray& head)
{
    static const QStringList rawKinds{".DNG", ".CR2", ".CR3", ".NEF", ".ARW", ".ORF", ".RW2", ".RAF", ".PEF"};
    return rawKinds.contains(KindSuffix(path)) || head.startsWith("FUJIFILMCCD-RAW") || head.startsWith("IIRO") ||
           head.startsWith("IIRS") || head.startsWith("MMOR") || head.startsWith(QByteArray("IIU\0", 4)) ||
           (head.startsWith(QByteArray("II*\0", 4)) && head.mid(8, 2) == "CR") || head.mid(4, 8) == "ftypcrx ";
}

Picture DecodeCameraRaw(const QByteArray& bytes, QSize bound)
{
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    raw->imgdata.params.max_raw_memory_mb = PictureAllocationLimitMB;
    if (raw->open_buffer(const_cast<char*>(bytes.constData()), size_t(bytes.size())) != LIBRAW_SUCCESS ||
        raw->unpack_thumb() != LIBRAW_SUCCESS)
        return {};
    const libraw_thumbnail_t& thumbnail = raw->imgdata.thumbnail;
    if (thumbnail.tlength == 0 || qint64(thumbnail.tlength) > bytes.size() ||
        !FitsPictureBudget(thumbnail.twidth ? thumbnail.twidth : 1, thumbnail.theight ? thumbnail.theight : 1))
        return {};
    int error = 0;
    using Preview = std::unique_ptr<libraw_processed_image_t, decltype(&LibRaw::dcraw_clear_mem)>;
    const Preview preview(raw->dcraw_make_mem_thumb(&error), LibRaw::dcraw_clear_mem);
    if (!preview || error != LIBRAW_SUCCESS)
        return {};
    const int orientation = orientationOfFlip(raw->imgdata.sizes.flip);
    const QImage stored = preview->type == LIBRAW_IMAGE_JPEG
                              ? decodeEmbeddedJpeg(*preview, OrientedSize(bound, orientation))
                              : decodeEmbeddedBitmap(*preview);
    if (stored.isNull())
        return {};
    const QSize rawSize(raw->imgdata.sizes.width, raw->imgdata.sizes.height);
    const QSize previewSize(qMax<int>(thumbnail.twidth, stored.width()), qMax<int>(thumbnail.theight, stored.height()));
    const QSize natural = rawSize.width() > previewSize.width() ? rawSize : previewSize;
    return Picture(OrientedImage(stored, orientation), OrientedSize(natural, orientation));
}
