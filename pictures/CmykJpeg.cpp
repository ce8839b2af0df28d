/*
 * Decodes four-component JPEGs, CMYK or YCCK, which need a path of their own. libjpeg reads the
 * header, the EXIF and ICC markers and the CMYK rows, shrinking by eighths toward a bound. toSrgb
 * then converts the rows through the embedded profile with lcms2, or by a plain formula.
 * DecodeCmykJpeg sets the result upright by its EXIF orientation and scales down whatever still
 * exceeds the bound. IsFourComponentJpeg walks the file's markers up to the first frame header
 * without decoding anything, so choosing this path costs little. Every libjpeg error longjmps back
 * into decodeToCmyk, which then releases what it holds and reports failure.
 */
#include "pictures/CmykJpeg.h"

#include "pictures/Orientation.h"
#include "pictures/PictureBudget.h"

#include <QFile>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <lcms2.h>
#include <memory>

namespace {

// manager must stay the first member: jumpOut casts the jpeg_error_mgr pointer that libjpeg holds
// back to this whole struct to reach jump.
struct ErrorExit
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Takes the place of libjpeg's default error_exit, which would end the process; control returns to
// the setjmp in decodeToCmyk with the value 1.
[[noreturn]] void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

// Drops libjpeg's warnings and trace messages instead of printing them.
void stayQuiet(j_common_ptr, int) {}

// What libjpeg hands over: CMYK rows, the ICC profile and the EXIF block, the Adobe marker.
struct Decoded
{
    QImage cmyk;
    QByteArray icc;
    QByteArray exif;
    bool adobe = false;
    QSize natural;
};

// The first saved marker with this code whose data starts with prefix, with the prefix kept, or
// empty when there is none. Only markers registered with jpeg_save_markers appear in the list.
QByteArray markerData(const jpeg_decompress_struct& info, int code, const QByteArray& prefix)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        const QByteArray data(reinterpret_cast<const char*>(marker->data), qsizetype(marker->data_length));
        if (marker->marker == code && data.startsWith(prefix))
            return data;
    }
    return {};
}

