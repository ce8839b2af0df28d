/*
 * Computes the box sizes and control rectangles from measured text and the screen scale, without
 * any widgets. Box sizes stay in design pixels. Control rectangles go through scaledRect into
 * screen pixels, except values that already are pixels.
 */
#include "widgets/MessageBoxLayout.h"

#include "services/Numbers.h"

#include <QtGlobal>

namespace {

constexpr int ShortMessage = 151;
constexpr int LineLength = 75;
constexpr double DesignWidth = 640;
constexpr double ButtonWidth = 65;
constexpr double ButtonHeight = 25;
// Button 1 may not start further right than this, in screen pixels.
constexpr int RightmostButton = 540;

QRect scaledRect(double left, double top, double width, double height, double scaleX, double scaleY)
{
    return QRect(RoundToInt(left * scaleX), RoundToInt(top * scaleY), RoundToInt(width * scaleX),
                 RoundToInt(height * scaleY));
}

} // namespace

QString MessageBoxLines(const QString& message)
{
    // Messages up to 151 characters, or with their own \r breaks, pass unchanged. Longer ones
    // become 75-character lines, and text past 225 characters is dropped. E.g. 200 characters give
    // lines of 75, 75 and 50.
    if (message.size() <= ShortMessage || message.contains(u'\r'))
        return message;
    return message.left(LineLength) + u'\r' + message.mid(LineLength, LineLength) + u'\r' +
           message.mid(2 * LineLength, LineLength);
}

QStringList ButtonCaptions(int buttonStyle)
{
    switch (buttonStyle) {
    case 1: return {"OK", "Cancel"};
    case 2: return {"Yes", "No"};
    case 3: return {"Retry", "Cancel"};
    default: return {"OK"};
    }
}

double BoxFontSize(double size, double scaleX, double scaleY)
{
    // E.g. scaleX 1.5 with scaleY 1.25 gives a factor of 1.2 + 0.2 = 1.4, so size 10 becomes 14.
    return size * (scaleX / scaleY + 0.2);
}

MessageBoxLayout LayoutMessageBox(double textWidth, double textHeight, double minimumWidth, double top, int buttonCount,
                                  double scaleX, double scaleY)
{
    MessageBoxLayout layout;
    // Text width plus a 20-pixel margin, raised to minimumWidth and to at least 200. E.g. text 150
    // with no minimum gives 200, and left is then 320 - 100 = 220.
    double width = textWidth + 20;
    if (minimumWidth > width)
        width = minimumWidth;
    if (width <= 200)
        width = 200;
    layout.width = width;
    layout.height = textHeight + 80;
    layout.left = qMax(0.0, DesignWidth / 2 - width / 2);
    layout.top = qMax(0.0, top);
    layout.label = QRect(0, RoundToInt(5 * scaleY), RoundToInt(width * scaleX), RoundToInt(textHeight * scaleY));

    // Height is text plus 80, so the buttons start 25 below the text.
    const double buttonTop = layout.height - 55;
    if (buttonCount < 2) {
        // A lone 65-wide button starts 30 left of the centre.
        layout.button0 = scaledRect(width / 2 - 30, buttonTop, ButtonWidth, ButtonHeight, scaleX, scaleY);
        return layout;
    }
    layout.button0 = scaledRect(30, buttonTop, ButtonWidth, ButtonHeight, scaleX, scaleY);
    // The second button starts 95 from the right edge; after scaling, its left is held at 540
    // screen pixels at most.
    layout.button1 = scaledRect(width - 95, buttonTop, ButtonWidth, ButtonHeight, scaleX, scaleY);
    if (layout.button1.left() >= RightmostButton)
        layout.button1.moveLeft(RightmostButton);
    return layout;
}

InputBoxLayout LayoutInputBox(double layoutWidth, double height, double fieldWidth, double lineHeight, double scaleX,
                              double scaleY)
{
    InputBoxLayout layout;
    // Width is at least 150 and height at least 100. The box is 140 wider than the layout width to
    // hold the buttons, whose right edge ends at width + 125.
    const double width = layoutWidth <= 150 ? 150 : layoutWidth;
    if (height <= 100)
        height = 100;
    layout.layoutWidth = width;
    layout.width = width + 140;
    layout.height = height;

    // Rows count up from the bottom: label 72, field 55 and buttons 35 above it, each less
    // lineHeight. E.g. height 100 with lineHeight 15 gives label 13, field 30 and buttons 50.
    const double labelTop = height - 72 - lineHeight;
    const double fieldTop = height - 55 - lineHeight;
    // The prompt may use the whole gap down to the field.
    layout.label = QRect(RoundToInt(5 * scaleX), RoundToInt(labelTop * scaleY), RoundToInt(width + 120),
                         RoundToInt((fieldTop - labelTop) * scaleY));
    layout.field =
        QRect(RoundToInt(5 * scaleX), RoundToInt(fieldTop * scaleY), RoundToInt(fieldWidth), RoundToInt(lineHeight));
    const double buttonTop = height - 35 - lineHeight;
    layout.button0 = scaledRect(width - 10, buttonTop, ButtonWidth, ButtonHeight, scaleX, scaleY);
    layout.button1 = scaledRect(width + 60, buttonTop, ButtonWidth, ButtonHeight, scaleX, scaleY);
    return layout;
}
