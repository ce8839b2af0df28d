#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The EXIF orientation, 1 to 8: how the stored pixels must be turned and mirrored to stand upright.
// 1 is upright; 5 to 8 swap width and height.
inline constexpr int UprightOrientation = 1;

// The orientation tag of an EXIF block (a TIFF header and its first directory, with or without
// the "Exif\0\0" before it); 1 when it has none or cannot be read.
int ExifOrientation(const QByteArray& exif);
// The orientation carried by a PNG's eXIf chunk or a WebP's EXIF chunk; 1 for other files.
int ContainerOrientation(const QByteArray& bytes);
// The pixels turned upright.
QImage OrientedImage(QImage image, int orientation);
// A stored size as it stands upright, or an upright size as it is stored: the same swap.
QSize OrientedSize(QSize size, int orientation);
// The orientation that decoding the file applies, read from its header alone.
int PictureOrientation(const QString& path);
