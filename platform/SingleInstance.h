#pragma once

#include <QLockFile>
#include <QString>

// Held for the program's lifetime; a second start with the same data folder cannot take it.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString& dataFolder);
    bool acquired() const { return m_acquired; }
    // Another running program holds the lock.
    bool heldElsewhere() const { return m_heldElsewhere; }
    // Why no lock file could be made in the data folder; empty when acquired or held elsewhere.
    QString problem() const { return m_problem; }

private:
    QLockFile m_lock;
    bool m_acquired = false;
    bool m_heldElsewhere = false;
    QString m_problem;
};
