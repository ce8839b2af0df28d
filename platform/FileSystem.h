#pragma once

#include <QDateTime>
#include <QFileInfoList>
#include <QString>

// Thin file layer: every query and change the program makes to the user's files goes through here.
namespace FileSystem {

inline constexpr QChar Separator = u'/';

// Every entry of a folder, hidden and system ones included, without "." and "..".
QFileInfoList ListEntries(const QString& folder);

bool IsRegularFile(const QString& path);
bool IsDirectory(const QString& path);
// -1 when the file cannot be queried.
qint64 Length(const QString& path);
// Local modification date and time; invalid when the file cannot be queried.
QDateTime LocalDate(const QString& path);

// Copies a regular file and keeps its modification time and permissions; refuses an existing
// target. The copy is written beside the target and renamed to it, so a failed copy leaves nothing.
bool CopyFile(const QString& source, const QString& target);
// Replaces an existing file by a copy of source that keeps source's modification time. The copy
// is written beside the target and renamed over it, so a failed copy leaves the old file whole.
// Refuses when both paths name the same file.
bool OverwriteFile(const QString& source, const QString& target);

// Lets a test make copies fail part-way: asked before each block a copy writes.
class CopyWriteFault
{
public:
    virtual ~CopyWriteFault() = default;
    // True makes the write of the next block to target fail, after written bytes went well.
    virtual bool fails(const QString& target, qint64 written) = 0;
};
// nullptr lets every write through again.
void SetCopyWriteFault(CopyWriteFault* fault);
// Refuses an existing target, a dangling symbolic link included.
bool Rename(const QString& source, const QString& target);
// Moves the file to the freedesktop trash; false when it could not be moved.
bool MoveToTrash(const QString& path);
// Single-level create.
bool MakeFolder(const QString& path);
bool RemoveFile(const QString& path);
// Clears a read-only state before a delete or move, as far as the owner may.
void MakeWritable(const QString& path);
// Same file on disk (device and inode), whatever the spelling of the paths.
bool IsSameFile(const QString& a, const QString& b);
// The file system a path lies on (its device number); 0 when the path cannot be asked.
quint64 DeviceOf(const QString& path);

} // namespace FileSystem
