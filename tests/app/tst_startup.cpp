// The program as a whole process: one instance per data folder, and a clean end on signals.
#include "tests/support/TempTree.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QProcess>

#include <csignal>

class TestStartup : public PixaroTest
{
    Q_OBJECT

private slots:
    void secondStartEndsAtOnce();
    void signalsEndTheNormalWay_data();
    void signalsEndTheNormalWay();

private:
    // A started program with its own data folder, waited on until its window exists.
    bool startProgram(QProcess& process, const QString& dataHome);
};

bool TestStartup::startProgram(QProcess& process, const QString& dataHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome);
    process.setProcessEnvironment(env);
    process.start(PIXARO_BINARY, {});
    if (!process.waitForStarted(10000))
        return false;
    // The lock file appears before the window; give the event loop time to come up.
    const QString lock = dataHome + "/Varnholt/Pixaro/Pixaro.lock";
    for (int i = 0; i < 200 && !QFile::exists(lock); ++i)
        QTest::qWait(50);
    QTest::qWait(1000);
    return QFile::exists(lock) && process.state() == QProcess::Running;
}

void TestStartup::secondStartEndsAtOnce()
{
    TempTree tree;
    const QString data = tree.folder("data");
    QProcess first;
    QVERIFY(startProgram(first, data));

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data);
    second.setProcessEnvironment(env);
    second.start(PIXARO_BINARY, {});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // Another data folder is another user's program: it starts.
    QProcess other;
    QVERIFY(startProgram(other, tree.folder("other")));
    other.terminate();
    QVERIFY(other.waitForFinished(20000));
    first.terminate();
    QVERIFY(first.waitForFinished(20000));
}

void TestStartup::signalsEndTheNormalWay_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP: the terminal closed") << int(SIGHUP);
}

void TestStartup::signalsEndTheNormalWay()
{
    QFETCH(int, signal);
    TempTree tree;
    QProcess program;
    QVERIFY(startProgram(program, tree.folder("data")));
    ::kill(static_cast<pid_t>(program.processId()), signal);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // The normal end saves the settings: a fresh data folder gets the defaults.
    QFile settings(tree.path("data/Varnholt/Pixaro/PX.CFG"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray bytes = settings.readAll();
    QCOMPARE(bytes.size(), 262);
    QCOMPARE(bytes.left(250).trimmed(), QFile::encodeName(QDir::homePath()));
    QCOMPARE(bytes.mid(250, 10), QByteArray("LARGE     "));
    QCOMPARE(bytes.mid(260, 2), QByteArray("0 "));
}

PIXARO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
