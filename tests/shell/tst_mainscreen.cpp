// The main screen's bars from start-up to shutdown, the command line and a skin change.
#include "browser/BrowserState.h"
#include "browser/LocalMenuChoice.h"
#include "browser/MainScreenForms.h"
#include "browser/PathListFile.h"
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "menu/LocalMenu.h"
#include "platform/InstanceSocket.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/Skins.h"
#include "shell/CommandLine.h"
#include "shell/MainFrame.h"
#include "shell/MainScreen.h"
#include "shell/Settings.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "viewer/ImageViewer.h"
#include "viewer/ViewerState.h"
#include "widgets/SkinnedButton.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>

class TestMainScreen : public PixaroTest
{
    Q_OBJECT

private slots:
    void commandLineFolder_data();
    void commandLineFolder();
    void relativeCommandLineMadeAbsolute();
    void helpAndVersionOnlyAlone_data();
    void helpAndVersionOnlyAlone();
    void firstStartBuildsTheBars();
    void firstBuildAloneLoadsThePathList();
    void commandLineFolderIsTaken();
    void skinChangeKeepsFolderAndViewAndSavesNothing();
    void closingSavesTheSettings();
    void laterStartHandsItsPictureOver_data();
    void laterStartHandsItsPictureOver();

private:
    // A first start on a fresh data folder, as the program makes it.
    static void startFresh(MDITForm& frame, const QString& commandLine = QString())
    {
        // Deleting the settings file before LoadMainFrame makes it start from defaults.
        // ActivateMainFrame must come after it, and its command line is how tests hand a picture
        // to the program.
        QFile::remove(SettingsFilePath());
        LoadMainFrame(frame);
        ActivateMainFrame(commandLine);
    }
    // Reads the form's window background through QColorToColour, so it compares directly with the
    // integer colours stored in glSkinTable.
    static qint32 backColourOf(QWidget* form) { return QColorToColour(form->palette().color(QPalette::Window)); }
};

void TestMainScreen::commandLineFolder_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("folder");
    // CommandLineFolder removes surrounding quotes and keeps what comes before the last slash,
    // giving / for a file in the root. The last three rows, /ab, a blank line and a name without a
    // slash, all give an empty folder.
    QTest::newRow("plain") << "/t/Photos/pic.jpg"
                           << "/t/Photos";
    QTest::newRow("in double quotes") << "\"/t/Photos/pic.jpg\""
                                      << "/t/Photos";
    QTest::newRow("spaces in names") << "/t/My Photos/a b.jpg"
                                     << "/t/My Photos";
    QTest::newRow("file in the root") << "/pic.jpg"
                                      << "/";
    QTest::newRow("file in the root, quoted") << "\"/pic.jpg\""
                                              << "/";
    QTest::newRow("three characters") << "/ab"
                                      << "";
    QTest::newRow("blank") << "   "
                           << "";
    QTest::newRow("no slash") << "pic.jpg"
                              << "";
}

void TestMainScreen::commandLineFolder()
{
    QFETCH(QString, commandLine);
    QTEST(CommandLineFolder(commandLine), "folder");
}

void TestMainScreen::helpAndVersionOnlyAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("replyBegins");
    QTest::addColumn<QString>("commandLine");

    // Only a lone, exact --help or --version gets a reply, which must start with the usage or
    // version line and end in a newline. Anything else gets an empty reply and is taken as one
    // picture path.
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: pixaro [PICTURE]\n"
                            << "";
    QTest::newRow("--version") << QStringList{"--version"} << "Varnholt Pixaro " PIXARO_VERSION "\n"
                               << "";
    // Everything else is the one path of a picture.
    QTest::newRow("--help and more") << QStringList{"--help", "me.jpg"} << ""
                                     << "/home/u/--help me.jpg";
    QTest::newRow("another case") << QStringList{"--HELP"} << ""
                                  << "/home/u/--HELP";
    QTest::newRow("short form") << QStringList{"-h"} << ""
                                << "/home/u/-h";
    QTest::newRow("a path ending in --help") << QStringList{"/x/--help"} << ""
                                             << "/x/--help";
    QTest::newRow("nothing") << QStringList() << ""
                             << "";
}

void TestMainScreen::helpAndVersionOnlyAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, replyBegins);
    const QString reply = CommandLineReply(arguments);
    // An empty expected start means no reply is wanted; the arguments must then form the command
    // line text, resolved against /home/u.
    if (replyBegins.isEmpty()) {
        QCOMPARE(reply, QString());
        QTEST(CommandLineText(arguments, "/home/u"), "commandLine");
    } else {
        QVERIFY2(reply.startsWith(replyBegins), qPrintable(reply));
        QVERIFY(reply.endsWith('\n'));
    }
}

void TestMainScreen::relativeCommandLineMadeAbsolute()
{
    // Relative paths are resolved against the given folder with .. collapsed and quotes removed.
    // Several arguments are joined with spaces, so a path containing spaces that arrives split is
    // rebuilt.
    QCOMPARE(CommandLineText({"pics/a.jpg"}, "/home/u"), QString("/home/u/pics/a.jpg"));
    QCOMPARE(CommandLineText({"\"../a.jpg\""}, "/home/u"), QString("/home/a.jpg"));
    QCOMPARE(CommandLineText({"/x/My", "Photos/a.jpg"}, "/home/u"), QString("/x/My Photos/a.jpg"));
    QCOMPARE(CommandLineText({}, "/home/u"), QString());
}

