#include "pictures/Thumbnails.h"

#include "pictures/EmbeddedThumbnail.h"
#include "pictures/Orientation.h"
#include "pictures/PictureLoading.h"
#include "pictures/SharedThumbnails.h"
#include "platform/FileSystem.h"
#include "platform/StockPictures.h"
#include "services/FileKinds.h"
#include "services/TextServices.h"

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
    const QString suffix = KindSuffix(path);
    if ((suffix == ".GIF" || suffix == ".JPG" || suffix == "JPEG") && !PassesTrailerTest(path))
        return {};
    // A camera's own thumbnail, where it is enough, costs a fraction of decoding the photograph.
    if (std::optional<Picture> embedded = EmbeddedThumbnail(path, EmbeddedThumbnailBytes(path), bound))
        return std::move(*embedded);
    return DecodePictureFile(path, bound);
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
    if (length <= UncachedPictureLength)
        return LoadPictureFile(source, fitInto);
    const QString cacheFile = CachedThumbnailPath(source);
    const QString cacheFolder = cacheFile.left(cacheFile.lastIndexOf(FileSystem::Separator));
    // A cache file that is empty or no picture (a full disk, an older version) counts as absent.
    if (FileSystem::IsRegularFile(cacheFile)) {
        const Picture cached = DecodePictureFile(cacheFile);
        if (!cached.isEmpty() && madeUpright(cached, source))
            return cached;
    }
    const Picture picture = decodeOrNothing(source, CachedSize);
    if (picture.isEmpty())
        return Picture(StockIcon(StockIconNo::Failed));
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

Picture ThumbnailPicture(const QString& path, const QString& view, QSize fitInto)
{
    if (IsMovieFile(path))
        return Picture(StockMoviePicture());
    if (IsSoundFile(path) || IsPlaylistFile(path))
        return Picture(StockBitmap(StockBitmapNo::Sound));
    if (view == QLatin1String("LARGE"))
        return LargeThumbnailPicture(path, fitInto);
    if (view == QLatin1String("CACHED"))
        return CachedThumbnailPicture(path, fitInto);
    return {};
}
