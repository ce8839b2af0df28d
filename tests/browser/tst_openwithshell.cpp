// Handing files, the help file, the volume control and folders to other programs, through the
// fake launcher and the fake window system.
#include "browser/BrowserState.h"
#include "browser/OpenWithShell.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "widgets/MBIBFormModal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace {

struct BoxSeen
{
    bool opened = false;
    QStringList settings;
};

// Notes the settings of the box that the next call opens, then answers it with OK.
void answerNextBox(BoxSeen& seen)
{
    // The callback runs only once the event loop turns, which happens inside the modal loop of the
    // box that the call under test opens. It captures `seen` by reference, so the BoxSeen must
    // outlive that call. If the active modal widget is not an MBIBFormModal, nothing is recorded
    // and `opened` stays false.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<MBIBFormModal*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.opened = true;
        // The settings are listed in a fixed field order, and helpFile compares them entry by
        // entry against a list in that same order, so a new field must be added in the same place
        // on both sides.
        seen.settings = {box->glTitle,
                         QString::number(box->glTop),
                         QString::number(box->glWidth),
                         box->glMsgStr,
                         QString::number(box->glButtonStyle),
                         QString::number(box->glDefButton),
                         QString::number(box->glForeColor),
                         QString::number(box->glBackColor),
                         box->glFontName,
                         QString::number(box->glFontSize),
                         box->glTextJusti,
                         box->glBUI};
        // The box has to be closed here, or the modal call under test would never return and the
        // test would hang.
        box->CloseWith(13);
    });
}

// Points the installed data folders at a folder of the test while it lives.
class InstalledDataFolder
{
public:
    // The prior value is saved before one folder replaces it, and the destructor writes those
    // saved bytes back. While the object lives, the lookup of installed data sees only the given
    // folder.
    explicit InstalledDataFolder(const QString& folder) : m_saved(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(folder));
    }
    ~InstalledDataFolder() { qputenv("XDG_DATA_DIRS", m_saved); }

private:
    QByteArray m_saved;
};

// Gives the name joined to the program folder with a slash between them. The help-file rows and
// the album paths both use it, so all of them sit in the same folder.
QString programFile(const QString& name)
{
    return AddSlash(ProgramFolder()) + name;
}

// The page beside the program as the build and an install under any prefix lay it out, while
// the object lives.
class PageBesideProgram
{
public:
    // `cleanPath` resolves the "..", so the page lands in a share folder that is a sibling of the
    // folder holding the executable.
    PageBesideProgram()
        : m_path(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/Varnholt/Pixaro/PIXAROHELP.HTML"))
    {
        QDir().mkpath(QFileInfo(m_path).path());
        QFile page(m_path);
        // The result is true only when the file opened and a non-empty write went through, so
        // helpFile can stop early when the page could not be laid down.
        m_made = page.open(QIODevice::WriteOnly) && page.write("<html></html>") > 0;
    }
    // Only the page is removed here; the folders that `mkpath` created stay in place.
    ~PageBesideProgram() { QFile::remove(m_path); }
    QString path() const { return m_path; }
    bool made() const { return m_made; }

private:
    QString m_path;
    bool m_made = false;
};

} // namespace

class TestOpenWithShell : public PixaroTest
{
    Q_OBJECT

private slots:
    void openWithShell_data();
    void openWithShell();
    void helpFile_data();
    void helpFile();
    void volumeControlPlacement_data();
    void volumeControlPlacement();
    void volumeControlPressedTwice_data();
    void volumeControlPressedTwice();
    void folderOfFile_data();
    void folderOfFile();
    void whatCannotBeOpenedIsSaid_data();
    void whatCannotBeOpenedIsSaid();

protected:
    // Both spellings are removed before each row, so a help file written for one row cannot be
    // found by a later row. The "only in another case" row depends on the upper-case file being
    // absent.
    void prepare() override
    {
        for (const char* name : {"PIXAROHELP.HTML", "pixarohelp.html"})
            QFile::remove(programFile(name));
    }
};

