#include "pictures/SharedThumbnails.h"

#include "pictures/PictureBudget.h"
#include "pictures/PictureLoading.h"
#include "platform/FileSystem.h"
#include "platform/SafeFile.h"
#include "services/TextServices.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace {

constexpr int LargeSide = 256;
constexpr int ExtraLargeSide = 512;
constexpr QFile::Permissions OwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr int OwnerOnlyFile = 0600;
// Qt maps a PNG quality of 80 to deflate level 1.
constexpr int FastPngQuality = 80;

QString thumbnailsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/thumbnails";
}

// The smallest shared size that holds a cell of the bound; 0 when none does.
int sideFor(QSize bound)
{
    if (!bound.isValid() || bound.isEmpty())
        return 0;
    const int longest = qMax(bound.width(), bound.height());
    return longest <= LargeSide ? LargeSide : longest <= ExtraLargeSide ? ExtraLargeSide : 0;
}

struct Source
{
    QString path;
    QByteArray uri;
    qint64 modified;
    qint64 length;
};

// The size a picture of that natural size is thumbnailed at within a square of side.
QSize thumbnailSize(QSize natural, int side)
{
    return natural.width() <= side && natural.height() <= side ? natural
                                                               : natural.scaled(side, side, Qt::KeepAspectRatio);
}

bool nearly(QSize a, QSize b)
{
    return qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1;
}

// The natural size the keys give, when the thumbnail is that picture scaled: upright as this
// program writes it, or as stored by a writer that gave the stored size. Else the thumbnail's own.
QSize naturalOf(const QImage& thumbnail)
{
    bool wide = false;
    bool high = false;
    const int width = thumbnail.text("Thumb::Image::Width").toInt(&wide);
    const int height = thumbnail.text("Thumb::Image::Height").toInt(&high);
    const int side = qMax(thumbnail.width(), thumbnail.height());
    if (wide && high && width > 0 && height > 0) {
        for (const QSize natural : {QSize(width, height), QSize(height, width)}) {
            if (nearly(thumbnailSize(natural, side), thumbnail.size()))
                return natural;
        }
    }
    return thumbnail.size();
}

// The size a picture of that natural size is shown at in a cell of the bound.
QSize shownSize(QSize natural, QSize bound)
{
    return natural.width() <= bound.width() && natural.height() <= bound.height()
               ? natural
               : natural.scaled(bound, Qt::KeepAspectRatio);
}

// The picture as the cell takes it: no larger than a decode within the bound gives it.
Picture forCell(const QImage& image, QSize natural, QSize bound)
{
    const QSize shown = shownSize(natural, bound);
    if (image.width() <= shown.width() && image.height() <= shown.height())
        return Picture(image, natural);
    return Picture(image.scaled(shown.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                   natural);
}

std::optional<Picture> readShared(const Source& source, int side, QSize bound)
{
    const QString name = SharedThumbnailName(source.path);
    // An extra-large thumbnail serves a cell of the large size as well.
    QList<int> sides{side};
    if (side < ExtraLargeSide)
        sides.append(ExtraLargeSide);
    for (const int folderSide : sides) {
        const QString file = SharedThumbnailFolder(folderSide) + '/' + name;
        if (!FileSystem::IsRegularFile(file))
            continue;
        QImageReader reader(file, "png");
        const QSize size = reader.size();
        QImage image;
        if (!FitsPictureBudget(size.width(), size.height()) || !reader.read(&image))
            continue;
        bool timed = false;
        const qint64 modified = image.text("Thumb::MTime").toLongLong(&timed);
        if (image.text("Thumb::URI").toUtf8() != source.uri || !timed || modified != source.modified)
            continue;
        const QSize natural = naturalOf(image);
        const QSize shown = shownSize(natural, bound);
        // One smaller than the cell shows would come enlarged.
        if (image.width() + 1 < shown.width() || image.height() + 1 < shown.height())
            continue;
        return forCell(image, natural, bound);
    }
    return std::nullopt;
}

bool makeOwnFolder(const QString& folder)
{
    return QFileInfo(folder).isDir() || QDir().mkdir(folder, OwnerOnlyFolder);
}

void writeShared(const Source& source, int side, const Picture& picture)
{
    const QSize natural = picture.naturalSize();
    if (natural.width() <= side && natural.height() <= side)
        return;
    const QSize size = thumbnailSize(natural, side);
    QImage image = picture.image();
    if (image.width() < size.width() - 1 || image.height() < size.height() - 1)
        return;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setText("Thumb::URI", QString::fromUtf8(source.uri));
    image.setText("Thumb::MTime", QString::number(source.modified));
    image.setText("Thumb::Size", QString::number(source.length));
    image.setText("Thumb::Image::Width", QString::number(natural.width()));
    image.setText("Thumb::Image::Height", QString::number(natural.height()));
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(source.path, QMimeDatabase::MatchExtension);
    if (!mime.isDefault())
        image.setText("Thumb::Mime", mime.name());
    QByteArray png;
    QBuffer buffer(&png);
    // The fastest deflate: the page waits for it, and a thumbnail is small either way.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", FastPngQuality))
        return;
    const QString folder = SharedThumbnailFolder(side);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!QDir().mkpath(cache) || !makeOwnFolder(thumbnailsRoot()) || !makeOwnFolder(folder))
        return;
    SafeFile::Writer writer(folder + '/' + SharedThumbnailName(source.path));
    writer.setMode(OwnerOnlyFile);
    if (writer.write(png))
        writer.commit();
}

} // namespace

QString SharedThumbnailFolder(int side)
{
    return thumbnailsRoot() + (side > LargeSide ? "/x-large" : "/large");
}

QByteArray SharedThumbnailUri(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
}

QString SharedThumbnailName(const QString& path)
{
    return QString::fromLatin1(QCryptographicHash::hash(SharedThumbnailUri(path), QCryptographicHash::Md5).toHex()) +
           ".png";
}

Picture LargeThumbnailPicture(const QString& path, QSize bound)
{
    const QString trimmed = TrimSpaces(path);
    const int side = sideFor(bound);
    const QFileInfo info(trimmed);
    // The thumbnails' own folder is never thumbnailed, so that looking at it adds nothing to it.
    if (side == 0 || !FileSystem::IsRegularFile(trimmed) || info.absoluteFilePath().startsWith(thumbnailsRoot() + '/'))
        return LoadPictureFile(path, bound);
    const Source source{trimmed, SharedThumbnailUri(trimmed), info.lastModified().toSecsSinceEpoch(), info.size()};
    if (std::optional<Picture> shared = readShared(source, side, bound))
        return std::move(*shared);
    const Picture picture = LoadPictureFile(trimmed, bound.expandedTo(QSize(side, side)));
    writeShared(source, side, picture);
    return forCell(picture.image(), picture.naturalSize(), bound);
}
