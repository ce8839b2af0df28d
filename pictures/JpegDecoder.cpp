/*
 * Decodes a JPEG with libjpeg into an upright 32-bit picture in sRGB. prepare reads the EXIF
 * orientation and ICC profile from the header and picks a DCT scale. allocate sizes the upright
 * image and two band buffers. decode then reads up to 16 rows into one band while a QtConcurrent
 * task converts colours and places the previous band, with Decoding holding everything the two
 * threads share. libjpeg errors longjmp back into decode, which waits for the task before tearing
 * down. NeedsJpegDecoder scans the markers on its own to tell which files need this decoder rather
 * than Qt's.
 */
#include "pictures/JpegDecoder.h"

#include "pictures/ColourProfile.h"
#include "pictures/Orientation.h"
#include "pictures/PictureBudget.h"

#include <QBuffer>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <lcms2.h>
#include <memory>

namespace {

// Rows decoded before they are converted and placed: few enough to stay in the cache.
constexpr int BandRows = 16;

struct ErrorExit
{
    // It must be the first member, so that the error manager's pointer in info->err can be cast
    // back to ErrorExit in jumpOut.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which ends the process, with a jump back to decode's
// setjmp.
[[noreturn]] void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

// Silences libjpeg's warnings and trace messages.
void stayQuiet(j_common_ptr, int) {}

// Returns the first saved marker with this code whose payload starts with the prefix. Only markers
// kept by jpeg_save_markers are in the list, so decode must save APP1 before prepare calls this.
QByteArray markerData(const jpeg_decompress_struct& info, int code, const QByteArray& prefix)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        const QByteArray data(reinterpret_cast<const char*>(marker->data), qsizetype(marker->data_length));
        if (marker->marker == code && data.startsWith(prefix))
            return data;
    }
    return {};
}

// CMYK rows to sRGB. Adobe's files hold CMYK inverted; lcms2 reads either way.
class CmykConversion
{
public:
    // A transform is made only when the embedded profile opens and is a CMYK profile. Otherwise
    // m_transform stays null and apply uses the plain formula.
    CmykConversion(const QByteArray& icc, bool adobe) : m_adobe(adobe)
    {
        using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
        const Profile source(icc.isEmpty() ? nullptr
                                           : cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())),
                             cmsCloseProfile);
        if (!source || cmsGetColorSpace(source.get()) != cmsSigCmykData)
            return;
        const Profile srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
        // The _REV layout tells lcms2 the values are inverted, as Adobe stores them. The output
        // goes as BGRA bytes straight into the QRgb row.
        m_transform = cmsCreateTransform(source.get(), adobe ? TYPE_CMYK_8_REV : TYPE_CMYK_8, srgb.get(), TYPE_BGRA_8,
                                         INTENT_PERCEPTUAL, 0);
    }
    ~CmykConversion()
    {
        if (m_transform)
            cmsDeleteTransform(m_transform);
    }
    CmykConversion(const CmykConversion&) = delete;
    CmykConversion& operator=(const CmykConversion&) = delete;

    void apply(const uchar* in, QRgb* out, int width) const
    {
        if (m_transform) {
            cmsDoTransform(m_transform, in, out, cmsUInt32Number(width));
            // lcms2 leaves the alpha byte it does not write.
            for (int x = 0; x < width; ++x)
                out[x] |= 0xFF000000;
            return;
        }
        for (int x = 0; x < width; ++x, in += 4) {
            // This yields 255 minus the amount of ink: an Adobe file's stored value as it is, any
            // other file's value inverted.
            const auto ink = [&](int i) { return m_adobe ? in[i] : 255 - in[i]; };
            // Each channel is its colour's share times black's share: for a plain file, C=255 with
            // K=0 gives cyan (0,255,255), and K=255 gives black whatever the other inks are.
            out[x] = qRgb(ink(0) * ink(3) / 255, ink(1) * ink(3) / 255, ink(2) * ink(3) / 255);
        }
    }