// The rows show how the outcome is decided. With a result of 42 and the browser not in front,
// audio files and the MP3 album minimise the front window, while movies, the movie album and a
// playlist outside the albums show it normally. With the browser in front, nothing is done to the
// window. Any other result, 0 or 41, leaves the window alone and offers an open-with chooser
// instead.
void TestOpenWithShell::openWithShell_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("openResult");
    QTest::addColumn<bool>("inFront");
    QTest::addColumn<QString>("albumType");
    QTest::addColumn<QStringList>("frontWindowActions");
    QTest::addColumn<bool>("offeredOpenWith");

    const QStringList none;
    const QStringList minimise{"minimise"};
    const QStringList showNormally{"show normally"};
    // The album playlists live under the program folder. The "playlist outside the albums" row
    // shows that an .m3u elsewhere is treated like a movie, whatever album type is current.
    const QString mp3Album = programFile("ALBUMMP3/Party.m3u");
    const QString movieAlbum = programFile("ALBUMMOVIE/Trip.m3u");
    QTest::newRow("player started behind the browser") << "/m/song.mp3" << 42 << true << "MP3" << none << false;
    QTest::newRow("mp3 file") << "/m/song.mp3" << 42 << false << "" << minimise << false;
    QTest::newRow("wav file, movie album open") << "/m/bell.WAV" << 42 << false << "MOVIE" << minimise << false;
    QTest::newRow("mp3 album") << mp3Album << 42 << false << "MP3" << minimise << false;
    QTest::newRow("movie") << "/m/clip.avi" << 42 << false << "" << showNormally << false;
    // A movie still shows normally even though glCurAlbumType is "MP3", so the album type alone
    // does not force a minimise.
    QTest::newRow("movie after the MP3 album button") << "/m/clip.mpg" << 42 << false << "MP3" << showNormally << false;
    QTest::newRow("movie album") << movieAlbum << 42 << false << "MOVIE" << showNormally << false;
    QTest::newRow("playlist outside the albums") << "/m/mix.m3u" << 42 << false << "" << showNormally << false;
    QTest::newRow("no program for it") << "/m/video.DAT" << 0 << false << "" << none << true;
    QTest::newRow("a result other than 42") << "/m/song.mp3" << 41 << true << "MP3" << none << true;
}

void TestOpenWithShell::openWithShell()
{
    QFETCH(QString, path);
    QFETCH(int, openResult);
    QFETCH(bool, inFront);
    QFETCH(QString, albumType);
    QFETCH(QStringList, frontWindowActions);
    QFETCH(bool, offeredOpenWith);

    FakeShell shell;
    shell.openResult = openResult;
    FakeWindowSystem windows;
    windows.inFront = inFront;
    // glCurAlbumType is a global, so it is set on every row; otherwise a value left over from the
    // previous row would carry into this one.
    glCurAlbumType = albumType;

    OpenWithShell(path);

    // The file is handed to the opener exactly once, whatever the outcome of the window handling.
    QCOMPARE(shell.opened, QStringList{path});
    QCOMPARE(windows.frontWindowActions, frontWindowActions);
    QCOMPARE(shell.offeredOpenWith, offeredOpenWith ? QStringList{path} : QStringList());
    // Files always go through the opener, never through a program start; only the volume control
    // uses `started`.
    QVERIFY(shell.started.isEmpty());
}

// The help page is searched for in this order: the program folder, then the installed data
// folders, then the share folder beside the program. The first one found wins, as the "in both"
// and "installed and beside" rows show. The last row shows that the name must match in case.
void TestOpenWithShell::helpFile_data()
{
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<QString>("opens");

    QTest::newRow("in the program folder") << "PIXAROHELP.HTML" << false << false << "own";
    QTest::newRow("in the installed data folder") << "" << true << false << "installed";
    QTest::newRow("in both: the program folder's") << "PIXAROHELP.HTML" << true << false << "own";
    QTest::newRow("beside the program, as in the build tree") << "" << false << true << "beside";
    QTest::newRow("installed and beside: the installed one") << "" << true << true << "installed";
    QTest::newRow("nowhere") << "" << false << false << "";
    QTest::newRow("only in another case") << "pixarohelp.html" << false << false << "";
}

