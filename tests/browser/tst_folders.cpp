// Drives and folders: the folder read, Back, the path label, the drive bar and its pop-up.
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/ListColours.h"
#include "browser/MainScreenForms.h"
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "menu/LocalMenu.h"
#include "services/Numbers.h"
#include "services/Skins.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdio>
#include <sys/stat.h>

class TestFolders : public PixaroTest
{
    Q_OBJECT

private slots:
    void folderReadListsWhatItShould();
    void oddNamesListWithoutHarm();
    void unreadableOrVanishedFolderGivesEmptyLists();
    void back_data();
    void back();
    void folderListClickAndKeys();
    void clickOpensTheRowUnderThePointer_data();
    void clickOpensTheRowUnderThePointer();
    void pathLabelClick_data();
    void pathLabelClick();
    void sixthDriveTakesTheFirstCell_data();
    void sixthDriveTakesTheFirstCell();
    void driveCellNotReady();
    void driveListPopup();
    void listColours_data();
    void listColours();

private:
    // The top form's label that shows the current folder's path.
    static Label* pathLabel() { return glTopForm->elementAs<Label>(ArrayId::Label1, PathLabelIndex); }
    static Label* folderCell(int k) { return glFolderListMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, k); }
    static void hover(QWidget* control, QPoint at)
    {
        // A bare move event sent straight to the control, carrying both local and global
        // positions, with no button held.
        QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }
    static void pressKey(TForm* form, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form->keyboardSink(), key, modifiers);
    }
};

void TestFolders::folderReadListsWhatItShould()
{
    TempTree tree;
    // STNF and stnf differ only by case; just stnf is expected in the list.
    tree.folder("pics/STNF");
    tree.folder("pics/stnf");
    tree.folder("pics/Beta");
    tree.folder("pics/alpha");
    tree.folder("pics/.hidden");
    tree.file("pics/photo.jpeg", QByteArray(100, 'x'));
    tree.file("pics/x.JPEG", QByteArray(20, 'x'));
    tree.file("pics/photo.jpe");
    tree.file("pics/photo.tiff");
    tree.file("pics/a.jpg ", QByteArray(7, 'x'));
    tree.file("pics/.dot.mp3", QByteArray(3, 'x'));
    tree.file("pics/xjpeg");
    // A named pipe with a picture's extension; 0600 gives the owner read and write.
    QCOMPARE(::mkfifo(QFile::encodeName(tree.path("pics/pipe.jpg")).constData(), 0600), 0);
    // The tree's own drive, wherever the build folder is mounted.
    FakeDrives drives({"/", tree.root()});

    BrowserScreen screen(tree.path("pics"));
    QCOMPARE(glCurFolderName, tree.path("pics"));
    QCOMPARE(glCurDrive, tree.root());
    // Folders sort without regard to case, and the dot folder is listed too.
    QCOMPARE(FolderListRows(), QStringList({".hidden", "alpha", "Beta", "stnf"}));
    // "a.jpg " is listed trimmed; the FIFO is skipped; a name ending in JPEG needs no dot.
    QCOMPARE(FileListNames(), QStringList({".dot.mp3", "a.jpg", "photo.jpeg", "photo.tiff", "x.JPEG", "xjpeg"}));
    // The file's folder is kept with a trailing slash.
    QCOMPARE(glFileList.at(0).FolderName, tree.path("pics") + '/');
    // The trimmed "a.jpg" cannot be measured, so it adds nothing.
    QCOMPARE(glTotFileSize, float(3 + 100 + 20 + 1 + 1));
    QCOMPARE(BarCaption(glTopForm, PathLabelIndex), tree.path("pics"));
    // The list view makes the first file current.
    QCOMPARE(glCurFileName, tree.path("pics/.dot.mp3"));
}

void TestFolders::oddNamesListWithoutHarm()
{
    TempTree tree;
    const QString folder = tree.folder("odd");
    // Newline, quote, backslash, star and question mark: all five names are expected in the list.
    for (const char* name : {"new\nline.jpg", "quo\"te.jpg", "back\\slash.jpg", "star*.jpg", "what?.jpg"})
        tree.file(QStringLiteral("odd/") + QString::fromUtf8(name));
    tree.folder("odd/sub*folder");
    // A name that is not UTF-8 can only be made with the bytes themselves; Qt cannot give it
    // back, so it stays out of the list.
    const QByteArray invalid = QFile::encodeName(folder) + "/bad\xff\xfe.jpg";
    // fopen takes the raw bytes, so the file is made even though the name is not valid UTF-8.
    std::FILE* file = std::fopen(invalid.constData(), "w");
    QVERIFY(file);
    std::fclose(file);

    BrowserScreen screen(folder);
    // Five names: every odd name is listed, and only the one that is not UTF-8 stays out.
    QCOMPARE(FileListNames().size(), 5);
    QVERIFY(FileListNames().contains("new\nline.jpg"));
    QVERIFY(FileListNames().contains("back\\slash.jpg"));
    // A folder name with a wildcard is never a folder to enter.
    QVERIFY(FolderListRows().isEmpty());
}

