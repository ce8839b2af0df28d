#pragma once

#include "pictures/metafile/MetafileImage.h"

#include <QByteArrayView>

// Plays an enhanced metafile record by record onto a picture of its frame at 96 dpi, or shrunk
// into bound. A record whose size is below 8, not a multiple of 4 or past the end stops the play
// and keeps what was drawn; a record that refers to what is not there is skipped; kinds we do
// not draw are skipped.
MetafileImage PlayEmf(QByteArrayView bytes, QSize bound, MetafileFit fit = MetafileFit::ShrinkToBound);
