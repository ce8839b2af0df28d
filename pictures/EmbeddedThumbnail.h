#pragma once

#include "pictures/Picture.h"

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>

#include <optional>

// The thumbnail a JPEG's EXIF block, a TIFF or a TIFF-based camera file carries, when it is enough
// to stand for the picture in a cell: upright at least the cell's size, and of the picture's upright
// aspect within 1 % (an editor that changed the picture's shape may have left the old thumbnail).
// It comes upright, with the main picture's upright size as its natural size. nullopt when the file
// has no such thumbnail; the path only tells a camera file by its name.
// What of the open file EmbeddedThumbnail needs, read from its start: a JPEG's start (its EXIF block
// and frame header), the whole of a camera file or of a TIFF whose first directory is followed by
// others, else just its start, which holds no thumbnail. The file is left where the bytes end.
QByteArray EmbeddedThumbnailBytes(const QString& path, QFile& file);
std::optional<Picture> EmbeddedThumbnail(const QString& path, const QByteArray& bytes, QSize cell);
