#pragma once

#include "pictures/Picture.h"

#include <QSize>
#include <QString>

// The desktop's shared thumbnails: PNGs of at most 256 ("large") or 512 ("x-large") pixels a side
// in $XDG_CACHE_HOME/thumbnails, named by the MD5 of the file's URI and carrying that URI and the
// file's modification time, so that file managers and this program make each one once.

// The picture for a cell of the large view within bound, as LoadPictureFile gives it: from a
// valid shared thumbnail at least the cell's size when there is one, otherwise decoded, and its
// shared thumbnail written. Without a bound (the viewer), or one larger than the shared sizes, it
// is LoadPictureFile alone.
Picture LargeThumbnailPicture(const QString& path, QSize bound);

// Where the shared thumbnails of that side live: $XDG_CACHE_HOME/thumbnails/large or x-large.
QString SharedThumbnailFolder(int side);
// The shared thumbnail's file name for a picture: the MD5 of its URI in hex, then ".png".
QString SharedThumbnailName(const QString& path);
// The URI a shared thumbnail names its picture by.
QByteArray SharedThumbnailUri(const QString& path);
