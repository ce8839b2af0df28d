// Works on an image control of a generic form, so it sits above the framework, beside the list
// engine that draws the thumbnail cells.
#include "menu/Thumbnails.h"

#include "framework/controls/ImageControl.h"
#include "platform/FileSystem.h"
#include "platform/StockPictures.h"
#include "services/FileKinds.h"
#include "services/PictureLoading.h"
#include "services/TextServices.h"

#include <QPainter>

namespace {

const QSize CachedSize(CachedThumbnailWidth, CachedThumbnailHeight);

// The decoded picture, or an empty one when it does not decode: a failure must not be cached.
Picture decodeOrNothing(const QString& path, QSize bound)
{
    const QString suffix = KindSuffix(path);
    if ((suffix == ".GIF" || suffix == ".JPG" || suffix == "JPEG") && !PassesTrailerTest(path))
        return {};
    return DecodePictureFile(path, bound);
}

QImage thumbnailOf(const Picture& picture)
{
    const QSize size = picture.naturalSize().scaled(CachedSize, Qt::KeepAspectRatio).expandedTo(QSize(3, 3));
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(1, 1, size.width() - 2, size.height() - 2), picture.image());
    return surface;
}

} // namespace

QString CachedThumbnailPath(const QString& path)
{
    const QString trimmed = TrimSpaces(path);
    const qsizetype cut = trimmed.lastIndexOf(FileSystem::Separator) + 1;
    return trimmed.left(cut) + "STNF" + FileSystem::Separator + trimmed.mid(cut) + ".STNF";
}

void LoadThumbnail(ImageControl& image, const QString& path, const QString& view, QSize fitInto)
{
    const QString suffix = KindSuffix(path);
    if (IsMovieFile(path)) {
        image.setPicture(Picture(StockMoviePicture()));
    } else if (IsSoundFile(path) || suffix == ".M3U") {
        image.setPicture(Picture(StockBitmap(StockBitmapNo::Sound)));
    } else if (view == QLatin1String("LARGE")) {
        image.setPicture(LoadPictureFile(path, fitInto));
    } else if (view == QLatin1String("CACHED")) {
        LoadCachedThumbnail(path, image);
    }
}

void LoadCachedThumbnail(const QString& path, ImageControl& image)
{
    const QString source = TrimSpaces(path);
    const qint64 length = FileSystem::Length(source);
    // A file that is gone has no length: that is a failure, not a small picture.
    if (length < 0) {
        image.setPicture(Picture(StockIcon(StockIconNo::Failed)));
        return;
    }
    if (length <= UncachedPictureLength) {
        image.setPicture(LoadPictureFile(source));
        return;
    }
    const QString cacheFile = CachedThumbnailPath(source);
    const QString cacheFolder = cacheFile.left(cacheFile.lastIndexOf(FileSystem::Separator));
    if (FileSystem::IsRegularFile(cacheFile)) {
        const Picture cached = DecodePictureFile(cacheFile);
        image.setPicture(cached.isEmpty() ? Picture(StockIcon(StockIconNo::Failed)) : cached);
        return;
    }
    const Picture picture = decodeOrNothing(source, CachedSize);
    if (picture.isEmpty()) {
        image.setPicture(Picture(StockIcon(StockIconNo::Failed)));
        return;
    }
    const QImage thumbnail = thumbnailOf(picture);
    if (!FileSystem::IsDirectory(cacheFolder))
        FileSystem::MakeFolder(cacheFolder);
    if (SavePictureAsBmp(thumbnail, cacheFile)) {
        const Picture cached = DecodePictureFile(cacheFile);
        if (!cached.isEmpty()) {
            image.setPicture(cached);
            return;
        }
    }
    // A folder we may not write to still gets its thumbnails, made anew each time.
    image.setPicture(Picture(thumbnail));
}
