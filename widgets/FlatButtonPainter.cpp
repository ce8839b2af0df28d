/*
 * Paints the flat picture buttons and the striped form backgrounds from a base colour.
 * PaintSkinButton takes the current skin and calls PaintButtonFace, then DrawButtonCaption, and
 * for buttons named in the plus list it stamps a stock bitmap and recolours it with
 * ReplaceColours. RaisedFaceImage builds the faces. The last face built is kept on the list base
 * form's SkinPicture1, whose Tag "1" marks it filled, and later faces copy it unless forceFlag is
 * non-zero. FormBackgroundImage builds the striped picture that PaintFormBackground sets on a
 * form.
 */
#include "widgets/FlatButtonPainter.h"

#include "framework/GenericForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/PictureBox.h"
#include "platform/StockPictures.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Channels are plain ints, so they may run past 0..255 while a gradient steps; only rgb() clamps
// them.
struct Components
{
    int red, green, blue;

    // A channel above 250 snaps to 251, so a rising gradient stops there. E.g. 248 shows as 248,
    // plus 5 is 253 and shows as 251, and plus 5 again is 256, which snaps back to 251.
    void capAt251()
    {
        red = red > 250 ? 251 : red;
        green = green > 250 ? 251 : green;
        blue = blue > 250 ? 251 : blue;
    }
    void add(int amount)
    {
        red += amount;
        green += amount;
        blue += amount;
    }
    // less darkens every channel by that amount before clamping to 0..255; FormBackgroundImage
    // passes 1 for its odd columns.
    QRgb rgb(int less = 0) const
    {
        return qRgb(qBound(0, red - less, 255), qBound(0, green - less, 255), qBound(0, blue - less, 255));
    }
};

// SplitColour fills the channels through its reference arguments, and the struct is returned in
// red, green, blue order.
Components componentsOf(qint32 colour)
{
    int blue = 0, green = 0, red = 0;
    SplitColour(colour, blue, green, red);
    return {red, green, blue};
}

// Writes one value over a whole row, treating it as 32-bit pixels, which both images here are.
void fillRow(QImage& image, int row, QRgb value)
{
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    std::fill(line, line + image.width(), value);
}

// The cached raised face lives on the never-shown list base form.
PictureBox* faceCache()
{
    // nullptr while the list base form does not exist; PaintButtonFace then neither reads nor
    // writes a cache.
    return glListBaseForm ? glListBaseForm->SkinPicture1() : nullptr;
}

} // namespace

// Rows 0 to H - b brighten by 5 per row from the base colour. The remaining b - 1 rows start 40
// darker, with no channel below 5, and brighten by 7 per row when b is above 17, else by 2. E.g. H
// 30 with shadeRows 10 gives upper rows 0..20 and lower rows 21..29.
QImage RaisedFaceImage(QSize size, qint32 colour, int shadeRows, const QString& state)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int W = image.width();
    const int H = image.height();
    // shadeRows below 1 becomes 10 and above 21 becomes 22, so b lies in 1..22.
    const int b = shadeRows < 1 ? 10 : (shadeRows > 21 ? 22 : shadeRows);
    const int s = H - b;
    Components upper = componentsOf(colour);
    for (int row = 0; row <= s && row < H; ++row) {
        upper.capAt251();
        fillRow(image, row, upper.rgb());
        upper.add(5);
    }
    Components lower = componentsOf(colour);
    lower.add(-40);
    lower = {qMax(lower.red, 5), qMax(lower.green, 5), qMax(lower.blue, 5)};
    for (int row = qMax(0, s + 1); row < H; ++row) {
        lower.capAt251();
        fillRow(image, row, lower.rgb());
        lower.add(b > 17 ? 7 : 2);
    }
    // "UP" gets a near-black outline and any other state a light grey one.
    const QRgb outline = state == QLatin1String("UP") ? qRgb(11, 11, 11) : qRgb(220, 220, 220);
    // The top row skips both end pixels, and the side loop starts at y 1, so the two top corners
    // stay face.
    for (int x = 1; x < W - 1; ++x)
        image.setPixel(x, 0, outline);
    // A face one row high is all top row: its corners stay face.
    if (H > 1) {
        for (int x = 0; x < W; ++x)
            image.setPixel(x, H - 1, outline);
    }
    for (int y = 1; y < H; ++y) {
        image.setPixel(0, y, outline);
        image.setPixel(W - 1, y, outline);
    }
    return image;
}

