/*
 * LoadThumbnail replaces the control's picture only for files OpensInDesktopProgram accepts, or
 * for the LARGE and CACHED views, while LoadCachedThumbnail replaces it every time.
 */
#include "menu/LoadThumbnail.h"

#include "framework/controls/ImageControl.h"
#include "pictures/Thumbnails.h"
#include "services/FileKinds.h"

void LoadThumbnail(ImageControl& image, const QString& path, const QString& view, QSize fitInto)
{
    if (OpensInDesktopProgram(path) || view == QLatin1String("LARGE") || view == QLatin1String("CACHED"))
        image.setPicture(ThumbnailPicture(path, view, fitInto));
}

void LoadCachedThumbnail(const QString& path, ImageControl& image)
{
    image.setPicture(CachedThumbnailPicture(path));
}
