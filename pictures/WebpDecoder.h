#pragma once

#include "pictures/Picture.h"

#include <QByteArray>

#include <optional>

// Whether a file's first bytes are those of a WebP file.
bool IsWebp(const QByteArray& head);
// A thumbnail of a still WebP, or of an animation whose first frame fills the canvas, decoded
// straight to the size that fits the bound, turned by the orientation its EXIF chunk gives and in
// sRGB; it keeps the picture's upright natural size. An empty picture when the canvas is beyond the
// allocation budget; nothing when the file is for Qt's reader to decode whole (a first frame that
// covers part of the canvas, or one libwebp cannot decode).
std::optional<Picture> DecodeWebpThumbnail(const QByteArray& bytes, QSize bound, int orientation);
