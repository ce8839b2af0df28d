#include "pictures/Thumbnails.h"

#include "pictures/EmbeddedThumbnail.h"
#include "pictures/MediaPictures.h"
#include "pictures/Orientation.h"
#include "pictures/PictureLoading.h"
#include "pictures/SharedThumbnails.h"
#include "platform/FileSystem.h"
#include "platform/StockPictures.h"
#include "services/FileKinds.h"
#include "services/TextServices.h"

#include <QFile>
#include <QPainter>

namespace {

const QSize CachedSize(CachedThumbnailWidth, CachedThumbnailHeight);

// Cache files made since pictures are turned upright say so in their resolution field (100 dpi);
// an older one of a turned picture shows it lying on its side and is made again.
constexpr int UprightCacheMark = 3937;

bool madeUpright(const Picture& cached, const QString& source)
{
    return cached.image().dotsPerMeterX() == UprightCacheMark || PictureOrientation(source) == UprightOrientation;
}

// The decoded picture, or an empty one when it does not decode: a failure must not be cached.
Picture decodeOrNothing(const QString& path, QSize bound)
{
    QFile file(path);
    if (!FileSystem::IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return {};
    // A camera's own thumbnail, where it is enough, costs a fraction of decoding the photograph;
    // what was read of the file for it is not read again.
    QByteArray bytes = EmbeddedThumbnailBytes(path, file);
    if (std::optional<Picture> embedded = EmbeddedThumbnail(path, bytes, bound))
        return std::move(*embedded);
    if (!ReadRestOfPictureFile(file, bytes) || (NeedsTrailerTest(path) && !PassesTrailerTest(bytes)))
        return {};
    return DecodePictureBytes(bytes, path, bound);
}

QImage thumbnailOf(const Picture& picture)
{
    const QSize size = picture.naturalSize().scaled(CachedSize, Qt::KeepAspectRatio).expandedTo(QSize(3, 3));
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(Qt::white);
    surface.setDotsPerMeterX(UprightCacheMark);
    surface.setDotsPerMeterY(UprightCacheMark);
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(1, 1, size.width() - 2, size.height() - 2), picture.image());
    return surface;
}

} // namespace

Picture CachedThumbnailPicture(const QString& path, QSize fitInto)
{
    const QString source = TrimSpaces(path);
    const qint64 length = FileSystem::Length(source);
    // A file that is gone has no length: that is a failure, not a small picture.
    if (length < 0)
        return Picture(StockIcon(StockIconNo::Failed));
    // A movie's frame or a cover costs a decode however short the file is.
    const bool media = OpensInDesktopProgram(source);
    if (length <= UncachedPictureLength && !media)
        return LoadPictureFile(source, fitInto);
    const QString cacheFile = CachedThumbnailPath(source);
    const QString cacheFolder = cacheFile.left(cacheFile.lastIndexOf(FileSystem::Separator));
    // A cache file that is empty or no picture (a full disk, an older version) counts as absent.
    if (FileSystem::IsRegularFile(cacheFile)) {
        const Picture cached = DecodePictureFile(cacheFile);
        if (!cached.isEmpty() && madeUpright(cached, source))
            return cached;
    }
    const Picture picture = media ? MediaPicture(source, CachedSize) : decodeOrNothing(source, CachedSize);
    if (picture.isEmpty())
        return media ? StandInThumbnail(source) : Picture(StockIcon(StockIconNo::Failed));
    const QImage thumbnail = thumbnailOf(picture);
    if (!FileSystem::IsDirectory(cacheFolder))
        FileSystem::MakeFolder(cacheFolder);
    if (SavePictureAsBmp(thumbnail, cacheFile)) {
        const Picture cached = DecodePictureFile(cacheFile);
        if (!cached.isEmpty())
            return cached;
    }
    // A folder we may not write to still gets its thumbnails, made anew each time.
    return Picture(thumbnail);
}

QString CachedThumbnailPath(const QString& path)
{
    const QString trimmed = TrimSpaces(path);
    const qsizetype cut = trimmed.lastIndexOf(FileSystem::Separator) + 1;
    return trimmed.left(cut) + "STNF" + FileSystem::Separator + trimmed.mid(cut) + ".STNF";
}

Picture StandInThumbnail(const QString& path)
{
    if (IsMovieFile(path))
        return Picture(StockMoviePicture());
    if (IsSoundFile(path) || IsPlaylistFile(path))
        return Picture(StockBitmap(StockBitmapNo::Sound));
    return {};
}

Picture ThumbnailPicture(const QString& path, const QString& view, QSize fitInto)
{
    if (OpensInDesktopProgram(path)) {
        Picture media;
        if (view == QLatin1String("LARGE"))
            media = MediaPicture(path, fitInto);
        else if (view == QLatin1String("CACHED"))
            media = CachedThumbnailPicture(path, fitInto);
        return media.isEmpty() ? StandInThumbnail(path) : media;
    }
    if (view == QLatin1String("LARGE"))
        return LargeThumbnailPicture(path, fitInto);
    if (view == QLatin1String("CACHED"))
        return CachedThumbnailPicture(path, fitInto);
    return {};
}
