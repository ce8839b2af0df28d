// The program as a whole process: one instance per data folder, a start without a usable data
// folder, and a clean end on signals.
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/stat.h>

namespace {

// Whether the process has a handler of its own for the signal (the caught mask in /proc).
bool catchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

} // namespace

class TestStartup : public PixaroTest
{
    Q_OBJECT

private slots:
    void secondStartEndsAtOnce();
    void secondStartHandsItsPictureOver_data();
    void secondStartHandsItsPictureOver();
    void startsOnAPicture();
    void helpAndVersionNeedNoWindow_data();
    void helpAndVersionNeedNoWindow();
    void unusableDataFolderStillStarts_data();
    void unusableDataFolderStillStarts();
    void signalsEndTheNormalWay_data();
    void signalsEndTheNormalWay();
    void settingsFifoNeverBlocksTheEnd();
    void endSignalDuringAHugePathList();

private:
    // A started program with its own data folder, waited on until it holds the instance lock and
    // catches the end signals.
    bool startProgram(QProcess& process, const QString& dataHome, const QStringList& arguments = {});
    bool laterStartEnds(const QString& dataHome, const QStringList& arguments);
};

namespace {

// The signals that the process has handlers for, from the SigCgt mask in /proc.
quint64 caughtSignals(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

bool catchesEndSignals(qint64 pid)
{
    const quint64 wanted = (quint64(1) << (SIGTERM - 1)) | (quint64(1) << (SIGINT - 1));
    return (caughtSignals(pid) & wanted) == wanted;
}

} // namespace

bool TestStartup::startProgram(QProcess& process, const QString& dataHome, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome);
    process.setProcessEnvironment(env);
    process.start(PIXARO_BINARY, arguments);
    if (!process.waitForStarted(20000))
        return false;
    // A signal that came before the handlers are in place would end the program abnormally.
    const QString lock = dataHome + "/Varnholt/Pixaro/Pixaro.lock";
    const auto ready = [&] { return QFile::exists(lock) && catchesEndSignals(process.processId()); };
    return QTest::qWaitFor([&] { return process.state() != QProcess::Running || ready(); }, 20000) &&
           process.state() == QProcess::Running;
}

// A start while another holds the lock of dataHome: whether it ends by itself, normally and with 0.
bool TestStartup::laterStartEnds(const QString& dataHome, const QStringList& arguments)
{
    QProcess later;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome);
    later.setProcessEnvironment(env);
    later.start(PIXARO_BINARY, arguments);
    return later.waitForFinished(20000) && later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
}

void TestStartup::secondStartEndsAtOnce()
{
    TempTree tree;
    const QString data = tree.folder("data");
    QProcess first;
    QVERIFY(startProgram(first, data));

    QVERIFY(laterStartEnds(data, {}));
    QCOMPARE(first.state(), QProcess::Running);

    // Another data folder is another user's program: it starts.
    QProcess other;
    QVERIFY(startProgram(other, tree.folder("other")));
    other.terminate();
    QVERIFY(other.waitForFinished(20000));
    first.terminate();
    QVERIFY(first.waitForFinished(20000));
}

void TestStartup::secondStartHandsItsPictureOver_data()
{
    QTest::addColumn<bool>("killedRunBefore");
    QTest::newRow("to the program that runs") << false;
    QTest::newRow("to one that took over a killed run's lock") << true;
}

void TestStartup::secondStartHandsItsPictureOver()
{
    QFETCH(bool, killedRunBefore);
    TempTree tree;
    const QString data = tree.folder("data");
    const QString picture = tree.file("pics/b.jpg", PictureBytes::Jpeg());
    if (killedRunBefore) {
        QProcess killed;
        QVERIFY(startProgram(killed, data));
        killed.kill();
        QVERIFY(killed.waitForFinished(20000));
        QVERIFY(QFileInfo::exists(data + "/Varnholt/Pixaro/Pixaro.lock"));
    }
    QProcess first;
    QVERIFY(startProgram(first, data));

    QVERIFY(laterStartEnds(data, {picture}));
    QCOMPARE(first.state(), QProcess::Running);

    // The second start ends once the first has read the picture's folder, which the first then
    // saves as its folder when it ends.
    first.terminate();
    QVERIFY(first.waitForFinished(20000));
    QFile settings(data + "/Varnholt/Pixaro/PX.CFG");
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll().left(250).trimmed(), QFile::encodeName(tree.path("pics")));
}

