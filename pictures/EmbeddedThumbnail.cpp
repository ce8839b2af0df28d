/*
 * Finds a preview stored inside a picture file and decodes it in place of the full picture. The
 * preview may come from the EXIF block of a JPEG, or from the directories of a TIFF or camera raw
 * file. EmbeddedThumbnailBytes reads as much of the file as is worth parsing. EmbeddedThumbnail
 * passes the bytes to jpegContents or tiffContents, which use TiffBlock to list directories and
 * candidateOf to turn each one into an undecoded candidate. Candidates smaller than the cell or of
 * another aspect are dropped, the smallest remaining one that decodes is used, and it is made
 * upright and carries the main picture's natural size.
 */
#include "pictures/EmbeddedThumbnail.h"

#include "pictures/Orientation.h"
#include "pictures/PictureBudget.h"
#include "pictures/RawDecoder.h"
#include "platform/FileSystem.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace {

// Directories read at most, so that a file whose directories point at each other ends.
constexpr int DirectoryLimit = 16;
// More values than a thumbnail's strips are not followed.
constexpr quint32 ValueLimit = 4096;

// Accepts the classic little- and big-endian TIFF headers and four other header variants that
// share the TIFF directory layout.
bool hasTiffMagic(QByteArrayView bytes)
{
    static const QByteArrayView magics[] = {
        QByteArrayView("II*\0", 4), QByteArrayView("MM\0*", 4), "IIRO", "IIRS", "MMOR", QByteArrayView("IIU\0", 4)};
    return std::any_of(std::begin(magics), std::end(magics),
                       [bytes](QByteArrayView magic) { return bytes.startsWith(magic); });
}

// One picture a TIFF directory describes, as far as a thumbnail needs it.
struct TiffImage
{
    QSize size;
    quint32 subfileType = 0;
    quint32 compression = 1;
    quint32 photometric = 0;
    quint32 samples = 1;
    quint32 planar = 1;
    int orientation = UprightOrientation;
    QList<quint32> bits;
    QList<quint32> stripOffsets;
    QList<quint32> stripLengths;
    quint32 jpegOffset = 0;
    quint32 jpegLength = 0;
};

// The directories of a TIFF block (a TIFF file, or the EXIF block of a JPEG), every offset
// checked against the block.
class TiffBlock
{
public:
    explicit TiffBlock(QByteArrayView bytes) : m_bytes(bytes)
    {
        // Fewer than 8 bytes cannot hold the header and the first directory offset; an invalid
        // block yields no images.
        m_valid = m_bytes.size() >= 8 && hasTiffMagic(m_bytes);
        // Any header other than one starting with II is read big-endian.
        m_little = m_bytes.startsWith("II");
    }

    // The first directory's chain in order, then the directories its members name as theirs.
    QList<TiffImage> images() const
    {
        QList<TiffImage> found;
        if (!m_valid)
            return found;
        QList<quint32> visited;
        QList<quint32> children;
        // Offset 4 holds the first directory's offset, and 0 ends the chain. visited stops loops
        // and caps the count at DirectoryLimit, a cap shared with the sub-directories.
        for (quint32 at = u32(4); at != 0 && visited.size() < DirectoryLimit && !visited.contains(at);) {
            visited.append(at);
            quint32 next = 0;
            found.append(read(at, next, children));
            at = next;
        }
        // Sub-directories are read one level deep only: their own next links and children go into
        // deeper and are not followed.
        for (quint32 at : children) {
            if (visited.size() >= DirectoryLimit || visited.contains(at))
                continue;
            visited.append(at);
            quint32 next = 0;
            QList<quint32> deeper;
            found.append(read(at, next, deeper));
        }
        return found;
    }

