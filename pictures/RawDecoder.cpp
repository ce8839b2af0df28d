/*
 * Recognises camera RAW files and shows only the JPEG preview libraw finds in them. CheckedRaw
 * allows unpacking only a JPEG preview lying within the buffer; the preview is decoded by Qt
 * within the bound turned the same way, brought into sRGB, then turned upright. The natural size
 * is the larger of the RAW's and the preview's, and ShapeOfCameraRaw derives the same size and
 * orientation from metadata alone, without unpacking anything.
 */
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

// libraw 0.20 writes past its buffer unpacking the bitmap previews of some broken files (one byte
// of a directory changed was enough): only a JPEG preview that lies inside the file is unpacked.
class CheckedRaw : public LibRaw
{
public:
    CheckedRaw() : LibRaw(LIBRAW_OPTIONS_NONE) {}

    bool hasJpegPreviewInside(qint64 length) const
    {
        const INT64 offset = libraw_internal_data.internal_data.toffset;
        // The preview must be one libraw writes as JPEG, and its offset plus length must not pass
        // the buffer's end: offset 900 with length 200 in a 1000-byte file is refused.
        return write_thumb == &CheckedRaw::jpeg_thumb && offset > 0 && imgdata.thumbnail.tlength > 0 &&
               offset + INT64(imgdata.thumbnail.tlength) <= length;
    }
};

// libraw's flip: 3 half a turn, 5 a quarter to the left, 6 a quarter to the right.
int orientationOfFlip(int flip)
{
    // Any flip not listed, 0 included, is treated as upright.
    switch (flip) {
    case 3: return 3;
    case 5: return 8;
    case 6: return 6;
    default: return UprightOrientation;
    }
}

QImage decodeEmbeddedJpeg(const libraw_processed_image_t& preview, QSize bound)
{
    // fromRawData does not copy, so the preview must outlive the reader; it does, as the caller
    // holds it until this returns.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(preview.data), qsizetype(preview.data_size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // Only libraw's flip, applied by the caller, turns the picture; the JPEG's own orientation tag
    // is not acted on here.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // size() reads only the header; an unreadable size fails the budget test.
    if (!FitsPictureBudget(size.width(), size.height()))
        return {};
    if (bound.isValid() && !bound.isEmpty() && (size.width() > bound.width() || size.height() > bound.height()))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return ImageInSrgb(reader.read());
}

// The RAW's size, or the preview's when the camera stored a larger preview than its RAW.
QSize naturalOf(const LibRaw& raw, QSize previewSize)
{
    const QSize rawSize(raw.imgdata.sizes.width, raw.imgdata.sizes.height);
    // Widths alone decide: a 6000 by 4000 RAW beats a 1620 by 1080 preview, and a RAW of unknown
    // width 0 gives the preview's size.
    return rawSize.width() > previewSize.width() ? rawSize : previewSize;
}

} // namespace

bool IsCameraRaw(const QString& path, const QByteArray& head)
{
    static const QStringList rawKinds{".DNG", ".CR2", ".CR3", ".NEF", ".ARW", ".ORF", ".RW2", ".RAF", ".PEF"};
    // The name's kind is enough alone; otherwise the head must carry one of these signatures, one
    // of them checked at offset 8 and the file-type box at offset 4.
    return rawKinds.contains(KindSuffix(path)) || head.startsWith("FUJIFILMCCD-RAW") || head.startsWith("IIRO") ||
           head.startsWith("IIRS") || head.startsWith("MMOR") || head.startsWith(QByteArray("IIU\0", 4)) ||
           (head.startsWith(QByteArray("II*\0", 4)) && head.mid(8, 2) == "CR") || head.mid(4, 8) == "ftypcrx ";
}

Picture DecodeCameraRaw(const QByteArray& bytes, QSize bound)
{
    auto raw = std::make_unique<CheckedRaw>();
    // libraw's raw-data memory is capped at the same budget as every other decoder.
    raw->imgdata.params.max_raw_memory_mb = PictureAllocationLimitMB;
    // The buffer is not copied by libraw, so bytes must outlive raw; the preview's placement is
    // checked before unpack_thumb, the step it guards.
    if (raw->open_buffer(const_cast<char*>(bytes.constData()), size_t(bytes.size())) != LIBRAW_SUCCESS ||
        !raw->hasJpegPreviewInside(bytes.size()) || raw->unpack_thumb() != LIBRAW_SUCCESS)
        return {};
    const libraw_thumbnail_t& thumbnail = raw->imgdata.thumbnail;
    // An unknown preview width or height counts as 1 here, so only a known size can fail; the real
    // size is checked again from the JPEG header.
    if (thumbnail.tlength == 0 || qint64(thumbnail.tlength) > bytes.size() ||
        !FitsPictureBudget(thumbnail.twidth ? thumbnail.twidth : 1, thumbnail.theight ? thumbnail.theight : 1))
        return {};
    int error = 0;
    using Preview = std::unique_ptr<libraw_processed_image_t, decltype(&LibRaw::dcraw_clear_mem)>;
    // The memory libraw allocates for the preview is freed by dcraw_clear_mem on every return
    // below.
    const Preview preview(raw->dcraw_make_mem_thumb(&error), LibRaw::dcraw_clear_mem);
    if (!preview || error != LIBRAW_SUCCESS || preview->type != LIBRAW_IMAGE_JPEG)
        return {};
    const int orientation = orientationOfFlip(raw->imgdata.sizes.flip);
    // The bound is turned by the orientation so the stored, not yet turned, preview fits it once
    // turned.
    QImage stored = decodeEmbeddedJpeg(*preview, OrientedSize(bound, orientation));
    if (stored.isNull())
        return {};
    // A decode shrunk to the bound is smaller than the preview itself, so the header's size is
    // kept when larger.
    const QSize previewSize(qMax<int>(thumbnail.twidth, stored.width()), qMax<int>(thumbnail.theight, stored.height()));
    return Picture(OrientedImage(std::move(stored), orientation),
                   OrientedSize(naturalOf(*raw, previewSize), orientation));
}

std::optional<CameraRawShape> ShapeOfCameraRaw(const QByteArray& bytes)
{
    auto raw = std::make_unique<CheckedRaw>();
    raw->imgdata.params.max_raw_memory_mb = PictureAllocationLimitMB;
    // Only the file is opened; nothing is unpacked, so this is cheaper than DecodeCameraRaw.
    if (raw->open_buffer(const_cast<char*>(bytes.constData()), size_t(bytes.size())) != LIBRAW_SUCCESS)
        return std::nullopt;
    const int orientation = orientationOfFlip(raw->imgdata.sizes.flip);
    const QSize previewSize(raw->imgdata.thumbnail.twidth, raw->imgdata.thumbnail.theight);
    const QSize natural = OrientedSize(naturalOf(*raw, previewSize), orientation);
    // Empty when libraw gives no size for either the RAW or its preview.
    if (natural.isEmpty())
        return std::nullopt;
    return CameraRawShape{natural, orientation};
}
