#include "pictures/PictureLoading.h"

#include "platform/FileSystem.h"
#include "platform/StockPictures.h"
#include "services/FileKinds.h"
#include "services/TextServices.h"

#include <QFile>

Picture PlaceholderPicture()
{
    static const Picture placeholder(StockBitmap(StockBitmapNo::Placeholder));
    return placeholder;
}

bool PassesTrailerTest(const QString& path)
{
    QFile file(path);
    if (!FileSystem::IsRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return false;
    const qint64 length = file.size();
    if (length < 2 || !file.seek(length - 2))
        return false;
    const QByteArray last = file.read(2);
    return last == QByteArray("\xFF\xD9", 2) || last == QByteArray("\x00\x3B", 2);
}

Picture LoadPictureFile(const QString& path, QSize bound)
{
    const QString trimmed = TrimSpaces(path);
    if (trimmed.isEmpty())
        return {};
    // Only regular files: opening a FIFO or a device would block or never end.
    if (!FileSystem::IsRegularFile(trimmed))
        return PlaceholderPicture();
    const QString suffix = KindSuffix(trimmed);
    if ((suffix == ".GIF" || suffix == ".JPG" || suffix == "JPEG") && !PassesTrailerTest(trimmed))
        return PlaceholderPicture();
    Picture picture = DecodePictureFile(trimmed, bound);
    return picture.isEmpty() ? PlaceholderPicture() : picture;
}