    QByteArrayView slice(quint32 offset, quint32 length) const
    {
        // Returns an empty view when the range falls outside the block, and callers treat empty as
        // absent.
        return inside(offset, length) ? m_bytes.sliced(offset, length) : QByteArrayView();
    }

private:
    // Works in qint64 so that an offset plus a length taken from 32-bit fields cannot wrap around.
    bool inside(qint64 at, qint64 length) const { return at >= 0 && length >= 0 && at + length <= m_bytes.size(); }
    // Out-of-range reads give 0; u32(4) giving 0, for example, makes images() read nothing.
    quint32 u16(qint64 at) const
    {
        if (!inside(at, 2))
            return 0;
        return m_little ? qFromLittleEndian<quint16>(m_bytes.data() + at)
                        : qFromBigEndian<quint16>(m_bytes.data() + at);
    }
    quint32 u32(qint64 at) const
    {
        if (!inside(at, 4))
            return 0;
        return m_little ? qFromLittleEndian<quint32>(m_bytes.data() + at)
                        : qFromBigEndian<quint32>(m_bytes.data() + at);
    }

    // The values of the entry at entry: bytes, shorts, longs or directory offsets.
    QList<quint32> values(qint64 entry) const
    {
        const quint32 type = u16(entry + 2);
        const quint32 count = u32(entry + 4);
        // Only BYTE (1), SHORT (3), LONG (4) and IFD (13) are read; any other type, such as
        // RATIONAL or ASCII, gives an empty list.
        const int width = type == 1 ? 1 : type == 3 ? 2 : type == 4 || type == 13 ? 4 : 0;
        if (width == 0 || count == 0 || count > ValueLimit)
            return {};
        const qint64 total = qint64(count) * width;
        // Values that fit in four bytes sit in the entry itself at entry + 8; otherwise that field
        // is an offset. Two shorts (4 bytes) are inline, while three shorts (6 bytes) are reached
        // through the offset.
        const qint64 at = total <= 4 ? entry + 8 : qint64(u32(entry + 8));
        if (!inside(at, total))
            return {};
        QList<quint32> out;
        out.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            const qint64 item = at + qint64(i) * width;
            out.append(width == 1 ? quint8(m_bytes[item]) : width == 2 ? u16(item) : u32(item));
        }
        return out;
    }

    TiffImage read(qint64 at, quint32& next, QList<quint32>& children) const
    {
        TiffImage image;
        if (!inside(at, 2))
            return image;
        // The entry count is clamped to the 12-byte entries that fit in the block. For a 1000-byte
        // block and a directory at 900, at most (1000 - 900 - 2) / 12 = 8 entries are read.
        const qint64 entries = qMin<qint64>(u16(at), (m_bytes.size() - at - 2) / 12);
        // A missing or unreadable tag reads as 0. A directory without a width tag therefore has
        // width 0, and its candidate later fails the size checks.
        const auto first = [](const QList<quint32>& list) { return list.isEmpty() ? 0 : list.first(); };
        for (qint64 i = 0; i < entries; ++i) {
            const qint64 entry = at + 2 + i * 12;
            const QList<quint32> value = values(entry);
            switch (u16(entry)) {
            case 0x00FE: image.subfileType = first(value); break;
            case 0x0100: image.size.setWidth(int(qMin<quint32>(first(value), 65535))); break;
            case 0x0101: image.size.setHeight(int(qMin<quint32>(first(value), 65535))); break;
            case 0x0102: image.bits = value; break;
            case 0x0103: image.compression = first(value); break;
            case 0x0106: image.photometric = first(value); break;
            case 0x0111: image.stripOffsets = value; break;
            // An orientation outside 1 to 8 is taken as upright (1).
            case 0x0112: image.orientation = first(value) >= 1 && first(value) <= 8 ? int(first(value)) : 1; break;
            case 0x0115: image.samples = first(value); break;
            case 0x0117: image.stripLengths = value; break;
            case 0x011C: image.planar = first(value); break;
            // SubIFDs offsets from every directory in the chain are collected for images() to read
            // afterwards.
            case 0x014A: children += value; break;
            case 0x0201: image.jpegOffset = first(value); break;
            case 0x0202: image.jpegLength = first(value); break;
            default: break;
            }
        }
        // The next-directory offset follows the last entry read; past the block, it reads as 0 and
        // ends the chain.
        next = u32(at + 2 + entries * 12);
        return image;
    }

    QByteArrayView m_bytes;
    bool m_valid = false;
    bool m_little = true;
};

// A thumbnail found in the file, not yet decoded: a JPEG, or strips of plain 8-bit RGB rows.
struct Candidate
{
    QSize stored;
    QByteArrayView jpeg;
    QList<QByteArrayView> strips;
};

