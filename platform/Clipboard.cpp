/*
 * Thin wrappers over Qt's clipboard for pictures; a picture put there is first flattened onto
 * white.
 */
#include "platform/Clipboard.h"

#include "platform/FlatPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void ClearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

void PutClipboardPicture(const QImage& image)
{
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(FlattenPicture(image));
}

QImage ClipboardPicture()
{
    return QGuiApplication::clipboard()->image();
}

bool ClipboardHasFormat(int format)
{
    // Any other format number answers false, whatever the clipboard holds.
    if (format != 2 && format != 8)
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}
