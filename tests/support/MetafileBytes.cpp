/*
 * Builds Windows (WMF) and enhanced (EMF) metafiles in memory, so tests can hand a reader exact
 * bytes. Each drawing call on Wmf or Emf packs its parameters with Words or Longs and passes them
 * to record. record appends the record to m_records and notes its start in m_offsets. bytes() then
 * puts a header in front, built from what was collected (sizes, the largest record, object or
 * handle counts), and adds an end-of-file record. recordOffsets lets a test find any record in
 * that output, so all records must be written before either is read. SampleWmf and SampleEmf chain
 * these calls to draw the same picture in both kinds.
 */
#include "tests/support/MetafileBytes.h"

#include <QtEndian>

namespace MetafileBytes {

namespace {

// Keeps only the low 16 bits, so a negative coordinate becomes its two's-complement word: -600
// becomes 0xFDA8, written as A8 FD.
void put16(QByteArray& bytes, int value)
{
    char word[2];
    qToLittleEndian<quint16>(quint16(value), word);
    bytes.append(word, 2);
}

// Keeps the low 32 bits; -1 becomes FF FF FF FF, which the 0, 0, -1, -1 bounds of fillPath and
// textOut use.
void put32(QByteArray& bytes, qint64 value)
{
    char word[4];
    qToLittleEndian<quint32>(quint32(value), word);
    bytes.append(word, 4);
}

// Red, green, blue, then a zero byte; the colour's alpha is not written.
void putColour(QByteArray& bytes, QColor colour)
{
    bytes.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue())).append('\0');
}

// Appends zero bytes until the size is a multiple; a size that already is one, the empty array
// included, is left as it is.
void padTo(QByteArray& bytes, int multiple)
{
    while (bytes.size() % multiple != 0)
        bytes.append('\0');
}

} // namespace

// Each int becomes two bytes through put16, so the result is always twice as long as the count of
// values.
QByteArray Words(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        put16(bytes, value);
    return bytes;
}

QByteArray Longs(std::initializer_list<qint64> values)
{
    QByteArray bytes;
    for (qint64 value : values)
        put32(bytes, value);
    return bytes;
}

QByteArray Dib(const QImage& image)
{
    // Converting first means any input format, alpha formats included, is read as plain 8-bit RGB,
    // and alpha is lost.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes, rounded up to
    // 16.
    const int rowBytes = (rgb.width() * 3 + 3) / 4 * 4;
    // Header size 40, the width and a positive height, which says the rows run bottom-up; then one
    // plane and 24 bits per pixel.
    QByteArray bytes = Longs({40, rgb.width(), rgb.height()});
    bytes += Words({1, 24});
    // No compression, the size of the pixel data in bytes, 2835 pixels per metre each way, and no
    // palette counts.
    bytes += Longs({0, rowBytes * rgb.height(), 2835, 2835, 0, 0});
    // Rows go from the last up to the first, and each pixel is written blue, green, red, to match
    // the positive height in the header.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            row.append(char(qBlue(pixel))).append(char(qGreen(pixel))).append(char(qRed(pixel)));
        }
        row.append(QByteArray(rowBytes - row.size(), '\0'));
        bytes += row;
    }
    return bytes;
}

// --- Windows metafile ---

Wmf::Wmf(QRect box, quint16 unitsPerInch)
{
    // The placeable header: a fixed leading long, a zero handle, the box as left, top, right,
    // bottom, the units per inch and a reserved zero long.
    m_placeable = Longs({0x9AC6CDD7});
    m_placeable += Words({0, box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), unitsPerInch});
    m_placeable += Longs({0});
    // The checksum XORs the ten 16-bit words written so far, which is the whole 20-byte header
    // before it; appending it makes the header 22 bytes.
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(m_placeable.constData() + 2 * i);
    put16(m_placeable, checksum);
}

// Leaves m_placeable empty, so bytes() starts with the 18-byte standard header and recordOffsets
// counts from 18.
Wmf::Wmf() = default;

