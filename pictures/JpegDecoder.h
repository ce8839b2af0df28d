#pragma once

#include "pictures/Picture.h"

#include <QByteArray>

// Whether a JPEG needs more than Qt's reader gives: four components (CMYK, or YCCK that decodes to
// CMYK, which Qt shows inverted), an orientation to stand upright or a colour profile. Read from the
// markers before the picture data.
bool NeedsJpegDecoder(const QByteArray& bytes);

// Decodes straight to upright and sRGB, a band of rows at a time, so that a turned or profiled
// photograph costs little more than a plain one; shrunk while decoding when larger than the bound.
// CMYK goes through its embedded profile with lcms2, or the plain formula when it has none. An
// empty picture when it does not decode.
Picture DecodeJpeg(const QByteArray& bytes, QSize bound);
