#pragma once

#include <QCursor>
#include <QImage>

// The program's own stock pictures, by the numbers the screens use. An unknown number gives an
// empty image (or the arrow cursor).
namespace StockBitmapNo {
inline constexpr int Sound = 101;
// 16 x 16, a black cross on white: stands for a picture that cannot be loaded.
inline constexpr int Placeholder = 102;
} // namespace StockBitmapNo

namespace StockIconNo {
inline constexpr int Program = 101;
// Also marks a thumbnail that failed.
inline constexpr int Failed = 102;
inline constexpr int ArrowUp = 103;
inline constexpr int ArrowDown = 104;
inline constexpr int ArrowRight = 105;
inline constexpr int ArrowLeft = 106;
inline constexpr int Plus = 107;
inline constexpr int SlantedStrokes = 108;
inline constexpr int BlackSquare = 109;
} // namespace StockIconNo

// Hot spot at the top-left corner.
namespace StockCursorNo {
inline constexpr int PointingHand = 103;
inline constexpr int OpenHand = 105;
inline constexpr int ClosedHand = 106;
} // namespace StockCursorNo

QImage StockBitmap(int number);
// 32 x 32.
QImage StockIcon(int number);
QCursor StockCursor(int number);
// The picture shown for movie files.
QImage StockMoviePicture();