void TestMainScreen::firstStartBuildsTheBars()
{
    MDITForm frame;
    startFresh(frame);
    // With no settings file, the start folder is the home folder, thumbnails are LARGE and skin 0
    // is used.
    QCOMPARE(glCurFolderName, QDir::homePath());
    QCOMPARE(glCurThumbNailType, QString("LARGE"));
    QCOMPARE(int(glCurSkinNo), 0);
    QCOMPARE(frame.windowTitle().left(5), QString("[2.2]"));
    // The hand-over to the browser shows the file list last, so the wheel scrolls it.
    QCOMPARE(glCurFormProc, QString("PixaroMENUCLASS1PROC"));
    QCOMPARE(glButtonStyleName, QString("Standard"));

    // The sizes and positions of the bars are fixed for the default skin, so any change to the
    // layout fails here first.
    QCOMPARE(glTopForm->geometry(), QRect(0, 0, 1024, 64));
    QCOMPARE(glLeftForm->geometry(), QRect(2, 570, 195, 109));
    QCOMPARE(glBottomForm->geometry(), QRect(2, 678, 1024, 64));
    QCOMPARE(glDriveButtonForm->geometry(), QRect(166, 62, 34, 34));
    QCOMPARE(glTopForm->Tag, QString("PixaroFORMTOPPROC"));
    QCOMPARE(glLeftForm->Tag, QString("PixaroFORMLEFTPROC"));
    QCOMPARE(glDriveButtonForm->Tag, QString("PixaroDRVLISTFORMPROC"));
    for (QWidget* bar : {static_cast<QWidget*>(glTopForm), static_cast<QWidget*>(glLeftForm),
                         static_cast<QWidget*>(glBottomForm), static_cast<QWidget*>(glDriveButtonForm)}) {
        QVERIFY(bar->isVisible());
        QCOMPARE(backColourOf(bar), glSkinTable[0].BackColor);
    }

    QCOMPARE(glTopForm->elementAs<Label>(ArrayId::Label1, 3)->text(), QDir::homePath());
    QVERIFY(!glTopForm->elementAs<Label>(ArrayId::Label1, 4)->isVisible());
    // Only these indexes of the NGButPicture1 array are loaded on the top bar; the other indexes
    // must not exist.
    const QList<int> topButtons{4, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17};
    QCOMPARE(glTopForm->loadedIndexes(ArrayId::NGButPicture1), topButtons);
    QCOMPARE(glTopForm->elementAs<PictureBox>(ArrayId::NGButPicture1, 17)->Tag, QString("File List View"));
    QCOMPARE(glTopForm->elementAs<PictureBox>(ArrayId::NGButPicture1, 4)->backColor(), 12632256);
    QCOMPARE(glLeftForm->elementAs<PictureBox>(ArrayId::NGButPicture1, 2)->Tag, QString(" Photo Album"));
    for (int index = 1; index <= 5; ++index)
        QVERIFY(glBottomForm->elementAs<Label>(ArrayId::Label1, index)->isVisible());
    QVERIFY(glDriveButtonForm->element(ArrayId::ButLabel1, 1));
    UnloadMainFrame();
}