Wmf& Wmf::record(quint16 function, const QByteArray& parameters)
{
    // WMF sizes count 16-bit words: 3 for the size and function fields plus half the parameter
    // bytes. setMapMode's 2 bytes give 4 words. The division assumes the even count the header
    // asks for.
    const quint32 size = 3 + quint32(parameters.size() / 2);
    // Taken before appending, so the offset points at this record's size field inside m_records.
    m_offsets.append(m_records.size());
    put32(m_records, size);
    put16(m_records, function);
    m_records += parameters;
    // m_largestRecord starts at 3, the size of a record without parameters, and becomes the
    // header's largest-record field.
    m_largestRecord = qMax(m_largestRecord, size);
    return *this;
}

// Follows how a player fills its object table: the first free slot is reused, or else the table
// grows. With slots {true, false, true} the next object takes slot 1. The table's length becomes
// the header's object count.
void Wmf::takeSlot()
{
    const qsizetype free = m_slots.indexOf(false);
    if (free < 0)
        m_slots.append(true);
    else
        m_slots[free] = true;
}

Wmf& Wmf::setMapMode(quint16 mode)
{
    return record(0x0103, Words({mode}));
}

Wmf& Wmf::setWindowOrg(QPoint origin)
{
    // WMF parameters are stored in reverse order, so y comes before x; the extent, rectangle and
    // text records below do the same.
    return record(0x020B, Words({origin.y(), origin.x()}));
}

Wmf& Wmf::setWindowExt(QSize extent)
{
    return record(0x020C, Words({extent.height(), extent.width()}));
}

Wmf& Wmf::setViewportOrg(QPoint origin)
{
    return record(0x020D, Words({origin.y(), origin.x()}));
}

Wmf& Wmf::setViewportExt(QSize extent)
{
    return record(0x020E, Words({extent.height(), extent.width()}));
}

Wmf& Wmf::createBrush(QColor colour, quint16 style, quint16 hatch)
{
    // Style word, the colour's four bytes, then the hatch word.
    QByteArray parameters = Words({style});
    putColour(parameters, colour);
    put16(parameters, hatch);
    // Claims a slot as a player would on creating it; only the table's final size reaches the
    // file.
    takeSlot();
    return record(0x02FC, parameters);
}

Wmf& Wmf::createPen(QColor colour, qint16 width, quint16 style)
{
    // Style, then the width as a point whose y is 0, then the colour.
    QByteArray parameters = Words({style, width, 0});
    putColour(parameters, colour);
    takeSlot();
    return record(0x02FA, parameters);
}

Wmf& Wmf::createFont(qint16 height, const QByteArray& face, quint8 charset)
{
    // Height, width, escapement, orientation, then weight 400.
    QByteArray parameters = Words({height, 0, 0, 0, 400});
    // Italic, underline and strike-out bytes are zero, then the charset, then four more zero
    // bytes.
    parameters += QByteArray(3, '\0') + char(charset) + QByteArray(4, '\0');
    // The face is cut to 31 bytes and null-terminated, then padded to an even length so record's
    // word count stays exact: "Arial" gives 5 + 1 = 6 bytes and needs no pad.
    parameters += face.left(31);
    parameters.append('\0');
    padTo(parameters, 2);
    takeSlot();
    return record(0x02FB, parameters);
}

Wmf& Wmf::createRegion(QRect rect)
{
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    // One scan of one pair of sides, its count of sides before and after it.
    QByteArray parameters = Words({0, 6, 0, 0, 34, 1, 8, rect.left(), rect.top(), right, bottom});
    // With 11 header words and 6 scan words the region has 34 parameter bytes, so record gives it
    // a size of 3 + 17 = 20 words.
    parameters += Words({2, rect.top(), bottom, rect.left(), right, 2});
    takeSlot();
    return record(0x06FF, parameters);
}

Wmf& Wmf::selectObject(quint16 slot)
{
    return record(0x012D, Words({slot}));
}

Wmf& Wmf::deleteObject(quint16 slot)
{
    // Frees the slot so the next create call reuses it. An index past the table is still written
    // but changes no slot. Deleting never shrinks the table, so the header keeps its largest size.
    if (slot < m_slots.size())
        m_slots[slot] = false;
    return record(0x01F0, Words({slot}));
}

Wmf& Wmf::rectangle(QRect rect)
{
    // Written bottom, right, top, left, the reverse of the usual order.
    return record(0x041B, Words({rect.top() + rect.height(), rect.left() + rect.width(), rect.top(), rect.left()}));
}

