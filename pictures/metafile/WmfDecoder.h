#pragma once

#include "pictures/metafile/MetafileImage.h"

#include <QByteArrayView>

// A Windows metafile: the placeable kind (its key first) or the standard kind (its header first).
bool IsWmf(QByteArrayView head);

// Plays a Windows metafile through libwmf, once its headers and the chain of its records are
// found sound. A placeable metafile's natural size is its box at 96 dpi; a standard one's is its
// window, a unit to a pixel, when it scales to a window of its own, and otherwise what libwmf
// makes of the drawing's extent.
MetafileImage DecodeWmf(QByteArrayView bytes, QSize bound, MetafileFit fit = MetafileFit::ShrinkToBound);