private:
    bool m_adobe;
    cmsHTRANSFORM m_transform = nullptr;
};

// Puts each band of stored rows where it stands in the upright picture.
void placeBand(const QImage& band, int rows, int firstRow, int orientation, QImage& upright)
{
    const int width = band.width();
    // The stored picture's height, which equals the upright height for orientations below 5 and
    // the upright width for 5 to 8.
    const int storedHeight = OrientedSize(upright.size(), orientation).height();
    if (orientation < 5) {
        const bool reversed = orientation == 2 || orientation == 3;
        const bool upsideDown = orientation == 3 || orientation == 4;
        for (int r = 0; r < rows; ++r) {
            const int y = firstRow + r;
            const auto* in = reinterpret_cast<const QRgb*>(band.constScanLine(r));
            // Rows are flipped for 3 and 4: with a stored height of 100, stored row 0 lands on
            // upright row 99.
            auto* out = reinterpret_cast<QRgb*>(upright.scanLine(upsideDown ? storedHeight - 1 - y : y));
            if (reversed)
                std::reverse_copy(in, in + width, out);
            else
                std::memcpy(out, in, size_t(width) * sizeof(QRgb));
        }
        return;
    }
    // A stored row becomes a column: from the right for 6 and 7, from the left for 5 and 8; its
    // first pixel lands at the top for 5 and 6, at the bottom for 7 and 8.
    const bool fromRight = orientation == 6 || orientation == 7;
    const bool fromBottom = orientation == 7 || orientation == 8;
    // At most BandRows rows, which every band is.
    const QRgb* in[BandRows];
    for (int r = 0; r < rows; ++r)
        in[r] = reinterpret_cast<const QRgb*>(band.constScanLine(r));
    // Stored column x becomes upright row x. For orientation 6, a 400x300 stored picture becomes
    // 300x400, and its top-left pixel lands at row 0, column 299.
    for (int x = 0; x < width; ++x) {
        auto* out = reinterpret_cast<QRgb*>(upright.scanLine(fromBottom ? width - 1 - x : x));
        for (int r = 0; r < rows; ++r) {
            const int y = firstRow + r;
            out[fromRight ? storedHeight - 1 - y : y] = in[r][x];
        }
    }
}

// What the decoding hands over, and the buffers it works in: kept out of the function that
// jumps, whose own objects must need no destructor. Two bands: while one is converted and placed
// on another thread, the next is decoded into the other.
struct Decoding
{
    // The requested size in upright terms; an invalid or empty bound means no shrinking.
    QSize bound;
    // The full upright size, before any DCT scaling.
    QSize natural;
    int orientation = UprightOrientation;
    // RGB32 rows ready to be placed; for CMYK they receive the converted rows.
    QImage bands[2];
    // Raw four-byte CMYK rows as libjpeg writes them, allocated only when inks is set.
    QImage cmykBands[2];
    QImage upright;
    // prepare sets exactly one of colours and inks, by the number of components.
    std::unique_ptr<SrgbConversion> colours;
    std::unique_ptr<CmykConversion> inks;
    // The one band task in flight; it is waited for before the next is launched and before decode
    // returns.
    QFuture<void> placing;
};

