/*
 * Makes test pictures in many formats from a QImage. Encode chooses by kind among a Qt writer, an
 * external encoder, SVG text built here and the Dng builder. The other functions add orientation,
 * thumbnails, colour profiles or animation by laying out containers byte by byte, sharing the TIFF
 * Directory class, pngChunk with its CRC, and the RIFF helpers. Claiming changes the size a file
 * declares without touching its pixels. Upright gives what a viewer should show for an EXIF
 * orientation, so a test can compare against it.
 */
#include "tests/support/PictureKinds.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <libheif/heif.h>

namespace PictureKinds {

namespace {

// A quality of -1 leaves the writer at its default.
QByteArray written(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Runs a Debian encoder from a PNG of the picture to its output.
QByteArray encodedBy(const QImage& image, const QString& program, const QStringList& options, const QString& suffix)
{
    // The folder and both files are removed when folder goes out of scope at the end of the call.
    QTemporaryDir folder;
    const QString in = folder.filePath("in.png");
    const QString out = folder.filePath("out." + suffix);
    if (!image.save(in, "PNG"))
        return {};
    QProcess process;
    // The input and an "-o" output path come after the given options.
    process.start(program, options + QStringList{in, "-o", out});
    // A program that cannot start, runs past 60 seconds or exits non-zero gives an empty array.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray svgOf(const QImage& image)
{
    // Each pixel becomes an 8 x 8 rect filled with its #rrggbb name, so a 3 x 2 image gives a 24 x
    // 16 document of six rects; name() drops alpha.
    QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">\n")
                         .arg(image.width() * 8)
                         .arg(image.height() * 8)
                         .toUtf8();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"8\" height=\"8\" fill=\"%3\"/>\n")
                       .arg(x * 8)
                       .arg(y * 8)
                       .arg(QColor(image.pixel(x, y)).name())
                       .toUtf8();
    }
    return svg + "</svg>\n";
}

// A little-endian TIFF directory: entries of tag, type, count and a value held in place.
class Directory
{
public:
    // Entries stay in the order added; every caller here adds them in ascending tag order, as TIFF
    // readers expect.
    void add(quint16 tag, quint16 type, quint32 count, quint32 value) { m_entries.append({tag, type, count, value}); }
    // A count word, 12 bytes per entry and a next-directory long: one entry makes 18 bytes.
    static qsizetype sizeOf(int entries) { return 2 + entries * 12 + 4; }
    QByteArray bytes(quint32 next = 0) const
    {
        QByteArray out(sizeOf(int(m_entries.size())), '\0');
        qToLittleEndian<quint16>(quint16(m_entries.size()), out.data());
        for (int i = 0; i < m_entries.size(); ++i) {
            char* at = out.data() + 2 + i * 12;
            qToLittleEndian<quint16>(m_entries[i].tag, at);
            qToLittleEndian<quint16>(m_entries[i].type, at + 2);
            qToLittleEndian<quint32>(m_entries[i].count, at + 4);
            // A single Short goes in the first two bytes of the value field, the rest left zero.
            // Everything else is written as one 32-bit value: the data itself when it fits in four
            // bytes (Byte, 4, 0x00000401 stores 01 04 00 00), an offset otherwise.
            if (m_entries[i].type == 3 && m_entries[i].count == 1)
                qToLittleEndian<quint16>(quint16(m_entries[i].value), at + 8);
            else
                qToLittleEndian<quint32>(m_entries[i].value, at + 8);
        }
        // next is the offset of the following directory; 0 ends the chain.
        qToLittleEndian<quint32>(next, out.data() + out.size() - 4);
        return out;
    }

private:
    struct Entry
    {
        quint16 tag, type;
        quint32 count, value;
    };
    QList<Entry> m_entries;
};

// TIFF field type numbers used in the entries.
constexpr quint16 Byte = 1;
constexpr quint16 Ascii = 2;
constexpr quint16 Short = 3;
constexpr quint16 Long = 4;

// An EXIF block holding only the orientation tag.
QByteArray exifOrientation(int orientation)
{
    Directory directory;
    directory.add(0x0112, Short, 1, quint32(orientation));
    // The little-endian TIFF header points at its first directory, offset 8, right after itself.
    // There is no "Exif" prefix: the JPEG builders add it, and the PNG and WebP chunks take the
    // block as it is.
    return QByteArray("II*\0\x08\0\0\0", 8) + directory.bytes();
}

quint32 crc32Of(const QByteArray& bytes)
{
    // Bitwise reflected CRC-32, as PNG chunks use it. 0 - (crc & 1) is all ones when the low bit
    // is set, which selects the polynomial without a branch.
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    // Big-endian data length, type and data, then the CRC of type and data only.
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    char crcBytes[4];
    qToBigEndian<quint32>(crc32Of(type + data), crcBytes);
    return chunk + QByteArray(crcBytes, 4);
}

// WebP: a RIFF file of little-endian chunks, each padded to an even length.
QByteArray riffChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk = type + QByteArray(4, '\0');
    qToLittleEndian<quint32>(quint32(data.size()), chunk.data() + 4);
    chunk += data;
    // The size field holds the real length and only a pad byte is added: 5 bytes of data make a
    // 14-byte chunk.
    return data.size() & 1 ? chunk + '\0' : chunk;
}

