#pragma once

#include <QImage>
#include <QSize>

#include <functional>

// The pixel work of rotation and AutoTune, on Format_RGB32 buffers (words 0xFFRRGGBB: blue in the
// lowest byte). Each reads the source and writes every pixel of the result in one pass, row by
// row from the top, and calls rowDone with the row's number after each row.
using RowDone = std::function<void(int row)>;

// The result of a rotation is 1.5 times the source each way, halves to even.
QSize RotationCanvasSize(QSize source);
// The source turned by angle degrees about its centre, counter-clockwise on the screen, nearest
// pixel; what no source pixel reaches is black. Corners beyond the result are cut off.
void RotatePixels(const QImage& source, QImage& result, double angle, const RowDone& rowDone);
// A blue-weighted lift: blue + 40 (+ 20 from 201 up), green and red + 5, each capped at 255. The
// result has the source's size.
void AutoTunePixels(const QImage& source, QImage& result, const RowDone& rowDone);
// One pixel of AutoTune.
quint32 AutoTunedPixel(quint32 pixel);
