/*
 * Builds in memory a catalogue of damaged, oddly sized and misnamed picture and media files, each
 * paired with what loading it should show. Small helpers patch fields at fixed offsets into sample
 * files from PictureBytes and MetafileBytes, assemble bitmap and metafile records by hand, or add
 * random bytes from fixed seeds, so every run gives identical bytes. All lists the fixed cases for
 * each format and then adds kindsOfTodayBroken. That function derives cut, byte-flipped and
 * oversized variants from one picture, encoded once per modern kind and kept for the process.
 * BrokenMedia does the same for movies and sound files, and every one of them expects the stock
 * picture.
 */
#include "tests/support/CorruptPictures.h"

#include "tests/support/MediaFiles.h"
#include "tests/support/MetafileBytes.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PictureKinds.h"

#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QRandomGenerator>
#include <QtEndian>

namespace CorruptPictures {

namespace {

// Short aliases keep the long sample table readable.
constexpr Shows Picture = Shows::Picture;
constexpr Shows Placeholder = Shows::Placeholder;

using PictureBytes::WithLong;
using PictureBytes::WithWord;

// The array is taken by value, so the caller's copy is untouched; at must leave two bytes inside
// the array.
QByteArray setBig16(QByteArray bytes, qsizetype at, quint16 value)
{
    qToBigEndian<quint16>(value, bytes.data() + at);
    return bytes;
}

// A fixed seed gives the same bytes on every run, so a failing random sample can be reproduced;
// each sample uses its own seed.
QByteArray randomBytes(int count, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(count, '\0');
    // bounded(256) yields 0 to 255, so any byte value can appear.
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Noise compresses badly: a picture file larger than the cached view's threshold.
QByteArray noisePicture(int width, int height, const char* format)
{
    // The seed comes from the size, for example 100 x 90 gives 3190, so each size's noise is fixed
    // across runs.
    QRandomGenerator generator(width * 31 + height);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, generator.generate() | 0xFF000000);
    }
    // Encodes straight into memory through a buffer; if the format cannot be written, the array
    // stays empty.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A bitmap file with a 40-byte header: the fields a fault needs, the rest plain.
QByteArray bitmapFile(qint32 width, qint32 height, quint16 bits, quint32 coloursUsed, const QByteArray& palette,
                      const QByteArray& pixels)
{
    // 54 bytes hold the 14-byte file header and the 40-byte info header; fields not set below,
    // such as compression at 30, stay zero.
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The total file size: with indexedBitmap's 8-byte palette and 16 pixel bytes, 54 + 8 + 16 =
    // 78, and the pixels start at 62.
    bytes = WithLong(bytes, 2, quint32(54 + palette.size() + pixels.size()));
    bytes = WithLong(bytes, 10, quint32(54 + palette.size()));
    bytes = WithLong(bytes, 14, 40);
    bytes = WithLong(bytes, 18, quint32(width));
    bytes = WithLong(bytes, 22, quint32(height));
    bytes = WithWord(bytes, 26, 1);
    bytes = WithWord(bytes, 28, bits);
    bytes = WithLong(bytes, 34, quint32(pixels.size()));
    // coloursUsed is written as given and need not match the palette actually appended, which is
    // how the palette faults are made.
    bytes = WithLong(bytes, 46, coloursUsed);
    return bytes + palette + pixels;
}

// Four by four pixels of 8 bits, all of one palette index, behind a palette of two colours.
QByteArray indexedBitmap(quint8 index, quint32 coloursUsed)
{
    const QByteArray palette("\0\0\0\0\xff\xff\xff\0", 8);
    // A row of four 8-bit pixels is four bytes, already a multiple of four, so 16 bytes cover 4 x
    // 4 with no padding; an index of 0xFF, or a coloursUsed above 2, points past the two real
    // entries.
    return bitmapFile(4, 4, 8, coloursUsed, palette, QByteArray(16, char(index)));
}

// Where the first marker that starts a scan lies.
qsizetype jpegScanAt(const QByteArray& jpeg)
{
    // Starts after the 2-byte start marker. Each segment has a 0xFF byte, a kind byte and a
    // big-endian length that counts itself but not the marker.
    qsizetype at = 2;
    // Stops at the scan marker, at a byte that is not 0xFF, or when fewer than four bytes remain;
    // a segment at 2 with length 16 moves the walk on to 20.
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF && quint8(jpeg[at + 1]) != 0xDA)
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    // So left(at) keeps everything before the scan.
    return at;
}

// Where the frame header's height field of a baseline JPEG lies; its width follows.
qsizetype jpegHeightAt(const QByteArray& jpeg)
{
    // The same walk as jpegScanAt, looking for the baseline frame header instead.
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        if (quint8(jpeg[at + 1]) == 0xC0)
            return at + 5;
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    // -1 when the walk ends without meeting a baseline frame header.
    return -1;
}

QByteArray jpegOfSize(const QByteArray& jpeg, quint16 width, quint16 height)
{
    // Both fields are big-endian 16-bit, so 65535 is the largest size either can claim.
    const qsizetype at = jpegHeightAt(jpeg);
    return setBig16(setBig16(jpeg, at, height), at + 2, width);
}

// PictureBytes::Gif: the logical screen's size at 6, the image's place at 28 and size at 32, the
// code size at 37.
QByteArray gifOfSize(quint16 width, quint16 height)
{
    QByteArray gif = PictureBytes::Gif();
    // The screen and the image get the same size, so both headers agree on the claim.
    gif = WithWord(WithWord(gif, 6, width), 8, height);
    return WithWord(WithWord(gif, 32, width), 34, height);
}

// PictureBytes::Ico: the directory entry at 6 (its image's length at 14, its offset at 18), the
// image's own header at 22 (width at 26, height of both masks at 30, bits at 36, colours at 54).
constexpr qsizetype IconImageAt = 22;

// The first record's size field (in 16-bit words) of a metafile's byte writer.
QByteArray wmfFirstRecordWords(const MetafileBytes::Wmf& wmf, quint32 words)
{
    // The first record offset is where that record and its size field begin; 0x40000000 words
    // would be 2^31 bytes.
    return WithLong(wmf.bytes(), wmf.recordOffsets().first(), words);
}

QByteArray emfFirstRecordSize(const MetafileBytes::Emf& emf, quint32 size)
{
    // Skips the entry at index 0; a record's 4-byte type comes first, so its size sits at +4.
    return WithLong(emf.bytes(), emf.recordOffsets().at(1) + 4, size);
}

// The frame in hundredths of a millimetre, at 24 in the header; 65535 pixels at 96 dpi.
QByteArray emfFrame(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    QByteArray emf = MetafileBytes::SampleEmf().bytes();
    // Each edge is stored as 32-bit two's complement. At 96 dpi, 400 pixels is 10583 and 300 is
    // 7937, and 65535 pixels is 1733966.
    emf = WithLong(emf, 24, quint32(left));
    emf = WithLong(emf, 28, quint32(top));
    emf = WithLong(emf, 32, quint32(right));
    return WithLong(emf, 36, quint32(bottom));
}

// The placeable header's box (left, top, right, bottom at 6) and units per inch (at 14). The
// checksum is left as it was: readers do not trust it.
QByteArray wmfBox(qint16 left, qint16 top, qint16 right, qint16 bottom, quint16 unitsPerInch)
{
    // Box coordinates are signed 16-bit, so a span of 65535 units needs -32768 to 32767; at 1 unit
    // per inch that is 65535 inches.
    QByteArray wmf = MetafileBytes::SampleWmf().bytes();
    wmf = WithWord(wmf, 6, quint16(left));
    wmf = WithWord(wmf, 8, quint16(top));
    wmf = WithWord(wmf, 10, quint16(right));
    wmf = WithWord(wmf, 12, quint16(bottom));
    return WithWord(wmf, 14, unitsPerInch);
}

QByteArray wmfWith(quint16 function, const QByteArray& parameters)
{
    // Each call starts from a fresh sample writer and gives it one record of this function and
    // these parameters.
    return MetafileBytes::SampleWmf().record(function, parameters).bytes();
}

QByteArray emfWith(quint32 type, const QByteArray& parameters)
{
    return MetafileBytes::SampleEmf().record(type, parameters).bytes();
}

QByteArray longs(std::initializer_list<qint64> values)
{
    // Each value is cut to its low 32 bits and stored little-endian, so -1 becomes four 0xFF
    // bytes.
    QByteArray bytes;
    for (qint64 value : values) {
        char word[4];
        qToLittleEndian<quint32>(quint32(value), word);
        bytes.append(word, 4);
    }
    return bytes;
}

QByteArray words(std::initializer_list<int> values)
{
    // The 16-bit counterpart: values above 65535 lose their high bits.
    QByteArray bytes;
    for (int value : values) {
        char word[2];
        qToLittleEndian<quint16>(quint16(value), word);
        bytes.append(word, 2);
    }
    return bytes;
}

// A stretched bitmap record whose header claims an 8-bit bitmap with a full colour table, and
// whose offsets point at more than the record holds.
QByteArray emfBitmapPastItsRecord()
{
    // A 40-byte info header: 12 bytes of longs (40, 4, 4), 4 bytes of words (1, 8) and 24 bytes of
    // longs with 256 colours, which calls for a 1024-byte table.
    const QByteArray header = longs({40, 4, 4}) + words({1, 8}) + longs({0, 16, 0, 0, 256, 0});
    // 72 bytes of parameters, the 40-byte header and 8 bytes follow, 120 in all, while the offsets
    // and sizes reach 40 + 1024 and 80 + 40 + 1024 = 1144 bytes.
    return longs({0, 0, 4, 4, 0, 0, 0, 0, 4, 4, 80, 40 + 1024, 80 + 40 + 1024, 16, 0, 0x00CC0020, 4, 4}) + header +
           QByteArray(8, '\x11');
}

// A stretched bitmap record whose bitmap claims more colours than a colour table holds.
QByteArray wmfBitmapWithTooManyColours()
{
    // The same header layout claiming 100000 colours, a 400000-byte table at four bytes a colour.
    const QByteArray header = longs({40, 4, 4}) + words({1, 8}) + longs({0, 16, 0, 0, 100000, 0});
    // Only 24 bytes follow the header.
    return longs({0x00CC0020}) + words({0, 4, 4, 0, 0, 40, 40, 0, 0}) + header + QByteArray(16 + 8, '\x01');
}

// A photograph-like picture with detail, in every kind of today, made once: Debian's encoders
// take a while.
const QMap<QString, QByteArray>& kindsOfToday()
{
    // A function-local static is built on the first call and shared afterwards; C++ runs that
    // first initialisation once, even with concurrent callers.
    static const QMap<QString, QByteArray> kinds = [] {
        // x * 5 and y * 7 stay within 0 to 255 for 48 x 32 (at most 235 and 217); the seeded
        // random blue adds detail that is the same on every run.
        QImage image(48, 32, QImage::Format_RGB32);
        QRandomGenerator generator(48);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 5, y * 7, int(generator.bounded(256))));
        }
        QMap<QString, QByteArray> made;
        // QMap keeps its keys sorted, so iteration runs avif, dng, heic, jxl, png, svg, tiff,
        // webp, whatever the order of this list.
        for (const char* kind : {"png", "webp", "tiff", "heic", "avif", "jxl", "svg", "dng"})
            made.insert(kind, PictureKinds::Encode(image, kind));
        return made;
    }();
    return kinds;
}

