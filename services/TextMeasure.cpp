/*
 * Builds fonts from a name, a size and a BUI flag text, measures text with them, and shortens
 * captions to fit. Each measuring call also sets the font on the form when it differs, so
 * afterwards the form holds the font last measured with. Line breaks are normalised to LF before
 * lines are split and measured.
 */
#include "services/TextMeasure.h"

#include "services/TextServices.h"

#include <QFontMetricsF>
#include <QVariant>
#include <QWidget>

bool BuiFlag(const QString& bui, int position)
{
    if (position >= bui.size())
        return false;
    // Reads one character as a number: "1" is on, and "0", a letter or a space is off. Example:
    // bui "101" gives bold and italic.
    return LeadingNumber(bui.mid(position, 1)) != 0;
}

QFont FontFor(const QString& fontName, double size, const QString& bui)
{
    QFont font(fontName);
    // A size of 0 or less keeps the font's default size.
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(BuiFlag(bui, 0));
    font.setUnderline(BuiFlag(bui, 1));
    font.setItalic(BuiFlag(bui, 2));
    return font;
}

QString DrawableLineBreaks(const QString& text)
{
    QString result = text;
    // CR LF is replaced first; otherwise its CR would become an LF of its own and double the
    // break.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    return result;
}

namespace {

// The measuring font becomes the form's font, as callers expect; setting an equal font again
// would only flood the form's children with change events.
QFont adoptFont(QWidget* form, const QString& fontName, int fontSize, const QString& bui)
{
    const QFont font = FontFor(fontName, fontSize, bui);
    // With a null form the font is still built and returned.
    if (form && form->font() != font)
        form->setFont(font);
    return font;
}

double widestLine(const QFontMetricsF& metrics, const QString& text)
{
    double widest = 0;
    // Each line is measured on its own; an empty text gives 0.
    for (const QString& line : DrawableLineBreaks(text).split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

double MeasureTextWidth(QWidget* form, const QString& text, const QString& fontName, int fontSize, const QString& bui)
{
    return widestLine(QFontMetricsF(adoptFont(form, fontName, fontSize, bui)), text);
}

double MeasureLineHeight(QWidget* form, const QString& fontName, int fontSize, const QString& bui)
{
    return QFontMetricsF(adoptFont(form, fontName, fontSize, bui)).height();
}

void FitCaption(QWidget* form, QWidget* label, const QString& fontName, int fontSize, const QString& bui)
{
    if (!label)
        return;
    const QString caption = label->property("text").toString();
    const int width = label->width();
    const QFontMetricsF metrics(adoptFont(form, fontName, fontSize, bui));
    // A caption that fits clears any earlier tooltip and stays as it is.
    if (width >= widestLine(metrics, caption)) {
        label->setToolTip(QString());
        return;
    }
    // Grows a prefix with ".." until it reaches the width, then keeps one character less. If
    // "Hol.." is the first that does not fit, the caption becomes "Ho..". When the first prefix
    // too wide is shorter than three characters, only the first character is kept.
    for (qsizetype k = 1; k <= caption.size(); ++k) {
        if (widestLine(metrics, caption.left(k) + QStringLiteral("..")) >= width) {
            // The tooltip gets the trimmed full caption padded by one space on each side.
            label->setToolTip(u' ' + TrimSpaces(caption) + u' ');
            label->setProperty("text", k < 3 ? caption.left(1) : caption.left(k - 1) + QStringLiteral(".."));
            return;
        }
    }
}

int ControlExists(const QWidget* control)
{
    return control ? 1 : 0;
}
