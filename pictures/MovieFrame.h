#pragma once

#include "pictures/Picture.h"

#include <QSize>
#include <QString>

#include <chrono>

// Reading and decoding a movie give up once this has passed: a broken or slow file then shows the
// stock movie picture. Healthy files, and every broken one measured, take well under a second.
inline constexpr std::chrono::milliseconds MovieFrameTimeLimit{5000};

// The frame about a tenth into the movie, decoded no larger than bound (the natural size when there
// is none), its natural size the movie's frame size. Empty when the file yields no frame within
// timeLimit: broken, no video stream, a codec that is missing. Safe on any thread.
Picture MovieFrame(const QString& path, QSize bound, std::chrono::milliseconds timeLimit = MovieFrameTimeLimit);