QByteArray withByteFlipped(QByteArray bytes, qsizetype at)
{
    // An offset past the end returns the bytes unchanged instead of writing out of range.
    if (at < bytes.size())
        bytes[at] = char(~bytes[at]);
    return bytes;
}

// Cut, a header byte flipped and a claimed size of 65535 x 65535 (where the kind can say so) for
// each kind of today. The flipped byte lies in the sizes (PNG, WebP, JPEG XL), the brand of the
// first box (HEIF), the first directory's offset (TIFF, DNG) or the root element's namespace (SVG).
QList<Sample> kindsOfTodayBroken()
{
    static const QMap<QString, qsizetype> headerByte{{"png", 17},  {"webp", 22}, {"tiff", 5}, {"heic", 10},
                                                     {"avif", 10}, {"jxl", 3},   {"svg", 12}, {"dng", 5}};
    // value() on a kind missing here would give Picture, the first enumerator.
    static const QMap<QString, Shows> cutShows{{"png", Placeholder},  {"webp", Placeholder}, {"tiff", Placeholder},
                                               {"heic", Placeholder}, {"avif", Placeholder}, {"jxl", Placeholder},
                                               {"svg", Placeholder},  {"dng", Picture}};
    QList<Sample> samples;
    for (auto kind = kindsOfToday().cbegin(); kind != kindsOfToday().cend(); ++kind) {
        const QString& name = kind.key();
        const QByteArray& bytes = kind.value();
        // Names end in the kind as their ending, for example "png cut in half.png"; for an odd
        // size, the half is rounded down.
        samples.append({name + " cut in half." + name, bytes.left(bytes.size() / 2), cutShows.value(name)});
        samples.append(
            {name + " header byte flipped." + name, withByteFlipped(bytes, headerByte.value(name)), Placeholder});
        if (name != "jxl")
            samples.append(
                {name + " 65535 x 65535." + name, PictureKinds::Claiming(bytes, name, 65535, 65535), Placeholder});
    }
    // The eight kinds give 8 cut, 8 flipped and 7 oversized samples, 23 in all.
    return samples;
}

} // namespace

