#include "pictures/metafile/EmfText.h"

#include "pictures/metafile/GdiCharset.h"

#include <QFontMetricsF>

#include <cmath>
#include <uemf.h>

namespace {

// A height of 0 asks for the default size.
qreal logicalHeight(const EmfFont& font)
{
    return std::abs(qreal(font.height == 0 ? 16 : font.height));
}

} // namespace

QFont PictureFont(const EmfFont& emf, qreal yScale)
{
    QFont font(emf.face);
    // Symbol text comes decoded to Unicode Greek and signs; fonts named for the symbol set draw
    // nothing of Unicode here, so a face that has those characters takes their place.
    if (emf.charset == SymbolCharset)
        font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")});
    const qreal height = logicalHeight(emf) * yScale;
    font.setPixelSize(qMax(1, int(std::lround(height))));
    // A positive height is the cell's, leading included: the em is smaller.
    if (emf.height > 0) {
        const qreal cell = QFontMetricsF(font).height();
        if (cell > 0)
            font.setPixelSize(qMax(1, int(std::lround(height * height / cell))));
    }
    if (emf.weight > 0)
        font.setWeight(QFont::Weight(qBound(1, emf.weight, 1000)));
    font.setItalic(emf.italic);
    font.setUnderline(emf.underline);
    font.setStrikeOut(emf.strikeOut);
    return font;
}

qreal DrawEmfText(QPainter& painter, const QTransform& toPicture, const EmfDeviceContext& dc, const EmfTextRun& run)
{
    const qreal xScale = std::hypot(toPicture.m11(), toPicture.m12());
    const qreal yScale = std::hypot(toPicture.m21(), toPicture.m22());
    const qreal pixels = logicalHeight(dc.font) * yScale;
    const QRect picture = painter.viewport();
    // Text a fraction of a pixel high shows as nothing; text far larger than the picture is a
    // broken record, not worth rendering glyphs that size.
    if (!(xScale > 0) || !(pixels >= 0.5) || pixels > 4 * qMax(picture.width(), picture.height()))
        return 0;

    painter.save();
    painter.setTransform(toPicture);
    if (run.clipBox)
        painter.setClipRect(run.box.normalized(), Qt::IntersectClip);
    if (run.opaqueBox)
        painter.fillRect(run.box.normalized(), dc.backgroundColour);

    const QFont font = PictureFont(dc.font, yScale);
    const QFontMetricsF metrics(font);
    QList<qreal> offsets; // in the picture's pixels along the baseline
    qreal width = 0;
    if (run.advances.size() == run.text.size()) {
        for (qreal advance : run.advances) {
            offsets.append(width);
            width += advance * xScale;
        }
    } else {
        width = metrics.horizontalAdvance(run.text);
    }
    qreal x = 0;
    if ((dc.textAlign & U_TA_CENTER) == U_TA_CENTER)
        x = -width / 2;
    else if (dc.textAlign & U_TA_RIGHT)
        x = -width;
    qreal baseline = metrics.ascent();
    if ((dc.textAlign & U_TA_BASELINE) == U_TA_BASELINE)
        baseline = 0;
    else if (dc.textAlign & U_TA_BOTTOM)
        baseline = -metrics.descent();

    const QPointF origin = toPicture.map(run.reference);
    QTransform upright;
    upright.translate(origin.x(), origin.y());
    upright.rotate(-(dc.font.escapement / 10.0));
    painter.setTransform(upright);
    if (dc.opaqueBackground)
        painter.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()), dc.backgroundColour);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(font);
    painter.setPen(dc.textColour);
    if (offsets.isEmpty()) {
        painter.drawText(QPointF(x, baseline), run.text);
    } else {
        for (qsizetype i = 0; i < run.text.size(); ++i)
            painter.drawText(QPointF(x + offsets[i], baseline), run.text.mid(i, 1));
    }
    painter.restore();
    return width / xScale;
}
