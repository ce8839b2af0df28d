#pragma once

#include "pictures/Picture.h"

#include <QSize>
#include <QSizeF>
#include <QtGlobal>

// The largest zoom in whole percent, at most 100 and at least 1, at which a picture of the natural
// size fits the view whole.
qint32 FitZoomPercent(QSize natural, QSizeF view);
// The display size at a zoom, rounded as every display size is.
QSize ZoomedSize(QSize natural, qint32 zoomPercent);
// The picture smoothly resampled to a display size (a high-quality reduction when smaller).
QImage SmoothlyResampled(const Picture& picture, QSize size);
