#pragma once

#include <QSize>
#include <QString>

class ImageControl;

// Shows in an image control the picture that stands for a file (see ThumbnailPicture), taken
// ready-made from the page's prefetch when it is there. Other views leave the control as it is.
void LoadThumbnail(ImageControl& image, const QString& path, const QString& view, QSize fitInto = QSize());
void LoadCachedThumbnail(const QString& path, ImageControl& image);