void TestFolders::unreadableOrVanishedFolderGivesEmptyLists()
{
    TempTree tree;
    tree.file("gone/a.jpg");
    tree.folder("gone/sub");
    BrowserScreen screen(tree.path("gone"));
    QCOMPARE(FileListNames().size(), 1);
    // The folder and all it held are removed while the browser still shows them.
    QVERIFY(QDir(tree.path("gone")).removeRecursively());
    BoxAnswerer boxes;
    // The current folder still names the removed path, so the next read is of a folder that is
    // gone.
    glCurFolderName = tree.path("gone");
    // Insert on the folder list reads the current folder again.
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_Insert);
    QVERIFY(FileListNames().isEmpty());
    QVERIFY(FolderListRows().isEmpty());
    // A vanished folder gives empty lists without any box.
    QVERIFY(boxes.texts.isEmpty());
}

void TestFolders::back_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("currentRow");
    QTest::addColumn<QString>("message");
    // Each row gives the start folder, the folder Back reaches, the row the prompt should rest on
    // there, and any message box text.
    QTest::newRow("root") << "/"
                          << "/"
                          << ""
                          << "You Are At Root Directory";
    QTest::newRow("a folder in the root") << "/usr"
                                          << "/"
                                          << "usr"
                                          << "";
    QTest::newRow("a folder on a mount") << "media/usb/A"
                                         << "media/usb/"
                                         << "A"
                                         << "";
    // Back from a mount point leaves the drive and lands in its parent, with the prompt on usb.
    QTest::newRow("a mount point") << "media/usb/"
                                   << "media"
                                   << "usb"
                                   << "";
}

void TestFolders::back()
{
    QFETCH(QString, start);
    QFETCH(QString, folder);
    TempTree tree;
    tree.folder("media/usb/A");
    // Paths starting with '/' are used as they are; any other is taken inside the tree.
    const auto inTree = [&tree](const QString& path) { return path.startsWith('/') ? path : tree.path(path); };
    // The tree's media/usb is registered as a drive besides "/", so the mount rows exercise a
    // drive's root.
    FakeDrives drives({"/", tree.path("media/usb")});
    BrowserScreen screen(inTree(start));
    BoxAnswerer boxes;
    // Backspace reaches Back through the folder list's hot keys.
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_Backspace);
    QCOMPARE(glCurFolderName, inTree(folder));
    QFETCH(QString, currentRow);
    // An empty row name means no prompt is checked, as at the root where Back goes nowhere.
    if (!currentRow.isEmpty())
        QCOMPARE(glFolderListMenu.GetMenuLastPrompt(), currentRow);
    QFETCH(QString, message);
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    // Shift or Ctrl with Backspace is no Back.
    const QString here = glCurFolderName;
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_Backspace, Qt::ShiftModifier);
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(glCurFolderName, here);
}

void TestFolders::folderListClickAndKeys()
{
    TempTree tree;
    tree.folder("top/one/deeper");
    tree.folder("top/two");
    BrowserScreen screen(tree.path("top"));
    // The prompt follows the pointer; the first move after a build only arms that.
    hover(folderCell(2), QPoint(5, 5));
    hover(folderCell(2), QPoint(6, 5));
    QTest::mouseClick(folderCell(2), Qt::LeftButton, {}, QPoint(6, 5));
    QCOMPARE(glCurFolderName, tree.path("top/two"));
    // A right click anywhere in the list goes back.
    QTest::mouseClick(glFolderListMenu.GetMenuForm(), Qt::RightButton, {}, QPoint(5, 100));
    QCOMPARE(glCurFolderName, tree.path("top"));
    // Going back puts the prompt on the folder just left.
    QCOMPARE(glFolderListMenu.GetMenuLastPrompt(), QString("two"));
    // Type-ahead, then Enter, enters the folder the prompt is on.
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_O);
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_Return);
    QCOMPARE(glCurFolderName, tree.path("top/one"));
    QCOMPARE(FolderListRows(), QStringList{"deeper"});
}