QByteArray webpFile(const QByteArray& chunks)
{
    QByteArray file("RIFF\0\0\0\0WEBP", 12);
    // The RIFF size counts from the "WEBP" tag on: its 4 bytes plus every chunk.
    qToLittleEndian<quint32>(quint32(4 + chunks.size()), file.data() + 4);
    return file + chunks;
}

QByteArray little24(quint32 value)
{
    // Low three bytes, least first; higher bits are dropped.
    const char bytes[] = {char(value & 0xFF), char((value >> 8) & 0xFF), char((value >> 16) & 0xFF)};
    return QByteArray(bytes, 3);
}

// Feature flags in the first byte of the VP8X chunk.
constexpr quint8 WebpIcc = 0x20;
constexpr quint8 WebpAlpha = 0x10;
constexpr quint8 WebpExif = 0x08;
constexpr quint8 WebpAnimation = 0x02;

// The header chunk of the extended format, which says what follows and the canvas's size.
QByteArray webpExtendedHeader(quint8 flags, quint32 width, quint32 height)
{
    // Flags, three reserved bytes, then canvas width and height each stored less one in 24 bits:
    // 400 is written as 399.
    return riffChunk("VP8X", char(flags) + QByteArray(3, '\0') + little24(width - 1) + little24(height - 1));
}

// The chunks that hold a WebP's picture (its alpha and its bitstream), without the container's
// other chunks.
QByteArray webpPictureChunks(const QByteArray& file)
{
    QByteArray chunks;
    // Walks the chunks after the 12-byte RIFF header, stepping over each padded length, until
    // fewer than 8 bytes remain. Keeping only ALPH, VP8 and VP8L leaves the bare bitstream of a
    // simple or extended file, ready for a new header.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const quint32 length = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype whole = 8 + qsizetype(length) + (length & 1);
        const QByteArray type = file.mid(at, 4);
        if (type == "ALPH" || type == "VP8 " || type == "VP8L")
            chunks += file.mid(at, whole);
        at += whole;
    }
    return chunks;
}

QByteArray losslessWebpChunks(const QImage& image)
{
    // Quality 100 is passed to Qt's WebP writer; only the picture chunks of its output are kept.
    return webpPictureChunks(written(image, "WEBP", 100));
}

// The writer callback for heif_context_write: bytes is the QByteArray passed there, and each block
// is appended to it. It always reports success.
heif_error appendTo(heif_context*, const void* data, size_t size, void* bytes)
{
    static_cast<QByteArray*>(bytes)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

} // namespace