// Returns a candidate only when its bytes lie wholly inside the block and its size fits the
// picture budget.
std::optional<Candidate> candidateOf(const TiffBlock& block, const TiffImage& image)
{
    // The JPEGInterchangeFormat offset and length take precedence. Failing those, a
    // JPEG-compressed directory (6 or 7) with exactly one strip uses that strip as the JPEG.
    QByteArrayView jpeg = block.slice(image.jpegOffset, image.jpegLength);
    const bool jpegStrip = (image.compression == 6 || image.compression == 7) && image.stripOffsets.size() == 1 &&
                           image.stripLengths.size() == 1;
    if (jpeg.isEmpty() && jpegStrip)
        jpeg = block.slice(image.stripOffsets.first(), image.stripLengths.first());
    if (!jpeg.isEmpty()) {
        QByteArray bytes = QByteArray::fromRawData(jpeg.data(), jpeg.size());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Reads only the JPEG header for the size, without decoding it.
        const QSize size = QImageReader(&buffer, "jpeg").size();
        if (!FitsPictureBudget(size.width(), size.height()))
            return std::nullopt;
        return Candidate{size, jpeg, {}};
    }
    // Uncompressed pixels are accepted only as chunky 8-bit RGB with matching strip lists, the one
    // layout that decoded() can wrap directly.
    const bool plainRgb = image.compression == 1 && image.photometric == 2 && image.samples == 3 && image.planar == 1 &&
                          image.bits.size() == 3 &&
                          std::all_of(image.bits.begin(), image.bits.end(), [](quint32 b) { return b == 8; }) &&
                          image.stripOffsets.size() == image.stripLengths.size();
    if (!plainRgb || !FitsPictureBudget(image.size.width(), image.size.height()))
        return std::nullopt;
    const qint64 needed = qint64(image.size.width()) * image.size.height() * 3;
    QList<QByteArrayView> strips;
    qint64 found = 0;
    // Strips are gathered until they hold width * height * 3 bytes. Any strip out of range rejects
    // the whole candidate, as does running out of strips.
    for (qsizetype i = 0; i < image.stripOffsets.size() && found < needed; ++i) {
        const QByteArrayView strip = block.slice(image.stripOffsets[i], image.stripLengths[i]);
        if (strip.isEmpty())
            return std::nullopt;
        strips.append(strip);
        found += strip.size();
    }
    if (found < needed)
        return std::nullopt;
    return Candidate{image.size, {}, strips};
}