void TestOpenWithShell::helpFile()
{
    QFETCH(QString, ownName);
    QFETCH(bool, installed);
    QFETCH(bool, besideProgram);
    QFETCH(QString, opens);

    TempTree tree;
    // With XDG_DATA_DIRS pointing only at the tree root, the installed copy can only be the one at
    // `installedFile`.
    InstalledDataFolder dataDirs(tree.root());
    const QString installedFile = tree.path("Varnholt/Pixaro/PIXAROHELP.HTML");
    if (installed)
        tree.file("Varnholt/Pixaro/PIXAROHELP.HTML");
    if (!ownName.isEmpty())
        QVERIFY(QFile(programFile(ownName)).open(QIODevice::WriteOnly));
    // An optional is used so the page beside the program exists only for the rows that ask for it,
    // and is removed when the test ends.
    std::optional<PageBesideProgram> beside;
    if (besideProgram) {
        beside.emplace();
        QVERIFY(beside->made());
    }
    FakeShell shell;
    BoxSeen box;
    // The answer must be queued before ShowHelpFile runs, because the "not found" box blocks
    // inside that call.
    answerNextBox(box);

    ShowHelpFile();

    if (opens.isEmpty()) {
        QVERIFY(box.opened);
        // The expected settings are in BoxSeen's field order: title, top, width, message, button
        // style, default button, fore and back colours, font name, font size, justification and
        // the last field.
        QCOMPARE(box.settings, QStringList({"System Message", "240", "250", "Help File Not Found.", "0", "0", "0",
                                            "12632256", "ARIAL", "8", "2", "1"}));
        QVERIFY(shell.opened.isEmpty());
    } else {
        QVERIFY(!box.opened);
        // The `opens` column names which of the three copies must have been handed to the opener.
        const QString expected = opens == "own"      ? programFile("PIXAROHELP.HTML")
                                 : opens == "beside" ? beside->path()
                                                     : installedFile;
        QCOMPARE(shell.opened, QStringList{expected});
    }
}

void TestOpenWithShell::volumeControlPlacement_data()
{
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<QRect>("place");

    // At scale 1 the control is raised at left 210, top 230, width 220 and height 214; every other
    // row scales these four numbers.
    QTest::newRow("design screen") << 1.0 << 1.0 << QRect(210, 230, 220, 214);
    // 262.5, 287.5 and 267.5: halves go to the even neighbour, down as well as up.
    QTest::newRow("halves, 1.25") << 1.25 << 1.25 << QRect(262, 288, 275, 268);
    // 367.5, 402.5 and 374.5.
    QTest::newRow("halves, 1.75") << 1.75 << 1.75 << QRect(368, 402, 385, 374);
    // Left and width follow scaleX and top and height follow scaleY: 210×1.6 = 336 and 220×1.6 =
    // 352, while 230×1.25 = 287.5 → 288 and 214×1.25 = 267.5 → 268.
    QTest::newRow("different scales") << 1.6 << 1.25 << QRect(336, 288, 352, 268);
}

void TestOpenWithShell::volumeControlPlacement()
{
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);
    QFETCH(QRect, place);

    // The screen scale is global state that ShowVolumeControl reads, so it must be set before the
    // call.
    glScaleX = scaleX;
    glScaleY = scaleY;
    FakeShell shell;
    FakeWindowSystem windows;

    ShowVolumeControl();

    // The volume control is started with no arguments, through `start` rather than through the
    // file opener.
    QCOMPARE(shell.started, QList<QStringList>{{"pavucontrol"}});
    QCOMPARE(windows.raised, QList<QRect>{place});
}

// `remembered` is the window value that the fake window system holds after both presses. The rows
// show that a second press raises the running control without starting another one, starts a new
// one once the first has ended, and leaves nothing remembered when both starts fail.
void TestOpenWithShell::volumeControlPressedTwice_data()
{
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<bool>("closedBetween");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("raises");
    QTest::addColumn<qint64>("remembered");

    QTest::newRow("the running one is raised") << true << false << 1 << 2 << qint64(1001);
    QTest::newRow("closed in between: started again") << true << true << 2 << 2 << qint64(1002);
    QTest::newRow("cannot start: nothing to raise") << false << false << 2 << 0 << qint64(0);
}