// Sets what the header says up for decoding: orientation, profiles, the output's shape.
bool prepare(jpeg_decompress_struct& info, Decoding& d)
{
    // Checked on the stored size before anything is allocated.
    if (!FitsPictureBudget(info.image_width, info.image_height))
        return false;
    // The EXIF orientation comes from the APP1 payload tagged "Exif".
    d.orientation = ExifOrientation(markerData(info, JPEG_APP0 + 1, QByteArray("Exif\0\0", 6)));
    // With orientation 6, a 4000x3000 stored picture has a natural size of 3000x4000.
    d.natural = OrientedSize(QSize(int(info.image_width), int(info.image_height)), d.orientation);
    QByteArray icc;
    JOCTET* profile = nullptr;
    unsigned int profileLength = 0;
    // This assembles the APP2 chunks that decode saved and allocates the result with malloc, hence
    // the free.
    if (jpeg_read_icc_profile(&info, &profile, &profileLength)) {
        icc = QByteArray(reinterpret_cast<const char*>(profile), qsizetype(profileLength));
        std::free(profile);
    }
    // Four components mean CMYK or YCCK; either way libjpeg is asked for CMYK.
    if (info.num_components == 4) {
        info.out_color_space = JCS_CMYK;
        d.inks = std::make_unique<CmykConversion>(icc, info.saw_Adobe_marker);
    } else {
        // These extended output spaces write four bytes per pixel in the order Format_RGB32 holds
        // them in memory on each byte order.
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        d.colours = std::make_unique<SrgbConversion>(icc);
    }
    // The DCT shrinks by eighths: the smallest that still covers the bound, as stored.
    if (d.bound.isValid() && !d.bound.isEmpty()) {
        // The bound is turned into the stored orientation, since the DCT scale applies to stored
        // width and height.
        const QSize bound = OrientedSize(d.bound, d.orientation);
        info.scale_num = 8;
        info.scale_denom = 8;
        // Stored 4000x3000 with a 600x600 bound: 1/8 gives 500x375, too small, and 2/8 gives
        // 1000x750, which is taken. When no eighth covers the bound, the scale stays 8/8.
        for (unsigned int num = 1; num < 8; ++num) {
            if (info.image_width * num / 8 >= unsigned(bound.width()) &&
                info.image_height * num / 8 >= unsigned(bound.height())) {
                info.scale_num = num;
                break;
            }
        }
    }
    return true;
}

bool allocate(const jpeg_decompress_struct& info, Decoding& d)
{
    // The output size is known only after jpeg_start_decompress applies the scale, so decode calls
    // this after it.
    const QSize stored(int(info.output_width), int(info.output_height));
    d.upright = QImage(OrientedSize(stored, d.orientation), QImage::Format_RGB32);
    for (int i = 0; i < 2; ++i) {
        d.bands[i] = QImage(stored.width(), BandRows, QImage::Format_RGB32);
        if (d.inks)
            d.cmykBands[i] = QImage(stored.width(), BandRows, QImage::Format_RGB32);
        // A failed allocation is reported as false, which decode turns into its error jump.
        if (d.bands[i].isNull() || (d.inks && d.cmykBands[i].isNull()))
            return false;
    }
    return !d.upright.isNull();
}

void finishBand(int which, int rows, int firstRow, Decoding& d)
{
    QImage& band = d.bands[which];
    // For CMYK, the raw rows are converted into the RGB32 band before placing.
    if (d.inks) {
        for (int r = 0; r < rows; ++r)
            d.inks->apply(d.cmykBands[which].constScanLine(r), reinterpret_cast<QRgb*>(band.scanLine(r)), band.width());
    } else if (d.colours->changesPixels()) {
        // The band's rows, converted where they lie.
        QImage decoded(band.bits(), band.width(), rows, band.bytesPerLine(), QImage::Format_RGB32);
        d.colours->apply(decoded);
    }
    placeBand(band, rows, firstRow, d.orientation, d.upright);
}

