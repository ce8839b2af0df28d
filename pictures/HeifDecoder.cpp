/*
 * Decodes HEIF bytes through libheif, reading them in place without a copy. It takes the primary
 * image and, when a bound is given, decodes the smallest embedded thumbnail covering it instead.
 * The pixels come out as interleaved RGBA and are copied into a QImage. They are then brought to
 * sRGB through the primary's ICC profile or, when it has none, through a colour space built from
 * its coded primaries and transfer. The natural size is always the primary's, whichever handle was
 * decoded, and the unique_ptr aliases release every libheif object on each return path.
 */
#include "pictures/HeifDecoder.h"

#include "pictures/ColourProfile.h"
#include "pictures/PictureBudget.h"

#include <QColorSpace>

#include <cmath>
#include <libheif/heif.h>
#include <memory>
#include <vector>

namespace {

using Context = std::unique_ptr<heif_context, decltype(&heif_context_free)>;
using Handle = std::unique_ptr<const heif_image_handle, decltype(&heif_image_handle_release)>;
using Image = std::unique_ptr<const heif_image, decltype(&heif_image_release)>;
using Options = std::unique_ptr<heif_decoding_options, decltype(&heif_decoding_options_free)>;
using Nclx = std::unique_ptr<heif_color_profile_nclx, decltype(&heif_nclx_color_profile_free)>;

// Sizes as they stand after the file's rotation, which is how libheif reports them.
QSize sizeOf(const heif_image_handle* handle)
{
    return {heif_image_handle_get_width(handle), heif_image_handle_get_height(handle)};
}

// The smallest embedded thumbnail that still covers the bound; none when none does.
Handle thumbnailCovering(const heif_image_handle* primary, QSize bound)
{
    // Stays empty when there is no bound or no thumbnail, so the caller falls back to the primary.
    Handle best(nullptr, heif_image_handle_release);
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    // A default QSize is invalid, and that is how "no bound" arrives from DecodeHeif.
    if (!bound.isValid() || count <= 0)
        return best;
    std::vector<heif_item_id> ids(count);
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    for (heif_item_id id : ids) {
        heif_image_handle* candidate = nullptr;
        // A thumbnail libheif cannot open is passed over rather than failing the whole picture.
        if (heif_image_handle_get_thumbnail(primary, id, &candidate).code != heif_error_Ok)
            continue;
        // Owning the candidate here releases it when the loop moves on, unless it was moved into
        // best.
        Handle thumbnail(candidate, heif_image_handle_release);
        const QSize size = sizeOf(candidate);
        // The primary fitted inside the bound: a 4000x3000 primary in a 320x320 bound needs
        // 320x240, so a 320x240 thumbnail qualifies and a 160x120 one does not.
        const QSize needed = sizeOf(primary).scaled(bound, Qt::KeepAspectRatio);
        // Among covering thumbnails, the narrowest wins as the cheapest to decode.
        if (size.width() >= needed.width() && size.height() >= needed.height() &&
            (!best || size.width() < sizeOf(best.get()).width()))
            best = std::move(thumbnail);
    }
    return best;
}

QImage decodeHandle(const heif_image_handle* handle)
{
    const QSize size = sizeOf(handle);
    // The budget is checked on the reported size before any pixels are allocated; an empty image
    // makes DecodeHeif return an empty picture.
    if (!FitsPictureBudget(size.width(), size.height()))
        return {};
    Options options(heif_decoding_options_alloc(), heif_decoding_options_free);
    heif_image* decoded = nullptr;
    if (heif_decode_image(handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, options.get()).code !=
        heif_error_Ok)
        return {};
    Image image(decoded, heif_image_release);
    int stride = 0;
    // The stride may exceed width times four, so it is passed on to QImage rather than assumed.
    const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    // The QImage only borrows libheif's plane, which is released with image on return, so it must
    // be copied first.
    return QImage(pixels, width, height, stride, QImage::Format_RGBA8888).copy();
}

QByteArray iccProfileOf(const heif_image_handle* handle)
{
    // A handle with no raw profile reports size zero, which gives an empty array and so no
    // profile.
    QByteArray icc(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), '\0');
    if (icc.isEmpty() || heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok)
        return {};
    return icc;
}