QByteArray Dng(const QByteArray& previewJpeg, int rawWidth, int rawHeight, int orientation)
{
    QImage preview;
    // Decoded only for its width and height; a JPEG that fails to load gives 0 x 0.
    preview.loadFromData(previewJpeg, "JPEG");
    const QByteArray make("Pixaro\0", 8);
    const QByteArray model("Test camera\0", 12);
    // Header, the preview's directory, the raw directory, then the texts, the preview and the raw data.
    constexpr int previewEntries = 17;
    constexpr int rawEntries = 12;
    // Each piece follows the last: the 210-byte preview directory at 8, the raw directory at 218
    // (150 bytes), the make at 368, the model at 376 and the preview at 388.
    const quint32 previewDirectory = 8;
    const quint32 rawDirectory = previewDirectory + quint32(Directory::sizeOf(previewEntries));
    const quint32 makeAt = rawDirectory + quint32(Directory::sizeOf(rawEntries));
    const quint32 modelAt = makeAt + quint32(make.size());
    const quint32 previewAt = modelAt + quint32(model.size());
    // An odd-length preview gets one pad byte, so the raw strip starts on an even offset.
    const quint32 rawAt = previewAt + quint32(previewJpeg.size() + (previewJpeg.size() & 1));
    // Two bytes for each 16-bit sample.
    const quint32 rawLength = quint32(rawWidth) * quint32(rawHeight) * 2;

    Directory first;
    // The preview directory: subfile type, size, bits, compression and photometric, make and
    // model, one strip holding the whole JPEG, orientation, samples, SubIFDs, and the DNG version,
    // backward version and unique camera model tags.
    first.add(0x00FE, Long, 1, 1);
    first.add(0x0100, Long, 1, quint32(preview.width()));
    first.add(0x0101, Long, 1, quint32(preview.height()));
    first.add(0x0102, Short, 1, 8);
    first.add(0x0103, Short, 1, 7);
    first.add(0x0106, Short, 1, 6);
    first.add(0x010F, Ascii, quint32(make.size()), makeAt);
    first.add(0x0110, Ascii, quint32(model.size()), modelAt);
    first.add(0x0111, Long, 1, previewAt);
    first.add(0x0112, Short, 1, quint32(orientation));
    first.add(0x0115, Short, 1, 3);
    first.add(0x0116, Long, 1, quint32(preview.height()));
    first.add(0x0117, Long, 1, quint32(previewJpeg.size()));
    // The SubIFDs value holds the raw directory's offset in place; tiffClaiming follows this tag
    // to reach it.
    first.add(0x014A, Long, 1, rawDirectory);
    first.add(0xC612, Byte, 4, 0x00000401);
    first.add(0xC613, Byte, 4, 0x00000101);
    first.add(0xC614, Ascii, quint32(model.size()), modelAt);

    // The raw directory: a full-size subfile of uncompressed 16-bit samples in one channel, with
    // CFA photometric and a 2 x 2 pattern whose short values fit inside their entries.
    Directory raw;
    raw.add(0x00FE, Long, 1, 0);
    raw.add(0x0100, Long, 1, quint32(rawWidth));
    raw.add(0x0101, Long, 1, quint32(rawHeight));
    raw.add(0x0102, Short, 1, 16);
    raw.add(0x0103, Short, 1, 1);
    raw.add(0x0106, Short, 1, 32803);
    raw.add(0x0111, Long, 1, rawAt);
    raw.add(0x0115, Short, 1, 1);
    raw.add(0x0116, Long, 1, quint32(rawHeight));
    raw.add(0x0117, Long, 1, rawLength);
    raw.add(0x828D, Short, 2, 0x00020002);
    raw.add(0x828E, Byte, 4, 0x02010100);

    // Appended in the order the offsets were worked out; a change to any piece's size must be
    // matched in the offsets above.
    QByteArray bytes("II*\0\x08\0\0\0", 8);
    bytes += first.bytes() + raw.bytes() + make + model + previewJpeg;
    if (previewJpeg.size() & 1)
        bytes += '\0';
    QByteArray pixels(qsizetype(rawLength), '\0');
    // Fills a 12-bit ramp over the byte index, (i * 37) & 0x0FFF, so the first samples are 0, 74
    // and 148.
    for (qsizetype i = 0; i + 1 < pixels.size(); i += 2)
        qToLittleEndian<quint16>(quint16((i * 37) & 0x0FFF), pixels.data() + i);
    return bytes + pixels;
}