// The libjpeg part, kept free of objects with destructors between setjmp and longjmp.
bool decode(const QByteArray& bytes, Decoding& d)
{
    // Zero-initialized plain structs with no destructors, which is what longjmp needs to skip
    // over.
    jpeg_decompress_struct info{};
    ErrorExit error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpOut;
    error.manager.emit_message = stayQuiet;
    // A jump lands here. The band task still uses d, which DecodeJpeg destroys once false is
    // returned, so it is waited for first.
    if (setjmp(error.jump)) {
        d.placing.waitForFinished();
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    // APP1 (EXIF) and APP2 (ICC) are kept whole so prepare can read them; other markers are
    // skipped.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    if (!prepare(info, d))
        longjmp(error.jump, 1);
    jpeg_start_decompress(&info);
    if (!allocate(info, d))
        longjmp(error.jump, 1);
    // which alternates between 0 and 1, choosing the band to fill.
    for (int which = 0; info.output_scanline < info.output_height; which ^= 1) {
        QImage& target = d.inks ? d.cmykBands[which] : d.bands[which];
        const int firstRow = int(info.output_scanline);
        int rows = 0;
        while (rows < BandRows && info.output_scanline < info.output_height) {
            JSAMPROW row = target.scanLine(rows);
            rows += int(jpeg_read_scanlines(&info, &row, 1));
        }
        // Only one task runs at a time, since tasks share the upright image. The band just filled
        // was last used by the task two rounds back, which was already waited for.
        d.placing.waitForFinished();
        // d is captured by reference; it outlives the task because every path out of decode waits
        // for it.
        d.placing = QtConcurrent::run([&d, which, rows, firstRow] { finishBand(which, rows, firstRow, d); });
    }
    // The last band must be placed before the upright image is handed back.
    d.placing.waitForFinished();
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Reads a marker's code and length; false at the end of the file or of the markers.
bool nextMarker(QBuffer& file, quint8& code, quint16& length)
{
    // FF, the code and a big-endian length that counts its own two bytes, so a length below 2 is
    // malformed.
    const QByteArray marker = file.read(4);
    if (marker.size() < 4 || quint8(marker[0]) != 0xFF)
        return false;
    code = quint8(marker[1]);
    length = qFromBigEndian<quint16>(marker.constData() + 2);
    return length >= 2;
}

} // namespace

bool NeedsJpegDecoder(const QByteArray& bytes)
{
    QBuffer file;
    file.setData(bytes);
    // A JPEG must begin with the start-of-image marker FF D8.
    if (!file.open(QIODevice::ReadOnly) || file.read(2) != "\xFF\xD8")
        return false;
    quint8 code = 0;
    quint16 length = 0;
    while (nextMarker(file, code, length)) {
        // Every start of frame but DHT (C4), JPG (C8) and DAC (CC).
        if (code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC) {
            const QByteArray frame = file.read(6);
            // After the length come precision (1 byte), height (2), width (2) and then the
            // component count, so byte 5 tells whether there are four components.
            return frame.size() == 6 && frame[5] == 4;
        }
        // Start of scan: the picture data follows and no further markers are read.
        if (code == 0xDA)
            return false;
        // The segment's end: the length includes its own two bytes, already read.
        const qint64 next = file.pos() + length - 2;
        if (code == JPEG_APP0 + 2 && file.read(12) == QByteArray("ICC_PROFILE\0", 12))
            return true;
        // peek leaves the position, so the read that follows takes the whole payload, tag
        // included, for ExifOrientation.
        if (code == JPEG_APP0 + 1 && file.peek(6) == QByteArray("Exif\0\0", 6) &&
            ExifOrientation(file.read(length - 2)) != UprightOrientation)
            return true;
        // The ICC and EXIF checks consume part of the segment, so this seek restores the segment's
        // end; a failed seek ends the scan with false.
        if (!file.seek(next))
            return false;
    }
    return false;
}

Picture DecodeJpeg(const QByteArray& bytes, QSize bound)
{
    Decoding d;
    d.bound = bound;
    if (!decode(bytes, d))
        return {};
    QImage upright = std::move(d.upright);
    // Eighths rarely hit the bound exactly. A 4000x3000 picture with a 600x600 bound decodes at
    // 1000x750 and is resampled to 600x450, and expandedTo keeps a very thin picture from reaching
    // zero.
    if (bound.isValid() && !bound.isEmpty() && (upright.width() > bound.width() || upright.height() > bound.height()))
        upright = upright.scaled(d.natural.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The natural size stays the full one, whatever scale was decoded.
    return Picture(std::move(upright), d.natural);
}
