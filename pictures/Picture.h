#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A decoded picture with its natural size. The empty picture (no content, size 0 by 0) is a
// valid value: it clears what shows it.
class Picture
{
public:
    Picture() = default;
    explicit Picture(QImage image);
    Picture(QImage image, QSize naturalSize);

    bool isEmpty() const { return m_image.isNull(); }
    const QImage& image() const { return m_image; }
    QSize naturalSize() const { return m_naturalSize; }
    int width() const { return m_naturalSize.width(); }
    int height() const { return m_naturalSize.height(); }

private:
    QImage m_image;
    QSize m_naturalSize{0, 0};
};

// The decoder's memory ceiling in megabytes: large photos load, decompression bombs do not.
inline constexpr int PictureAllocationLimitMB = 1024;
// Every decoding entry calls it first; only the first call does anything.
void InstallPictureDecoderLimits();

// Decodes by content, whatever the name says; an empty picture when it does not decode. With a
// bound, a larger picture is decoded shrunk to fit it (much faster for JPEG) and keeps its natural
// size. Metafiles come transparent where they draw nothing.
Picture DecodePictureFile(const QString& path, QSize bound = QSize());

// Writes a Windows bitmap file, whatever the file's name; a failed write leaves no file behind.
// What is transparent in the picture comes out white.
bool SavePictureAsBmp(const QImage& image, const QString& path);