void TestFolders::clickOpensTheRowUnderThePointer_data()
{
    QTest::addColumn<int>("moves");  // moves onto the row before the click
    QTest::addColumn<int>("upKeys"); // Up keys between the moves and the click
    // Pictures is row 4. In the first row the pointer rests on it while two Up keys move the
    // prompt two rows away; the click must still open Pictures.
    QTest::newRow("pointer resting while the keys move the prompt") << 2 << 2;
    QTest::newRow("pointer jumped straight onto the row") << 1 << 0;
    QTest::newRow("no move at all") << 0 << 0;
}

void TestFolders::clickOpensTheRowUnderThePointer()
{
    QFETCH(int, moves);
    QFETCH(int, upKeys);
    TempTree tree;
    for (const char* name : {"top/.cache", "top/Documents", "top/Music", "top/Pictures"})
        tree.folder(name);
    BrowserScreen screen(tree.path("top"));
    QCOMPARE(FolderListRows().value(3), QString("Pictures"));
    for (int i = 0; i < moves; ++i)
        hover(folderCell(4), QPoint(5 + i, 5));
    for (int i = 0; i < upKeys; ++i)
        pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_Up);
    // The click lands where the last move left the pointer: x 6 after two moves, x 5 after one or
    // none.
    QTest::mouseClick(folderCell(4), Qt::LeftButton, {}, QPoint(5 + qMax(0, moves - 1), 5));
    QCOMPARE(glCurFolderName, tree.path("top/Pictures"));
}

void TestFolders::pathLabelClick_data()
{
    // The click falls on the first character after this text, measured from the tree's root.
    QTest::addColumn<QString>("before"); // the caption left of the clicked character, after the tree's root
    QTest::addColumn<QString>("folder"); // relative to the tree; "/" for the root
    QTest::newRow("a middle segment") << "/"
                                      << "b";
    QTest::newRow("the leading slash") << ""
                                       << "/";
    QTest::newRow("the last segment") << "/b/c/"
                                      << "b/c/d";
    // Past the end of the caption the click opens the whole path, the current folder.
    QTest::newRow("past the end") << "/b/c/d"
                                  << "b/c/d";
}

void TestFolders::pathLabelClick()
{
    QFETCH(QString, before);
    QFETCH(QString, folder);
    TempTree tree;
    tree.folder("b/c/d");
    BrowserScreen screen(tree.path("b/c/d"));
    Label* label = pathLabel();
    const QFontMetricsF metrics(label->font());
    // The first pixel of the character after the text before, or the leading '/' itself.
    const int x = before.isEmpty() ? 1 : qFloor(metrics.horizontalAdvance(tree.root() + before)) + 1;
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(x, label->height() / 2));
    QCOMPARE(glCurFolderName, folder == "/" ? QString("/") : tree.path(folder));
}

void TestFolders::sixthDriveTakesTheFirstCell_data()
{
    QTest::addColumn<int>("mounts"); // besides "/"
    QTest::newRow("exactly six drives") << 5;
    QTest::newRow("seven drives") << 6;
}

void TestFolders::sixthDriveTakesTheFirstCell()
{
    QFETCH(int, mounts);
    TempTree tree;
    // Drive 0 is "/", followed by one tree folder per mount; the start drive, drives.at(5), is the
    // sixth.
    QStringList drives{"/"};
    for (int i = 1; i <= mounts; ++i)
        drives.append(tree.folder(QStringLiteral("m%1").arg(i)));
    FakeDrives fake(drives);
    BrowserScreen screen(drives.at(5));
    QCOMPARE(glCurDrive, drives.at(5));
    const QStringList cells = {glDriveBarMenu.GetDataOfRowWithGivenFldNo(0, 0),
                               glDriveBarMenu.GetDataOfRowWithGivenFldNo(1, 0),
                               glDriveBarMenu.GetDataOfRowWithGivenFldNo(4, 0)};
    // The current sixth drive shows in cell 0 in place of "/", while cells 1 and 4 keep drives 1
    // and 4; seven drives do not change this.
    QCOMPARE(cells, QStringList({drives.at(5), drives.at(1), drives.at(4)}));
    QCOMPARE(glDriveBarMenu.GetMenuLastPrompt(), drives.at(5));
}

