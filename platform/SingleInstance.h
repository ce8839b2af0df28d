#pragma once

#include <QLockFile>
#include <QString>

// Held for the program's lifetime; a second start with the same data folder cannot take it.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString& dataFolder);
    bool acquired() const { return m_acquired; }

private:
    QLockFile m_lock;
    bool m_acquired = false;
};
