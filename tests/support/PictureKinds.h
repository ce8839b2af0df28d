#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Picture files of the kinds of today, made at test time by our own writers or by Debian's
// encoders (heif-enc, cjxl), so that no sample file is kept.
namespace PictureKinds {

// The picture as a file of that kind: "png", "webp", "tiff", "heic", "avif", "jxl", "svg" (the
// picture's pixels as rectangles, 8 by 8 per cell) or "dng" (a camera file whose embedded preview
// is the picture as a JPEG). Lossless where the kind allows; empty when the encoder failed.
QByteArray Encode(const QImage& image, const QString& kind);

// A camera file of rawWidth x rawHeight whose preview is the given JPEG and whose orientation tag
// is orientation.
QByteArray Dng(const QByteArray& previewJpeg, int rawWidth, int rawHeight, int orientation = 1);

// A JPEG or PNG carrying an EXIF orientation tag.
QByteArray JpegWithOrientation(const QImage& image, int orientation);
QByteArray PngWithOrientation(const QImage& image, int orientation);

// The file with every size its header gives set to width x height: PNG (its header chunk, CRC
// mended), TIFF and DNG (every directory's width and length), HEIF (every spatial extent) and SVG.
QByteArray Claiming(const QByteArray& bytes, const QString& kind, quint32 width, quint32 height);

// How the stored pixels look once turned upright by an EXIF orientation, computed pixel by pixel
// from the tag's definition.
QImage Upright(const QImage& stored, int orientation);

} // namespace PictureKinds
