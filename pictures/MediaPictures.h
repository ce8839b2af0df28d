#pragma once

#include "pictures/Picture.h"

#include <QSize>
#include <QString>

// What a movie or sound file holds, marked as such: a movie's frame with the film mark, a sound
// file's cover with the note mark, decoded no larger than bound and keeping the natural size.
// Empty for a playlist, a ".DAT", and a file that yields no frame or cover. May take long for a
// movie; safe on any thread.
Picture MediaPicture(const QString& path, QSize bound);
