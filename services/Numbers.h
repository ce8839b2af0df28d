#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

class QWidget;

// Rounds to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4). The one
// rounding rule of the program: qRound and std::round round halves away from zero.
double RoundHalfEven(double value);
// The same, as an int, saturating at the int range.
int RoundToInt(double value);

// The smallest whole number not below value.
qint32 RoundUp(double value);
double ValueInRange(double value, double low, double high, double fallback);

// Colour numbers are 0x00BBGGRR. The ones many screens share:
namespace Colour {
inline constexpr qint32 Black = 0;
inline constexpr qint32 White = 16777215;    // 0xFFFFFF
inline constexpr qint32 Silver = 12632256;   // 0xC0C0C0, the message boxes' back colour
inline constexpr qint32 Red = 210;           // 0x0000D2, the warning boxes' back colour
inline constexpr qint32 PaleGrey = 14606046; // 0xDEDEDE, scroll-bar tracks and thumbnail captions
inline constexpr qint32 DarkBlue = 9181192;  // 0x8C1808, titles, borders and the file list's prompt
} // namespace Colour

void SplitColour(qint32 colour, int& blue, int& green, int& red);
qint32 ColourFromParts(int red, int green, int blue);
qint32 ShiftColour(int amount, int blue, int green, int red);
qint32 ContrastColour(qint32 colour);

// The drawing edge: colour numbers become QColor here and nowhere else.
QColor ColourToQColor(qint32 colour);
qint32 QColorToColour(const QColor& colour);
// Sets one role of a widget's palette to a colour number.
void SetWidgetColour(QWidget* widget, QPalette::ColorRole role, qint32 colour);
