/*
 * Rebuilds a Windows metafile's records into a stream that libwmf reads as GDI would draw it, then
 * patches the header to match. RewriteWmfForLibwmf walks the record chain from frame.firstRecord
 * and hands each record's function and parameters to Writer::play. play drops, patches or passes
 * each record, and tracks the device-context state (State, plus a stack for SaveDC) that it must
 * write again where libwmf would lose it. Writer::finish must come last: it appends the end record
 * and fills in the header's size and largest-record fields. WmfStretchesSmoothly is a separate
 * scan that reads the stretch mode in force.
 */
#include "pictures/metafile/WmfRewrite.h"

#include "pictures/metafile/WmfWords.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The function words this file acts on, compared against the word at byte 4 of each record.
enum : quint16
{
    EndOfFile = 0x0000,
    SaveDC = 0x001E,
    SetBkColor = 0x0201,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextCharExtra = 0x0108,
    RestoreDC = 0x0127,
    SetTextAlign = 0x012E,
    SetTextColor = 0x0209,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    FloodFill = 0x0419,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtTextOut = 0x0A32,
    BitBlt = 0x0940,
    StretchBlt = 0x0B41,
    SetDIBitsToDevice = 0x0D33,
    StretchDIB = 0x0F43,
};

// Values of the SetMapMode and SetStretchBltMode parameter that the code reacts to.
constexpr quint16 MapIsotropic = 7;
constexpr quint16 StretchHalftone = 4;

// The parameter words libwmf reads of each record it knows; a shorter record fails the picture.
struct Needed
{
    quint16 function;
    quint8 words;
};
// play searches this linearly; a function that is not listed passes at any length.
constexpr Needed NeededWords[] = {
    {0x0102, 1}, {0x0103, 1}, {0x0104, 1},  {0x0106, 1}, {0x0127, 1},  {0x012A, 1}, {0x012B, 1}, {0x012C, 1},
    {0x012D, 1}, {0x012E, 1}, {0x01F0, 1},  {0x0201, 2}, {0x0209, 2},  {0x020B, 2}, {0x020C, 2}, {0x020D, 2},
    {0x020E, 2}, {0x020F, 2}, {0x0211, 2},  {0x0213, 2}, {0x0214, 2},  {0x0220, 2}, {0x0228, 2}, {0x02FA, 5},
    {0x02FB, 9}, {0x02FC, 4}, {0x0410, 4},  {0x0412, 4}, {0x0415, 4},  {0x0416, 4}, {0x0418, 4}, {0x041B, 4},
    {0x041F, 4}, {0x0429, 4}, {0x0521, 1},  {0x0548, 5}, {0x061C, 6},  {0x0817, 8}, {0x081A, 8}, {0x0830, 8},
    {0x0940, 8}, {0x0A32, 4}, {0x0B41, 10}, {0x0D33, 9}, {0x0F43, 11},
};

// The state libwmf forgets: a SaveDC starts its copy from defaults, a RestoreDC pops one state
// whatever it asks for, and the viewport is no part of a state at all.
struct State
{
    // restoreState compares each field against a freshly built State and writes again any field
    // that differs, so these defaults must match what libwmf starts a saved state with.
    quint16 mapMode = 1;
    QSizeF windowExt{1024, 1024};
    // The Writer seeds this from the frame, and restoreState never writes it again; only RestoreDC
    // and isotropicViewport use it.
    QSizeF viewportExt;
    qint16 viewportOrgX = 0;
    qint16 viewportOrgY = 0;
    quint32 bkColour = 0xFFFFFF;
    quint32 textColour = 0;
    quint16 bkMode = 2;
    quint16 polyFill = 1;
    quint16 rop2 = 13;
    quint16 textAlign = 0;
    quint16 charExtra = 0;
};

// Collects the rewritten records in m_out while tracking the state libwmf would forget; play is
// called once per record in file order, then finish once.
class Writer
{
public:
    explicit Writer(const WmfRewriteFrame& frame) : m_frame(frame) { m_state.viewportExt = frame.viewportExt; }

