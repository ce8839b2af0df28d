#pragma once

#include <QSize>
#include <QString>

class ImageControl;

// Shows in an image control, at once, the picture that stands for a file (see ThumbnailPicture);
// other views leave the control as it is. A list page takes its thumbnails from PagePrefetch.
void LoadThumbnail(ImageControl& image, const QString& path, const QString& view, QSize fitInto = QSize());
void LoadCachedThumbnail(const QString& path, ImageControl& image);
