#pragma once

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Draws a picture described by shapes (metafiles, SVG) afresh at a size; a null image when it
// cannot.
using PictureRedraw = std::function<QImage(QSize size)>;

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

    // Pictures described by shapes are shown drawn afresh at the shown size, not enlarged as pixels.
    void setRedraw(PictureRedraw redraw) { m_redraw = std::move(redraw); }
    bool canRedraw() const { return bool(m_redraw); }
    QImage redrawnAt(QSize size) const { return m_redraw ? m_redraw(size) : QImage(); }
    // The picture as it will be shown at another size, made ahead of showing it.
    void setShown(QImage shown) { m_shown = std::move(shown); }
    const QImage& shown() const { return m_shown; }

private:
    QImage m_image;
    QSize m_naturalSize{0, 0};
    PictureRedraw m_redraw;
    QImage m_shown;
};

// The decoder's memory ceiling in megabytes: large photos load, decompression bombs do not.
inline constexpr int PictureAllocationLimitMB = 1024;
// Every decoding entry calls it first; only the first call does anything.
void InstallPictureDecoderLimits();

// Decodes by content, whatever the name says; an empty picture when it does not decode. With a
// bound, a larger picture is decoded shrunk to fit it (much faster for JPEG) and keeps its natural
// size. Metafiles come transparent where they draw nothing.
Picture DecodePictureFile(const QString& path, QSize bound = QSize());
// The same from the file's bytes, read once by ReadPictureFile; the name tells camera files.
Picture DecodePictureBytes(const QByteArray& bytes, const QString& name, QSize bound = QSize());
// The whole of a regular file up to the allocation budget; false for anything else.
bool ReadPictureFile(const QString& path, QByteArray& bytes);
// The rest of an open picture file after the bytes read from its start so far.
bool ReadRestOfPictureFile(QFile& file, QByteArray& bytes);

// Writes a Windows bitmap file, whatever the file's name; a failed write leaves no file behind.
// What is transparent in the picture comes out white.
bool SavePictureAsBmp(const QImage& image, const QString& path);
