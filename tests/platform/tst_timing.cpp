// The tick count: a test's fake clock drives it, and the system clock comes back afterwards.
#include "platform/Timing.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

class TestTiming : public PixaroTest
{
    Q_OBJECT

private slots:
    void fakeClockDrivesTheTickCount();
    void systemClockComesBack();
};

void TestTiming::fakeClockDrivesTheTickCount()
{
    FakeClock clock(5000);
    QCOMPARE(TickCount(), 5000);
    QCOMPARE(TickCount(), 5000);
    clock.advance(250);
    QCOMPARE(TickCount(), 5250);
    clock.advance(1);
    QCOMPARE(TickCount(), 5251);
}

void TestTiming::systemClockComesBack()
{
    // Far beyond anything the system clock reaches while the test runs.
    const qint64 farAhead = qint64(1) << 50;
    const qint64 before = TickCount();
    {
        FakeClock clock(farAhead);
        QCOMPARE(TickCount(), farAhead);
    }
    const qint64 after = TickCount();
    QVERIFY(after >= before);
    QVERIFY(after < farAhead);
    QTRY_VERIFY(TickCount() > after);
}

PIXARO_TEST_MAIN(TestTiming)
#include "tst_timing.moc"
