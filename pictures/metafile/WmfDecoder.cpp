/*
 * Checks a Windows metafile's headers and its chain of records by hand, works out its natural size
 * and the rectangle of libwmf's device space it covers, then plays it through libwmf onto a Qt
 * surface. readLayout walks the records once and keeps only the mapping records met before the
 * first drawing record. The file is then rewritten for libwmf using a frame that holds the first
 * record's offset and the viewport's pixel scale. libwmf runs under one global mutex, with its
 * allocations charged to a budget, and its drawing calls reach a WmfPainterDevice whose painter
 * transform maps that rectangle onto the surface.
 */
#include "pictures/metafile/WmfDecoder.h"

#include "pictures/metafile/WmfPainterDevice.h"
#include "pictures/metafile/WmfRewrite.h"
#include "pictures/metafile/WmfWords.h"

#include <QMutex>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <libwmf/api.h>

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
// The placeable header holds its box in the bytes from 6 to 13 and its units per inch at 14.
constexpr qsizetype PlaceableHeaderBytes = 22;
// The standard header is 18 bytes, and its own size field must read 9 words to match.
constexpr qsizetype HeaderBytes = 18;
// libwmf places device coordinates in points.
constexpr double PointsPerInch = 72;

struct WmfLayout
{
    bool placeable = false;
    QRect box; // in metafile units
    int unitsPerInch = 0;
    // The mapping the records set up before they first draw, which decides where the box lies.
    bool windowOrgSet = false;
    bool scaledMapping = false; // isotropic or anisotropic
    // Kept when no viewport extent is set before the first drawing record.
    QSizeF viewportExt{1024, 1024};
    QSizeF windowExt; // empty when not set
};

// Record functions looked at before libwmf sees the file.
enum : quint16
{
    EndOfFile = 0x0000,
    SetMapMode = 0x0103,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportExt = 0x020E,
    Polygon = 0x0324,
    Polyline = 0x0325,
    PolyPolygon = 0x0538,
};

// Whether a record function is one of the drawing records; mapping records that come after the
// first of these are not taken into the layout.
bool draws(quint16 function)
{
    static const quint16 drawing[] = {0x0213, 0x0324, 0x0325, 0x0418, 0x041B, 0x061C, 0x0538, 0x0817, 0x081A,
                                      0x0830, 0x0521, 0x0A32, 0x0F43, 0x0B41, 0x0940, 0x0922, 0x0B23, 0x041F,
                                      0x0419, 0x0548, 0x061D, 0x0D33, 0x0228, 0x0429, 0x012B, 0x012A};
    return std::find(std::begin(drawing), std::end(drawing), function) != std::end(drawing);
}

// Polygon and Polyline hold a point count and then four bytes per point. PolyPolygon holds a
// polygon count, one count per polygon, then all the points: two polygons of 3 and 4 points need 2
// + 4 + 28 = 34 bytes. A record whose counts claim more than its parameters hold is refused.
bool pointCountsFit(quint16 function, QByteArrayView parameters)
{
    if (function != Polygon && function != Polyline && function != PolyPolygon)
        return true;
    if (parameters.size() < 2)
        return false;
    if (function != PolyPolygon)
        return 2 + 4 * qint64(WmfU16(parameters, 0)) <= parameters.size();
    const qint64 counts = WmfU16(parameters, 0);
    qint64 needed = 2 + 2 * counts;
    // The per-polygon counts must themselves lie inside the parameters before they are read.
    if (needed > parameters.size())
        return false;
    for (qint64 i = 0; i < counts; ++i)
        needed += 4 * qint64(WmfU16(parameters, 2 + 2 * i));
    return needed <= parameters.size();
}

