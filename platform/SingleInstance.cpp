#include "platform/SingleInstance.h"

#include <QFile>

#include <filesystem>

namespace {

// The system's own words when the folder cannot be made, such as a file standing in its path.
QString folderProblem(const QString& folder, QLockFile::LockError error)
{
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), made);
    if (made)
        return QString::fromLocal8Bit(made.message());
    return error == QLockFile::PermissionError ? QStringLiteral("no permission to write in it")
                                               : QStringLiteral("the lock file cannot be created");
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder) : m_lock(dataFolder + "/Pixaro.lock")
{
    m_acquired = m_lock.tryLock(0);
    if (m_acquired)
        return;
    m_heldElsewhere = m_lock.error() == QLockFile::LockFailedError;
    if (!m_heldElsewhere)
        m_problem = folderProblem(dataFolder, m_lock.error());
}
