/*
 * Answers libwmf's device callbacks with a QPainter. Each drawing call reads the pen, brush,
 * raster operation and background from the device context libwmf passes, sets the painter up
 * through useDC and the shared GDI style helpers, and draws in libwmf's device coordinates, which
 * the painter's transform maps onto the picture. Bitmaps libwmf reads are decoded here into
 * QImages owned by the WmfPainterDevice, so later bitmap draws and pattern brushes can point at
 * them. InstallWmfPainterDevice fills libwmf's function table, and the decoder must set
 * device_data and the painter before playing.
 */
#include "pictures/metafile/WmfPainterDevice.h"

#include "pictures/metafile/Dib.h"
#include "pictures/metafile/EmfText.h"
#include "pictures/metafile/FloodFill.h"
#include "pictures/metafile/GdiCharset.h"
#include "pictures/metafile/GdiStyles.h"

#include <QPainterPath>

#include <cmath>
#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>
#include <libwmf/macro.h>

namespace {

// The device pointer the decoder stores in the handle.
WmfPainterDevice* deviceOf(wmfAPI* API)
{
    return static_cast<WmfPainterDevice*>(API->device_data);
}

QPointF point(wmfD_Coord coord)
{
    return {coord.x, coord.y};
}

QColor colour(const wmfRGB& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

// A DIB pattern brush whose bitmap was read by bmpRead paints that QImage as its texture; every
// other brush is built by the style helper.
QBrush brushOf(const wmfDC* dc)
{
    const wmfBrush* brush = dc->brush;
    if (brush->lbStyle == BS_DIBPATTERN && brush->bmp.data)
        return QBrush(*static_cast<const QImage*>(brush->bmp.data));
    return GdiBrush(brush->lbStyle, colour(brush->lbColor), brush->lbHatch);
}

// Sets the painter up for the DC's pen and, when fill, its brush. False when nothing would show.
bool useDC(QPainter& painter, const wmfDC* dc, bool fill)
{
    // The binary raster operation is applied first, because a mode that draws nothing skips the
    // pen and brush as well.
    if (!ApplyPenRasterOp(painter, dc->ROPmode))
        return false;
    const wmfPen* pen = dc->pen;
    // A line narrower than a pixel of the picture is drawn one pixel wide.
    const qreal width = (pen->width + pen->height) / 2;
    // The transform's scale is the square root of the determinant's magnitude, for example 2 for a
    // uniform scale of 2.
    const qreal scale = std::sqrt(std::abs(painter.transform().determinant()));
    // Width 0 asks for the thinnest line. For example, width 0.4 at scale 2 is 0.8 pixels and so
    // becomes 0.
    painter.setPen(GdiPen(pen->lopnStyle, width * scale < 1 ? 0 : width, colour(pen->lopnColor)));
    painter.setBrush(fill ? brushOf(dc) : QBrush(Qt::NoBrush));
    painter.setBackgroundMode(dc->bgmode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(colour(dc->bgcolor));
    // False only when neither the pen nor the brush draws anything, so callers skip the shape.
    return painter.pen().style() != Qt::NoPen || painter.brush().style() != Qt::NoBrush;
}

QPolygonF polygon(const wmfD_Coord* points, int count)
{
    QPolygonF result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(point(points[i]));
    return result;
}

// WINDING selects the nonzero rule; any other mode fills odd-even.
Qt::FillRule fillRule(const wmfDC* dc)
{
    return dc->polyfillmode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

void drawPixel(wmfAPI* API, wmfDrawPixel_t* pixel)
{
    QPainter& painter = *deviceOf(API)->painter;
    // A pixel is filled as a rectangle of libwmf's pixel size, so it scales with the picture.
    painter.fillRect(QRectF(point(pixel->pt), QSizeF(pixel->pixel_width, pixel->pixel_height)), colour(pixel->color));
}

enum class ArcKind
{
    Open,
    Pie,
    Chord
};

// Start and end are relative to the centre; the arc runs from start to end with rising angles
// in libwmf's device space, where y grows downwards.
void drawArc(wmfAPI* API, wmfDrawArc_t* arc, ArcKind kind)
{
    QPainter& painter = *deviceOf(API)->painter;
    if (!useDC(painter, arc->dc, kind != ArcKind::Open))
        return;
    const QRectF box = QRectF(point(arc->TL), point(arc->BR)).normalized();
    // A tiny floor keeps the divisions below finite when the box has no width or height.
    const qreal rx = qMax(box.width() / 2, 1e-9);
    const qreal ry = qMax(box.height() / 2, 1e-9);
    // The start and end points are scaled onto a unit circle, with y negated because Qt's angles
    // rise counterclockwise with y pointing up. For example, start (rx, 0) gives 0 degrees and (0,
    // −ry) gives 90.
    const qreal start = std::atan2(-arc->start.y / ry, arc->start.x / rx) * 180 / M_PI;
    const qreal end = std::atan2(-arc->end.y / ry, arc->end.x / rx) * 180 / M_PI;
    // sweep is start minus end brought into the range (0, 360], so equal angles give a full turn.
    // Start 90 and end 0 gives 90, which the negative sweep passed to arcTo draws clockwise on
    // screen.
    qreal sweep = start - end;
    while (sweep <= 0)
        sweep += 360;
    QPainterPath path;
    // A pie starts at the centre, so closing the subpath draws both radii; a chord starts on the
    // arc, so closing it draws the straight chord.
    if (kind == ArcKind::Pie)
        path.moveTo(box.center());
    else
        path.arcMoveTo(box, start);
    path.arcTo(box, start, -sweep);
    if (kind != ArcKind::Open) {
        path.closeSubpath();
        painter.drawPath(path);
    } else {
        // An open arc is only stroked and never filled.
        painter.strokePath(path, painter.pen());
    }
}

void drawPie(wmfAPI* API, wmfDrawArc_t* arc)
{
    drawArc(API, arc, ArcKind::Pie);
}

void drawChord(wmfAPI* API, wmfDrawArc_t* arc)
{
    drawArc(API, arc, ArcKind::Chord);
}

void drawOpenArc(wmfAPI* API, wmfDrawArc_t* arc)
{
    drawArc(API, arc, ArcKind::Open);
}

void drawEllipse(wmfAPI* API, wmfDrawArc_t* arc)
{
    QPainter& painter = *deviceOf(API)->painter;
    if (useDC(painter, arc->dc, true))
        painter.drawEllipse(QRectF(point(arc->TL), point(arc->BR)));
}

void drawLine(wmfAPI* API, wmfDrawLine_t* line)
{
    QPainter& painter = *deviceOf(API)->painter;
    if (useDC(painter, line->dc, false))
        painter.drawLine(point(line->from), point(line->to));
}

void polyLine(wmfAPI* API, wmfPolyLine_t* line)
{
    QPainter& painter = *deviceOf(API)->painter;
    // A line of fewer than two points is skipped before the device context is applied.
    if (line->count > 1 && useDC(painter, line->dc, false))
        painter.drawPolyline(polygon(line->pt, line->count));
}

void drawPolygon(wmfAPI* API, wmfPolyLine_t* shape)
{
    QPainter& painter = *deviceOf(API)->painter;
    if (shape->count > 1 && useDC(painter, shape->dc, true))
        painter.drawPolygon(polygon(shape->pt, shape->count), fillRule(shape->dc));
}

void drawPolyPolygon(wmfAPI* API, wmfPolyPoly_t* shapes)
{
    QPainter& painter = *deviceOf(API)->painter;
    if (!useDC(painter, shapes->dc, true))
        return;
    QPainterPath path;
    path.setFillRule(fillRule(shapes->dc));
    for (int i = 0; i < shapes->npoly; ++i) {
        // Null or single-point polygons are left out, and each kept one is closed so that one fill
        // rule covers them all in a single path.
        if (shapes->pt[i] && shapes->count[i] > 1) {
            path.addPolygon(polygon(shapes->pt[i], shapes->count[i]));
            path.closeSubpath();
        }
    }
    painter.drawPath(path);
}

void drawRectangle(wmfAPI* API, wmfDrawRectangle_t* rect)
{
    QPainter& painter = *deviceOf(API)->painter;
    if (!useDC(painter, rect->dc, true))
        return;
    const QRectF box(point(rect->TL), point(rect->BR));
    // The rectangle's width and height give the corner ellipse, halved into Qt's radii: a 20x10
    // ellipse gives radii of 10 and 5.
    if (rect->width > 0 && rect->height > 0)
        painter.drawRoundedRect(box, rect->width / 2, rect->height / 2);
    else
        painter.drawRect(box);
}

void ropDraw(wmfAPI* API, wmfROP_Draw_t* rop)
{
    QPainter& painter = *deviceOf(API)->painter;
    const QRectF box(point(rop->TL), point(rop->BR));
    // White and the destination-only operation both paint white under whatever mode
    // ApplyBlitRasterOp chose. A bitmap source has no bitmap here, so it draws nothing, as does
    // Nothing.
    switch (ApplyBlitRasterOp(painter, rop->ROP)) {
    case BlitSource::Brush: painter.fillRect(box, brushOf(rop->dc)); break;
    case BlitSource::Black: painter.fillRect(box, Qt::black); break;
    case BlitSource::White:
    case BlitSource::Destination: painter.fillRect(box, Qt::white); break;
    case BlitSource::Bitmap:
    case BlitSource::Nothing: break;
    }
    // Plain drawing is restored so that later calls do not inherit this operation's mode.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The crop's y counts from the bitmap's bottom row, as in the records.
void bmpDraw(wmfAPI* API, wmfBMP_Draw_t* draw)
{
    const auto* image = static_cast<const QImage*>(draw->bmp.data);
    if (!image)
        return;
    QPainter& painter = *deviceOf(API)->painter;
    // Flips the crop's y: in a 100-row bitmap, a crop at y 10 with height 20 takes rows 70 to 89
    // counted from the top. The intersection keeps a crop that runs outside the image inside it.
    const QRect source =
        QRect(draw->crop.x, image->height() - draw->crop.y - draw->crop.h, draw->crop.w, draw->crop.h) & image->rect();
    if (source.isEmpty())
        return;
    // The target is the crop in pixels times libwmf's size per pixel, taken without its sign.
    const QRectF target(point(draw->pt), QSizeF(std::abs(draw->pixel_width * draw->crop.w),
                                                std::abs(draw->pixel_height * draw->crop.h)));
    // Only an operation that paints with the bitmap draws the image.
    if (ApplyBlitRasterOp(painter, draw->type) == BlitSource::Bitmap) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, deviceOf(API)->smoothBitmaps);
        painter.drawImage(target, *image, source);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void bmpRead(wmfAPI* API, wmfBMP_Read_t* read)
{
    // Cleared first so that every early return leaves libwmf holding no bitmap.
    read->bmp.data = nullptr;
    read->bmp.width = 0;
    read->bmp.height = 0;
    if (!read->buffer || read->length <= 0)
        return;
    QImage image = DecodePackedDib(QByteArrayView(read->buffer, read->length));
    // Sides beyond 0xFFFF would not fit the 16-bit width and height written below.
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF)
        return;
    WmfPainterDevice& device = *deviceOf(API);
    // Each image is held by its own unique_ptr, so it does not move when the vector grows, and the
    // pointer given to libwmf stays valid as long as the device does.
    device.bitmaps.push_back(std::make_unique<QImage>(std::move(image)));
    read->bmp.data = device.bitmaps.back().get();
    read->bmp.width = static_cast<U16>(device.bitmaps.back()->width());
    read->bmp.height = static_cast<U16>(device.bitmaps.back()->height());
}

// The device owns the bitmaps until the picture is done.
void bmpFree(wmfAPI*, wmfBMP* bmp)
{
    // Clearing the pointer makes any later draw of this handle stop at bmpDraw's null check.
    bmp->data = nullptr;
}

// libwmf puts the baseline a font height below a top-aligned reference point and leaves a
// bottom-aligned one as it is; the reference point is taken back, and the font's own ascent or
// descent placed on it.
void drawText(wmfAPI* API, wmfDrawText_t* text)
{
    QPainter& painter = *deviceOf(API)->painter;
    const wmfDC* dc = text->dc;
    const wmfFont* wmfFont = dc->font;
    // Drawn in the picture's pixels, so that the font size keeps its fraction.
    const QTransform toPicture = painter.transform();
    // The text height in picture pixels, using the transform's scale: a font_height of 12 at scale
    // 2 is 24 pixels.
    const qreal pixels = text->font_height * std::sqrt(std::abs(toPicture.determinant()));
    const QRect picture = painter.viewport();
    // libwmf keeps the height without its sign: taken as the em's, as most programs give it.
    const int height = wmfFont ? -int(wmfFont->lfHeight) : 0;
    // Text with no font, a zero height, less than a pixel high, or more than four times the
    // picture's larger side is skipped.
    if (!wmfFont || height == 0 || pixels < 1 || pixels > 4 * qMax(picture.width(), picture.height()))
        return;
    EmfFont wanted;
    wanted.height = height;
    wanted.weight = wmfFont->lfWeight;
    wanted.italic = wmfFont->lfItalic;
    wanted.underline = wmfFont->lfUnderline;
    wanted.strikeOut = wmfFont->lfStrikeOut;
    wanted.charset = wmfFont->lfCharSet;
    wanted.face = QString::fromLatin1(wmfFont->lfFaceName ? wmfFont->lfFaceName : "");
    // Scaled by pixels per font unit: 24 pixels for a height of 12 gives 2.
    const QFont font = PictureFont(wanted, pixels / std::abs(height));
    const QFontMetricsF metrics(font);
    const qreal angle = WMF_TEXT_ANGLE(wmfFont);
    QPointF reference = point(text->pt);
    qreal baseline = 0;
    if ((dc->textalign & TA_BASELINE) == 0) {
        // Moves back along the text's rotated vertical by font_height; at angle 0 that is straight
        // up by font_height.
        reference -= QPointF(std::sin(angle), std::cos(angle)) * text->font_height;
        // A top-aligned reference point then lies one ascent above the baseline.
        baseline = metrics.ascent();
    } else if ((dc->textalign & TA_BASELINE) == TA_BOTTOM) {
        // Bottom-aligned text raises its baseline by the descent, so the descenders end on the
        // reference point; baseline-aligned text keeps 0.
        baseline = -metrics.descent();
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(font);
    painter.setPen(colour(dc->textcolor));
    painter.setBackgroundMode(dc->bgmode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(colour(dc->bgcolor));
    // The device transform is replaced by a translation to the reference point in picture pixels,
    // so the font already sized in pixels is not scaled a second time.
    painter.setTransform(QTransform::fromTranslate(toPicture.map(reference).x(), toPicture.map(reference).y()));
    // The angle is negated because y grows downwards on the surface.
    painter.rotate(-angle * 180 / M_PI);
    painter.drawText(QPointF(0, baseline), DecodeGdiText(QByteArrayView(text->str ? text->str : ""), wanted.charset));
    // restore brings back the device transform and composition mode for the next callback.
    painter.restore();
}

void regionFrame(wmfAPI* API, wmfPolyRectangle_t* region)
{
    QPainter& painter = *deviceOf(API)->painter;
    const QBrush brush = brushOf(region->dc);
    for (unsigned int i = 0; i < region->count; ++i) {
        const QRectF box(point(region->TL[i]), point(region->BR[i]));
        QPainterPath frame;
        frame.addRect(box);
        // A QPainterPath fills odd-even by default, so the outer rectangle minus the inner one
        // leaves only a border region->width wide and region->height high.
        frame.addRect(box.adjusted(region->width, region->height, -region->width, -region->height));
        painter.fillPath(frame, brush);
    }
}

// libwmf paints an inverted region with the binary raster operation NOT.
void regionPaint(wmfAPI* API, wmfPolyRectangle_t* region)
{
    QPainter& painter = *deviceOf(API)->painter;
    QPainterPath area;
    for (unsigned int i = 0; i < region->count; ++i)
        area.addRect(QRectF(point(region->TL[i]), point(region->BR[i])));
    if (region->dc->ROPmode == R2_NOT)
        InvertArea(painter, area);
    else
        painter.fillPath(area, brushOf(region->dc));
}

void regionClip(wmfAPI* API, wmfPolyRectangle_t* region)
{
    QPainter& painter = *deviceOf(API)->painter;
    // An empty region turns clipping off altogether.
    if (region->count == 0) {
        painter.setClipping(false);
        return;
    }
    QPainterPath clip;
    for (unsigned int i = 0; i < region->count; ++i)
        clip.addRect(QRectF(point(region->TL[i]), point(region->BR[i])));
    // setClipPath replaces any earlier clip rather than intersecting with it.
    painter.setClipPath(clip);
}

// Both kinds come with their mode: up to the border colour, or across the surface colour.
void flood(wmfAPI* API, wmfFlood_t* fill)
{
    QPainter& painter = *deviceOf(API)->painter;
    // The seed is mapped into surface pixels and floored to the pixel that holds it, so 10.7
    // becomes 10.
    const QPointF seed = painter.transform().map(point(fill->pt));
    FloodFill(painter, QPoint(int(std::floor(seed.x())), int(std::floor(seed.y()))), colour(fill->color),
              fill->type == FLOODFILLSURFACE, brushOf(fill->dc));
}

// Open, close, begin and end need no work, because the decoder sets up and ends the painter
// itself.
void nothing(wmfAPI*) {}
void noUserData(wmfAPI*, wmfUserData_t*) {}

} // namespace

void InstallWmfPainterDevice(wmfAPI* API)
{
    // Points each slot at a function above; interior and exterior flood fills share one, which
    // passes on the mode.
    auto* table = static_cast<wmfFunctionReference*>(API->function_reference);
    table->device_open = nothing;
    table->device_close = nothing;
    table->device_begin = nothing;
    table->device_end = nothing;
    table->flood_interior = flood;
    table->flood_exterior = flood;
    table->draw_pixel = drawPixel;
    table->draw_pie = drawPie;
    table->draw_chord = drawChord;
    table->draw_arc = drawOpenArc;
    table->draw_ellipse = drawEllipse;
    table->draw_line = drawLine;
    table->poly_line = polyLine;
    table->draw_polygon = drawPolygon;
    table->draw_polypolygon = drawPolyPolygon;
    table->draw_rectangle = drawRectangle;
    table->rop_draw = ropDraw;
    table->bmp_draw = bmpDraw;
    table->bmp_read = bmpRead;
    table->bmp_free = bmpFree;
    table->draw_text = drawText;
    table->udata_init = noUserData;
    table->udata_copy = noUserData;
    table->udata_set = noUserData;
    table->udata_free = noUserData;
    table->region_frame = regionFrame;
    table->region_paint = regionPaint;
    table->region_clip = regionClip;
    // Left null here; the decoder points it at its own device after creation.
    API->device_data = nullptr;
}
