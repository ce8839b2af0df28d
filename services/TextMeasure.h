#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The font a control or form gets from a name, a size and the bold-underline-italic flags
// (first, second and third character of bui; a missing or non-numeric one counts as 0).
QFont FontFor(const QString& fontName, double size, const QString& bui);
// The flag at position 0..2 of a BUI text.
bool BuiFlag(const QString& bui, int position);

// Width of the widest line (CR, LF or CR LF break lines) in pixels; the form keeps the font.
double MeasureTextWidth(QWidget* form, const QString& text, const QString& fontName, int fontSize, const QString& bui);
double MeasureLineHeight(QWidget* form, const QString& fontName, int fontSize, const QString& bui);

// Shortens a label's caption to its width with "..", the full caption going to the tooltip.
// The label is any widget with a "text" property.
void FitCaption(QWidget* form, QWidget* label, const QString& fontName, int fontSize, const QString& bui);

int ControlExists(const QWidget* control);

// CR and CR LF become LF, the only line break Qt draws.
QString DrawableLineBreaks(const QString& text);