QImage decoded(const Candidate& candidate, QSize storedCell)
{
    // The strips are joined and read as packed rows of width * 3 bytes; any bytes beyond the
    // picture are ignored. copy() is needed because the QImage would otherwise point into rgb,
    // which goes away on return.
    if (candidate.jpeg.isEmpty()) {
        QByteArray rgb;
        for (const QByteArrayView strip : candidate.strips)
            rgb.append(strip);
        const int width = candidate.stored.width();
        return QImage(reinterpret_cast<const uchar*>(rgb.constData()), width, candidate.stored.height(),
                      qsizetype(width) * 3, QImage::Format_RGB888)
            .copy();
    }
    // fromRawData wraps the file's bytes without copying; the view must outlive the reader.
    QByteArray bytes = QByteArray::fromRawData(candidate.jpeg.data(), candidate.jpeg.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // Orientation comes from the main picture's directory and is applied by EmbeddedThumbnail, so
    // the preview's own tag must not turn it a second time.
    reader.setAutoTransform(false);
    // A large preview is shrunk while decoding, but never below the cell.
    if (candidate.stored.width() > 2 * storedCell.width() && candidate.stored.height() > 2 * storedCell.height())
        reader.setScaledSize(candidate.stored.scaled(storedCell, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

// The main picture and the thumbnails that may stand for it.
struct Contents
{
    QSize natural;
    int orientation = UprightOrientation;
    QList<Candidate> candidates;
};

// Walks the JPEG segments after SOI up to the first frame header, collecting the first EXIF block
// and the natural size. EXIF placed after the frame header is not seen.
Contents jpegContents(const QByteArray& bytes)
{
    Contents contents;
    QByteArrayView exif;
    const auto u16 = [&bytes](qsizetype at) { return qFromBigEndian<quint16>(bytes.constData() + at); };
    for (qsizetype at = 2; at + 4 <= bytes.size() && quint8(bytes[at]) == 0xFF;) {
        const quint8 marker = quint8(bytes[at + 1]);
        // 0xFF fill bytes between markers are skipped one at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // TEM, RST0 to RST7 and SOI stand alone and have no length field.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        const qsizetype length = u16(at + 2);
        // The scan start, the end of the picture, or a length that is impossible or runs past the
        // bytes ends the walk.
        if (marker == 0xDA || marker == 0xD9 || length < 2 || at + 2 + length > bytes.size())
            break;
        const QByteArrayView data(bytes.constData() + at + 4, length - 2);
        if (marker == 0xE1 && exif.isEmpty() && data.startsWith(QByteArrayView("Exif\0\0", 6)))
            exif = data.sliced(6);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && data.size() >= 5) {
            // The frame header holds precision, then height, then width, so width is at offset 3
            // and height at offset 1.
            contents.natural =
                QSize(qFromBigEndian<quint16>(data.data() + 3), qFromBigEndian<quint16>(data.data() + 1));
            break;
        }
        at += 2 + length;
    }
    const TiffBlock block(exif);
    const QList<TiffImage> images = block.images();
    // Without a readable EXIF block there are no candidates, and EmbeddedThumbnail gives up
    // because candidates is empty.
    if (images.isEmpty())
        return contents;
    contents.orientation = images.first().orientation;
    // The natural size is turned to match the EXIF orientation so that it compares with upright
    // previews.
    contents.natural = OrientedSize(contents.natural, contents.orientation);
    // The first directory describes the picture itself; the thumbnail follows it.
    for (qsizetype i = 1; i < images.size(); ++i) {
        // Sub-directories of the first directory (such as the EXIF sub-IFD) are tried as well;
        // candidateOf rejects those holding no picture.
        if (std::optional<Candidate> candidate = candidateOf(block, images[i]))
            contents.candidates.append(std::move(*candidate));
    }
    return contents;
}

Contents tiffContents(const QString& path, const QByteArray& bytes)
{
    Contents contents;
    const TiffBlock block(bytes);
    const QList<TiffImage> images = block.images();
    if (images.isEmpty())
        return contents;
    // The camera check looks only at the first 16 bytes together with the path.
    const bool camera = IsCameraRaw(path, bytes.left(16));
    if (camera) {
        const std::optional<CameraRawShape> shape = ShapeOfCameraRaw(bytes);
        // A raw file whose shape cannot be read gives no natural size, so nothing is used.
        if (!shape)
            return contents;
        contents.natural = shape->naturalSize;
        contents.orientation = shape->orientation;
    } else {
        contents.orientation = images.first().orientation;
        contents.natural = OrientedSize(images.first().size, contents.orientation);
    }
    // A camera's previews may sit in any directory; a TIFF's other directories are pages of
    // their own unless they say they are a reduced picture of the first or hold an EXIF thumbnail.
    for (qsizetype i = camera ? 0 : 1; i < images.size(); ++i) {
        // A set low bit of the subfile type marks a reduced-resolution picture.
        const TiffImage& image = images[i];
        if (!camera && !(image.subfileType & 1) && image.jpegLength == 0)
            continue;
        if (std::optional<Candidate> candidate = candidateOf(block, image))
            contents.candidates.append(std::move(*candidate));
    }
    return contents;
}

// Both heights must be nonzero; EmbeddedThumbnail drops empty candidates and empty natural sizes
// before calling this.
bool sameAspect(QSize a, QSize b)
{
    const double ratioA = double(a.width()) / a.height();
    const double ratioB = double(b.width()) / b.height();
    // The tolerance is 1% of b's ratio. Against a 6000x4000 picture (1.5), a 1620x1080 preview
    // (1.5) passes and a 160x120 one (1.333) does not.
    return qAbs(ratioA - ratioB) <= 0.01 * ratioB;
}

} // namespace

// Whether a TIFF's first directory names a next one or sub-directories, read from the file.
bool hasMoreDirectories(QFile& file, const QByteArray& head)
{
    // Offsets are read with the header's byte order. Reads past the end give 0, so a short read
    // counts as no entries and no next directory.
    const bool little = head.startsWith("II");
    const auto number = [little](const QByteArray& bytes, qsizetype at, int width) -> quint32 {
        if (at + width > bytes.size())
            return 0;
        const char* data = bytes.constData() + at;
        if (width == 2)
            return little ? qFromLittleEndian<quint16>(data) : qFromBigEndian<quint16>(data);
        return little ? qFromLittleEndian<quint32>(data) : qFromBigEndian<quint32>(data);
    };
    const quint32 first = number(head, 4, 4);
    // An offset below 8 would point into the header itself.
    if (first < 8 || !file.seek(first))
        return false;
    // Moves the file position; EmbeddedThumbnailBytes seeks again afterwards.
    const quint32 entries = number(file.read(2), 0, 2);
    const QByteArray directory = file.read(qint64(entries) * 12 + 4);
    for (quint32 i = 0; i < entries; ++i) {
        if (number(directory, qsizetype(i) * 12, 2) == 0x014A)
            return true;
    }
    // The next-directory offset follows the entries. A nonzero offset means a second directory
    // exists that may hold a reduced picture.
    return number(directory, qsizetype(entries) * 12, 4) != 0;
}

QByteArray EmbeddedThumbnailBytes(const QString& path, QFile& file)
{
    // The EXIF block comes before the picture data and is at most 64 kB.
    constexpr qint64 jpegHead = 256 * 1024;
    // The head is read from the current position, so the file must be at its start for the SOI and
    // TIFF signatures to match.
    const QByteArray head = file.read(jpegHead);
    // For a JPEG, only the head is parsed: the EXIF block and the frame header have to lie within
    // it, and the file is left just after it.
    if (head.startsWith("\xFF\xD8"))
        return head;
    // Reading a whole large file costs more than decoding it when nothing in it can help.
    const bool worthReading = hasTiffMagic(head) && file.size() <= qint64(PictureAllocationLimitMB) * 1024 * 1024 &&
                              (IsCameraRaw(path, head) || hasMoreDirectories(file, head));
    // A TIFF with a single directory and no sub-directories holds no preview, so such a file is
    // not read whole.
    if (worthReading && file.seek(0))
        return file.readAll();
    // Otherwise the position is restored to just after the head, since hasMoreDirectories may have
    // moved it. An empty result signals that the seek failed.
    return file.seek(head.size()) ? head : QByteArray();
}

std::optional<Picture> EmbeddedThumbnail(const QString& path, const QByteArray& bytes, QSize cell)
{
    Contents contents;
    // Bytes starting with SOI are parsed as a JPEG and anything else as TIFF; bytes of neither
    // kind yield no images and so nothing.
    if (bytes.startsWith("\xFF\xD8"))
        contents = jpegContents(bytes);
    else
        contents = tiffContents(path, bytes);
    if (contents.natural.isEmpty() || contents.candidates.isEmpty())
        return std::nullopt;
    const int orientation = contents.orientation;
    QList<Candidate>& candidates = contents.candidates;
    // Drops candidates that, once upright, are smaller than the cell on either side or differ in
    // aspect from the main picture. The emptiness test runs first so that sameAspect never divides
    // by zero.
    candidates.removeIf([&](const Candidate& candidate) {
        const QSize upright = OrientedSize(candidate.stored, orientation);
        return upright.isEmpty() || upright.width() < cell.width() || upright.height() < cell.height() ||
               !sameAspect(upright, contents.natural);
    });
    // The smallest that is enough costs least to decode.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Compares stored pixel counts in qint64, since width times height can exceed an int.
        return qint64(a.stored.width()) * a.stored.height() < qint64(b.stored.width()) * b.stored.height();
    });
    // Set before any preview is decoded.
    InstallPictureDecoderLimits();
    for (const Candidate& candidate : candidates) {
        // The cell is turned into the stored orientation, so the reader's shrink is compared with
        // the preview as stored.
        QImage image = decoded(candidate, OrientedSize(cell, orientation));
        // A preview that fails to decode passes the turn to the next larger one. When none
        // decodes, nothing is returned.
        if (!image.isNull())
            return Picture(OrientedImage(std::move(image), orientation), contents.natural);
    }
    return std::nullopt;
}