    void record(quint16 function, QByteArrayView parameters)
    {
        // The size field counts the whole record in words: the 3-word header (4-byte size, 2-byte
        // function) plus the parameters, so 2 parameter bytes give 4.
        put32(3 + parameters.size() / 2);
        put16(function);
        m_out.append(parameters.data(), parameters.size());
        // finish writes this running maximum into the header; it starts at 3, the size of the end
        // record.
        m_largest = std::max<qint64>(m_largest, 3 + parameters.size() / 2);
    }

    void record(quint16 function, std::initializer_list<int> words)
    {
        put32(3 + qint64(words.size()));
        put16(function);
        for (int value : words)
            put16(value);
        m_largest = std::max<qint64>(m_largest, 3 + qint64(words.size()));
    }

    void play(quint16 function, QByteArrayView parameters);
    QByteArray finish(QByteArrayView head);

private:
    void put16(int value)
    {
        char bytes[2];
        qToLittleEndian<quint16>(quint16(value), bytes);
        m_out.append(bytes, 2);
    }
    void put32(qint64 value)
    {
        char bytes[4];
        qToLittleEndian<quint32>(quint32(value), bytes);
        m_out.append(bytes, 4);
    }
    // A colour goes out as two words, low word first, the same order in which WmfU32 read it.
    void colour(quint16 function, quint32 value) { record(function, {int(value & 0xFFFF), int(value >> 16)}); }
    void isotropicViewport();
    void restoreState();
    void polyPolygon(QByteArrayView parameters);

    WmfRewriteFrame m_frame;
    QByteArray m_out;
    qint64 m_largest = 3;
    State m_state;
    // One entry per SaveDC; a RestoreDC indexes it from the bottom (positive argument) or the top
    // (negative argument).
    std::vector<State> m_saved;
};

// GDI shrinks one extent of the viewport so that a logical unit is as wide as it is high on the
// picture.
void Writer::isotropicViewport()
{
    // Only the isotropic mode is adjusted; a window extent with either side zero or less counts as
    // empty and leaves the viewport alone.
    if (m_state.mapMode != MapIsotropic || m_state.windowExt.isEmpty())
        return;
    const QSizeF window = m_state.windowExt;
    const QSizeF viewport = m_state.viewportExt;
    // For example, window 100x50, viewport 1000x1000 and one pixel per unit give across 10 and
    // down 20; the smaller scale, 10, yields a viewport of 1000 across and 500 down.
    const qreal across = std::abs(viewport.width() * m_frame.pixelsPerViewportUnit.width() / window.width());
    const qreal down = std::abs(viewport.height() * m_frame.pixelsPerViewportUnit.height() / window.height());
    if (!(across > 0) || !(down > 0))
        return;
    const qreal scale = std::min(across, down);
    const auto extent = [scale](qreal windowExt, qreal viewportExt, qreal pixelsPerUnit) {
        const qreal length = std::abs(windowExt) * scale / pixelsPerUnit;
        // Keeps the sign of the requested viewport extent so a flipped axis stays flipped, and
        // caps the length at the largest positive 16-bit value.
        return int(std::copysign(std::min<qreal>(std::round(length), 32767), viewportExt));
    };
    // Height comes first because the record stores y before x. m_state keeps the extent the
    // picture asked for, not this one, so each recalculation starts again from that.
    record(SetViewportExt, {extent(window.height(), viewport.height(), m_frame.pixelsPerViewportUnit.height()),
                            extent(window.width(), viewport.width(), m_frame.pixelsPerViewportUnit.width())});
}

void Writer::restoreState()
{
    // Called right after a SaveDC record: it writes again every tracked field that differs from a
    // fresh State, so libwmf's default-filled copy matches the saved one.
    const State defaults;
    if (m_state.bkColour != defaults.bkColour)
        colour(SetBkColor, m_state.bkColour);
    if (m_state.textColour != defaults.textColour)
        colour(SetTextColor, m_state.textColour);
    if (m_state.bkMode != defaults.bkMode)
        record(SetBkMode, {m_state.bkMode});
    if (m_state.polyFill != defaults.polyFill)
        record(SetPolyFillMode, {m_state.polyFill});
    if (m_state.rop2 != defaults.rop2)
        record(SetRop2, {m_state.rop2});
    if (m_state.textAlign != defaults.textAlign)
        record(SetTextAlign, {m_state.textAlign});
    if (m_state.charExtra != defaults.charExtra)
        record(SetTextCharExtra, {m_state.charExtra});
}

