/*
 * Decodes JPEG XL through libjxl's event loop. It subscribes to basic info, colour encoding and
 * the full image, hands over all the bytes at once and closes the input. It answers each event in
 * turn: the budget check on basic info, the ICC profile on colour encoding, an RGBA8888 QImage as
 * the output buffer when asked, and a stop at the first full image. The image is then brought to
 * sRGB with the profile.
 */
#include "pictures/JxlDecoder.h"

#include "pictures/ColourProfile.h"
#include "pictures/PictureBudget.h"

#include <jxl/decode.h>
#include <memory>

namespace {

using Decoder = std::unique_ptr<JxlDecoder, decltype(&JxlDecoderDestroy)>;

// Takes the profile of the data as decoded, in two calls: its size, then its bytes. Failure or a
// size of zero gives an empty profile.
QByteArray iccProfileOf(const JxlDecoder* decoder)
{
    size_t size = 0;
    if (JxlDecoderGetICCProfileSize(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &size) != JXL_DEC_SUCCESS ||
        size == 0)
        return {};
    QByteArray icc(qsizetype(size), '\0');
    if (JxlDecoderGetColorAsICCProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                       reinterpret_cast<uint8_t*>(icc.data()), size) != JXL_DEC_SUCCESS)
        return {};
    return icc;
}

} // namespace

bool IsJpegXl(const QByteArray& head)
{
    const JxlSignature signature =
        JxlSignatureCheck(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()));
    // Too few bytes or an unknown signature count as not JPEG XL.
    return signature == JXL_SIG_CODESTREAM || signature == JXL_SIG_CONTAINER;
}

Picture DecodeJpegXl(const QByteArray& bytes)
{
    Decoder decoder(JxlDecoderCreate(nullptr), JxlDecoderDestroy);
    if (!decoder ||
        JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE) !=
            JXL_DEC_SUCCESS ||
        JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())) !=
            JXL_DEC_SUCCESS)
        return {};
    // With the input closed, a truncated file ends in an error status rather than a request for
    // more input, which the last branch refuses.
    JxlDecoderCloseInput(decoder.get());
    // Four 8-bit channels with no row alignment match Format_RGBA8888, whose rows of width times
    // four bytes need no padding.
    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    QImage image;
    QByteArray icc;
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder.get());
        if (status == JXL_DEC_BASIC_INFO) {
            JxlBasicInfo info{};
            // The budget is checked as soon as the size is known, before any buffer exists.
            if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS ||
                !FitsPictureBudget(info.xsize, info.ysize))
                return {};
        } else if (status == JXL_DEC_COLOR_ENCODING) {
            icc = iccProfileOf(decoder.get());
        } else if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
            JxlBasicInfo info{};
            size_t size = 0;
            if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS ||
                JxlDecoderImageOutBufferSize(decoder.get(), &format, &size) != JXL_DEC_SUCCESS)
                return {};
            // Sizes as they stand upright: libjxl turns the picture while decoding.
            const bool turned = info.orientation >= JXL_ORIENT_TRANSPOSE;
            // A stored 400x300 picture with a transposing orientation gets a 300x400 buffer.
            image = QImage(int(turned ? info.ysize : info.xsize), int(turned ? info.xsize : info.ysize),
                           QImage::Format_RGBA8888);
            // The buffer must be exactly the size libjxl expects, or libjxl would write past or
            // short of it.
            if (image.isNull() || size_t(image.sizeInBytes()) != size ||
                JxlDecoderSetImageOutBuffer(decoder.get(), &format, image.bits(), size) != JXL_DEC_SUCCESS)
                return {};
        } else if (status == JXL_DEC_FULL_IMAGE) {
            // An animation shows its first frame.
            break;
        } else {
            // Errors, a need for more input and any unsubscribed event all end the decode with an
            // empty picture.
            return {};
        }
    }
    return Picture(ImageInSrgb(image, icc));
}
