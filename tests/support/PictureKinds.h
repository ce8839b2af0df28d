#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Picture files of the kinds of today, made at test time by our own writers or by Debian's
// encoders (heif-enc, cjxl, libheif's encoder), so that no sample file is kept.
namespace PictureKinds {

// The picture as a file of that kind: "png", "webp", "tiff", "heic", "avif", "jxl", "svg" (the
// picture's pixels as rectangles, 8 by 8 per cell) or "dng" (a camera file whose embedded preview
// is the picture as a JPEG). Lossless where the kind allows; empty when the encoder failed.
QByteArray Encode(const QImage& image, const QString& kind);

// A camera file of rawWidth x rawHeight whose preview is the given JPEG and whose orientation tag
// is orientation.
QByteArray Dng(const QByteArray& previewJpeg, int rawWidth, int rawHeight, int orientation = 1);

// A JPEG, PNG or WebP carrying an EXIF orientation tag.
QByteArray JpegWithOrientation(const QImage& image, int orientation);
QByteArray PngWithOrientation(const QImage& image, int orientation);
QByteArray WebpWithOrientation(const QImage& image, int orientation);

// A JPEG of the picture whose EXIF block holds the orientation tag and, in its second directory,
// the thumbnail as a JPEG, stored as the picture's pixels are. Progressive as cameras' and editors'
// files may be. A null thumbnail leaves the orientation alone in the EXIF block.
QByteArray JpegWithThumbnail(const QImage& image, const QImage& thumbnail, int orientation = 1,
                             bool progressive = false);
// An uncompressed RGB TIFF of the picture whose second directory is the thumbnail, marked as a
// reduced picture of the first.
QByteArray TiffWithThumbnail(const QImage& image, const QImage& thumbnail);

// A lossless WebP in the extended format holding an ICC profile.
QByteArray WebpWithProfile(const QImage& image, const QByteArray& icc);
// An animated lossless WebP: each frame drawn at its place on a transparent canvas of that size.
// Places are even, as the format stores them halved.
using Frames = QList<QPair<QPoint, QImage>>;
QByteArray AnimatedWebp(QSize canvas, const Frames& frames);

// A HEIF whose colours are given by coded primaries and transfer characteristics (no ICC profile),
// written by libheif's encoder; empty when it failed.
QByteArray HeifWithCodedColour(const QImage& image, int primaries, int transfer);

// The file with every size its header gives set to width x height: PNG (its header chunk, CRC
// mended), TIFF and DNG (every directory's width and length), HEIF (every spatial extent), SVG and
// WebP (in the extended format, whose canvas may claim more than the picture inside holds).
QByteArray Claiming(const QByteArray& bytes, const QString& kind, quint32 width, quint32 height);

// How the stored pixels look once turned upright by an EXIF orientation, computed pixel by pixel
// from the tag's definition.
QImage Upright(const QImage& stored, int orientation);

} // namespace PictureKinds
