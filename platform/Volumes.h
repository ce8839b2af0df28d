#pragma once

#include <QString>
#include <QStringList>

// Drives are mount points: "/" first, then the real mounted file systems in mount-table order.
class DriveProvider
{
public:
    virtual ~DriveProvider() = default;
    // Mount paths without a trailing '/' except for "/" itself.
    virtual QStringList drives() const = 0;
    virtual bool isReady(const QString& path) const = 0;
    // Free bytes of the file system holding path; -1 when unknown.
    virtual qint64 freeBytes(const QString& path) const = 0;
    virtual bool isFixed(const QString& drive) const = 0;
};

class SystemDriveProvider : public DriveProvider
{
public:
    QStringList drives() const override;
    bool isReady(const QString& path) const override;
    qint64 freeBytes(const QString& path) const override;
    bool isFixed(const QString& drive) const override;
};

// The provider in use; the system one unless a test installed another (nullptr restores it).
DriveProvider& Drives();
void SetDriveProvider(DriveProvider* provider);

// The longest listed drive that is a component-wise prefix of path; never shorter than "/".
QString DriveOf(const QString& path);

struct MountEntry
{
    QString rootPath;
    QString device;
    QString fileSystemType;
};

// Whether the file system mounted at path is a kernel or memory one (proc, sysfs, tmpfs ...),
// never worth searching for pictures.
bool IsPseudoFileSystemAt(const QString& path);

// The filter that turns the mount table into the drive list; at most 26 drives.
QStringList FilterDriveMounts(const QList<MountEntry>& mounts);
