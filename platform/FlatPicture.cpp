/*
 * Returns an image without alpha as it is; any other image is drawn over a white RGB32 image of
 * the same size.
 */
#include "platform/FlatPicture.h"

#include <QPainter>

QImage FlattenPicture(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}
