/*
 * Builds the drive list from the mount table and answers questions about drives.
 * SystemDriveProvider turns QStorageInfo's mounted volumes into MountEntry rows and passes them
 * through FilterDriveMounts. That filter keeps "/" first, then local block-device mounts and
 * network mounts outside system trees. DriveOf picks the longest listed drive that contains a
 * path, and freeBytes resolves its path through DriveOf. Both therefore use the list of whichever
 * provider Drives returns. SetDriveProvider only stores the pointer, and nullptr goes back to the
 * static system provider.
 */
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

DriveProvider* installedProvider = nullptr;

bool isNetworkFileSystem(const QString& type)
{
    static const QStringList network{"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs"};
    return network.contains(type);
}

bool isPseudoFileSystem(const QString& type)
{
    static const QStringList pseudo{"tmpfs",    "ramfs",  "squashfs", "overlay", "proc",
                                    "sysfs",    "cgroup", "cgroup2",  "devpts",  "autofs",
                                    "devtmpfs", "mqueue", "debugfs",  "tracefs", "securityfs"};
    return pseudo.contains(type);
}

bool isUnderHiddenTree(const QString& root)
{
    // /run/media holds user-mounted media, so it is let through before the /run rule below would
    // hide it.
    if (root == "/run/media" || root.startsWith("/run/media/"))
        return false;
    static const QStringList hidden{"/boot", "/snap", "/proc", "/sys", "/dev", "/run"};
    for (const QString& top : hidden) {
        if (root == top || root.startsWith(top + '/'))
            return true;
    }
    return false;
}

bool isComponentPrefix(const QString& drive, const QString& path)
{
    // Root contains every absolute path. Other drives must match whole components: /mnt/a contains
    // /mnt/a/x but not /mnt/ab.
    if (drive == "/")
        return path.startsWith('/');
    return path == drive || path.startsWith(drive + '/');
}

QString blockDeviceName(const QString& device)
{
    // Follows a symbolic link under /dev to the real device node and keeps its last component;
    // when resolving fails, the name as given is used.
    const QString resolved = QFileInfo(device).canonicalFilePath();
    return QFileInfo(resolved.isEmpty() ? device : resolved).fileName();
}

} // namespace

bool IsPseudoFileSystemAt(const QString& path)
{
    return isPseudoFileSystem(QString::fromLatin1(QStorageInfo(path).fileSystemType()));
}

QStringList FilterDriveMounts(const QList<MountEntry>& mounts)
{
    // "/" is always first, even when the table lacks it; the loop below skips it and any repeats.
    QStringList drives{"/"};
    for (const MountEntry& mount : mounts) {
        QString root = mount.rootPath;
        // Trailing slashes are stripped so "/mnt/a/" and "/mnt/a" count as one drive; "/" keeps
        // its single slash.
        while (root.size() > 1 && root.endsWith('/'))
            root.chop(1);
        if (root.isEmpty() || root == "/" || drives.contains(root) || isUnderHiddenTree(root))
            continue;
        const bool network = isNetworkFileSystem(mount.fileSystemType);
        // Network mounts are kept whatever their device. Local ones need a /dev/ device and a file
        // system that is not a pseudo one.
        if (!network && (isPseudoFileSystem(mount.fileSystemType) || !mount.device.startsWith("/dev/")))
            continue;
        drives.append(root);
        // At most 26 entries, "/" included.
        if (drives.size() == 26)
            break;
    }
    return drives;
}

QStringList SystemDriveProvider::drives() const
{
    QList<MountEntry> mounts;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Mount points that are not visible as directories are left out before filtering.
        if (!QFileInfo(volume.rootPath()).isDir())
            continue;
        mounts.append(
            {volume.rootPath(), QString::fromLocal8Bit(volume.device()), QString::fromLatin1(volume.fileSystemType())});
    }
    return FilterDriveMounts(mounts);
}

bool SystemDriveProvider::isReady(const QString& path) const
{
    const QFileInfo info(path);
    if (!info.isDir())
        return false;
    QDir dir(path);
    // A directory that lists nothing, hidden and system entries included, counts as not ready, as
    // does an unreadable one.
    return dir.isReadable() && !dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty();
}

qint64 SystemDriveProvider::freeBytes(const QString& path) const
{
    const QStorageInfo storage(DriveOf(path));
    // -1 when the file system of the path's drive cannot be queried.
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesFree();
}

bool SystemDriveProvider::isFixed(const QString& drive) const
{
    if (drive == "/")
        return true;
    const QStorageInfo storage(drive);
    const QString type = QString::fromLatin1(storage.fileSystemType());
    const QString device = QString::fromLocal8Bit(storage.device());
    // Root counts as fixed outright. A device outside /dev/, an invalid volume or an optical file
    // system (iso9660, udf) counts as not fixed.
    if (!storage.isValid() || !device.startsWith("/dev/") || type == "iso9660" || type == "udf")
        return false;
    // A partition has no "removable" entry of its own: its parent disk has.
    const QString name = blockDeviceName(device);
    QString sysPath = "/sys/class/block/" + name;
    // The canonical path of the /sys/class/block entry lies inside the parent disk's directory, so
    // that directory's removable file is read instead.
    if (!QFile::exists(sysPath + "/removable"))
        sysPath = QFileInfo(QFileInfo(sysPath).canonicalFilePath()).path();
    QFile removable(sysPath + "/removable");
    if (!removable.open(QIODevice::ReadOnly))
        return false;
    // Fixed only when the file reads exactly "0" after trimming; a file that cannot be opened
    // counts as not fixed.
    return removable.readAll().trimmed() == "0";
}

DriveProvider& Drives()
{
    static SystemDriveProvider system;
    return installedProvider ? *installedProvider : system;
}

void SetDriveProvider(DriveProvider* provider)
{
    installedProvider = provider;
}

QString DriveOf(const QString& path)
{
    // Starting at "/" means a path under no other listed drive gets root. Only a strictly longer
    // match replaces best, so on a tie the earlier drive wins.
    QString best = "/";
    for (const QString& drive : Drives().drives()) {
        if (drive.size() > best.size() && isComponentPrefix(drive, path))
            best = drive;
    }
    return best;
}
