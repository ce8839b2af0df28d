#pragma once

#include "pictures/Picture.h"

#include <QSize>
#include <QString>

// Files up to this length are shown as they are and never cached.
inline constexpr qint64 UncachedPictureLength = 25000;
// The bitmap written into a folder's "STNF" cache holds the picture within this size.
inline constexpr int CachedThumbnailWidth = 80;
inline constexpr int CachedThumbnailHeight = 60;

// The picture that stands for a file: the stock movie or sound picture, the picture itself
// ("LARGE") or its cached thumbnail ("CACHED"); empty for any other view. A picture need not be
// decoded larger than fitInto. Safe on any thread.
Picture ThumbnailPicture(const QString& path, const QString& view, QSize fitInto = QSize());
// The thumbnail kept in the folder's cache, made and stored first when it is missing. A small file
// is shown as it is; fitInto bounds its decode (a tiny metafile may claim a huge size).
Picture CachedThumbnailPicture(const QString& path, QSize fitInto = QSize());
// Where the cached thumbnail of a picture lives: <folder>/STNF/<name>.STNF.
QString CachedThumbnailPath(const QString& path);