void TestOpenWithShell::volumeControlPressedTwice()
{
    QFETCH(bool, canStart);
    QFETCH(bool, closedBetween);
    QFETCH(int, starts);
    QFETCH(int, raises);
    QFETCH(qint64, remembered);

    FakeShell shell;
    shell.canStart = canStart;
    FakeWindowSystem windows;
    BoxAnswerer boxes;

    ShowVolumeControl();
    // Putting the remembered window into `ended` stands for the control being closed between the
    // presses, so the second press must find it gone and start a new one.
    if (closedBetween)
        windows.ended.insert(windows.volumeControl);
    ShowVolumeControl();

    // Each start that failed says so.
    QCOMPARE(boxes.texts.size(), canStart ? 0 : 2);
    QCOMPARE(shell.started.size(), starts);
    QCOMPARE(windows.raised.size(), raises);
    QCOMPARE(windows.volumeControl, remembered);
}

// Each row names one kind of request and the problem text the fake shell reports. The box must
// show "Couldn't Open " plus the name on its first line and that problem, unchanged, on its
// second.
void TestOpenWithShell::whatCannotBeOpenedIsSaid_data()
{
    QTest::addColumn<QString>("what"); // "file", "volume" or "help"
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("named");
    QTest::newRow("a sound file, no program and no chooser")
        << "file"
        << "No program is set to open MP3 audio files (audio/mpeg)."
        << "/m/song.mp3";
    QTest::newRow("a playlist without xdg-open") << "file"
                                                 << "xdg-open is not installed: install the package xdg-utils."
                                                 << "/m/mix.m3u";
    QTest::newRow("the volume control not installed")
        << "volume"
        << "pavucontrol is not installed: install the package pavucontrol."
        << "The Volume Control";
    QTest::newRow("the help page without xdg-open") << "help"
                                                    << "xdg-open is not installed: install the package xdg-utils."
                                                    << "PIXAROHELP.HTML";
}

void TestOpenWithShell::whatCannotBeOpenedIsSaid()
{
    QFETCH(QString, what);
    QFETCH(QString, problem);
    QFETCH(QString, named);
    FakeShell shell;
    // Every route is made to fail: no program for the file, no way to start one and no open-with
    // chooser. Only the error box is left.
    shell.openResult = 0;
    shell.canStart = false;
    shell.canOfferOpenWith = false;
    shell.problem = problem;
    FakeWindowSystem windows;
    BoxAnswerer boxes;
    // For the help row, a help file is put in the program folder, so ShowHelpFile gets as far as
    // the opener instead of showing its "not found" box.
    if (what == "help")
        QVERIFY(QFile(programFile("PIXAROHELP.HTML")).open(QIODevice::WriteOnly));

    if (what == "file")
        OpenWithShell(named);
    else if (what == "volume")
        ShowVolumeControl();
    else
        ShowHelpFile();

    QCOMPARE(boxes.texts.size(), 1);
    // The two lines of the box text are joined by a carriage return, so splitting on it must give
    // exactly the headline and the problem.
    const QStringList lines = boxes.texts.value(0).split(QChar(13));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith("Couldn't Open ") && lines.at(0).endsWith(named), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), problem);
}

// The folder is everything before the last forward slash. A file in the root opens "/", a
// backslash counts as part of a name, a trailing space on the label does not reach the folder
// part, and a path with no slash, or an empty one, opens nothing.
void TestOpenWithShell::folderOfFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("opened");

    QTest::newRow("file in a folder") << "/home/ann/Photos/pic.jpg" << QStringList{"/home/ann/Photos"};
    QTest::newRow("file in the root") << "/pic.jpg" << QStringList{"/"};
    QTest::newRow("spaces are kept") << "/t/My Photos/a b.jpg " << QStringList{"/t/My Photos"};
    QTest::newRow("backslash is a name character") << "/x/a\\b.jpg" << QStringList{"/x"};
    QTest::newRow("no folder part") << "pic.jpg" << QStringList();
    QTest::newRow("empty label") << "" << QStringList();
}

void TestOpenWithShell::folderOfFile()
{
    QFETCH(QString, path);
    QFETCH(QStringList, opened);

    FakeShell shell;
    ShowFolderOfFile(path);
    QCOMPARE(shell.opened, opened);
}

PIXARO_TEST_MAIN(TestOpenWithShell)
#include "tst_openwithshell.moc"
