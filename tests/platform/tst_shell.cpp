// What the system launcher and wallpaper setter say when a desktop program is missing: the user
// is told which package brings it.
#include "platform/MissingProgram.h"
#include "platform/Shell.h"
#include "platform/Wallpaper.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QFile>

namespace {

// Runs with an empty PATH, where no program is found, while it lives.
class NoProgramsOnThePath
{
public:
    // Saves PATH and XDG_CURRENT_DESKTOP, then points PATH at the empty folder. The desktop
    // variable is saved as well so that a test may change it later and still get it back.
    explicit NoProgramsOnThePath(const QString& emptyFolder)
        : m_path(qgetenv("PATH")), m_desktop(qgetenv("XDG_CURRENT_DESKTOP"))
    {
        qputenv("PATH", QFile::encodeName(emptyFolder));
    }
    // Puts both saved values back when the guard goes out of scope. This also undoes the PATH
    // change that launcherSaysWhyNothingOpens makes.
    ~NoProgramsOnThePath()
    {
        qputenv("PATH", m_path);
        qputenv("XDG_CURRENT_DESKTOP", m_desktop);
    }

private:
    QByteArray m_path;
    QByteArray m_desktop;
};

} // namespace

class TestShell : public PixaroTest
{
    Q_OBJECT

private slots:
    void missingProgramsNameTheirPackage_data();
    void missingProgramsNameTheirPackage();
    void launcherSaysWhyNothingOpens();
    void wallpaperSaysWhyItWasNotSet_data();
    void wallpaperSaysWhyItWasNotSet();
};

// Each row pairs a program with the text expected when it is missing. Known programs name their
// package, and an unknown one gets only the first sentence.
void TestShell::missingProgramsNameTheirPackage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("text");
    QTest::newRow("volume control") << "pavucontrol"
                                    << "pavucontrol is not installed: install the package pavucontrol.";
    QTest::newRow("opener") << "xdg-open"
                            << "xdg-open is not installed: install the package xdg-utils.";
    QTest::newRow("GNOME settings") << "gsettings"
                                    << "gsettings is not installed: install the package libglib2.0-bin.";
    QTest::newRow("a program of no known package") << "pixaro-no-such-program"
                                                   << "pixaro-no-such-program is not installed.";
}

// The same text must come both from MissingProgramText and from the launcher after start returns
// 0.
void TestShell::missingProgramsNameTheirPackage()
{
    QFETCH(QString, program);
    TempTree tree;
    const NoProgramsOnThePath empty(tree.folder("bin"));
    QTEST(MissingProgramText(program), "text");
    SystemShellLauncher launcher;
    QCOMPARE(launcher.start(program, {}), 0);
    QTEST(launcher.lastProblem(), "text");
}

// With nothing on PATH, opening an existing file reports the missing xdg-mime. A missing file
// reports its own absence instead.
void TestShell::launcherSaysWhyNothingOpens()
{
    TempTree tree;
    const QString song = tree.file("song.mp3");
    const NoProgramsOnThePath empty(tree.folder("bin"));
    SystemShellLauncher launcher;
    QCOMPARE(launcher.open(song), 0);
    QCOMPARE(launcher.lastProblem(), QString("xdg-mime is not installed: install the package xdg-utils."));
    QCOMPARE(launcher.open(tree.path("gone.mp3")), 0);
    QCOMPARE(launcher.lastProblem(), QString("The file is not there."));
    // A program that starts clears what went wrong before.
    qputenv("PATH", "/usr/bin:/bin");
    // start returns a process id above 0 on success and clears the earlier problem text.
    const qint64 started = launcher.start("true", {});
    QVERIFY(started > 0);
    QVERIFY(launcher.lastProblem().isEmpty());
}

// Rows pair an XDG_CURRENT_DESKTOP value with the expected problem. An unsupported desktop is
// named in lower case, and an empty value reads "none named".
void TestShell::wallpaperSaysWhyItWasNotSet_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QString>("problem");
    QTest::newRow("GNOME without gsettings")
        << QByteArray("GNOME") << "gsettings is not installed: install the package libglib2.0-bin.";
    QTest::newRow("XFCE without xfconf-query")
        << QByteArray("XFCE") << "xfconf-query is not installed: install the package xfconf.";
    QTest::newRow("a desktop we cannot ask")
        << QByteArray("Hyprland") << "The wallpaper of this desktop (hyprland) cannot be set.";
    QTest::newRow("no desktop") << QByteArray() << "The wallpaper of this desktop (none named) cannot be set.";
}

void TestShell::wallpaperSaysWhyItWasNotSet()
{
    QFETCH(QByteArray, desktop);
    TempTree tree;
    const QString picture = tree.file("wall.bmp");
    const NoProgramsOnThePath empty(tree.folder("bin"));
    // The desktop is set after the guard has saved it, so the guard restores it.
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    SystemWallpaperSetter setter;
    QCOMPARE(setter.setWallpaper(picture), 0);
    QTEST(setter.lastProblem(), "problem");
}

PIXARO_TEST_MAIN(TestShell)
#include "tst_shell.moc"
