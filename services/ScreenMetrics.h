#pragma once

#include <QtGlobal>

class QWidget;

// The screen in pixels and the scale from the 640 x 480 design screen; set by InitScreenMetrics.
inline double glTwipsPerPixelX = 15;
inline double glTwipsPerPixelY = 15;
inline double glScreenWidth = 640;
inline double glScreenHeight = 480;
inline double glScaleX = 1;
inline double glScaleY = 1;

void InitScreenMetrics();
double ScaledFontSize(int size);
// Moves and sizes a form given in design pixels. A top-level window is placed by its outer frame.
void PlaceForm(QWidget* form, double left, double top, double width, double height);
