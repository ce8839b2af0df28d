/*
 * Tells SVG from the head of a file and renders it with Qt's SVG renderer into a transparent image
 * sized to fit the bound, keeping the unscaled size as the natural size.
 */
#include "pictures/SvgDecoder.h"

#include "pictures/PictureBudget.h"

#include <QPainter>
#include <QSvgRenderer>

bool IsSvg(const QByteArray& head)
{
    // These two leading bytes accept the head without a look at what follows them.
    if (head.startsWith("\x1f\x8b"))
        return true;
    // After a byte-order mark, an XML declaration, comments or a document type.
    return head.left(4096).contains("<svg");
}

Picture DecodeSvg(const QByteArray& bytes, QSize bound)
{
    QSvgRenderer renderer;
    if (!renderer.load(bytes) || !renderer.isValid())
        return {};
    QSize natural = renderer.defaultSize();
    // Without a declared size, the view box gives the natural size.
    if (natural.isEmpty())
        natural = renderer.viewBoxF().size().toSize();
    if (natural.isEmpty() || !FitsPictureBudget(natural.width(), natural.height()))
        return {};
    // Scaling also enlarges: a 100 by 100 drawing in a 400 by 300 bound is drawn afresh at 300 by
    // 300, so the budget is checked again after it.
    const QSize shown = bound.isValid() && !bound.isEmpty() ? natural.scaled(bound, Qt::KeepAspectRatio) : natural;
    if (!FitsPictureBudget(shown.width(), shown.height()))
        return {};
    // A side scaled to zero is raised to 1, as a null image cannot be painted on.
    QImage image(shown.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return Picture(std::move(image), natural);
}