Wmf& Wmf::ellipse(QRect rect)
{
    return record(0x0418, Words({rect.top() + rect.height(), rect.left() + rect.width(), rect.top(), rect.left()}));
}

Wmf& Wmf::pie(QRect rect, QPoint start, QPoint end)
{
    // Reversed as well: the end point, the start point, then the box from bottom to left.
    return record(0x081A, Words({end.y(), end.x(), start.y(), start.x(), rect.top() + rect.height(),
                                 rect.left() + rect.width(), rect.top(), rect.left()}));
}

Wmf& Wmf::polyline(const QList<QPoint>& points)
{
    // Here the count comes first and each point is x, y in order; the count is cut to 16 bits.
    QByteArray parameters = Words({int(points.size())});
    for (QPoint point : points)
        parameters += Words({point.x(), point.y()});
    return record(0x0325, parameters);
}

Wmf& Wmf::polygon(const QList<QPoint>& points)
{
    QByteArray parameters = Words({int(points.size())});
    for (QPoint point : points)
        parameters += Words({point.x(), point.y()});
    return record(0x0324, parameters);
}

Wmf& Wmf::setTextColour(QColor colour)
{
    QByteArray parameters;
    putColour(parameters, colour);
    return record(0x0209, parameters);
}

Wmf& Wmf::setBkMode(quint16 mode)
{
    return record(0x0102, Words({mode}));
}

Wmf& Wmf::textOut(QPoint at, const QByteArray& text)
{
    // Length, then the string padded to an even byte count, then y and x. "Hello" is 5 bytes,
    // padded to 6, for 2 + 6 + 4 = 12 parameter bytes.
    QByteArray parameters = Words({int(text.size())});
    parameters += text;
    padTo(parameters, 2);
    parameters += Words({at.y(), at.x()});
    return record(0x0521, parameters);
}

Wmf& Wmf::saveDC()
{
    // A record without parameters, three words long.
    return record(0x001E, {});
}

Wmf& Wmf::restoreDC(qint16 which)
{
    return record(0x0127, Words({which}));
}

Wmf& Wmf::intersectClipRect(QRect rect)
{
    return record(0x0416, Words({rect.top() + rect.height(), rect.left() + rect.width(), rect.top(), rect.left()}));
}

Wmf& Wmf::stretchDib(QRect dest, const QImage& image)
{
    // The raster-operation long first, then a zero usage word, the source height and width, the
    // source origin 0, 0, the destination height, width, y and x, and last the bitmap.
    QByteArray parameters = Longs({0x00CC0020});
    parameters += Words({0, image.height(), image.width(), 0, 0, dest.height(), dest.width(), dest.y(), dest.x()});
    parameters += Dib(image);
    return record(0x0F43, parameters);
}

QByteArray Wmf::bytes() const
{
    // The end-of-file record (three words, function 0) goes into the body, so the file size below
    // counts it.
    QByteArray body = m_records;
    put32(body, 3);
    put16(body, 0);
    // Three fixed leading words, among them a header size of 9 words (18 bytes); then the file
    // size in words, which leaves out the placeable header.
    QByteArray header = Words({1, 9, 0x0300});
    put32(header, (18 + body.size()) / 2);
    // The object count is the slot table's length, i.e. the most objects alive at once.
    put16(header, int(m_slots.size()));
    // Counts only records made by record; the 3-word end-of-file record never exceeds the starting
    // value.
    put32(header, m_largestRecord);
    put16(header, 0);
    return m_placeable + header + body;
}

QList<qsizetype> Wmf::recordOffsets() const
{
    // Moves past the placeable header (22 bytes, or none) and the 18-byte standard header. The
    // last entry is where the end-of-file record starts, so n records give n + 1 offsets.
    const qsizetype start = m_placeable.size() + 18;
    QList<qsizetype> offsets;
    for (qsizetype offset : m_offsets)
        offsets.append(start + offset);
    offsets.append(start + m_records.size());
    return offsets;
}

// --- Enhanced metafile ---

