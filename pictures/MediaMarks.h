#pragma once

#include <QImage>
#include <QRect>

// The small badges drawn over the bottom-right corner of a movie's frame and a sound file's cover,
// so that neither is taken for a picture at a glance. Both are drawn in dark ink with light
// detail, at a size that follows the picture's.
QRect MediaMarkRect(QSize imageSize);
QImage WithFilmMark(QImage image);
QImage WithNoteMark(QImage image);
