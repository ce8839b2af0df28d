/*
 * Answers drive questions from sets a test fills; readiness falls back to a real directory check,
 * and free space is -1 when unset.
 */
#include "tests/support/FakeDrives.h"

#include <QFileInfo>

FakeDrives::FakeDrives(QStringList drives) : m_drives(std::move(drives))
{
    SetDriveProvider(this);
}

FakeDrives::~FakeDrives()
{
    SetDriveProvider(nullptr);
}

bool FakeDrives::isReady(const QString& path) const
{
    QString drive = path;
    // Trailing slashes are dropped but one character is kept, so "D:/" matches "D:" and "/" stays
    // "/".
    while (drive.size() > 1 && drive.endsWith('/'))
        drive.chop(1);
    if (m_notReady.contains(drive))
        return false;
    return m_drives.contains(drive) || QFileInfo(path).isDir();
}

qint64 FakeDrives::freeBytes(const QString& path) const
{
    return m_free.value(DriveOf(path), -1);
}
