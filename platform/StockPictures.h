#pragma once

#include <QCursor>
#include <QImage>

// The program's own stock pictures, by the numbers the screens use. An unknown number gives an
// empty image (or the arrow cursor).

// 101: the sound-file picture; 102: the 16 x 16 placeholder, a black cross on white.
QImage StockBitmap(int number);
// 101, 102: 32 x 32 program pictures (102 also marks a thumbnail that failed); 103 up, 104 down,
// 105 right and 106 left arrow; 107 plus sign; 108 two slanted strokes; 109 black square.
QImage StockIcon(int number);
// 103: pointing hand; 105: open hand; 106: closed hand. Hot spot at the top-left corner.
QCursor StockCursor(int number);
// The picture shown for movie files.
QImage StockMoviePicture();
