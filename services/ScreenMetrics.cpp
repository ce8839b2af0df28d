/*
 * Sets the screen globals from the platform's pixel size, then uses them to scale font sizes and
 * to place forms given in 640 x 480 design pixels.
 */
#include "services/ScreenMetrics.h"

#include "platform/Screen.h"
#include "services/Numbers.h"

#include <QWidget>

void InitScreenMetrics()
{
    const QSize screen = ScreenSizePixels();
    glTwipsPerPixelX = TwipsPerPixel;
    glTwipsPerPixelY = TwipsPerPixel;
    glScreenWidth = screen.width();
    glScreenHeight = screen.height();
    // Scale per axis as a double: a 1920 x 1080 screen gives 3 and 2.25.
    glScaleX = glScreenWidth / 640;
    glScaleY = glScreenHeight / 480;
}

double ScaledFontSize(int size)
{
    const bool wide = glScreenWidth >= 1024;
    // Example: size 10 on a 1280-wide screen at 15 twips gives 12.5; the same size below 15 twips
    // gives 11.5, or 9 on a narrower screen.
    if (glTwipsPerPixelY >= 15)
        return wide ? size * 1.25 : size;
    return wide ? size * 1.15 : size * 0.9;
}

void PlaceForm(QWidget* form, double left, double top, double width, double height)
{
    if (!form)
        return;
    const int x = RoundToInt(left * glScaleX);
    const int y = RoundToInt(top * glScaleY);
    // Negative sizes are clamped to 0.
    const int w = qMax(0, RoundToInt(width * glScaleX));
    const int h = qMax(0, RoundToInt(height * glScaleY));
    if (!form->isWindow()) {
        form->setGeometry(x, y, w, h);
        return;
    }
    // A dialog's size is its outer size, fixed: the client is what the frame leaves.
    const QSize frame = form->frameGeometry().size() - form->geometry().size();
    form->move(x, y);
    form->setFixedSize(qMax(0, w - frame.width()), qMax(0, h - frame.height()));
}
