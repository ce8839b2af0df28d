/*
 * Rounding, range clamping and the packed colour numbers of the program. All rounding goes through
 * RoundHalfEven; RoundToInt adds saturation and RoundUp builds on it. Colours are ints holding
 * blue, green and red bytes. SplitColour and ColourFromParts are the two conversions the other
 * colour functions rest on, and QColor appears only at the drawing edge.
 */
#include "services/Numbers.h"

#include <QWidget>

#include <cmath>
#include <limits>

double RoundHalfEven(double value)
{
    // The program never changes the rounding mode, so nearbyint rounds halves to even.
    return std::nearbyint(value);
}

int RoundToInt(double value)
{
    // NaN has no int value, so it maps to 0 instead of reaching the cast.
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEven(value);
    // Clamping happens before the cast, whose result would be undefined outside the int range;
    // infinities land here too.
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (rounded <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

qint32 RoundUp(double value)
{
    const int rounded = RoundToInt(value);
    // Rounds to nearest, then steps up when that fell below the value. 2.3 rounds to 2 and gives
    // 3; 2.5 rounds to 2 (even) and also gives 3; 2.7 rounds to 3 and stays 3. The max check keeps
    // the step from overflowing.
    return value > rounded && rounded < std::numeric_limits<int>::max() ? rounded + 1 : rounded;
}

double ValueInRange(double value, double low, double high, double fallback)
{
    // An inverted range collapses to the single value low.
    if (low >= high)
        high = low;
    if (low <= value && value <= high)
        return value;
    // For an out-of-range value, the fallback is used if it fits, else low: ValueInRange(12, 0,
    // 10, 5) gives 5, and with fallback 20 it gives 0.
    if (low <= fallback && fallback <= high)
        return fallback;
    return low;
}

void SplitColour(qint32 colour, int& blue, int& green, int& red)
{
    // The unsigned shift keeps the sign bits of a negative number out of the blue byte.
    const quint32 bits = static_cast<quint32>(colour);
    blue = static_cast<int>((bits >> 16) & 255);
    green = static_cast<int>((bits >> 8) & 255);
    red = static_cast<int>(bits & 255);
}

qint32 ColourFromParts(int red, int green, int blue)
{
    // Each part is clamped to 0..255 so it cannot spill into its neighbour's byte.
    return static_cast<qint32>((qBound(0, blue, 255) << 16) | (qBound(0, green, 255) << 8) | qBound(0, red, 255));
}

qint32 ShiftColour(int amount, int blue, int green, int red)
{
    const auto shift = [amount](int part) {
        const int sum = part + amount;
        // Each part plus amount, clamped: 250 + 10 gives 255 and 5 - 10 gives 0.
        return sum > 254 ? 255 : (sum <= 0 ? 0 : sum);
    };
    return ColourFromParts(shift(red), shift(green), shift(blue));
}

qint32 ContrastColour(qint32 colour)
{
    int blue = 0, green = 0, red = 0;
    SplitColour(colour, blue, green, red);
    // With any bright part, each part becomes its distance from 127, so red, green, blue (200,
    // 100, 50) becomes (73, 27, 77). When all parts are dark they are inverted instead: (10, 20,
    // 30) becomes (245, 235, 225).
    if (red > 126 || green > 126 || blue > 126)
        return ColourFromParts(std::abs(red - 127), std::abs(green - 127), std::abs(blue - 127));
    return ColourFromParts(255 - red, 255 - green, 255 - blue);
}

QColor ColourToQColor(qint32 colour)
{
    int blue = 0, green = 0, red = 0;
    SplitColour(colour, blue, green, red);
    return QColor(red, green, blue);
}

qint32 QColorToColour(const QColor& colour)
{
    return ColourFromParts(colour.red(), colour.green(), colour.blue());
}

void SetWidgetColour(QWidget* widget, QPalette::ColorRole role, qint32 colour)
{
    // A null widget is ignored.
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, ColourToQColor(colour));
    widget->setPalette(palette);
}