void TestMainScreen::firstBuildAloneLoadsThePathList()
{
    // Truncating the file first leaves only the two records written next.
    QFile file(PathListFileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    QVERIFY(AppendPathListRecord(PathListFileName(), "/saved/b"));
    QVERIFY(AppendPathListRecord(PathListFileName(), "/saved/a"));
    MDITForm frame;
    startFresh(frame);
    const auto listed = [] {
        QStringList paths;
        for (const PathEntry& entry : std::as_const(glPathList))
            paths.append(entry.PathName + ' ' + QString::number(entry.SavedYN));
        return paths;
    };
    // The saved records come first, /saved/a before /saved/b although they were written in the
    // other order, with SavedYN 1; the current folder is added last with SavedYN 0.
    const QStringList atStart{"/saved/a 1", "/saved/b 1", QDir::homePath() + " 0"};
    QCOMPARE(listed(), atStart);
    // A rebuild (a skin change) keeps the folders of this run.
    QVERIFY(file.remove());
    BuildMainScreen(QString());
    QCOMPARE(listed(), atStart);
    UnloadMainFrame();
}

void TestMainScreen::commandLineFolderIsTaken()
{
    TempTree tree;
    const QString picture = tree.file("Photos/pic.jpg");
    MDITForm frame;
    // The picture's path is quoted as a shell would pass it, and the folder holding it must become
    // the current folder.
    startFresh(frame, '"' + picture + '"');
    QCOMPARE(glCurFolderName, tree.path("Photos"));
    UnloadMainFrame();
}

void TestMainScreen::skinChangeKeepsFolderAndViewAndSavesNothing()
{
    TempTree tree;
    const QString folder = tree.folder("pics");
    MDITForm frame;
    startFresh(frame);
    glCurFolderName = folder;
    glCurThumbNailType = "CACHED";
    QPointer<TForm> oldTop = glTopForm;
    ShowSkinMenu();
    // Four Down presses and then Enter pick the fifth menu entry, which the checks below expect to
    // be skin 4.
    for (int key : {MappedKey::Down, MappedKey::Down, MappedKey::Down, MappedKey::Down, int(VirtualKey::Enter)})
        glLocalMenu.GetMenu_KeyDown(0, key, 0);
    // ChangeSkin rebuilds the bars as new forms, so glTopForm must now point to a different form
    // than oldTop.
    ChangeSkin();
    QCOMPARE(int(glCurSkinNo), 4);
    QCOMPARE(glCurFolderName, folder);
    QCOMPARE(glCurThumbNailType, QString("CACHED"));
    // No settings file exists after the skin change, so changing skins writes nothing to disk.
    QVERIFY(!QFile::exists(SettingsFilePath()));
    QVERIFY(glTopForm && glTopForm != oldTop);
    QCOMPARE(backColourOf(glTopForm), glSkinTable[4].BackColor);
    QCOMPARE(backColourOf(frame.clientArea()), glSkinTable[4].BackColor);
    QCOMPARE(glTopForm->elementAs<Label>(ArrayId::Label1, 3)->foreColor(), glSkinTable[4].TextColor);
    UnloadMainFrame();
}

void TestMainScreen::closingSavesTheSettings()
{
    TempTree tree;
    const QString folder = tree.folder("kept");
    MDITForm frame;
    // Closing the frame runs UnloadMainFrame, which must save the folder, thumbnail type and skin
    // number that were set below.
    QObject::connect(&frame, &MDITForm::closing, &frame, UnloadMainFrame);
    startFresh(frame);
    glCurFolderName = folder;
    glCurThumbNailType = "NONE";
    glCurSkinNo = 9;
    frame.close();
    QCOMPARE(ReadSetting("CURFOLDERNAME"), folder);
    QCOMPARE(ReadSetting("CURTHUMBNAILTYPE"), QString("NONE"));
    QCOMPARE(ReadSetting("CURSKINNO"), QString("9"));
    QVERIFY(!glTopForm);
}

void TestMainScreen::laterStartHandsItsPictureOver_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("viewerOpenBefore");
    QTest::newRow("a picture") << true << false;
    QTest::newRow("a picture while the viewer shows another") << true << true;
    QTest::newRow("no picture: only to the front") << false << false;
}

void TestMainScreen::laterStartHandsItsPictureOver()
{
    QFETCH(bool, withPicture);
    QFETCH(bool, viewerOpenBefore);
    TempTree tree;
    const QString start = tree.folder("start");
    const QString before = tree.file("start/before.jpg", PictureBytes::Jpeg());
    const QString picture = tree.file("pics/b.jpg", PictureBytes::Jpeg());
    tree.file("pics/a.jpg", PictureBytes::Jpeg());
    MDITForm frame;
    // With viewerOpenBefore, the program starts on before.jpg, so the viewer is already showing
    // another picture when the hand-over arrives.
    startFresh(frame, viewerOpenBefore ? before : QString());
    glCurFolderName = start;
    QCOMPARE(IsViewerOpen(), viewerOpenBefore);
    // Minimising the frame first lets the test check that a hand-over brings it back.
    frame.showMinimized();
    // The listener is keyed to the program folder, the same key the later start uses to find the
    // running program.
    InstanceListener listener(ProgramFolder());
    QVERIFY(listener.listening());
    QObject::connect(&listener, &InstanceListener::handedOver, &frame, TakeHandedCommandLine);

    // The later start runs beside this program's event loop, as another process would.
    std::atomic<int> handed = -1;
    // handed starts at -1 so the main thread can tell when the later start has finished.
    // QTRY_VERIFY keeps the event loop running meanwhile, which the listener needs in order to
    // answer.
    std::thread laterStart([&handed, withPicture, picture] {
        handed = HandToRunningInstance(ProgramFolder(), withPicture ? picture : QString()) ? 1 : 0;
    });
    QTRY_VERIFY(handed != -1);
    laterStart.join();
    QCOMPARE(handed.load(), 1);
    // The hand-over restores the minimised frame whether or not a picture came with it.
    QVERIFY(!(frame.windowState() & Qt::WindowMinimized));
    if (withPicture) {
        QCOMPARE(glCurFolderName, tree.path("pics"));
        QCOMPARE(glFileList.size(), 3);
        QCOMPARE(glFileList.at(1).FileName, QString("b.jpg"));
        QVERIFY(IsViewerOpen());
        QCOMPARE(glViewCurFile, picture);
    } else {
        QCOMPARE(glCurFolderName, start);
        QVERIFY(!IsViewerOpen());
    }
    // The viewer is closed before unloading so that no test leaves it open for the next one.
    if (IsViewerOpen())
        ExitViewer();
    UnloadMainFrame();
}

PIXARO_TEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
