/*
 * Path helpers over the platform layer: folder locations, slash and name splitting, and existence
 * tests that return 1 or 0. Paths are trimmed of spaces before use. A path containing '*' or '?'
 * is turned into the empty text before the file system is asked, so a wildcard never counts as a
 * file or folder. Drive queries go to Drives() with either the drive part or a slashed path.
 */
#include "services/PathServices.h"

#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "platform/Volumes.h"
#include "services/Numbers.h"
#include "services/TextServices.h"

#include <limits>

namespace {

bool hasWildcard(const QString& path)
{
    return path.contains(u'*') || path.contains(u'?');
}

// The trimmed path when it can name an entry at all, else the empty text.
QString queryablePath(const QString& path)
{
    const QString trimmed = TrimSpaces(path);
    return hasWildcard(trimmed) ? QString() : trimmed;
}

} // namespace

QString ProgramFolder()
{
    return ProgramDataFolder();
}

QString WindowsFolder()
{
    return BackgroundsFolder();
}

QString SystemFolder()
{
    return {};
}

QString AddSlash(const QString& path)
{
    // The check is on the trimmed path, so a slash followed only by spaces still counts as the
    // ending.
    if (TrimSpaces(path).endsWith(FileSystem::Separator))
        return path;
    return path + FileSystem::Separator;
}

QString FileNamePart(const QString& path)
{
    // lastIndexOf gives -1 when there is no separator, so mid(0) keeps the whole path: "a/b/c.jpg"
    // gives "c.jpg", and "c.jpg" gives itself.
    return TrimSpaces(path.mid(path.lastIndexOf(FileSystem::Separator) + 1));
}

QString ExtensionPart(const QString& name)
{
    // The same -1 rule applies: "c.jpg" gives "jpg", and a name with no dot comes back whole.
    return TrimSpaces(name.mid(name.lastIndexOf(u'.') + 1));
}

int IsDriveReady(const QString& path)
{
    const QString trimmed = TrimSpaces(path);
    if (trimmed.isEmpty())
        return 0;
    // An empty path is never ready; otherwise the platform decides on the slashed path.
    return Drives().isReady(AddSlash(trimmed)) ? 1 : 0;
}

int IsFolder(const QString& path)
{
    return FileSystem::IsDirectory(queryablePath(path)) ? 1 : 0;
}

int IsFile(const QString& path)
{
    return FileSystem::IsRegularFile(queryablePath(path)) ? 1 : 0;
}

int IsSubFolder(const QString& folder, const QString& name)
{
    // A blank name would test the folder itself, and a wildcard name would test a pattern.
    if (TrimSpaces(name).isEmpty() || hasWildcard(name))
        return 0;
    return FileSystem::IsDirectory(AddSlash(folder) + name) ? 1 : 0;
}

qint32 DriveFreeThousands(const QString& path)
{
    if (TrimSpaces(path).isEmpty())
        return 0;
    const qint64 bytes = Drives().freeBytes(DriveOf(TrimSpaces(path)));
    // A negative byte count from the platform reads as 0.
    if (bytes < 0)
        return 0;
    // 2500 bytes give 2.5, which rounds to 2; 3500 bytes give 3.5, which rounds to 4. Results
    // above the qint32 maximum are capped.
    const double thousands = RoundHalfEven(static_cast<double>(bytes) / 1000.0);
    const double most = std::numeric_limits<qint32>::max();
    return static_cast<qint32>(thousands > most ? most : thousands);
}

void ListDrives(QStringList& drives)
{
    drives = Drives().drives();
    // The empty entry always comes after the platform's drives.
    drives.append(QString());
}
