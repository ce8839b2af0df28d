#pragma once

#include "pictures/Picture.h"

#include <QSize>
#include <QString>

// Files up to this length are shown as they are and never cached.
inline constexpr qint64 UncachedPictureLength = 25000;
// The bitmap written into a folder's "STNF" cache holds the picture within this size.
inline constexpr int CachedThumbnailWidth = 80;
inline constexpr int CachedThumbnailHeight = 60;

// The picture that stands for a file: the picture itself ("LARGE") or its cached thumbnail
// ("CACHED"), a movie's frame or a sound file's cover, marked as such, in either; empty for any
// other view, where movies and sound keep their stock pictures. A picture need not be decoded
// larger than fitInto. Safe on any thread; a movie may take long.
Picture ThumbnailPicture(const QString& path, const QString& view, QSize fitInto = QSize());
// What ThumbnailPicture gives when a movie, sound file or playlist has nothing to show: the stock
// movie or sound picture; the empty picture for any other file. Cheap: the page shows it until the
// real thumbnail arrives.
Picture StandInThumbnail(const QString& path);
// The thumbnail kept in the folder's cache, made and stored first when it is missing. A small
// picture file is shown as it is; fitInto bounds its decode (a tiny metafile may claim a huge
// size). Movies and sound files are cached however short; without a frame or cover they give the
// stand-in.
Picture CachedThumbnailPicture(const QString& path, QSize fitInto = QSize());
// Where the cached thumbnail of a picture lives: <folder>/STNF/<name>.STNF.
QString CachedThumbnailPath(const QString& path);
