#pragma once

#include "platform/SafeFile.h"

// While it lives, every file the program writes gets room bytes and then fails as on a full
// disk; with only set, only writes to that target fail.
class FullDisk : public SafeFile::WriteFault
{
public:
    explicit FullDisk(qint64 room, const QString& only = QString());
    ~FullDisk() override;
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    qint64 room(const QString& target) override;

private:
    qint64 m_room;
    QString m_only;
};
