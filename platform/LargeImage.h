#pragma once

#include <QImage>
#include <QSize>

// A new picture buffer whose pixels are not set yet. One of many megabytes is backed by huge pages
// where the system allows it: its first writing then takes one fault for every 2 MB instead of one
// for every 4 KB, which costs more than the writing itself. Null when there is no memory for it.
QImage NewLargeImage(QSize size, QImage::Format format);
