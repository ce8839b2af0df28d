#pragma once

#include <QString>

// An animated picture (GIF, WebP) plays in the viewer at its own frame delays, looping as its file
// says, from the moment it is shown: the holder takes each frame in turn, so that every tool acts
// on the frame shown. The delays are read from the tick clock.

// Plays path's frames after the first, which the holder shows already; stops what played before.
// A picture of one frame does not play.
void PlayMovingPicture(const QString& path);
// Stops it on the frame shown; true when it was playing.
bool StopMovingPicture();
bool MovingPicturePlays();
