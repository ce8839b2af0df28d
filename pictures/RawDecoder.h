#pragma once

#include "pictures/Picture.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Whether a file is taken for a camera RAW: by its name's kind, or by a signature that only
// camera files carry.
bool IsCameraRaw(const QString& path, const QByteArray& head);
// The largest JPEG preview the camera embedded, decoded within the bound, upright and in sRGB; its
// natural size is the RAW's own when the preview is smaller. Developing the RAW data itself is
// left to developing programs. An empty picture when there is no JPEG preview that decodes.
Picture DecodeCameraRaw(const QByteArray& bytes, QSize bound);

// What DecodeCameraRaw gives as the natural size (upright) and the orientation it turns the
// preview by, read from the file's metadata alone; nullopt when libraw cannot open it.
struct CameraRawShape
{
    QSize naturalSize;
    int orientation;
};
std::optional<CameraRawShape> ShapeOfCameraRaw(const QByteArray& bytes);
