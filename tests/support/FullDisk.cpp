/*
 * Hooks SafeFile's write fault when built and unhooks it when destroyed.
 */
#include "tests/support/FullDisk.h"

FullDisk::FullDisk(qint64 room, const QString& only) : m_room(room), m_only(only)
{
    SafeFile::SetWriteFault(this);
}

FullDisk::~FullDisk()
{
    SafeFile::SetWriteFault(nullptr);
}

qint64 FullDisk::room(const QString& target)
{
    // Other targets get -1 when only is set.
    return m_only.isEmpty() || target == m_only ? m_room : -1;
}
