#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace FileSystem {

namespace {

// A dangling symbolic link does not "exist" to QFileInfo, yet a copy or rename would replace it.
bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void keepModificationTime(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

CopyWriteFault* copyWriteFault = nullptr;

// The whole of in, block by block; false when a read or a write failed.
bool copyBytes(QFile& in, QFileDevice& out, const QString& target)
{
    constexpr qint64 Block = 1 << 20;
    qint64 written = 0;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(Block);
        if (bytes.isEmpty() || (copyWriteFault && copyWriteFault->fails(target, written)) ||
            out.write(bytes) != bytes.size())
            return false;
        written += bytes.size();
    }
    return true;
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
    QFile in(source);
    QTemporaryFile out(QFileInfo(target).absolutePath() + QStringLiteral("/.pixaro-copy-XXXXXX"));
    if (!in.open(QIODevice::ReadOnly) || !out.open() || !copyBytes(in, out, target) || !out.flush())
        return false;
    out.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    out.setPermissions(in.permissions());
    // A rename that never replaces: a file that appeared meanwhile stays.
    if (!out.rename(target))
        return false;
    out.setAutoRemove(false);
    return true;
}

bool OverwriteFile(const QString& source, const QString& target)
{
    if (!IsRegularFile(source) || !IsRegularFile(target) || IsSameFile(source, target))
        return false;
    const QDateTime modified = QFileInfo(source).lastModified();
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    if (!copyBytes(in, out, target))
        out.cancelWriting();
    if (!out.commit())
        return false;
    keepModificationTime(target, modified);
    return true;
}

void SetCopyWriteFault(CopyWriteFault* fault)
{
    copyWriteFault = fault;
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

void MakeWritable(const QString& path)
{
    QFile file(path);
    if (file.exists())
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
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
