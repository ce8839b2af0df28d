#pragma once

#include "pictures/Picture.h"

#include <QString>

// The 16 x 16 black cross on white shown for a picture that cannot be shown.
Picture PlaceholderPicture();

// Never fails: an empty path gives the empty picture, anything that cannot be shown the
// placeholder. GIF and JPEG names must end in a JPEG end marker or a GIF trailer.
// With a bound, a larger picture may come decoded shrunk to it, keeping its natural size.
Picture LoadPictureFile(const QString& path, QSize bound = QSize());

// The GIF and JPEG ending test: the last two bytes of the file are FF D9 or 00 3B.
bool PassesTrailerTest(const QByteArray& bytes);
// Whether a file's name says it must pass the ending test (GIF and JPEG).
bool NeedsTrailerTest(const QString& path);