// The curve that BT.709, BT.601 and BT.2020 cameras encode with, undone. Qt 6.4 names no such curve,
// so it goes as a table.
QList<uint16_t> bt709Curve()
{
    // 1024 entries, spread evenly from coded 0 to coded 1.
    QList<uint16_t> table(1024);
    for (qsizetype i = 0; i < table.size(); ++i) {
        const double coded = double(i) / double(table.size() - 1);
        // Below 0.081 the coded value is linear with slope 4.5; above it the power segment is
        // inverted, so coded 0.5 gives about 0.26 linear.
        const double linear = coded < 0.081 ? coded / 4.5 : std::pow((coded + 0.099) / 1.099, 1 / 0.45);
        // Scaled to the 16-bit range: the last entry, coded 1.0, becomes 65535.
        table[i] = uint16_t(std::lround(linear * 65535));
    }
    return table;
}

// The colour space given by coded primaries and transfer characteristics instead of an ICC profile,
// as phones write Display P3. Invalid for what Qt cannot express: such pictures are taken as sRGB.
QColorSpace codedColourSpace(const heif_image_handle* handle)
{
    heif_color_profile_nclx* nclx = nullptr;
    const heif_error error = heif_image_handle_get_nclx_color_profile(handle, &nclx);
    // libheif hands over the profile even when it refuses its values.
    const Nclx owned(nclx, heif_nclx_color_profile_free);
    // An invalid colour space comes back when there is no coded profile or libheif refused it.
    if (error.code != heif_error_Ok || !nclx)
        return {};
    const heif_color_primaries primaries = nclx->color_primaries;
    const heif_transfer_characteristics transfer = nclx->transfer_characteristics;
    QColorSpace space;
    // BT.709 primaries are those of sRGB, and SMPTE EG 432-1 gives Display P3; BT.2020 is built
    // from its chromaticities with an sRGB curve that the switch below replaces.
    if (primaries == heif_color_primaries_ITU_R_BT_709_5)
        space = QColorSpace(QColorSpace::SRgb);
    else if (primaries == heif_color_primaries_SMPTE_EG_432_1)
        space = QColorSpace(QColorSpace::DisplayP3);
    else if (primaries == heif_color_primaries_ITU_R_BT_2020_2_and_2100_0)
        space = QColorSpace(QPointF(0.3127, 0.3290), QPointF(0.708, 0.292), QPointF(0.170, 0.797),
                            QPointF(0.131, 0.046), QColorSpace::TransferFunction::SRgb);
    else
        return {};
    // The sRGB curve keeps the space as it is; the linear and BT camera curves replace it; any
    // other curve makes the space invalid.
    switch (transfer) {
    case heif_transfer_characteristic_IEC_61966_2_1: return space;
    case heif_transfer_characteristic_linear: return space.withTransferFunction(QColorSpace::TransferFunction::Linear);
    case heif_transfer_characteristic_ITU_R_BT_709_5:
    case heif_transfer_characteristic_ITU_R_BT_601_6:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_10bit:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_12bit: return space.withTransferFunction(bt709Curve());
    default: return {};
    }
}

} // namespace

bool IsHeif(const QByteArray& head)
{
    // Fewer than 12 bytes are refused before libheif looks at them.
    if (head.size() < 12)
        return false;
    const heif_filetype_result result =
        heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size()));
    // A file libheif only thinks may be HEIF is still tried; DecodeHeif returns an empty picture
    // if it fails.
    return result == heif_filetype_yes_supported || result == heif_filetype_maybe;
}

Picture DecodeHeif(const QByteArray& bytes, QSize bound)
{
    Context context(heif_context_alloc(), heif_context_free);
    // This caps the image size libheif accepts while parsing; the pixel budget is checked
    // separately before decoding.
    heif_context_set_maximum_image_size_limit(context.get(), 65535);
    // Without a copy, libheif reads straight from bytes, which stay alive as long as the context
    // because both live only in this call.
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr)
            .code != heif_error_Ok)
        return {};
    heif_image_handle* primaryHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primaryHandle).code != heif_error_Ok)
        return {};
    Handle primary(primaryHandle, heif_image_handle_release);
    // Taken from the primary so the picture reports its full size even when a thumbnail supplies
    // the pixels.
    const QSize natural = sizeOf(primary.get());
    const Handle thumbnail = thumbnailCovering(primary.get(), bound);
    const heif_image_handle* chosen = thumbnail ? thumbnail.get() : primary.get();
    QImage image = decodeHandle(chosen);
    if (image.isNull())
        return {};
    // The profile and coded colour space are read from the primary, even when a thumbnail was
    // decoded.
    const QByteArray icc = iccProfileOf(primary.get());
    if (icc.isEmpty())
        image.setColorSpace(codedColourSpace(primary.get()));
    return Picture(ImageInSrgb(image, icc), natural);
}
