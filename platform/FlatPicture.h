#pragma once

#include <QImage>

// The picture on white, for what keeps no transparency: bitmap files and the clipboard.
QImage FlattenPicture(const QImage& image);
