/*
 * Keeps the program's time source and a nesting count for event processing. TickCount reads an
 * installed TickClock when there is one, otherwise a system clock. ProcessPendingEvents counts how
 * deeply it is nested, so InsidePendingEvents can report that a caller is waiting inside it.
 */
#include "platform/Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

class SystemTickClock : public TickClock
{
public:
    SystemTickClock() { m_started.start(); }
    qint64 milliseconds() const override { return m_started.elapsed(); }

private:
    QElapsedTimer m_started;
};

TickClock* installedClock = nullptr;
// Only the user-interface thread lets events run.
int pendingEventsDepth = 0;

} // namespace

void SleepMilliseconds(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void ProcessPendingEvents()
{
    ++pendingEventsDepth;
    QCoreApplication::processEvents();
    --pendingEventsDepth;
}

bool InsidePendingEvents()
{
    return pendingEventsDepth > 0;
}

void SetTickClock(TickClock* clock)
{
    installedClock = clock;
}

qint64 TickCount()
{
    // The system clock starts on the first TickCount call, so counts run from then.
    static const SystemTickClock system;
    return installedClock ? installedClock->milliseconds() : system.milliseconds();
}
