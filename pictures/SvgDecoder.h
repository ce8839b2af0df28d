#pragma once

#include "pictures/Picture.h"

#include <QByteArray>

// Whether a file's first bytes are those of an SVG drawing, plain or gzip-compressed.
bool IsSvg(const QByteArray& head);
// The drawing rendered at the size it is shown: fitted into the bound (larger or smaller than its
// own size) or, without one, at its own size, which is its natural size. Transparent where it
// draws nothing; an empty picture when it does not render.
Picture DecodeSvg(const QByteArray& bytes, QSize bound);
