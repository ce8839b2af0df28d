#pragma once

#include "pictures/Picture.h"

#include <QImage>
#include <QSize>

// The picture as shown at a display size other than its own, kept for that size so that moving it
// costs a plain copy: drawn afresh when it is described by shapes, smoothly reduced when smaller.
// A null image where pixels are enlarged: those are drawn smoothly as they are painted, only where
// they show.
QImage ZoomedPicture(const Picture& picture, QSize size);
// Lets the kept picture go.
void DropZoomedPicture();