QList<Sample> All()
{
    using namespace MetafileBytes;
    // The base files that the variants below are patched or cut from; each is a separate copy.
    const QByteArray bmp = PictureBytes::Bmp(5, 4);
    const QByteArray gif = PictureBytes::Gif();
    const QByteArray jpeg = PictureBytes::Jpeg(16, 12);
    const QByteArray ico = PictureBytes::Ico(16);
    const QByteArray cur = PictureBytes::Cur(16);
    const QByteArray wmf = SampleWmf().bytes();
    const QByteArray emf = SampleEmf().bytes();
    const QByteArray largeBmp = noisePicture(100, 90, "BMP");
    const QByteArray largeJpeg = noisePicture(200, 150, "JPEG");
    // Record offsets let a cut land inside a chosen record: at(3) + 4 keeps four bytes of the
    // fourth WMF record, at(4) + 6 six bytes of the fifth EMF record.
    const QList<qsizetype> wmfRecords = SampleWmf().recordOffsets();
    const QList<qsizetype> emfRecords = SampleEmf().recordOffsets();
    // Appended after a cut, so a reader that looks for an end marker still finds one.
    const QByteArray endOfImage("\xFF\xD9", 2);
    const QByteArray gifTrailer("\x00\x3B", 2);

    // Each entry is a name, bytes and an expected result. The icon's 65535 x 65535 uses a height
    // of 131070 because that field covers both masks. The GIF colour-table case puts 0xF7 in the
    // packed byte at 10, a global table of 256 entries (768 bytes) with only 8 bytes and the
    // trailer behind it. 0x7FFFFFFF is the largest signed 32-bit value, and 0x7FFFFFFC is its
    // largest multiple of four.
    const QList<Sample> samples{
        // Bitmaps.
        {"bmp empty.bmp", {}, Placeholder},
        {"bmp one byte.bmp", "B", Placeholder},
        {"bmp truncated in the file header.bmp", bmp.left(10), Placeholder},
        {"bmp truncated in the info header.bmp", bmp.left(30), Placeholder},
        {"bmp truncated in the pixels.bmp", bmp.left(bmp.size() / 2 + 20), Placeholder},
        {"bmp last row short.bmp", bmp.left(bmp.size() - 5), Placeholder},
        {"bmp one byte appended.bmp", bmp + 'x', Picture},
        {"bmp 65535 x 65535.bmp", WithLong(WithLong(bmp, 18, 65535), 22, 65535), Placeholder},
        {"bmp 0 x 0.bmp", WithLong(WithLong(bmp, 18, 0), 22, 0), Placeholder},
        {"bmp negative height, top down.bmp", WithLong(bmp, 22, quint32(-4)), Picture},
        {"bmp negative width.bmp", WithLong(bmp, 18, quint32(-5)), Placeholder},
        {"bmp pixels past the palette.bmp", indexedBitmap(0xFF, 2), Picture},
        {"bmp palette past the end.bmp", indexedBitmap(1, 200), Placeholder},
        {"bmp palette of a million colours.bmp", indexedBitmap(1, 1000000), Placeholder},
        {"bmp pixels offset past the end.bmp", WithLong(bmp, 10, 100000), Placeholder},
        {"bmp run length 65535 x 65535.bmp", PictureBytes::RunLengthBmp(65535, 65535), Placeholder},
        {"bmp 48 bits per pixel.bmp", WithWord(bmp, 28, 48), Placeholder},
        {"bmp large, one byte appended.bmp", largeBmp + 'x', Picture},
        {"bmp large, truncated.bmp", largeBmp.left(largeBmp.size() - 1000), Placeholder},
        // GIF.
        {"gif empty.gif", {}, Placeholder},
        {"gif one byte.gif", "G", Placeholder},
        {"gif truncated after the screen.gif", gif.left(13), Placeholder},
        {"gif truncated in the image, trailer kept.gif", gif.left(39) + gifTrailer, Picture},
        {"gif one byte appended.gif", gif + 'x', Placeholder},
        {"gif 65535 x 65535.gif", gifOfSize(65535, 65535), Placeholder},
        {"gif 0 x 0.gif", gifOfSize(0, 0), Placeholder},
        {"gif image outside the screen.gif", WithWord(WithWord(gif, 28, 60000), 30, 60000), Picture},
        {"gif colour table past the end.gif", gif.left(10) + char(0xF7) + gif.mid(11, 8) + gifTrailer, Placeholder},
        {"gif code size 12.gif",
         [&] {
             // Copies the shared gif, so the other entries keep the original.
             QByteArray bytes = gif;
             bytes[37] = 12;
             return bytes;
         }(),
         Picture},
        // JPEG.
        {"jpeg empty.jpg", {}, Placeholder},
        {"jpeg one byte.jpg", "\xFF", Placeholder},
        {"jpeg truncated at half.jpg", jpeg.left(jpeg.size() / 2), Placeholder},
        {"jpeg cut before its scan, end marker kept.jpg", jpeg.left(jpegScanAt(jpeg)) + endOfImage, Placeholder},
        {"jpeg one byte appended.jpg", jpeg + 'x', Placeholder},
        {"jpeg 65535 x 65535.jpg", jpegOfSize(jpeg, 65535, 65535), Placeholder},
        {"jpeg 0 x 0.jpg", jpegOfSize(jpeg, 0, 0), Placeholder},
        {"jpeg large, truncated.jpg", largeJpeg.left(largeJpeg.size() / 2), Placeholder},
        {"jpeg large, truncated, end marker kept.jpeg", largeJpeg.left(largeJpeg.size() * 2 / 3) + endOfImage, Picture},
        // Icons and cursors.
        {"ico empty.ico", {}, Placeholder},
        {"ico one byte.ico", QByteArray(1, '\0'), Placeholder},
        {"ico truncated in the directory.ico", ico.left(12), Placeholder},
        {"ico truncated in the image.ico", ico.left(ico.size() / 2), Placeholder},
        {"ico one byte appended.ico", ico + 'x', Picture},
        {"ico directory points past the end.ico", WithLong(ico, 18, quint32(ico.size() + 1000)), Placeholder},
        {"ico 65535 images in the directory.ico", WithWord(ico, 4, 65535), Picture},
        {"ico image 65535 x 65535.ico", WithLong(WithLong(ico, IconImageAt + 4, 65535), IconImageAt + 8, 131070),
         Picture},
        {"ico image 0 x 0.ico", WithLong(WithLong(ico, IconImageAt + 4, 0), IconImageAt + 8, 0), Picture},
        {"ico image negative height.ico", WithLong(ico, IconImageAt + 8, quint32(-32)), Picture},
        {"ico colour table past the end.ico", WithLong(WithWord(ico, IconImageAt + 14, 8), IconImageAt + 32, 256),
         Placeholder},
        {"cur truncated in the image.cur", cur.left(cur.size() - 100), Placeholder},
        {"cur one byte appended.cur", cur + 'x', Picture},
        {"cur directory points past the end.cur", WithLong(cur, 18, 0x7FFFFFFF), Placeholder},
        // Windows metafiles.
        {"wmf empty.wmf", {}, Placeholder},
        {"wmf placeable key only.wmf", wmf.left(4), Placeholder},
        {"wmf truncated in the header.wmf", wmf.left(30), Placeholder},
        {"wmf truncated in the records.wmf", wmf.left(wmfRecords.at(3) + 4), Placeholder},
        {"wmf end record missing.wmf", wmf.left(wmf.size() - 6), Placeholder},
        {"wmf one byte appended.wmf", wmf + 'x', Picture},
        {"wmf record of size 0.wmf", wmfFirstRecordWords(SampleWmf(), 0), Placeholder},
        {"wmf record past the end.wmf", wmfFirstRecordWords(SampleWmf(), 0x40000000), Placeholder},
        {"wmf box 65535 x 65535.wmf", wmfBox(-32768, -32768, 32767, 32767, 1), Placeholder},
        {"wmf box 0 x 0.wmf", wmfBox(0, 0, 0, 0, 1440), Placeholder},
        {"wmf box upside down.wmf", wmfBox(0, 4500, 6000, 0, 1440), Placeholder},
        {"wmf polygon points past its record.wmf", wmfWith(0x0324, words({1000, 0, 0, 100, 100, 200, 0})), Placeholder},
        {"wmf bitmap with too many colours.wmf", wmfWith(0x0F43, wmfBitmapWithTooManyColours()), Picture},
        // Enhanced metafiles.
        {"emf truncated in the header.emf", emf.left(60), Placeholder},
        {"emf truncated in the records.emf", emf.left(emfRecords.at(4) + 6), Picture},
        {"emf end record missing.emf", emf.left(emf.size() - 20), Picture},
        {"emf one byte appended.emf", emf + 'x', Picture},
        {"emf frame 0 x 0.emf", emfFrame(0, 0, 0, 0), Placeholder},
        {"emf frame upside down.emf", emfFrame(0, 7937, 10583, 0), Placeholder},
        {"emf frame 65535 x 65535.emf", emfFrame(0, 0, 1733966, 1733966), Placeholder},
        {"emf header past the end.emf", WithLong(emf, 4, quint32(emf.size() + 4)), Placeholder},
        {"emf record of size 0.emf", emfFirstRecordSize(SampleEmf(), 0), Picture},
        {"emf record past the end.emf", emfFirstRecordSize(SampleEmf(), 0x7FFFFFFC), Picture},
        {"emf polygon points past its record.emf", emfWith(86, longs({0, 0, 10, 10, 1000}) + words({0, 0, 5, 5})),
         Picture},
        {"emf bitmap past its record.emf", emfWith(81, emfBitmapPastItsRecord()), Picture},
        {"emf object past the handle table.emf", emfWith(37, longs({1000000})), Picture},
        // Wrong names.
        {"jpeg named bmp.bmp", jpeg, Picture},
        {"jpeg named gif.gif", jpeg, Picture},
        {"gif named jpg.jpg", gif, Picture},
        {"bmp named jpg.jpg", bmp, Placeholder},
        {"png named ico.ico", PictureBytes::Png(6, 5), Picture},
        {"wmf named emf.emf", wmf, Picture},
        {"emf named wmf.wmf", emf, Picture},
        {"text named bmp.bmp", "not a picture\n", Placeholder},
        {"png named heic.heic", kindsOfToday()["png"], Picture},
        {"heic named webp.webp", kindsOfToday()["heic"], Picture},
        {"avif named tiff.tif", kindsOfToday()["avif"], Picture},
        {"jxl named png.png", kindsOfToday()["jxl"], Picture},
        {"svg named bmp.bmp", kindsOfToday()["svg"], Picture},
        {"webp named svg.svg", kindsOfToday()["webp"], Picture},
        {"tiff named cr2.CR2", kindsOfToday()["tiff"], Picture},
        {"dng named nef.nef", kindsOfToday()["dng"], Picture},
        {"heic named jpg, no end marker.jpg", kindsOfToday()["heic"], Placeholder},
        // Random bytes.
        {"random.bmp", randomBytes(3000, 1), Placeholder},
        {"random.gif", randomBytes(3000, 2) + gifTrailer, Placeholder},
        {"random.jpg", QByteArray("\xFF\xD8", 2) + randomBytes(3000, 3) + endOfImage, Placeholder},
        {"random.ico", QByteArray("\0\0\1\0\1\0", 6) + randomBytes(3000, 4), Placeholder},
        {"random.cur", QByteArray("\0\0\2\0\1\0", 6) + randomBytes(3000, 5), Placeholder},
        {"random.wmf", wmf.left(40) + randomBytes(3000, 6), Placeholder},
        {"random.emf", emf.left(108) + randomBytes(3000, 7), Picture},
        {"random, large.bmp", randomBytes(30000, 8), Placeholder},
        {"random.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + randomBytes(3000, 9), Placeholder},
        {"random.heic",
         QByteArray("\0\0\0\x18"
                    "ftypheic",
                    12) +
             randomBytes(3000, 10),
         Placeholder},
        {"random.jxl", QByteArray("\xff\x0a", 2) + randomBytes(3000, 11), Placeholder},
        {"random.svg", "<svg " + randomBytes(3000, 12), Placeholder},
        {"random.dng", QByteArray("II*\0\x08\0\0\0", 8) + randomBytes(3000, 13), Placeholder},
    };
    // The fixed list comes first, then the 23 derived samples.
    return samples + kindsOfTodayBroken();
}

QList<Sample> BrokenMedia()
{
    // 2000 numbered lines, so the file is plain text throughout.
    QByteArray text;
    for (int line = 0; line < 2000; ++line)
        text += "not a movie " + QByteArray::number(line) + '\n';
    // An ID3v2.3 tag of 100 bytes whose picture frame says it is nearly 4 GB long.
    const QByteArray id3 = QByteArray("ID3\3\0\0\0\0\0\x64", 10) + "APIC" + QByteArray("\xFF\xFF\xFF\xF0\0\0", 6) +
                           "\0image/png\0\3\0" + QByteArray(70, '\x89');
    // The mp3 puts random bytes seeded 14 behind the oversized tag; the ogg and m4a each put a
    // short leading signature before random bytes seeded 15 and 16.
    return {
        {"movie box cut short.mp4", MediaFiles::CutMp4(), Shows::StockPicture},
        {"text named as a movie.mkv", text, Shows::StockPicture},
        {"picture block claiming 4 GB.flac", MediaFiles::FlacClaimingHugePicture(), Shows::StockPicture},
        {"picture frame claiming 4 GB.mp3", id3 + randomBytes(3000, 14), Shows::StockPicture},
        {"random.ogg", QByteArray("OggS\0\2", 6) + randomBytes(3000, 15), Shows::StockPicture},
        {"random.m4a",
         QByteArray("\0\0\0\x18"
                    "ftypM4A ",
                    12) +
             randomBytes(3000, 16),
         Shows::StockPicture},
    };
}

} // namespace CorruptPictures
