#pragma once

#include "pictures/Picture.h"

#include <QByteArray>

// Whether a file's first bytes are those of a JPEG XL file, bare or in its container.
bool IsJpegXl(const QByteArray& head);
// The picture upright and in sRGB; an empty picture when it does not decode.
Picture DecodeJpegXl(const QByteArray& bytes);
