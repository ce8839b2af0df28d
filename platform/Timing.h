#pragma once

#include <QtGlobal>

void SleepMilliseconds(int milliseconds);
// Lets the pending events run; handlers dispatched meanwhile may re-enter the caller's screen.
void ProcessPendingEvents();
// Milliseconds since the program started, monotonic.
qint64 TickCount();