QByteArray Encode(const QImage& image, const QString& kind)
{
    if (kind == "png")
        return written(image, "PNG");
    if (kind == "webp")
        return written(image, "WEBP", 100);
    if (kind == "tiff")
        return written(image, "TIFF");
    // HEIC and AVIF use the same external encoder at quality 95; "-A" selects AVIF.
    if (kind == "heic")
        return encodedBy(image, "heif-enc", {"-q", "95"}, kind);
    if (kind == "avif")
        return encodedBy(image, "heif-enc", {"-A", "-q", "95"}, kind);
    // JPEG XL uses distance 0 on its own encoder. A non-zero result gives an empty array, and that
    // includes a program that cannot start.
    if (kind == "jxl") {
        QTemporaryDir folder;
        const QString in = folder.filePath("in.png");
        const QString out = folder.filePath("out.jxl");
        image.save(in, "PNG");
        if (QProcess::execute("cjxl", {in, out, "-d", "0", "--quiet"}) != 0)
            return {};
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    if (kind == "svg")
        return svgOf(image);
    if (kind == "dng")
        return Dng(written(image, "JPEG", 95), image.width() * 2, image.height() * 2);
    // Any other kind gives an empty array.
    return {};
}

QByteArray JpegWithOrientation(const QImage& image, int orientation)
{
    const QByteArray jpeg = written(image, "JPEG", 95);
    const QByteArray exif = QByteArray("Exif\0\0", 6) + exifOrientation(orientation);
    QByteArray segment("\xFF\xE1\0\0", 4);
    // The APP1 length counts its own two bytes and the payload, not the marker.
    qToBigEndian<quint16>(quint16(exif.size() + 2), segment.data() + 2);
    // Put straight after the two-byte start-of-image marker, ahead of every segment Qt wrote.
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

QByteArray JpegWithThumbnail(const QImage& image, const QImage& thumbnail, int orientation, bool progressive)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(95);
    // Progressive scans need QImageWriter; written() cannot ask for them.
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    const QByteArray small = written(thumbnail, "JPEG", 95);
    // The TIFF header, the picture's directory, the thumbnail's directory, then the thumbnail.
    const quint32 second = 8 + quint32(Directory::sizeOf(1));
    // The picture's one-entry directory at 8 is 18 bytes, so second is 26, and the two-entry
    // directory (30 bytes) puts the thumbnail at 56. Offsets count from the TIFF header, after the
    // six-byte Exif prefix.
    const quint32 thumbnailAt = second + quint32(Directory::sizeOf(2));
    Directory picture;
    picture.add(0x0112, Short, 1, quint32(orientation));
    Directory own;
    own.add(0x0201, Long, 1, thumbnailAt);
    own.add(0x0202, Long, 1, quint32(small.size()));
    const QByteArray header("Exif\0\0II*\0\x08\0\0\0", 14);
    // A null thumbnail leaves out the second directory, so the chain ends at the first.
    const QByteArray exif =
        thumbnail.isNull() ? header + picture.bytes() : header + picture.bytes(second) + own.bytes() + small;
    QByteArray segment("\xFF\xE1\0\0", 4);
    qToBigEndian<quint16>(quint16(exif.size() + 2), segment.data() + 2);
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

QByteArray TiffWithThumbnail(const QImage& image, const QImage& thumbnail)
{
    const QImage pictures[] = {image.convertToFormat(QImage::Format_RGB888),
                               thumbnail.convertToFormat(QImage::Format_RGB888)};
    constexpr int entries = 11;
    // The header and both directories, then each one's bits per sample and rows.
    QByteArray bytes("II*\0\x08\0\0\0", 8);
    QByteArray tail;
    // Data starts after the header and both 11-entry directories: 8 + 2 * 138 = 284.
    quint32 at = 8 + 2 * quint32(Directory::sizeOf(entries));
    for (int i = 0; i < 2; ++i) {
        const QImage& rgb = pictures[i];
        QByteArray rows;
        // Copies width * 3 bytes a row, leaving out the scan line's alignment padding.
        for (int y = 0; y < rgb.height(); ++y)
            rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
        // Each image's three 8-bit BitsPerSample shorts (six bytes, padded to eight) come before
        // its rows, as three shorts do not fit in the entry.
        const quint32 bitsAt = at + quint32(tail.size());
        tail += QByteArray("\x08\0\x08\0\x08\0\0\0", 8);
        const quint32 rowsAt = at + quint32(tail.size());
        tail += rows;
        Directory directory;
        // Subfile type 0 for the picture and 1 for the thumbnail; uncompressed RGB, three samples,
        // one strip, chunky planar configuration.
        directory.add(0x00FE, Long, 1, quint32(i));
        directory.add(0x0100, Long, 1, quint32(rgb.width()));
        directory.add(0x0101, Long, 1, quint32(rgb.height()));
        directory.add(0x0102, Short, 3, bitsAt);
        directory.add(0x0103, Short, 1, 1);
        directory.add(0x0106, Short, 1, 2);
        directory.add(0x0111, Long, 1, rowsAt);
        directory.add(0x0115, Short, 1, 3);
        directory.add(0x0116, Long, 1, quint32(rgb.height()));
        directory.add(0x0117, Long, 1, quint32(rows.size()));
        directory.add(0x011C, Short, 1, 1);
        // The first directory links to the second at 8 + 138 = 146; the second ends the chain.
        bytes += directory.bytes(i == 0 ? 8 + quint32(Directory::sizeOf(entries)) : 0);
    }
    return bytes + tail;
}

QByteArray PngWithOrientation(const QImage& image, int orientation)
{
    // Assumes Qt writes IHDR first, so the eXIf chunk goes in ahead of every other chunk.
    const QByteArray png = written(image, "PNG");
    // After the signature and the header chunk (8 + 25 bytes).
    return png.left(33) + pngChunk("eXIf", exifOrientation(orientation)) + png.mid(33);
}

QByteArray WebpWithOrientation(const QImage& image, int orientation)
{
    // Rebuilt as an extended file: a header with the EXIF flag, the picture chunks, then the EXIF
    // chunk after them.
    return webpFile(webpExtendedHeader(WebpExif, image.width(), image.height()) + losslessWebpChunks(image) +
                    riffChunk("EXIF", exifOrientation(orientation)));
}

QByteArray WebpWithProfile(const QImage& image, const QByteArray& icc)
{
    // The ICC chunk comes right after VP8X, before the picture.
    return webpFile(webpExtendedHeader(WebpIcc, image.width(), image.height()) + riffChunk("ICCP", icc) +
                    losslessWebpChunks(image));
}

QByteArray AnimatedWebp(QSize canvas, const Frames& frames)
{
    // A transparent background, looping for ever.
    QByteArray chunks = webpExtendedHeader(WebpAnimation | WebpAlpha, canvas.width(), canvas.height()) +
                        riffChunk("ANIM", QByteArray(6, '\0'));
    // ANMF stores offsets in units of two pixels, so a place of (5, 4) is written as 2, 2 and
    // lands at (4, 4).
    for (const auto& [place, frame] : frames) {
        // A tenth of a second each; a frame replaces what it covers rather than blending over it.
        const QByteArray header = little24(place.x() / 2) + little24(place.y() / 2) + little24(frame.width() - 1) +
                                  little24(frame.height() - 1) + little24(100) + char(0x02);
        // Each frame holds only its picture chunks, with no RIFF header of its own.
        chunks += riffChunk("ANMF", header + losslessWebpChunks(frame));
    }
    return webpFile(chunks);
}

QByteArray HeifWithCodedColour(const QImage& picture, int primaries, int transfer)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // Every handle is allocated up front and freed together at the end, whichever step fails;
    // bytes stays empty unless all of them succeed.
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_color_profile_nclx* nclx = heif_nclx_color_profile_alloc();
    heif_encoding_options* options = heif_encoding_options_alloc();
    QByteArray bytes;
    // Needs an HEVC encoder in the linked libheif; without one nothing is encoded.
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok &&
        heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image).code ==
            heif_error_Ok &&
        heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code == heif_error_Ok) {
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        // Copied row by row because the plane's stride can be wider than width * 3.
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
        heif_nclx_color_profile_set_color_primaries(nclx, uint16_t(primaries));
        heif_nclx_color_profile_set_transfer_characteristics(nclx, uint16_t(transfer));
        // Primaries and transfer come from the caller; the matrix is fixed to BT.601 and the range
        // to full.
        heif_nclx_color_profile_set_matrix_coefficients(nclx, heif_matrix_coefficients_ITU_R_BT_601_6);
        nclx->full_range_flag = 1;
        // The picture's profile is what the file gets; the options' is what its pixels are coded in.
        heif_image_set_nclx_color_profile(image, nclx);
        options->output_nclx_profile = nclx;
        // heif-enc cannot write the profile: libheif leaves it out by default, for another
        // platform's decoder.
        options->macOS_compatibility_workaround_no_nclx_profile = 0;
        heif_encoder_set_lossy_quality(encoder, 95);
        // 4:4:4 keeps chroma at full resolution.
        heif_encoder_set_parameter_string(encoder, "chroma", "444");
        heif_writer writer{1, appendTo};
        // A failed encode or write throws away any partial output.
        if (heif_context_encode_image(context, image, encoder, options, nullptr).code != heif_error_Ok ||
            heif_context_write(context, &writer, &bytes).code != heif_error_Ok)
            bytes.clear();
    }
    heif_encoding_options_free(options);
    heif_nclx_color_profile_free(nclx);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