// The placeable header's box and units, the metafile header, and the chain of records up to the
// end record: each at least its own head, inside the file and within the header's largest record.
bool readLayout(QByteArrayView bytes, WmfLayout& layout)
{
    // at is a byte offset: it moves past the placeable header if there is one, then past the
    // metafile header, then from record to record.
    qsizetype at = 0;
    if (bytes.size() >= 4 && WmfU32(bytes, 0) == PlaceableKey) {
        if (bytes.size() < PlaceableHeaderBytes)
            return false;
        const int left = WmfS16(bytes, 6);
        const int top = WmfS16(bytes, 8);
        const int right = WmfS16(bytes, 10);
        const int bottom = WmfS16(bytes, 12);
        layout.placeable = true;
        layout.unitsPerInch = WmfU16(bytes, 14);
        // A zero unit, or a box that is empty or reversed on either axis, cannot be given a size.
        if (layout.unitsPerInch == 0 || right <= left || bottom <= top)
            return false;
        layout.box = QRect(left, top, right - left, bottom - top);
        at = PlaceableHeaderBytes;
    }
    if (bytes.size() < at + HeaderBytes)
        return false;
    const quint16 type = WmfU16(bytes, at);
    const quint16 headerWords = WmfU16(bytes, at + 2);
    const quint16 version = WmfU16(bytes, at + 4);
    const qint64 largestRecord = WmfU32(bytes, at + 12);
    // largestRecord is counted in words, so a header claiming a record larger than the whole file
    // is refused.
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300) ||
        largestRecord * 2 > bytes.size())
        return false;
    at += HeaderBytes;
    bool drawn = false;
    for (;;) {
        // Fewer than six bytes left means the end record was never reached, and the whole chain is
        // refused.
        if (bytes.size() - at < 6)
            return false;
        const qint64 words = WmfU32(bytes, at);
        const quint16 function = WmfU16(bytes, at + 4);
        // The end record is three words long with function zero; reaching it means every record
        // before it passed its checks.
        if (words == 3 && function == EndOfFile)
            return true;
        // Each record must cover at least its six-byte head, end inside the file, and be measured
        // against the header's largest record size.
        if (words < 3 || words - 3 > largestRecord || words * 2 > bytes.size() - at)
            return false;
        const QByteArrayView parameters = bytes.sliced(at + 6, words * 2 - 6);
        if (!pointCountsFit(function, parameters))
            return false;
        if (draws(function))
            drawn = true;
        // Only mapping records met before the first drawing record set the layout; later ones are
        // not looked at here.
        if (!drawn && function == SetWindowOrg)
            layout.windowOrgSet = true;
        if (!drawn && function == SetMapMode && parameters.size() >= 2)
            layout.scaledMapping = WmfU16(parameters, 0) == 7 || WmfU16(parameters, 0) == 8;
        if (!drawn && function == SetViewportExt && parameters.size() >= 4)
            layout.viewportExt = QSizeF(WmfS16(parameters, 2), WmfS16(parameters, 0));
        if (!drawn && function == SetWindowExt && parameters.size() >= 4)
            layout.windowExt = QSizeF(WmfS16(parameters, 2), WmfS16(parameters, 0));
        at += words * 2;
    }
}

// libwmf's own allocations, held to a budget: a header claiming more than the file could need
// fails its allocation instead of taking the memory.
struct AllocationBudget
{
    // The bytes libwmf may still take; freed and shrunk blocks give theirs back.
    qint64 left = 0;
};

// Each block carries its requested size in a prefix of this many bytes, so that free and realloc
// can return the right amount to the budget.
constexpr size_t SizePrefix = 16;

void* budgetAllocate(void* context, size_t size)
{
    auto* budget = static_cast<AllocationBudget*>(context);
    // A request beyond what remains gets null, as a failed malloc would, and takes no memory.
    if (qint64(size) > budget->left)
        return nullptr;
    auto* block = static_cast<char*>(std::malloc(size + SizePrefix));
    if (!block)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    budget->left -= qint64(size);
    return block + SizePrefix;
}

void budgetFree(void* context, void* memory)
{
    if (!memory)
        return;
    // Steps back over the prefix to reach the real block and the size that was charged for it.
    char* block = static_cast<char*>(memory) - SizePrefix;
    size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    static_cast<AllocationBudget*>(context)->left += qint64(size);
    std::free(block);
}

void* budgetReallocate(void* context, void* memory, size_t size)
{
    if (!memory)
        return budgetAllocate(context, size);
    auto* budget = static_cast<AllocationBudget*>(context);
    char* block = static_cast<char*>(memory) - SizePrefix;
    size_t old = 0;
    std::memcpy(&old, block, sizeof old);
    // Only growth is checked against the budget; when the block shrinks, the subtraction below
    // goes negative and returns the difference.
    if (qint64(size) - qint64(old) > budget->left)
        return nullptr;
    // If realloc fails it leaves the old block and its prefix as they were, so the budget is left
    // unchanged too.
    auto* grown = static_cast<char*>(std::realloc(block, size + SizePrefix));
    if (!grown)
        return nullptr;
    std::memcpy(grown, &size, sizeof size);
    budget->left -= qint64(size) - qint64(old);
    return grown + SizePrefix;
}

struct ApiDestroyer
{
    // Lets a unique_ptr destroy the libwmf handle on every return path.
    void operator()(wmfAPI* API) const { wmf_api_destroy(API); }
};

// libwmf keeps font and player state that one picture at a time may use.
QMutex libwmfLock;

} // namespace

// Only six bytes are needed to check the standard header; the type, header-size and version tests
// are the same as in readLayout.
bool IsWmf(QByteArrayView head)
{
    if (head.size() >= 4 && WmfU32(head, 0) == PlaceableKey)
        return true;
    return head.size() >= 6 && (WmfU16(head, 0) == 1 || WmfU16(head, 0) == 2) && WmfU16(head, 2) == 9 &&
           (WmfU16(head, 4) == 0x0100 || WmfU16(head, 4) == 0x0300);
}

