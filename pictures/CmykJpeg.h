#pragma once

#include "pictures/Picture.h"

#include <QString>

// Whether the file is a JPEG of four components: CMYK, or YCCK that decodes to CMYK.
bool IsFourComponentJpeg(const QString& path);
// Decodes it to CMYK and converts that to sRGB through its embedded profile with lcms2, or by the
// plain formula when it has none; shrunk while decoding when larger than the bound, and upright.
// An empty picture when it does not decode.
Picture DecodeCmykJpeg(const QString& path, QSize bound);
