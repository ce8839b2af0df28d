/*
 * Registers through SetTickClock when built, and clears the tick clock with null when destroyed.
 */
#include "tests/support/FakeClock.h"

FakeClock::FakeClock(qint64 start) : m_now(start)
{
    SetTickClock(this);
}

FakeClock::~FakeClock()
{
    SetTickClock(nullptr);
}
