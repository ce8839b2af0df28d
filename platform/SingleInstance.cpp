#include "platform/SingleInstance.h"

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder) : m_lock(dataFolder + "/Pixaro.lock")
{
    m_acquired = m_lock.tryLock(0);
}