void Writer::polyPolygon(QByteArrayView parameters)
{
    // The parameters hold a polygon count, one point count per polygon, then 4 bytes per point.
    // With counts {2, 4}, the points start at byte 6; the first polygon is skipped (at becomes
    // 14), and the second is kept with 16 bytes of points from byte 14.
    const quint16 parts = WmfU16(parameters, 0);
    QByteArray counts;
    QByteArray points;
    qsizetype at = 2 + 2 * qsizetype(parts);
    quint16 kept = 0;
    for (quint16 i = 0; i < parts; ++i) {
        const quint16 count = WmfU16(parameters, 2 + 2 * i);
        if (count >= 3) {
            counts.append(parameters.sliced(2 + 2 * i, 2).data(), 2);
            points.append(parameters.sliced(at, 4 * qsizetype(count)).data(), 4 * qsizetype(count));
            ++kept;
        }
        at += 4 * qsizetype(count);
    }
    // With no polygon left, the whole record is dropped rather than written with zero parts.
    if (kept == 0)
        return;
    QByteArray rewritten(2, '\0');
    qToLittleEndian<quint16>(kept, rewritten.data());
    record(PolyPolygon, rewritten + counts + points);
}

void Writer::play(quint16 function, QByteArrayView parameters)
{
    const qsizetype words = parameters.size() / 2;
    const auto known = std::find_if(std::begin(NeededWords), std::end(NeededWords),
                                    [function](const Needed& n) { return n.function == function; });
    if (function == FloodFill && words == 4) {
        // GDI's FloodFill has no mode word; libwmf reads one, and border is what FloodFill does.
        record(FloodFill, QByteArray(2, '\0') + parameters.toByteArray());
        return;
    }
    // The length check comes before any parameter is read, so the TextOut test below can read word
    // 0.
    if (known != std::end(NeededWords) && words < known->words)
        return;
    // A TextOut needs one length word, the string padded to whole words, and two more words: a
    // 5-byte string needs 1 + 3 + 2 = 6.
    if ((function == TextOut && words < 3 + (WmfU16(parameters, 0) + 1) / 2) ||
        (function == ExtTextOut && words < 4 + (WmfU16(parameters, 3) != 0 ? 4 : 0) + (WmfU16(parameters, 2) + 1) / 2))
        return;
    if (function == PolyPolygon) {
        polyPolygon(parameters);
        return;
    }
    if (function == RestoreDC) {
        const qint16 which = WmfS16(parameters, 0);
        const qint64 depth = qint64(m_saved.size());
        // With three saved states, an argument of -1 gives keep 2 (one level popped) and 1 gives
        // keep 0 (all three popped); 0 or an index out of range drops the record unplayed.
        const qint64 keep = which < 0 ? depth + which : qint64(which) - 1;
        if (which == 0 || keep < 0 || keep >= depth)
            return;
        const State now = m_state;
        m_state = m_saved[size_t(keep)];
        m_saved.resize(size_t(keep));
        // libwmf pops one state per RestoreDC whatever its argument, so one -1 record is written
        // for each level popped.
        for (qint64 i = keep; i < depth; ++i)
            record(RestoreDC, {-1});
        // libwmf's viewport survives a RestoreDC, so the restored extent and origin are written
        // explicitly when they differ.
        if (now.viewportExt != m_state.viewportExt)
            record(SetViewportExt, {int(m_state.viewportExt.height()), int(m_state.viewportExt.width())});
        if (now.viewportOrgX != m_state.viewportOrgX || now.viewportOrgY != m_state.viewportOrgY)
            record(SetViewportOrg, {m_state.viewportOrgY, m_state.viewportOrgX});
        return;
    }
    // The record is written before the state is updated, so the records that restoreState adds
    // come after the SaveDC itself.
    record(function, parameters);
    switch (function) {
    case SaveDC:
        m_saved.push_back(m_state);
        restoreState();
        break;
    case SetMapMode:
        m_state.mapMode = WmfU16(parameters, 0);
        isotropicViewport();
        break;
    case SetWindowExt:
    case SetViewportExt: {
        // The record stores y at byte 0 and x at byte 2, so the size is built with x first.
        const QSizeF extent(WmfS16(parameters, 2), WmfS16(parameters, 0));
        (function == SetWindowExt ? m_state.windowExt : m_state.viewportExt) = extent;
        isotropicViewport();
        break;
    }
    case ScaleWindowExt:
    case ScaleViewportExt: {
        // The parameters run y denominator, y numerator, x denominator, x numerator. For example,
        // 100x200 scaled by 3/2 across and 1/4 down becomes 150x50, truncated toward zero; a zero
        // denominator leaves the extent as it was.
        const qreal xNum = WmfS16(parameters, 6), xDenom = WmfS16(parameters, 4);
        const qreal yNum = WmfS16(parameters, 2), yDenom = WmfS16(parameters, 0);
        QSizeF& extent = function == ScaleWindowExt ? m_state.windowExt : m_state.viewportExt;
        if (xDenom != 0 && yDenom != 0)
            extent = QSizeF(std::trunc(extent.width() * xNum / xDenom), std::trunc(extent.height() * yNum / yDenom));
        isotropicViewport();
        break;
    }
    case SetViewportOrg:
        m_state.viewportOrgY = WmfS16(parameters, 0);
        m_state.viewportOrgX = WmfS16(parameters, 2);
        break;
    case SetBkColor: m_state.bkColour = WmfU32(parameters, 0); break;
    case SetTextColor: m_state.textColour = WmfU32(parameters, 0); break;
    case SetBkMode: m_state.bkMode = WmfU16(parameters, 0); break;
    case SetPolyFillMode: m_state.polyFill = WmfU16(parameters, 0); break;
    case SetRop2: m_state.rop2 = WmfU16(parameters, 0); break;
    case SetTextAlign: m_state.textAlign = WmfU16(parameters, 0); break;
    case SetTextCharExtra:
        if (words >= 1)
            m_state.charExtra = WmfU16(parameters, 0);
        break;
    default: break;
    }
}

