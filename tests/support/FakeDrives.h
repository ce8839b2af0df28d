#pragma once

#include "platform/Volumes.h"

#include <QHash>
#include <QSet>

// Drives as a test wants them. Installed for its lifetime; paths that are not listed drives
// answer from the real file system.
class FakeDrives : public DriveProvider
{
public:
    explicit FakeDrives(QStringList drives);
    ~FakeDrives() override;

    QStringList drives() const override { return m_drives; }
    bool isReady(const QString& path) const override;
    qint64 freeBytes(const QString& path) const override;
    bool isFixed(const QString& drive) const override { return m_fixed.contains(drive); }

    void setNotReady(const QString& drive) { m_notReady.insert(drive); }
    void setFreeBytes(const QString& drive, qint64 bytes) { m_free.insert(drive, bytes); }
    void setFixed(const QString& drive) { m_fixed.insert(drive); }

private:
    QStringList m_drives;
    QSet<QString> m_notReady;
    QSet<QString> m_fixed;
    QHash<QString, qint64> m_free;
};
