#pragma once

#include "platform/Timing.h"

// A tick clock that stands still until the test advances it. Installed for its lifetime.
class FakeClock : public TickClock
{
public:
    explicit FakeClock(qint64 start = 0);
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    qint64 milliseconds() const override { return m_now; }
    void advance(qint64 milliseconds) { m_now += milliseconds; }

private:
    qint64 m_now;
};
