#include "pictures/metafile/Metafile.h"

#include "pictures/metafile/EmfHeader.h"
#include "pictures/metafile/EmfPlayer.h"
#include "pictures/metafile/WmfDecoder.h"

#include <QFile>

namespace {

// Larger files are not read whole into memory.
constexpr qint64 MetafileLengthLimit = qint64(256) * 1024 * 1024;

} // namespace

bool IsMetafile(QByteArrayView head)
{
    return IsWmf(head) || IsEmf(head);
}

Picture DecodeMetafile(const QString& path, QSize bound, MetafileFit fit)
{
    InstallPictureDecoderLimits();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MetafileLengthLimit)
        return {};
    const QByteArray bytes = file.readAll();
    const MetafileImage played = IsEmf(bytes) ? PlayEmf(bytes, bound, fit) : DecodeWmf(bytes, bound, fit);
    if (played.image.isNull())
        return {};
    return Picture(played.image, played.naturalSize);
}
