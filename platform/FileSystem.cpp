#include "platform/FileSystem.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace FileSystem {

namespace {

// A dangling symbolic link does not "exist" to QFileInfo, yet a copy or rename would replace it.
bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QFileInfoList ListEntries(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::NoSort);
}

bool IsRegularFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool IsDirectory(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

qint64 Length(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() ? info.size() : -1;
}

QDateTime LocalDate(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    return info.lastModified().toLocalTime();
}

bool CopyFile(const QString& source, const QString& target)
{
    // A FIFO or device would block the copy or never end it: only regular files are copied.
    if (!IsRegularFile(source) || target.isEmpty() || entryExists(target))
        return false;
    // Never replaces: a file that appeared meanwhile stays.
    SafeFile::Writer out(target, SafeFile::Existing::Keep);
    out.setModificationTime(QFileInfo(source).lastModified());
    out.setModeOf(source);
    return out.copyFrom(source) && out.commit();
}

bool OverwriteFile(const QString& source, const QString& target)
{
    if (!IsRegularFile(source) || !IsRegularFile(target) || IsSameFile(source, target))
        return false;
    SafeFile::Writer out(target);
    out.setModificationTime(QFileInfo(source).lastModified());
    return out.copyFrom(source) && out.commit();
}

bool Rename(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty() || entryExists(target))
        return false;
    return QFile::rename(source, target);
}

bool MoveToTrash(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The trash lives under the data folder, which a fresh account may not have yet.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return QFile::moveToTrash(path);
}

bool MakeFolder(const QString& path)
{
    return !path.isEmpty() && QDir().mkdir(path);
}

bool RemoveFile(const QString& path)
{
    return !path.isEmpty() && QFile::remove(path);
}

quint64 DeviceOf(const QString& path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return static_cast<quint64>(info.st_dev);
}

bool IsSameFile(const QString& a, const QString& b)
{
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    if (stat(QFile::encodeName(a).constData(), &sa) != 0 || stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace FileSystem
