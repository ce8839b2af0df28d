/*
 * Translates the pen, brush and raster-operation codes of the records into Qt pens, brushes and
 * painter composition modes. The two raster-op functions change the composition mode of the
 * painter they are given and leave it set. InvertArea keeps its own changes inside save and
 * restore.
 */
#include "pictures/metafile/GdiStyles.h"

namespace {

// Pen styles, brush styles and hatches as the records number them.
enum : quint32
{
    PenSolid = 0,
    PenDash = 1,
    PenDot = 2,
    PenDashDot = 3,
    PenDashDotDot = 4,
    PenNull = 5,
    PenAlternate = 8,
    PenStyleMask = 0x0F,
    CapSquare = 0x100,
    CapFlat = 0x200,
    CapMask = 0xF00,
    JoinBevel = 0x1000,
    JoinMiter = 0x2000,
    JoinMask = 0xF000,
    Geometric = 0x10000,
};

enum : quint32
{
    BrushSolid = 0,
    BrushNull = 1,
    BrushHatched = 2,
};

} // namespace

QPen GdiPen(quint32 style, qreal width, QColor colour)
{
    QPen pen(colour, width);
    // The low four bits choose the dash pattern. Null gives an empty pen whatever the width or
    // colour, alternate draws as dots, and any unlisted value draws solid.
    switch (style & PenStyleMask) {
    case PenNull: return QPen(Qt::NoPen);
    case PenDash: pen.setStyle(Qt::DashLine); break;
    case PenDot:
    case PenAlternate: pen.setStyle(Qt::DotLine); break;
    case PenDashDot: pen.setStyle(Qt::DashDotLine); break;
    case PenDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    // Only geometric pens take their cap and join from the style bits, with a zero field meaning
    // round; other pens are always round. For example, 0x10201 is a dashed pen with a flat cap and
    // a round join.
    if (style & Geometric) {
        const quint32 cap = style & CapMask;
        pen.setCapStyle(cap == CapSquare ? Qt::SquareCap : cap == CapFlat ? Qt::FlatCap : Qt::RoundCap);
        const quint32 join = style & JoinMask;
        pen.setJoinStyle(join == JoinBevel ? Qt::BevelJoin : join == JoinMiter ? Qt::MiterJoin : Qt::RoundJoin);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

QBrush GdiBrush(quint32 style, QColor colour, quint32 hatch)
{
    // Only the null and hatched styles are told apart; every other style number fills solid in the
    // colour.
    if (style == BrushNull)
        return Qt::NoBrush;
    if (style != BrushHatched)
        return QBrush(colour);
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // Hatch numbers 0 to 5 index the pattern table; any larger number falls back to a solid fill.
    return QBrush(colour, hatch < std::size(hatches) ? hatches[hatch] : Qt::SolidPattern);
}

bool ApplyPenRasterOp(QPainter& painter, quint32 rop2)
{
    enum : quint32
    {
        NotCopyPen = 4,
        Not = 6,
        XorPen = 7,
        MaskPen = 9,
        NotXorPen = 10,
        Nop = 11,
        MergePen = 15,
    };
    // Returns false only for Nop, leaving the painter untouched; every unlisted code draws
    // normally with SourceOver.
    switch (rop2) {
    case Nop: return false;
    case NotCopyPen: painter.setCompositionMode(QPainter::RasterOp_NotSource); break;
    case Not: painter.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case XorPen: painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case MaskPen: painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case NotXorPen: painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
    case MergePen: painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    default: painter.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
    return true;
}

BlitSource ApplyBlitRasterOp(QPainter& painter, quint32 rop3)
{
    struct Operation
    {
        quint32 rop3;
        BlitSource source;
        QPainter::CompositionMode mode;
    };
    static const Operation operations[] = {
        {0x00CC0020, BlitSource::Bitmap, QPainter::CompositionMode_SourceOver},          // SRCCOPY
        {0x00EE0086, BlitSource::Bitmap, QPainter::RasterOp_SourceOrDestination},        // SRCPAINT
        {0x008800C6, BlitSource::Bitmap, QPainter::RasterOp_SourceAndDestination},       // SRCAND
        {0x00660046, BlitSource::Bitmap, QPainter::RasterOp_SourceXorDestination},       // SRCINVERT
        {0x00440328, BlitSource::Bitmap, QPainter::RasterOp_SourceAndNotDestination},    // SRCERASE
        {0x00330008, BlitSource::Bitmap, QPainter::RasterOp_NotSource},                  // NOTSRCCOPY
        {0x001100A6, BlitSource::Bitmap, QPainter::RasterOp_NotSourceAndNotDestination}, // NOTSRCERASE
        {0x00BB0226, BlitSource::Bitmap, QPainter::RasterOp_NotSourceOrDestination},     // MERGEPAINT
        {0x00F00021, BlitSource::Brush, QPainter::CompositionMode_SourceOver},           // PATCOPY
        {0x005A0049, BlitSource::Brush, QPainter::RasterOp_SourceXorDestination},        // PATINVERT
        {0x00550009, BlitSource::Destination, QPainter::RasterOp_NotDestination},        // DSTINVERT
        {0x00000042, BlitSource::Black, QPainter::CompositionMode_SourceOver},           // BLACKNESS
        {0x00FF0062, BlitSource::White, QPainter::CompositionMode_SourceOver},           // WHITENESS
        {0x00AA0029, BlitSource::Nothing, QPainter::CompositionMode_SourceOver},         // NOP
    };
    // Only the low 24 bits are compared, so any high bits of the code are ignored. The first
    // matching entry sets the mode and says what the blit draws from.
    for (const Operation& operation : operations) {
        if (operation.rop3 == (rop3 & 0x00FFFFFF)) {
            painter.setCompositionMode(operation.mode);
            return operation.source;
        }
    }
    // The rest mostly copy a bitmap in some combination; copying it shows most of the picture.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return BlitSource::Bitmap;
}

void InvertArea(QPainter& painter, const QPainterPath& area)
{
    painter.save();
    // DestinationOver puts white only under transparent pixels, which stand for the white page.
    // The inversion that follows then works on white, as on paper, rather than on clear pixels.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillPath(area, Qt::white);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillPath(area, Qt::white);
    painter.restore();
}
