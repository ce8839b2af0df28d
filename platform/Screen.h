#pragma once

#include <QSize>

// The primary screen's full size in logical pixels; 640 x 480 when there is no screen.
QSize ScreenSizePixels();
// Twips per logical pixel: Qt's logical pixels are 96 per inch.
inline constexpr double TwipsPerPixel = 15.0;

// The hourglass over the whole program while a long step runs; the default pointer takes away
// every hourglass shown before it, however many.
void ShowHourglassPointer();
void ShowDefaultPointer();