// "DOWN" never touches the cache. It sets the skin back colour and draws contrast lines: left and
// top inset at 1, right and bottom on the edge.
void PaintButtonFace(PictureBox* button, qint32 colour, const QString& state, int shadeRows, int forceFlag)
{
    if (!button)
        return;
    if (state == QLatin1String("DOWN")) {
        button->setBackColor(CurrentSkin().BackColor);
        QPainter painter(&button->canvas());
        const QColor contrast = ColourToQColor(ContrastColour(colour));
        const int W = button->width();
        const int H = button->height();
        painter.fillRect(QRect(1, 1, 1, H - 1), contrast);
        painter.fillRect(QRect(1, 1, W - 1, 1), contrast);
        painter.fillRect(QRect(W - 1, 0, 1, H), contrast);
        painter.fillRect(QRect(0, H - 1, W, 1), contrast);
        button->update();
        return;
    }
    PictureBox* cache = faceCache();
    // A cached face is copied unchanged, so it matches only the colour, shade rows and height it
    // was built with; a non-zero forceFlag rebuilds it and re-caches it.
    if (forceFlag == 0 && cache && cache->Tag == QLatin1String("1")) {
        QPainter(&button->canvas()).drawImage(0, 0, cache->canvas());
        button->update();
        return;
    }
    // The button's height is already in screen pixels: scaling it again would push the band and
    // the bottom outline below the visible button.
    const QSize size(RoundToInt(200 * glScaleX), button->height());
    const QImage face = RaisedFaceImage(size, colour, shadeRows, state);
    if (cache) {
        cache->resize(face.size());
        QPainter(&cache->canvas()).drawImage(0, 0, face);
        cache->Tag = QStringLiteral("1");
    }
    QPainter(&button->canvas()).drawImage(0, 0, face);
    button->update();
}

// Centres Tag as the caption, and an empty Tag draws nothing. "DOWN" adds 0.4 before rounding,
// which moves the caption by at most one pixel.
void DrawButtonCaption(PictureBox* button, const QString& state, qint32 colour)
{
    if (!button || button->Tag.isEmpty())
        return;
    const QFontMetricsF metrics(button->font());
    const double tw = metrics.horizontalAdvance(button->Tag);
    const double th = metrics.height();
    const int x = RoundToInt(button->width() / 2.0 - tw / 2.0);
    const int y = RoundToInt(button->height() / 2.0 - th / 2.0 + (state == QLatin1String("DOWN") ? 0.4 : 0));
    QPainter painter(&button->canvas());
    painter.setFont(button->font());
    painter.setPen(ColourToQColor(colour));
    // The position is the top of the character cell, not the baseline.
    painter.drawText(QPointF(x, y + metrics.ascent()), button->Tag);
    button->update();
}

// Only the low 24 bits are compared, so alpha is ignored. fromB is tested first, so when both
// from-colours are equal, only toB is written.
void ReplaceColours(PictureBox* surface, qint32 fromA, qint32 toA, qint32 fromB, qint32 toB)
{
    if (!surface)
        return;
    QImage& image = surface->canvas();
    const QRgb a = ColourToQColor(fromA).rgb() & 0xFFFFFF;
    const QRgb b = ColourToQColor(fromB).rgb() & 0xFFFFFF;
    const QRgb newA = ColourToQColor(toA).rgb();
    const QRgb newB = ColourToQColor(toB).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb read = line[x] & 0xFFFFFF;
            if (read == b)
                line[x] = newB;
            else if (read == a)
                line[x] = newA;
        }
    }
    surface->update();
}

void PaintSkinButton(GenericForm& form, int index, const QString& state, const QString& plusList)
{
    // index is formatted as two digits, so index 4 looks for "04" in plusList.
    auto* button = form.elementAs<PictureBox>(ArrayId::NGButPicture1, index);
    if (!button)
        return;
    const SkinEntry skin = CurrentSkin();
    PaintButtonFace(button, skin.BackColor, state, skin.ShadeRows, 0);
    DrawButtonCaption(button, state, skin.TextColor);
    if (!plusList.contains(QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'))))
        return;
    {
        QPainter painter(&button->canvas());
        // The stock bitmap is ANDed into the face. ReplaceColours then turns pure white on the
        // whole button into the skin back colour and black (0) into the text colour.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(QPoint(RoundToInt(button->width() / 2.0 - 5), RoundToInt(button->height() / 2.0 - 6)),
                          StockBitmap(StockBitmapNo::Placeholder), QRect(0, 0, 16, 16));
    }
    ReplaceColours(button, Colour::White, skin.BackColor, 0, skin.TextColor);
}

// The image starts 40 darker than colour, and alternate columns differ by 1 in every channel. n is
// H/25 rounded, e.g. 20 for H 500.
QImage FormBackgroundImage(QSize size, qint32 colour)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int W = image.width();
    const int H = image.height();
    const int n = RoundToInt(H / 25.0);
    Components running = componentsOf(colour);
    running.add(-40);
    int i = 0;
    for (int j = 0; j < H; ++j) {
        running.capAt251();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        const QRgb even = running.rgb();
        const QRgb odd = running.rgb(1);
        for (int x = 0; x < W; ++x)
            line[x] = x % 2 == 0 ? even : odd;
        ++i;
        // Every n + 1 rows the counter resets, darkening by 1 only when n > 14. On other rows, odd
        // j darkens by 1, and even j brightens by 5, 3 or 2 (n up to 4, up to 9, larger), less 1
        // when j is a multiple of 4.
        if (i > n) {
            i = 0;
            if (n > 14)
                running.add(-1);
        } else if (j % 2 == 1) {
            running.add(-1);
        } else {
            running.add(n <= 4 ? 5 : (n <= 9 ? 3 : 2));
            if (j % 4 == 0)
                running.add(-1);
        }
    }
    return image;
}

void PaintFormBackground(TForm* surface, qint32 colour)
{
    // A null form is ignored; the picture is built at the form's current size.
    if (surface)
        surface->setBackgroundPicture(FormBackgroundImage(surface->size(), colour));
}