// The libjpeg part, kept free of objects with destructors between setjmp and longjmp.
bool decodeToCmyk(const QByteArray& bytes, QSize bound, Decoded& out)
{
    jpeg_decompress_struct info{};
    ErrorExit error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpOut;
    error.manager.emit_message = stayQuiet;
    JOCTET* icc = nullptr;
    // Returns 0 when first set. After a longjmp it returns 1, and this branch frees any profile
    // block still held and the decompressor.
    if (setjmp(error.jump)) {
        std::free(icc);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    // Keeps APP1 (EXIF) and APP2 (where ICC profiles live) whole, up to 65535 bytes each, so that
    // both are still readable after jpeg_read_header.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    // Files of one or three components and pictures over the budget leave through the same failure
    // path as libjpeg errors.
    if (info.num_components != 4 || !FitsPictureBudget(info.image_width, info.image_height))
        longjmp(error.jump, 1);
    out.natural = QSize(int(info.image_width), int(info.image_height));
    out.adobe = info.saw_Adobe_marker;
    out.exif = markerData(info, JPEG_APP0 + 1, QByteArray("Exif\0\0", 6));
    unsigned int iccLength = 0;
    // A profile may span several APP2 markers; libjpeg joins them into one malloc'd block, which
    // is copied here and freed at once so that the error path cannot free it twice.
    if (jpeg_read_icc_profile(&info, &icc, &iccLength)) {
        out.icc = QByteArray(reinterpret_cast<const char*>(icc), qsizetype(iccLength));
        std::free(icc);
        icc = nullptr;
    }
    // Asking for CMYK output makes libjpeg turn YCCK files back into CMYK.
    info.out_color_space = JCS_CMYK;
    // The DCT shrinks by eighths: the smallest that still covers the bound, as stored.
    if (bound.isValid() && !bound.isEmpty()) {
        bound = OrientedSize(bound, ExifOrientation(out.exif));
        info.scale_num = 8;
        info.scale_denom = 8;
        // Stops at the first num whose num/8 scale covers both sides of the bound, and keeps 8/8
        // when none below 8 does. For a 4000x3000 file and a 1000x750 bound, 1/8 gives 500x375 and
        // fails, while 2/8 gives exactly 1000x750 and is chosen.
        for (unsigned int num = 1; num < 8; ++num) {
            if (info.image_width * num / 8 >= unsigned(bound.width()) &&
                info.image_height * num / 8 >= unsigned(bound.height())) {
                info.scale_num = num;
                break;
            }
        }
    }
    jpeg_start_decompress(&info);
    // RGB32 serves only as a buffer of four bytes a pixel, one byte per CMYK channel; toSrgb reads
    // it that way. A null image means the allocation failed.
    out.cmyk = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (out.cmyk.isNull())
        longjmp(error.jump, 1);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.cmyk.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Adobe's files hold CMYK inverted; lcms2 reads either way.
QImage toSrgb(const Decoded& decoded)
{
    QImage rgb(decoded.cmyk.size(), QImage::Format_RGB32);
    using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
    const Profile source(decoded.icc.isEmpty()
                             ? nullptr
                             : cmsOpenProfileFromMem(decoded.icc.constData(), cmsUInt32Number(decoded.icc.size())),
                         cmsCloseProfile);
    // A profile that is missing, unreadable or not CMYK falls through to the formula below, as
    // does a transform that cannot be created.
    if (source && cmsGetColorSpace(source.get()) == cmsSigCmykData) {
        const Profile srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
        // TYPE_CMYK_8_REV is chosen for Adobe files. The output goes straight into the RGB32 rows
        // as BGRA bytes.
        cmsHTRANSFORM transform = cmsCreateTransform(source.get(), decoded.adobe ? TYPE_CMYK_8_REV : TYPE_CMYK_8,
                                                     srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
        if (transform) {
            for (int y = 0; y < rgb.height(); ++y)
                cmsDoTransform(transform, decoded.cmyk.constScanLine(y), rgb.scanLine(y), cmsUInt32Number(rgb.width()));
            cmsDeleteTransform(transform);
            // lcms2 leaves the alpha byte it does not write.
            for (int y = 0; y < rgb.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(rgb.scanLine(y));
                for (int x = 0; x < rgb.width(); ++x)
                    line[x] |= 0xFF000000;
            }
            return rgb;
        }
    }
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* in = decoded.cmyk.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(rgb.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x, in += 4) {
            // ink(i) gives the complement of the channel, where 255 means none of that ink: Adobe
            // bytes as stored, others inverted. For a non-Adobe pixel with no cyan and K at 128,
            // red is 255 * 127 / 255 = 127.
            const auto ink = [&](int i) { return decoded.adobe ? in[i] : 255 - in[i]; };
            line[x] = qRgb(ink(0) * ink(3) / 255, ink(1) * ink(3) / 255, ink(2) * ink(3) / 255);
        }
    }
    return rgb;
}

} // namespace

// Reads only segment headers: after SOI, each segment's code and length, skipping segment bodies
// until it reaches a frame header.
bool IsFourComponentJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != "\xFF\xD8")
        return false;
    for (;;) {
        const QByteArray marker = file.read(4);
        if (marker.size() < 4 || quint8(marker[0]) != 0xFF)
            return false;
        const quint8 code = quint8(marker[1]);
        // The length counts its own two bytes, which is why the seek skips length - 2 bytes.
        const quint16 length = qFromBigEndian<quint16>(marker.constData() + 2);
        // Every start of frame but DHT (C4), JPG (C8) and DAC (CC).
        if (code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC) {
            const QByteArray frame = file.read(6);
            // A frame header holds precision, height and width before the component count, so its
            // sixth byte is that count.
            return frame.size() == 6 && frame[5] == 4;
        }
        // Reaching the scan start, or a length too short to cover itself, means no frame header
        // comes before the data.
        if (code == 0xDA || length < 2 || !file.seek(file.pos() + length - 2))
            return false;
    }
}

Picture DecodeCmykJpeg(const QString& path, QSize bound)
{
    QFile file(path);
    // The whole file is read into memory, so files larger than the picture allocation limit are
    // refused before reading.
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(PictureAllocationLimitMB) * 1024 * 1024)
        return {};
    const QByteArray bytes = file.readAll();
    Decoded decoded;
    if (!decodeToCmyk(bytes, bound, decoded))
        return {};
    const int orientation = ExifOrientation(decoded.exif);
    QImage upright = OrientedImage(toSrgb(decoded), orientation);
    const QSize natural = OrientedSize(decoded.natural, orientation);
    // The DCT scale leaves the picture at or above the bound, so the remainder is scaled here. The
    // target comes from the natural size fitted into the bound, at least 1x1.
    if (bound.isValid() && !bound.isEmpty() && (upright.width() > bound.width() || upright.height() > bound.height()))
        upright = upright.scaled(natural.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The picture carries the full upright size of the file, not the size it was decoded at.
    return Picture(upright, natural);
}
