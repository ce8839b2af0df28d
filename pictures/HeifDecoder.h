#pragma once

#include "pictures/Picture.h"

#include <QByteArray>

// Whether a file's first bytes are those of a HEIF file (HEIC, AVIF and the rest).
bool IsHeif(const QByteArray& head);
// The primary image, turned and mirrored as the file says, in sRGB. With a bound, an embedded
// thumbnail at least that large stands in for it. An empty picture when it does not decode.
Picture DecodeHeif(const QByteArray& bytes, QSize bound);