MetafileImage DecodeWmf(QByteArrayView bytes, QSize bound, MetafileFit fit)
{
    WmfLayout layout;
    if (!readLayout(bytes, layout))
        return {};
    // A standard metafile scaled to a window of its own is as large as that window, a unit to a
    // pixel.
    const bool standardWindow = !layout.placeable && layout.scaledMapping && !layout.windowExt.isEmpty();
    QSize natural;
    // For example, a box 1440 units wide at 1440 units per inch comes out 96 pixels wide.
    if (layout.placeable) {
        // Halves round to even: the program's one rounding rule.
        natural = QSize(int(std::nearbyint(double(layout.box.width()) * MetafileDotsPerInch / layout.unitsPerInch)),
                        int(std::nearbyint(double(layout.box.height()) * MetafileDotsPerInch / layout.unitsPerInch)));
    } else if (standardWindow) {
        // A window extent may be negative when it flips an axis, so only its magnitude counts.
        natural = QSize(int(std::abs(layout.windowExt.width())), int(std::abs(layout.windowExt.height())));
    }
    // A standard metafile with no window of its own has no natural size yet; libwmf measures it
    // further down.
    if (natural.isValid() && !FitsPictureBudget(natural.width(), natural.height()))
        return {};
    // A negative viewport extent gives a rectangle at negative coordinates with a positive size.
    const QRectF viewport = QRectF(QPointF(0, 0), layout.viewportExt).normalized();
    WmfRewriteFrame frame;
    frame.firstRecord = (layout.placeable ? PlaceableHeaderBytes : 0) + HeaderBytes;
    frame.viewportExt = layout.viewportExt;
    if (natural.isValid() && !viewport.isEmpty())
        frame.pixelsPerViewportUnit = QSizeF(natural.width() / viewport.width(), natural.height() / viewport.height());
    QByteArray file = RewriteWmfForLibwmf(bytes, frame);

    // Held until return, because creating, scanning and playing all touch libwmf's shared state.
    const QMutexLocker lock(&libwmfLock);
    // 64 MiB plus twice the size of the rewritten file for libwmf's own allocations.
    AllocationBudget budget{64 * 1024 * 1024 + 2 * file.size()};
    wmfAPI_Options options{};
    options.context = &budget;
    options.malloc = budgetAllocate;
    options.realloc = budgetReallocate;
    options.free = budgetFree;
    options.function = InstallWmfPainterDevice;
    const unsigned long flags =
        WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    WmfPainterDevice device;
    // Decided from the file as it was given, before the rewrite.
    device.smoothBitmaps = WmfStretchesSmoothly(bytes, frame.firstRecord);
    wmfAPI* created = nullptr;
    if (wmf_api_create(&created, flags, &options) != wmf_E_None)
        return {};
    const std::unique_ptr<wmfAPI, ApiDestroyer> API(created);
    // InstallWmfPainterDevice, which runs during creation, leaves device_data null, so it must
    // point at the device before any callback uses it.
    API->device_data = &device;
    wmfD_Rect extent{};
    // The scan fills extent with the device-space bounds of what is drawn; the play below uses the
    // same handle after it.
    if (wmf_mem_open(API.get(), reinterpret_cast<unsigned char*>(file.data()), long(file.size())) != wmf_E_None ||
        wmf_scan(API.get(), 0, &extent) != wmf_E_None)
        return {};

    // Where the picture lies in libwmf's device space, never the extent of what is drawn. Scaled
    // by the records' own window and viewport, the window lies on the viewport; otherwise the
    // placeable box lies there in points, starting at the origin when the records set their own.
    QRectF drawn;
    if ((layout.placeable && layout.scaledMapping) || standardWindow) {
        drawn = viewport;
    } else if (layout.placeable) {
        // Points per metafile unit: 1440 units per inch gives 0.05 points per unit.
        const double points = PointsPerInch / layout.unitsPerInch;
        const QPointF start = layout.windowOrgSet ? QPointF(0, 0) : QPointF(layout.box.topLeft()) * points;
        drawn = QRectF(start, QSizeF(layout.box.size()) * points);
    } else {
        unsigned int width = 0;
        unsigned int height = 0;
        // libwmf's display size at 96 dpi becomes the natural size, capped at 2^30 per side so it
        // fits an int. MetafileSurface then refuses anything over the budget.
        if (wmf_display_size(API.get(), &width, &height, MetafileDotsPerInch, MetafileDotsPerInch) != wmf_E_None)
            return {};
        natural = QSize(int(qMin(width, 1u << 30)), int(qMin(height, 1u << 30)));
        drawn = QRectF(QPointF(extent.TL.x, extent.TL.y), QPointF(extent.BR.x, extent.BR.y));
    }
    QImage surface = MetafileSurface(natural, bound, fit);
    // An empty drawn rectangle would make the scale below divide by zero.
    if (surface.isNull() || drawn.isEmpty())
        return {};

    QPainter painter(&surface);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The transform maps drawn onto the whole surface. For example, drawn at x −10 and 200 wide on
    // a 400-wide surface gives a scale of 2 and an x offset of 20.
    const qreal sx = surface.width() / drawn.width();
    const qreal sy = surface.height() / drawn.height();
    painter.setTransform(QTransform(sx, 0, 0, sy, -drawn.x() * sx, -drawn.y() * sy));
    // The painter is set only while playing, since every drawing callback dereferences it.
    device.painter = &painter;
    const bool played = wmf_play(API.get(), 0, &extent) == wmf_E_None;
    // Ended before the surface is returned, and the pointer is cleared while the painter still
    // exists.
    painter.end();
    device.painter = nullptr;
    if (!played)
        return {};
    return {surface, natural};
}