// head is everything before the first record and must end with the 18-byte standard header; bytes
// before that are not counted. With a 40-byte head, header is 22, and the size field at byte 28
// gets the number of words from byte 22 to the end.
QByteArray Writer::finish(QByteArrayView head)
{
    record(EndOfFile, QByteArrayView());
    QByteArray file = head.toByteArray() + m_out;
    const qsizetype header = head.size() - 18;
    qToLittleEndian<quint32>(quint32((file.size() - header) / 2), file.data() + header + 6);
    qToLittleEndian<quint32>(quint32(m_largest), file.data() + header + 12);
    return file;
}

} // namespace

QByteArray RewriteWmfForLibwmf(QByteArrayView bytes, const WmfRewriteFrame& frame)
{
    Writer writer(frame);
    // Each record's first dword is its size in words, header included, so its parameters are
    // words*2-6 bytes. The loop follows the chain as given and stops at the end record, which
    // finish writes again.
    for (qsizetype at = frame.firstRecord;;) {
        const qint64 words = WmfU32(bytes, at);
        const quint16 function = WmfU16(bytes, at + 4);
        if (function == EndOfFile)
            break;
        writer.play(function, bytes.sliced(at + 6, words * 2 - 6));
        at += words * 2;
    }
    return writer.finish(bytes.first(frame.firstRecord));
}

bool WmfStretchesSmoothly(QByteArrayView bytes, qsizetype firstRecord)
{
    quint16 mode = 0;
    for (qsizetype at = firstRecord;;) {
        const qint64 words = WmfU32(bytes, at);
        const quint16 function = WmfU16(bytes, at + 4);
        // The scan stops at the first bitmap-drawing record or at the end. Only the last
        // SetStretchBltMode before that counts, and with none the mode stays 0, which is not
        // HALFTONE.
        if (function == EndOfFile || function == BitBlt || function == StretchBlt || function == SetDIBitsToDevice ||
            function == StretchDIB)
            return mode == StretchHalftone;
        // Here words includes the 3-word header, so 4 means at least one parameter word.
        if (function == SetStretchBltMode && words >= 4)
            mode = WmfU16(bytes, at + 6);
        at += words * 2;
    }
}
