#pragma once

#include "pictures/Picture.h"

#include <QSize>
#include <QString>

// The cover of a sound file: the picture its tags carry (ID3v2, FLAC and Ogg picture blocks, MP4's
// and WMA's cover items), else "cover.jpg" or "folder.jpg" beside it, in any letter case. Decoded
// by content, no larger than bound, whatever the tag says of it. Empty when there is none. Safe on
// any thread.
Picture SoundCover(const QString& path, QSize bound);
