// Works on an image control of a generic form, so it sits above the framework, beside the list
// engine that draws the thumbnail cells.
#include "menu/LoadThumbnail.h"

#include "framework/controls/ImageControl.h"
#include "pictures/PagePrefetch.h"
#include "pictures/Thumbnails.h"
#include "services/FileKinds.h"

void LoadThumbnail(ImageControl& image, const QString& path, const QString& view, QSize fitInto)
{
    Picture picture;
    if (TakePrefetchedThumbnail({path, view, fitInto}, picture)) {
        image.setPicture(picture);
        return;
    }
    if (OpensInDesktopProgram(path) || view == QLatin1String("LARGE") || view == QLatin1String("CACHED"))
        image.setPicture(ThumbnailPicture(path, view, fitInto));
}

void LoadCachedThumbnail(const QString& path, ImageControl& image)
{
    image.setPicture(CachedThumbnailPicture(path));
}