namespace {

// An offset without four bytes after it leaves the bytes unchanged.
QByteArray withBig32(QByteArray bytes, qsizetype at, quint32 value)
{
    if (at + 4 <= bytes.size())
        qToBigEndian<quint32>(value, bytes.data() + at);
    return bytes;
}

// Little-endian TIFF: every directory of the chain and the first level of sub-directories.
QByteArray tiffClaiming(QByteArray bytes, quint32 width, quint32 height)
{
    // Big-endian TIFFs come back as they are.
    if (!bytes.startsWith("II"))
        return bytes;
    // A worklist of directory offsets, seeded from the header. Next-directory links and SubIFDs
    // offsets are both appended, and at most 16 are visited, which also stops a chain that loops.
    QList<quint32> directories{qFromLittleEndian<quint32>(bytes.constData() + 4)};
    for (int d = 0; d < directories.size() && d < 16; ++d) {
        const qsizetype at = directories[d];
        // Offsets past the end are skipped.
        if (at + 2 > bytes.size())
            continue;
        const int entries = qFromLittleEndian<quint16>(bytes.constData() + at);
        // An entry is read only if all 12 of its bytes lie inside the data.
        for (int i = 0; i < entries && at + 2 + (i + 1) * 12 <= bytes.size(); ++i) {
            char* entry = bytes.data() + at + 2 + i * 12;
            const quint16 tag = qFromLittleEndian<quint16>(entry);
            const quint16 type = qFromLittleEndian<quint16>(entry + 2);
            if (tag == 0x0100 || tag == 0x0101) {
                const quint32 value = tag == 0x0100 ? width : height;
                // A Short field takes two bytes, so a size over 65535 is cut to its low 16 bits;
                // any other type gets four bytes.
                if (type == Short)
                    qToLittleEndian<quint16>(quint16(value), entry + 8);
                else
                    qToLittleEndian<quint32>(value, entry + 8);
            } else if (tag == 0x014A) {
                // The value is taken as one directory offset, as Dng writes it.
                directories.append(qFromLittleEndian<quint32>(entry + 8));
            }
        }
        // The next-directory link follows the entries; 0 ends the chain.
        const qsizetype next = at + 2 + entries * 12;
        if (next + 4 <= bytes.size() && qFromLittleEndian<quint32>(bytes.constData() + next) != 0)
            directories.append(qFromLittleEndian<quint32>(bytes.constData() + next));
    }
    return bytes;
}

} // namespace

