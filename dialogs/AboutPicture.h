#pragma once

#include <QImage>

// The about box's picture, 600 x 450: the program's own artwork, drawn here.
QImage AboutPicture();
