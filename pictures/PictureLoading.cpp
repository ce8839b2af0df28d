/*
 * Loads a picture file for showing, never failing: the trimmed path is read whole, GIF and JPEG
 * names must pass the ending test on those bytes, the bytes are decoded by content, and each
 * failure gives the one shared placeholder.
 */
#include "pictures/PictureLoading.h"

#include "platform/StockPictures.h"
#include "services/FileKinds.h"
#include "services/TextServices.h"

Picture PlaceholderPicture()
{
    // Built on the first call only; every later call returns this same picture.
    static const Picture placeholder(StockBitmap(StockBitmapNo::Placeholder));
    return placeholder;
}

bool PassesTrailerTest(const QByteArray& bytes)
{
    return bytes.endsWith(QByteArray("\xFF\xD9", 2)) || bytes.endsWith(QByteArray("\x00\x3B", 2));
}

bool NeedsTrailerTest(const QString& path)
{
    const QString suffix = KindSuffix(path);
    return suffix == ".GIF" || suffix == ".JPG" || suffix == "JPEG";
}

Picture LoadPictureFile(const QString& path, QSize bound)
{
    const QString trimmed = TrimSpaces(path);
    if (trimmed.isEmpty())
        return {};
    QByteArray bytes;
    // A file cut short before its end marker shows the placeholder, not a partial picture.
    if (!ReadPictureFile(trimmed, bytes) || (NeedsTrailerTest(trimmed) && !PassesTrailerTest(bytes)))
        return PlaceholderPicture();
    Picture picture = DecodePictureBytes(bytes, trimmed, bound);
    return picture.isEmpty() ? PlaceholderPicture() : picture;
}