namespace {

QByteArray point16s(const QList<QPoint>& points)
{
    // The bounds unite 1 x 1 rectangles, so right() and bottom() are the largest coordinates
    // themselves: (20, 250) and (380, 250) give 20, 250, 380, 250. An empty list writes the null
    // QRect's 0, 0, -1, -1.
    QRect bounds;
    for (QPoint point : points)
        bounds |= QRect(point, QSize(1, 1));
    QByteArray parameters = Longs({bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), points.size()});
    for (QPoint point : points)
        parameters += Words({point.x(), point.y()});
    padTo(parameters, 4);
    return parameters;
}

QByteArray rectl(QRect rect)
{
    return Longs({rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()});
}

} // namespace

Emf::Emf(QRect frame) : m_frame(frame) {}

// EMF records begin with the type and the whole size in bytes, 8 plus the parameters; callers keep
// the parameters to a multiple of four.
Emf& Emf::record(quint32 type, const QByteArray& parameters)
{
    // Recorded before writing, so it marks the record's type field.
    m_offsets.append(m_records.size());
    put32(m_records, type);
    put32(m_records, 8 + parameters.size());
    m_records += parameters;
    return *this;
}

Emf& Emf::setMapMode(quint32 mode)
{
    return record(17, Longs({mode}));
}

Emf& Emf::setWindowOrg(QPoint origin)
{
    // Unlike WMF, EMF parameters are 32-bit and in x, y order.
    return record(10, Longs({origin.x(), origin.y()}));
}

Emf& Emf::setWindowExt(QSize extent)
{
    return record(9, Longs({extent.width(), extent.height()}));
}

Emf& Emf::setViewportOrg(QPoint origin)
{
    return record(12, Longs({origin.x(), origin.y()}));
}

Emf& Emf::setViewportExt(QSize extent)
{
    return record(11, Longs({extent.width(), extent.height()}));
}

Emf& Emf::createBrush(quint32 index, QColor colour, quint32 style, quint32 hatch)
{
    // m_handles is one more than the highest index used, since index 0 stands for the file itself.
    // It starts at 1 and never goes down (deleteObject leaves it), so createBrush(4, ...) raises
    // it to 5.
    m_handles = qMax(m_handles, index + 1);
    // Index, style, colour, hatch.
    QByteArray parameters = Longs({index, style});
    putColour(parameters, colour);
    put32(parameters, hatch);
    return record(39, parameters);
}

Emf& Emf::createPen(quint32 index, QColor colour, qint32 width, quint32 style)
{
    m_handles = qMax(m_handles, index + 1);
    // Index, style, the width as a point whose y is 0, then the colour.
    QByteArray parameters = Longs({index, style, width, 0});
    putColour(parameters, colour);
    return record(38, parameters);
}

Emf& Emf::createFont(quint32 index, qint32 height, const QString& face, quint8 charset)
{
    m_handles = qMax(m_handles, index + 1);
    // Index, then height, width, escapement, orientation and weight 400, all as longs.
    QByteArray parameters = Longs({index, height, 0, 0, 0, 400});
    parameters += QByteArray(3, '\0') + char(charset) + QByteArray(4, '\0');
    // The face takes 32 UTF-16 units (64 bytes), zero-filled. At most 31 are copied, so the name
    // always ends in a zero unit. Characters outside the basic plane go in as their surrogate
    // units.
    QByteArray name(64, '\0');
    for (int i = 0; i < qMin(31, int(face.size())); ++i)
        qToLittleEndian<quint16>(face.at(i).unicode(), name.data() + 2 * i);
    parameters += name;
    return record(82, parameters);
}

Emf& Emf::selectObject(quint32 index)
{
    return record(37, Longs({index}));
}

Emf& Emf::deleteObject(quint32 index)
{
    return record(40, Longs({index}));
}

Emf& Emf::rectangle(QRect rect)
{
    return record(43, rectl(rect));
}

Emf& Emf::ellipse(QRect rect)
{
    return record(42, rectl(rect));
}

Emf& Emf::pie(QRect rect, QPoint start, QPoint end)
{
    return record(47, rectl(rect) + Longs({start.x(), start.y(), end.x(), end.y()}));
}

Emf& Emf::setWorldTransform(const QTransform& transform)
{
    // The six QTransform factors as 32-bit little-endian floats, in the order m11, m12, m21, m22,
    // dx, dy; the projective factors are dropped and qreal precision is lost.
    QByteArray parameters;
    for (float value :
         {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()}) {
        char bytes[4];
        qToLittleEndian<float>(value, bytes);
        parameters.append(bytes, 4);
    }
    return record(35, parameters);
}

