/*
 * Makes WebP thumbnails with libwebp. The demuxer parses the container once and supplies the
 * canvas size, the first frame and the ICC chunk. decodeScaled has libwebp scale while it decodes,
 * writing straight into a QImage's buffer. DecodeWebpThumbnail checks the canvas against the
 * picture budget and decodes only a first frame that covers the whole canvas. It then turns that
 * frame upright and converts it to sRGB. It returns an empty Picture for a canvas over budget and
 * nothing when it leaves the file to its caller.
 */
#include "pictures/WebpDecoder.h"

#include "pictures/ColourProfile.h"
#include "pictures/Orientation.h"
#include "pictures/PictureBudget.h"

#include <QSysInfo>

#include <memory>
#include <webp/decode.h>
#include <webp/demux.h>

namespace {

using Demuxer = std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)>;

// QImage's premultiplied ARGB32 is one 32-bit word per pixel, so its byte order follows the CPU's.
constexpr WEBP_CSP_MODE PremultipliedArgb32 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? MODE_bgrA : MODE_Argb;

// The bytes are copied out before the iterator is released, because the chunk points into the
// demuxer's data. A file without an ICCP chunk gives an empty profile.
QByteArray iccProfileOf(const WebPDemuxer* demuxer)
{
    WebPChunkIterator chunk{};
    if (!WebPDemuxGetChunk(demuxer, "ICCP", 1, &chunk))
        return {};
    QByteArray icc(reinterpret_cast<const char*>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
    WebPDemuxReleaseChunkIterator(&chunk);
    return icc;
}

// The frame decoded and scaled in one pass into a picture of that size.
QImage decodeScaled(const WebPIterator& frame, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    WebPDecoderConfig config;
    // WebPInitDecoderConfig fails when the linked libwebp does not match the headers, and then
    // nothing is decoded.
    if (image.isNull() || !WebPInitDecoderConfig(&config))
        return {};
    // Scaling is asked for only when the sizes differ, for example a 4000×3000 frame decoded at
    // 400×300.
    if (size != QSize(frame.width, frame.height)) {
        config.options.use_scaling = 1;
        config.options.scaled_width = size.width();
        config.options.scaled_height = size.height();
    }
    config.output.colorspace = PremultipliedArgb32;
    // libwebp writes into the image's own pixels, and the stride carries QImage's row padding.
    // WebPFreeDecBuffer then frees only what libwebp allocated for itself.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = size_t(image.sizeInBytes());
    const VP8StatusCode status = WebPDecode(frame.fragment.bytes, frame.fragment.size, &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK)
        return {};
    // Opaque pictures stay opaque, as Qt's reader gives them.
    if (!frame.has_alpha)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

bool IsWebp(const QByteArray& head)
{
    // The RIFF length in bytes 4 to 7 is not checked.
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
}

std::optional<Picture> DecodeWebpThumbnail(const QByteArray& bytes, QSize bound, int orientation)
{
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
    const Demuxer demuxer(WebPDemux(&data), WebPDemuxDelete);
    if (!demuxer)
        return std::nullopt;
    const QSize canvas(int(WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH)),
                       int(WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT)));
    // An empty Picture, not nullopt, so the caller does not hand an oversized canvas to another
    // decoder.
    if (!FitsPictureBudget(canvas.width(), canvas.height()))
        return Picture();
    WebPIterator frame{};
    // libwebp numbers frames from 1.
    if (!WebPDemuxGetFrame(demuxer.get(), 1, &frame))
        return std::nullopt;
    QImage image;
    const QSize natural = OrientedSize(canvas, orientation);
    if (frame.x_offset == 0 && frame.y_offset == 0 && QSize(frame.width, frame.height) == canvas) {
        // The bound applies to the upright size. For example, 800×600 into 160×120 shrinks to
        // 160×120, and a picture already within the bound is not enlarged. expandedTo keeps a very
        // thin picture visible: 10000×1 scales to 160×0 and becomes 160×1.
        const bool shrink = natural.width() > bound.width() || natural.height() > bound.height();
        const QSize shown = shrink ? natural.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : natural;
        image = decodeScaled(frame, OrientedSize(shown, orientation));
    }
    // The iterator is released on every path before the result is checked.
    WebPDemuxReleaseIterator(&frame);
    if (image.isNull())
        return std::nullopt;
    return Picture(ImageInSrgb(OrientedImage(std::move(image), orientation), iccProfileOf(demuxer.get())), natural);
}
