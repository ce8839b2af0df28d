// The system window actions tell whether the volume control they were given still runs, by the
// process id that starting it gave.
#include "platform/Shell.h"
#include "platform/WindowSystem.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

#include <QScopeGuard>

#include <signal.h>

class TestWindowSystem : public PixaroTest
{
    Q_OBJECT

private slots:
    void startedProcessRunsUntilItEnds();
    void nothingStartedIsNotRunning_data();
    void nothingStartedIsNotRunning();
};

// Starts a long sleep and hands its id to the window actions. The scope guard kills it if a check
// fails first.
void TestWindowSystem::startedProcessRunsUntilItEnds()
{
    const qint64 processId = SystemShellLauncher().start("sleep", {"600"});
    QVERIFY(processId > 0);
    auto stop = qScopeGuard([processId] { ::kill(pid_t(processId), SIGTERM); });
    SystemWindowActions windows;
    windows.setVolumeControl(processId);
    QVERIFY(windows.volumeControlRunning());

    // The guard is dismissed so the kill is done, and checked, exactly once. QTRY_VERIFY polls
    // because the process need not end at once.
    stop.dismiss();
    QCOMPARE(::kill(pid_t(processId), SIGTERM), 0);
    QTRY_VERIFY(!windows.volumeControlRunning());
}

void TestWindowSystem::nothingStartedIsNotRunning_data()
{
    QTest::addColumn<QString>("program");

    QTest::newRow("a program that does not exist") << "pixaro-no-such-program";
    QTest::newRow("no program") << "";
}

// A failed start returns 0, and 0 given as the volume control must count as not running.
void TestWindowSystem::nothingStartedIsNotRunning()
{
    QFETCH(QString, program);

    const qint64 processId = SystemShellLauncher().start(program, {});
    QCOMPARE(processId, 0);
    SystemWindowActions windows;
    windows.setVolumeControl(processId);
    QVERIFY(!windows.volumeControlRunning());
}

PIXARO_TEST_MAIN(TestWindowSystem)
#include "tst_windowsystem.moc"