Emf& Emf::polyline(const QList<QPoint>& points)
{
    // The 32-bit form: the same inclusive bounds as point16s and the count, then each point as two
    // longs.
    QRect bounds;
    for (QPoint point : points)
        bounds |= QRect(point, QSize(1, 1));
    QByteArray parameters = Longs({bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), points.size()});
    for (QPoint point : points)
        parameters += Longs({point.x(), point.y()});
    return record(4, parameters);
}

Emf& Emf::polyline16(const QList<QPoint>& points)
{
    return record(87, point16s(points));
}

Emf& Emf::polygon16(const QList<QPoint>& points)
{
    return record(86, point16s(points));
}

Emf& Emf::polyBezier16(const QList<QPoint>& points)
{
    return record(85, point16s(points));
}

Emf& Emf::moveTo(QPoint at)
{
    return record(27, Longs({at.x(), at.y()}));
}

Emf& Emf::lineTo(QPoint at)
{
    return record(54, Longs({at.x(), at.y()}));
}

Emf& Emf::beginPath()
{
    return record(59, {});
}

Emf& Emf::endPath()
{
    return record(60, {});
}

Emf& Emf::fillPath()
{
    // The bounds are written as 0, 0, -1, -1.
    return record(62, Longs({0, 0, -1, -1}));
}

Emf& Emf::setTextColour(QColor colour)
{
    QByteArray parameters;
    putColour(parameters, colour);
    return record(24, parameters);
}

Emf& Emf::setBkMode(quint32 mode)
{
    return record(18, Longs({mode}));
}

Emf& Emf::textOut(QPoint at, const QString& text)
{
    // Bounds, graphics mode, scales; then the text: reference, length, where the string is, options,
    // the rectangle, where the advances are.
    const int stringAt = 76;
    // Bounds 0, 0, -1, -1, graphics mode 1, and both scales 0.
    QByteArray parameters = Longs({0, 0, -1, -1, 1, 0, 0});
    // The offset 76 counts from the record's start: 8 bytes of type and size, 28 bytes of the
    // fields above and 40 of the text's own fields, so the characters come straight after them.
    // The advances offset is 0.
    parameters += Longs({at.x(), at.y(), text.size(), stringAt, 0, 0, 0, -1, -1, 0});
    // One little-endian word per UTF-16 unit. "Hello" takes 10 bytes: 68 + 10 = 78, padded to 80.
    for (QChar c : text)
        put16(parameters, c.unicode());
    padTo(parameters, 4);
    return record(84, parameters);
}

Emf& Emf::textOutA(QPoint at, const QByteArray& text)
{
    // The same layout with one byte per character; "Hello" is 5 bytes, padded by 3.
    const int stringAt = 76;
    QByteArray parameters = Longs({0, 0, -1, -1, 1, 0, 0});
    parameters += Longs({at.x(), at.y(), text.size(), stringAt, 0, 0, 0, -1, -1, 0});
    parameters += text;
    padTo(parameters, 4);
    return record(83, parameters);
}

Emf& Emf::saveDC()
{
    return record(33, {});
}

Emf& Emf::restoreDC(qint32 which)
{
    return record(34, Longs({which}));
}

Emf& Emf::intersectClipRect(QRect rect)
{
    return record(30, rectl(rect));
}

Emf& Emf::stretchDiBits(QRect dest, const QImage& image)
{
    const QByteArray dib = Dib(image);
    // The bitmap header comes right after 8 bytes of type and size and 18 longs, so at 80; the
    // bits follow 40 bytes later.
    const int headerAt = 80;
    // The bounds use QRect's inclusive right() and bottom(); then the destination origin, the
    // source origin 0, 0 and the source size.
    QByteArray parameters = Longs({dest.left(), dest.top(), dest.right(), dest.bottom()});
    parameters += Longs({dest.x(), dest.y(), 0, 0, image.width(), image.height()});
    // Header offset and size, then bits offset and size (the DIB less its 40-byte header), a zero
    // usage, the raster operation, and the destination size.
    parameters += Longs({headerAt, 40, headerAt + 40, dib.size() - 40, 0, 0x00CC0020, dest.width(), dest.height()});
    parameters += dib;
    return record(81, parameters);
}