QByteArray Claiming(const QByteArray& bytes, const QString& kind, quint32 width, quint32 height)
{
    if (kind == "png") {
        // IHDR's width and height sit at 16 and 20, after the signature, length and type. The CRC
        // over type and data (bytes 12 to 28) is then worked out again and written at 29.
        QByteArray png = withBig32(withBig32(bytes, 16, width), 20, height);
        return withBig32(png, 29, crc32Of(png.mid(12, 17)));
    }
    if (kind == "tiff" || kind == "dng")
        return tiffClaiming(bytes, width, height);
    if (kind == "heic" || kind == "avif") {
        QByteArray heif = bytes;
        // Every "ispe" match gets the new size: width 8 bytes past the tag (after version and
        // flags), height 4 bytes later. Any match in the data is rewritten too.
        for (qsizetype at = heif.indexOf("ispe"); at >= 0; at = heif.indexOf("ispe", at + 4))
            heif = withBig32(withBig32(heif, at + 8, width), at + 12, height);
        return heif;
    }
    if (kind == "webp")
        return webpFile(webpExtendedHeader(0, width, height) + webpPictureChunks(bytes));
    if (kind == "svg") {
        QString svg = QString::fromUtf8(bytes);
        // Rewrites the width and height attributes on the svg element, which svgOf writes next to
        // each other in that order.
        svg.replace(QRegularExpression("<svg([^>]*) width=\"\\d+\" height=\"\\d+\""),
                    QStringLiteral("<svg\\1 width=\"%1\" height=\"%2\"").arg(width).arg(height));
        return svg.toUtf8();
    }
    // Other kinds come back unchanged.
    return bytes;
}

