/*
 * Picks the enhanced-metafile player or the Windows-metafile decoder from the file's first bytes,
 * refuses files over the length limit, and wraps the played pixels with their natural size as a
 * Picture.
 */
#include "pictures/metafile/Metafile.h"

#include "pictures/metafile/EmfHeader.h"
#include "pictures/metafile/EmfPlayer.h"
#include "pictures/metafile/WmfDecoder.h"

namespace {

// Larger metafiles are not played.
constexpr qint64 MetafileLengthLimit = qint64(256) * 1024 * 1024;

} // namespace

bool IsMetafile(QByteArrayView head)
{
    return IsWmf(head) || IsEmf(head);
}

Picture DecodeMetafile(const QByteArray& bytes, QSize bound, MetafileFit fit)
{
    InstallPictureDecoderLimits();
    if (bytes.size() > MetafileLengthLimit)
        return {};
    // Anything that is not an enhanced metafile goes to the Windows decoder, which returns a null
    // image when its headers or records do not hold together.
    const MetafileImage played = IsEmf(bytes) ? PlayEmf(bytes, bound, fit) : DecodeWmf(bytes, bound, fit);
    if (played.image.isNull())
        return {};
    return Picture(played.image, played.naturalSize);
}