void TestFolders::driveCellNotReady()
{
    TempTree tree;
    const QString usb = tree.folder("usb");
    FakeDrives drives({"/", usb});
    // The usb drive is listed but reports not ready.
    drives.setNotReady(usb);
    const QString start = tree.folder("start");
    BrowserScreen screen(start);
    BoxAnswerer boxes;
    // Drive cell 2 is the second drive, usb; the bar's labels count from 1.
    QTest::mouseClick(glDriveBarMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 2), Qt::LeftButton);
    // The box text is the drive, character 13, then the message.
    QCOMPARE(boxes.texts, QStringList{usb + QChar(13) + "Not a Valid Drive Or No Disk Present."});
    QCOMPARE(glCurFolderName, start);
    // A drive that is not ready leaves both the folder and the bar's prompt where they were.
    QCOMPARE(glDriveBarMenu.GetMenuLastPrompt(), QString("/"));
    // A ready one goes to its root.
    QTest::mouseClick(glDriveBarMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 1), Qt::LeftButton);
    QCOMPARE(glCurFolderName, QString("/"));
}

void TestFolders::driveListPopup()
{
    TempTree tree;
    const QString usb = tree.folder("usb");
    FakeDrives drives({"/", usb});
    BrowserScreen screen(tree.folder("start"));
    // F2 from the folder list opens the pop-up on the current drive.
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_F2);
    QCOMPARE(glLocalMenuOpenYN, quint8(1));
    TForm* popup = glLocalMenu.GetMenuForm();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->Tag, QString("PIXARODRIVELISTLOCALMENUCLASSPROC"));
    QCOMPARE(glLocalMenu.GetMenuLastPrompt(), QString("/"));
    pressKey(popup, Qt::Key_Escape);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));

    // Button 1 of the drive button form opens the same pop-up.
    QTest::mouseClick(glDriveButtonForm->elementAs<Label>(ArrayId::ButLabel1, 1), Qt::LeftButton);
    popup = glLocalMenu.GetMenuForm();
    pressKey(popup, Qt::Key_Down);
    pressKey(popup, Qt::Key_Return);
    // Entering a drive opens its root, written with a trailing slash.
    QCOMPARE(glCurFolderName, usb + '/');
    QCOMPARE(glCurDrive, usb);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glDriveBarMenu.GetMenuLastPrompt(), usb);
}

void TestFolders::listColours_data()
{
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    // menu back, prompt back, field back, menu fore, prompt fore, field fore, border
    QTest::addColumn<QList<QColor>>("colours");
    // A light skin: a dark prompt; the field lighter, its text contrasting; the border darker.
    QTest::newRow("skin 0, light") << QColor(252, 172, 172) << QColor(0, 0, 0)
                                   << QList<QColor>{QColor(252, 172, 172), QColor(10, 10, 10),    QColor(255, 202, 202),
                                                    QColor(0, 0, 0),       QColor(240, 240, 240), QColor(128, 75, 75),
                                                    QColor(212, 132, 132)};
    // A dark skin: a light prompt, and the field text the field inverted.
    QTest::newRow("skin 4, dark") << QColor(0, 72, 52) << QColor(228, 255, 255)
                                  << QList<QColor>{QColor(0, 72, 52),     QColor(240, 240, 240), QColor(30, 102, 82),
                                                   QColor(228, 255, 255), QColor(10, 10, 10),    QColor(225, 153, 173),
                                                   QColor(0, 32, 12)};
    // Every part at least 223: the field goes darker instead.
    QTest::newRow("near white") << QColor(250, 240, 230) << QColor(0, 0, 0)
                                << QList<QColor>{QColor(250, 240, 230), QColor(10, 10, 10),    QColor(220, 210, 200),
                                                 QColor(0, 0, 0),       QColor(240, 240, 240), QColor(93, 83, 73),
                                                 QColor(210, 200, 190)};
}

void TestFolders::listColours()
{
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QFETCH(QList<QColor>, colours);
    // The table is rebuilt first so every row starts from the same skins, then entry 0 takes the
    // row's back and text colours.
    BuildSkinTable();
    glSkinTable[0] = {QColorToColour(back), 12, QColorToColour(text)};
    const ListColours got = GetSkinListColours();
    const QList<QColor> gotColours{ColourToQColor(got.MenuBack),   ColourToQColor(got.PromptBack),
                                   ColourToQColor(got.FldBack),    ColourToQColor(got.MenuFore),
                                   ColourToQColor(got.PromptFore), ColourToQColor(got.FldFore),
                                   ColourToQColor(got.Border)};
    QCOMPARE(gotColours, colours);
}

PIXARO_TEST_MAIN(TestFolders)
#include "tst_folders.moc"
