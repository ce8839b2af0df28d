/*
 * Wraps decoded images together with their natural size, decodes files and saves BMPs. The natural
 * size is the image's own unless one is given, and stays unset for a null image.
 */
#include "platform/Picture.h"

#include <QFileInfo>
#include <QImageReader>

Picture::Picture(QImage image) : m_image(std::move(image))
{
    if (!m_image.isNull())
        m_naturalSize = m_image.size();
}

Picture::Picture(QImage image, QSize naturalSize) : m_image(std::move(image))
{
    if (!m_image.isNull())
        m_naturalSize = naturalSize;
}

void InstallPictureDecoderLimits()
{
    QImageReader::setAllocationLimit(PictureAllocationLimitMB);
}

Picture DecodePictureFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    // The format is taken from the bytes rather than the file name, and orientation metadata is
    // not applied.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return Picture(std::move(image));
}

bool SavePictureAsBmp(const QImage& image, const QString& path)
{
    if (image.isNull() || path.isEmpty())
        return false;
    return image.save(path, "BMP");
}