QImage Upright(const QImage& stored, int orientation)
{
    const int w = stored.width();
    const int h = stored.height();
    // Orientations 5 to 8 swap the axes, so the result is h x w.
    const bool turned = orientation >= 5;
    QImage upright(turned ? h : w, turned ? w : h, QImage::Format_RGB32);
    for (int y = 0; y < upright.height(); ++y) {
        for (int x = 0; x < upright.width(); ++x) {
            QPoint from;
            // For each upright pixel, picks the stored pixel that the orientation moves there. For
            // 6, a 4 x 3 stored image gives 3 x 4, and its top-left pixel comes from stored (0,
            // 2), the bottom-left.
            switch (orientation) {
            case 2: from = {w - 1 - x, y}; break;
            case 3: from = {w - 1 - x, h - 1 - y}; break;
            case 4: from = {x, h - 1 - y}; break;
            case 5: from = {y, x}; break;
            case 6: from = {y, h - 1 - x}; break;
            case 7: from = {w - 1 - y, h - 1 - x}; break;
            case 8: from = {w - 1 - y, x}; break;
            default: from = {x, y}; break;
            }
            // The result is RGB32, so alpha is dropped.
            upright.setPixel(x, y, stored.pixel(from));
        }
    }
    return upright;
}

} // namespace PictureKinds