// The viewer opens full screen over the maximised frame; a window system that sizes its windows
// itself (Wayland) must not be handed sizes of ours.
void TestStartup::startsOnAPicture()
{
    TempTree tree;
    const QString picture = tree.file("pics/a.jpg", PictureBytes::Jpeg());
    QProcess program;
    QVERIFY(startProgram(program, tree.folder("data"), {picture}));
    QTest::qWait(1500);
    QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestStartup::helpAndVersionNeedNoWindow_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("begins");
    QTest::newRow("--help") << "--help"
                            << "Usage: pixaro [PICTURE]\n";
    QTest::newRow("--version") << "--version"
                               << "Varnholt Pixaro " PIXARO_VERSION "\n";
}

// Answered with no display to open a window on, and before the data folder is made or locked.
void TestStartup::helpAndVersionNeedNoWindow()
{
    QFETCH(QString, argument);
    QFETCH(QString, begins);
    TempTree tree;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", tree.path("data"));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(env);
    program.start(PIXARO_BINARY, {argument});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(out.startsWith(begins), qPrintable(out));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
    QVERIFY(!QFileInfo::exists(tree.path("data")));
}

void TestStartup::unusableDataFolderStillStarts_data()
{
    // A regular file where a folder of the data folder's path should be.
    QTest::addColumn<QString>("blocker");
    QTest::newRow("XDG_DATA_HOME is a file") << "data";
    QTest::newRow("the data folder is a file") << "data/Varnholt/Pixaro";
}

void TestStartup::unusableDataFolderStillStarts()
{
    QFETCH(QString, blocker);
    TempTree tree;
    tree.file(blocker, "not a folder");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", tree.path("data"));
    program.setProcessEnvironment(env);
    program.start(PIXARO_BINARY, {});
    QVERIFY(program.waitForStarted(10000));
    // No lock file to wait for: the program says why it goes on without one, then catches
    // SIGTERM once its frame exists.
    QString errors;
    const auto upOrGone = [&program, &errors] {
        errors += QString::fromLocal8Bit(program.readAllStandardError());
        return program.state() != QProcess::Running ||
               (errors.contains("cannot use the data folder") && catchesSignal(program.processId(), SIGTERM));
    };
    QVERIFY(QTest::qWaitFor(upOrGone, 20000));
    QCOMPARE(program.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    errors += QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.contains("cannot use the data folder " + tree.path("data/Varnholt/Pixaro")), qPrintable(errors));
    QVERIFY(QFileInfo(tree.path(blocker)).isFile());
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
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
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

// A FIFO where the settings file belongs is neither read at the start nor written at the end.
void TestStartup::settingsFifoNeverBlocksTheEnd()
{
    TempTree tree;
    const QString settings = tree.folder("data/Varnholt/Pixaro") + "/PX.CFG";
    QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    QProcess program;
    QVERIFY(startProgram(program, tree.path("data")));
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    QVERIFY2(program.waitForFinished(5000), "still running 5 s after SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFileInfo(settings).exists() && !QFileInfo(settings).isFile());
}

// Reading half a million saved folders takes the start-up long; an end signal meanwhile ends the
// program within seconds, the settings written.
void TestStartup::endSignalDuringAHugePathList()
{
    TempTree tree;
    QByteArray bytes;
    for (int i = 0; i < 500000; ++i) {
        const QByteArray path = "/home/pictures/folder" + QByteArray::number(i);
        // Scrambled as the program stores it: each character moved up by 96 + its position % 33.
        for (int k = 0; k < path.size(); ++k)
            bytes += char(path.at(k) + 96 + k % 33);
        bytes += QByteArray(" \0", 2);
    }
    tree.file("data/Varnholt/Pixaro/PLD.PXF", bytes);
    QProcess program;
    QVERIFY(startProgram(program, tree.path("data")));
    QTest::qWait(1000);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    QVERIFY2(program.waitForFinished(5000), "still running 5 s after SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QFileInfo(tree.path("data/Varnholt/Pixaro/PX.CFG")).size(), 262);
}

PIXARO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
