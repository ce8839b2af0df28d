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
// target. Written whole or not at all (SafeFile), so a failed copy leaves nothing.
bool CopyFile(const QString& source, const QString& target);
// Replaces an existing file by a copy of source that keeps source's modification time and the
// old file's mode. Written whole or not at all, so a failed copy leaves the old file byte for
// byte. Refuses when both paths name the same file, and a target that we may not write.
bool OverwriteFile(const QString& source, const QString& target);

// Refuses an existing target, a dangling symbolic link included.
bool Rename(const QString& source, const QString& target);
// Moves the file to the freedesktop trash; false when it could not be moved.
bool MoveToTrash(const QString& path);
// Single-level create.
bool MakeFolder(const QString& path);
bool RemoveFile(const QString& path);
// Same file on disk (device and inode), whatever the spelling of the paths.
bool IsSameFile(const QString& a, const QString& b);
// The file system a path lies on (its device number); 0 when the path cannot be asked.
quint64 DeviceOf(const QString& path);

} // namespace FileSystem
