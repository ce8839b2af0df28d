#include "services/FileKinds.h"

#include "services/TextServices.h"

#include <QStringList>

namespace {

int endsInOneOf(const QString& name, const QStringList& suffixes)
{
    return suffixes.contains(KindSuffix(name)) ? 1 : 0;
}

} // namespace

QString KindSuffix(const QString& name)
{
    return TrimSpaces(name).right(4).toUpper();
}

int IsPictureFile(const QString& name)
{
    static const QStringList kinds{".BMP", ".GIF", ".JPG", "JPEG", ".ICO", ".CUR", ".WMF", ".EMF"};
    return endsInOneOf(name, kinds);
}

int IsMovieFile(const QString& name)
{
    static const QStringList kinds{".AVI", ".MPG", ".DAT"};
    return endsInOneOf(name, kinds);
}

int IsSoundFile(const QString& name)
{
    static const QStringList kinds{".MP3", ".WAV"};
    return endsInOneOf(name, kinds);
}

int IsListableFile(const QString& name, const QString&)
{
    static const QStringList kinds{".BMP", ".GIF", ".JPG", "JPEG", ".ICO", ".AVI", ".MPG",
                                   ".CUR", ".WMF", ".EMF", ".DAT", ".MP3", ".WAV", ".M3U"};
    return endsInOneOf(name, kinds);
}
