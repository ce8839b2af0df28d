#pragma once

#include <QImage>
#include <QString>

// A picture with the make-up of a photograph: soft large shapes, edges and a fine grain in every
// pixel, so that it compresses and decodes like one (flat colours decode several times faster).
QImage PhotoLikeImage(int width, int height, quint32 seed);
// Baseline at camera quality, or progressive at the high quality of wallpapers and many cameras,
// which costs most to decode.
enum class JpegScan
{
    Baseline,
    Progressive
};
// Writes it as a JPEG; false when it could not be written.
bool WritePhotoLikeJpeg(const QString& path, int width, int height, quint32 seed, JpegScan scan = JpegScan::Baseline);