QByteArray Emf::bytes() const
{
    // End-of-file record: type 14, size 20, no palette entries, palette offset 16, and the size
    // again at the end.
    QByteArray eof = Longs({14, 20, 0, 16, 20});
    // The header is 108 bytes, so the total is header, records and the 20-byte end-of-file record.
    const qint64 total = 108 + m_records.size() + eof.size();
    // Bounds in reference-device pixels: 960 pixels on 25400 hundredths of a millimetre.
    const QRect bounds(m_frame.x() * 960 / 25400, m_frame.y() * 960 / 25400, m_frame.width() * 960 / 25400,
                       m_frame.height() * 960 / 25400);
    // For the sample's frame of 10583 x 7937, integer division gives 10583 * 960 / 25400 = 399 and
    // 7937 * 960 / 25400 = 299.
    QByteArray header = Longs({1, 108});
    header += rectl(bounds);
    header += rectl(m_frame);
    // After the signature long and the version come the total bytes and the record count, which
    // adds the header and end-of-file records to those written.
    header += Longs({0x464D4520, 0x10000, total, m_offsets.size() + 2});
    // The handle count, then a reserved zero word.
    put16(header, int(m_handles));
    put16(header, 0);
    // No description and no palette; the reference device is 960 x 480 pixels on 254 x 127
    // millimetres, 96 to the inch; zero pixel-format and OpenGL fields; then the size in
    // micrometres.
    header += Longs({0, 0, 0, 960, 480, 254, 127, 0, 0, 0, 254000, 127000});
    return header + m_records + eof;
}

QList<qsizetype> Emf::recordOffsets() const
{
    // 0 for the header, then each record moved past the 108 header bytes, then the end-of-file
    // record's start: two more entries than records.
    QList<qsizetype> offsets{0};
    for (qsizetype offset : m_offsets)
        offsets.append(108 + offset);
    offsets.append(108 + m_records.size());
    return offsets;
}

// --- The sample drawing ---

Wmf SampleWmf()
{
    // At 1440 units per inch a twip is a fifteenth of a 96-dpi pixel, so the 6000 x 4500 box is
    // 400 x 300 pixels.
    const auto twips = [](QRect r) { return QRect(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15); };
    Wmf wmf(QRect(0, 0, 6000, 4500), 1440);
    // The slot numbers rely on takeSlot: with no deletes, objects land in slots 0, 1, 2, 3 in the
    // order they are created.
    wmf.createBrush(Qt::red).selectObject(0).rectangle(twips(QRect(20, 20, 100, 80)));
    wmf.createBrush(Qt::blue).selectObject(1).ellipse(twips(QRect(200, 20, 180, 160)));
    // Already in twips: width 90 is 6 pixels, y 3750 is 250, and x 300 to 5700 is 20 to 380.
    wmf.createPen(Qt::black, 90).selectObject(2).polyline({{300, 3750}, {5700, 3750}});
    // -600 twips is a 40-pixel height; mode 1 leaves the ground behind the text unpainted.
    wmf.createFont(-600, "Arial").selectObject(3).setBkMode(1).setTextColour(Qt::black);
    // (300, 1800) twips is the pixel point (20, 120).
    wmf.textOut({300, 1800}, "Hello");
    return wmf;
}

Emf SampleEmf()
{
    // 10583 x 7937 hundredths of a millimetre is just under 400 x 300 pixels at 96 per inch; all
    // coordinates below are pixels.
    Emf emf(QRect(0, 0, 10583, 7937));
    // Handles start at 1, since index 0 stands for the file itself.
    emf.createBrush(1, Qt::red).selectObject(1).rectangle(QRect(20, 20, 100, 80));
    emf.createBrush(2, Qt::blue).selectObject(2).ellipse(QRect(200, 20, 180, 160));
    emf.createPen(3, Qt::black, 6).selectObject(3).polyline16({{20, 250}, {380, 250}});
    emf.createFont(4, -40, "Arial").selectObject(4).setBkMode(1).setTextColour(Qt::black);
    emf.textOut({20, 120}, "Hello");
    return emf;
}

} // namespace MetafileBytes
