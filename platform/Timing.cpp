#include "platform/Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

void SleepMilliseconds(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

qint64 TickCount()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
