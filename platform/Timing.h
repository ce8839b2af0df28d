#pragma once

#include <QtGlobal>

void SleepMilliseconds(int milliseconds);
// Lets the pending events run; handlers dispatched meanwhile may re-enter the caller's screen.
void ProcessPendingEvents();
// True while a caller of ProcessPendingEvents waits for it: a long loop is running.
bool InsidePendingEvents();

// Where TickCount reads the time: the monotonic system clock unless a test installed another.
class TickClock
{
public:
    virtual ~TickClock() = default;
    virtual qint64 milliseconds() const = 0;
};

// nullptr restores the system clock.
void SetTickClock(TickClock* clock);
// Milliseconds since the program started, monotonic.
qint64 TickCount();
