#pragma once

#include "pictures/Picture.h"

#include <QString>
#include <QStringList>

// Stepping through a folder of camera photographs takes each picture ready-made: once a picture is
// shown, the pictures before and after it are decoded on a worker thread. Besides the picture
// shown, at most those two are kept; a picture is taken ready-made only while its file is unchanged.

// The picture to show for a path: the prepared one, waiting for its decoding to end, or else the
// file decoded now (after the prepared ones are dropped, which keeps the memory bound).
Picture SupplyViewerPicture(const QString& path);
// Keeps or starts decoding exactly these two (an empty path: none); the picture supplied before the
// one shown now is kept when it is one of them. Everything else is dropped. With a view size, each
// also comes resampled to be shown whole in it.
void PrepareNeighbourPictures(const QString& previous, const QString& next, QSize fitShownInto = QSize());
// The pictures kept or being decoded beside the one shown, the next first.
QStringList PreparedNeighbourPaths();
// Drops every prepared picture: the list changed, or the viewer closed.
void DropNeighbourPictures();
// Drops them and waits until the worker is idle.
void StopNeighbourPictures();
