// The file list in its three views, selecting and opening files, the bottom bar and the return
// from the viewer.
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FileList.h"
#include "browser/MainScreenForms.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "platform/FileSystem.h"
#include "services/TextServices.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FakeShell.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "viewer/ImageViewer.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QLineEdit>

// Each test builds its folder with TempTree and shows it with BrowserScreen, then reads the
// results from the shared browser globals and bottom bar labels.
class TestFileList : public PixaroTest
{
    Q_OBJECT

private slots:
    void cachedViewWantsRoom_data();
    void cachedViewWantsRoom();
    void rowsOfEachView_data();
    void rowsOfEachView();
    void emptyFolder();
    void selectThenOpenInTheListView();
    void thumbnailOfAMovieOpensAtOnce_data();
    void thumbnailOfAMovieOpensAtOnce();
    void cursorKeysMoveTheBottomBar();
    void clickGivesTheFileListTheKeys_data();
    void clickGivesTheFileListTheKeys();
    void returnFromTheViewer();
    void statusOfAFile();
    void totalsGroupTheirDigits();

private:
    // Cells of the file list's menu are numbered from 1, so cell(2) is the second file in list
    // view.
    static Label* cell(int k) { return glFileListMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, k); }
    static void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(control, button, {}, QPoint(4, 4));
    }
    // Keys go to the menu form's keyboard sink directly, whichever widget has the focus.
    static void pressKey(Qt::Key key) { QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), key); }
};

void TestFileList::cachedViewWantsRoom_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<QString>("view");
    // 4,999,499 bytes are 4999 thousands; 4,999,500 round (halves to even) to 5000.
    QTest::newRow("one byte short") << qint64(4999499) << "NONE";
    QTest::newRow("just enough") << qint64(4999500) << "CACHED";
    // 3,000,000,000,000,000 bytes are 3,000,000,000,000 thousands, more than 2^31 = 2,147,483,648,
    // and must still count as room enough.
    QTest::newRow("more than 2^31 thousands") << qint64(3000000000000000) << "CACHED";
}

void TestFileList::cachedViewWantsRoom()
{
    QFETCH(qint64, freeBytes);
    QFETCH(QString, view);
    TempTree tree;
    tree.file("pics/a.bmp", PictureBytes::Bmp());
    FakeDrives drives({"/"});
    drives.setFreeBytes("/", freeBytes);
    BrowserScreen screen(tree.path("pics"));
    BoxAnswerer boxes;
    // The top bar's sixteenth picture button asks for the cached view; short of room the list
    // falls back to "NONE" and says so in a box.
    click(glTopForm->elementAs<PictureBox>(ArrayId::NGButPicture1, 16));
    QCOMPARE(glCurThumbNailType, view);
    const QStringList expected{QStringLiteral("Not Enough Disk Space.") + QChar(13) + "Switching To File List View."};
    QCOMPARE(boxes.texts, view == "NONE" ? expected : QStringList());
    // The list view puts one file on a row, the cached view five.
    QCOMPARE(glFileListMenu.GetMenuTotHorFld(), view == "NONE" ? 1 : 5);
}

void TestFileList::rowsOfEachView_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("rows");
    // Five files to a row in the cached view: 7 and 10 files fill 2 rows, 11 need 3.
    QTest::newRow("cached, 7") << "CACHED" << 7 << 2;
    QTest::newRow("cached, 10") << "CACHED" << 10 << 2;
    QTest::newRow("cached, 11") << "CACHED" << 11 << 3;
    // Seven files on 4 rows means two to a row in the large view; the list view gives each file
    // its own row.
    QTest::newRow("large, 7") << "LARGE" << 7 << 4;
    QTest::newRow("list, 7") << "NONE" << 7 << 7;
}

void TestFileList::rowsOfEachView()
{
    QFETCH(QString, view);
    QFETCH(int, files);
    TempTree tree;
    for (int i = 0; i < files; ++i)
        tree.file(QStringLiteral("pics/%1.mp3").arg(i, 2, 10, QChar('0')));
    BrowserScreen screen(tree.path("pics"), view);
    // QTEST compares with the "rows" column of the current row.
    QTEST(int(glFileListMenu.GetTotRecord()), "rows");
    QCOMPARE(glFileListMenu.GetMenuFldTitle(0), "File List of " + tree.path("pics"));
    // The cells show the names; the first file is current and in the bottom bar.
    QCOMPARE(glCurFileName, tree.path("pics/00.mp3"));
    QCOMPARE(BottomLabel(FileLabelIndex), tree.path("pics/00.mp3"));
    QVERIFY(cell(2)->text().contains("01.mp3"));
    QVERIFY(!cell(2)->text().contains(tree.path("pics")));
}

void TestFileList::emptyFolder()
{
    TempTree tree;
    // An empty folder must leave the current file and both bottom labels empty rather than showing
    // stale values.
    BrowserScreen screen(tree.folder("empty"), "CACHED");
    QCOMPARE(glFileListMenu.GetTotRecord(), 0);
    QVERIFY(glCurFileName.isEmpty());
    QVERIFY(BottomLabel(FileLabelIndex).isEmpty());
    QVERIFY(BottomLabel(TotalsLabelIndex).isEmpty());
}

void TestFileList::selectThenOpenInTheListView()
{
    TempTree tree;
    tree.file("media/a.jpg", PictureBytes::Jpeg());
    const QString clip = tree.file("media/b.avi");
    const QString song = tree.file("media/c.mp3");
    BrowserScreen screen(tree.path("media"));
    FakeShell shell;
    // A first click only selects the clip; the shell is not asked to open anything.
    click(cell(2));
    QCOMPARE(glCurFileName, clip);
    QCOMPARE(BottomLabel(FileLabelIndex), clip);
    QVERIFY(shell.opened.isEmpty());
    // A second click on the selected cell opens it through the shell, and clicking another cell
    // then selects it without opening it.
    click(cell(2));
    QCOMPARE(shell.opened, QStringList{clip});
    click(cell(3));
    QCOMPARE(glCurFileName, song);
    QCOMPARE(shell.opened, QStringList{clip});
}

void TestFileList::thumbnailOfAMovieOpensAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("movie") << "b.avi";
    QTest::newRow("sound") << "b.WAV";
    QTest::newRow("playlist") << "b.m3u";
}

void TestFileList::thumbnailOfAMovieOpensAtOnce()
{
    QFETCH(QString, name);
    TempTree tree;
    tree.file("media/a.jpg", PictureBytes::Jpeg());
    // Every name gets the same playlist header as its bytes.
    const QString clip = tree.file("media/" + name, "#EXTM3U\r\n");
    BrowserScreen screen(tree.path("media"), "LARGE");
    FakeShell shell;
    auto* thumbnail = glFileListMenu.GetMenuForm()->elementAs<ImageControl>(ArrayId::Image1, 2);
    // In the large view one click on a movie, sound or playlist thumbnail opens it at once, and
    // each further click opens it again without starting the viewer.
    click(thumbnail);
    QCOMPARE(shell.opened, QStringList{clip});
    QCOMPARE(glCurFileName, clip);
    click(thumbnail);
    QCOMPARE(shell.opened, QStringList({clip, clip}));
    QVERIFY(!IsViewerOpen());
}

void TestFileList::cursorKeysMoveTheBottomBar()
{
    TempTree tree;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        tree.file(QStringLiteral("pics/") + name, PictureBytes::Jpeg());
    BrowserScreen screen(tree.path("pics"));
    glFileListMenu.SetFocus();
    // Down moves to the next file and End to the last; pressing A brings a.jpg back into the
    // bottom bar.
    pressKey(Qt::Key_Down);
    QCOMPARE(BottomLabel(FileLabelIndex), tree.path("pics/b.jpg"));
    pressKey(Qt::Key_End);
    QCOMPARE(BottomLabel(FileLabelIndex), tree.path("pics/c.jpg"));
    QCOMPARE(glCurFileName, tree.path("pics/c.jpg"));
    pressKey(Qt::Key_A);
    QCOMPARE(BottomLabel(FileLabelIndex), tree.path("pics/a.jpg"));
}

void TestFileList::clickGivesTheFileListTheKeys_data()
{
    QTest::addColumn<QString>("view");
    // Qt key code pressed after the click to prove the file list reacts to it.
    QTest::addColumn<int>("nextKey"); // 0: none
    QTest::newRow("a row of the list") << "NONE" << int(Qt::Key_Down);
    QTest::newRow("a thumbnail's caption") << "LARGE" << 0;
}

void TestFileList::clickGivesTheFileListTheKeys()
{
    QFETCH(QString, view);
    QFETCH(int, nextKey);
    TempTree tree;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        tree.file(QStringLiteral("pics/") + name, PictureBytes::Jpeg());
    tree.folder("pics/sub");
    BrowserScreen screen(tree.path("pics"), view);
    // The focus starts on the folder list, so the click must move it to the file list's keyboard
    // sink.
    glFolderListMenu.SetFocus();
    click(cell(2));
    QCOMPARE(glCurFileName, tree.path("pics/b.jpg"));
    QCOMPARE(QApplication::focusWidget(), glFileListMenu.GetMenuForm()->keyboardSink());
    // The keys go where a user's keys go: to the widget with the focus.
    if (nextKey != 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(nextKey));
        QCOMPARE(BottomLabel(FileLabelIndex), tree.path("pics/c.jpg"));
    }
    // The click must leave the folder list's last prompt on the sub folder.
    QCOMPARE(glFolderListMenu.GetMenuLastPrompt(), QString("sub"));
    // Ctrl+A ticks all three files of the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    for (qint16 k = 1; k <= 3; ++k)
        QCOMPARE(glFileListMenu.GetMenuCheckBoxValue(k), quint8(1));
}

void TestFileList::returnFromTheViewer()
{
    TempTree tree;
    for (int i = 0; i < 40; ++i)
        tree.file(QStringLiteral("pics/%1.jpg").arg(i, 2, 10, QChar('0')), PictureBytes::Jpeg());
    BrowserScreen screen(tree.path("pics"));
    // The viewer's position and moved flag are set as if the viewer had ended on file 33, which of
    // 00 to 39 is 33.jpg.
    glViewerFileNo = 33;
    glViewerMovedYN = 1;
    // Any event of the file list shows the picture the viewer ended on.
    pressKey(Qt::Key_Shift);
    QCOMPARE(BottomLabel(FileLabelIndex), tree.path("pics/33.jpg"));
    QCOMPARE(glFileListMenu.GetMenuLastCi(), 33);
    // The flag is cleared so the next event of the list does not move it back again.
    QCOMPARE(glViewerMovedYN, quint8(0));
}

void TestFileList::statusOfAFile()
{
    TempTree tree;
    const QString path = tree.file("pics/a.bmp", QByteArray(1500, 'x'));
    const QDateTime date(QDate(2009, 4, 5), QTime(10, 30));
    tree.setDate("pics/a.bmp", date);
    BrowserScreen screen(tree.path("pics"));
    QCOMPARE(BottomLabel(FileLabelIndex), path);
    // 1500 bytes show as "1.5KB", and the date uses the day/month name/year format.
    QCOMPARE(BottomLabel(SizeLabelIndex), QString("1.5KB"));
    QCOMPARE(BottomLabel(DateLabelIndex), FormatDateTimeText(date, 1, 1));
    QVERIFY(BottomLabel(DateLabelIndex).startsWith("5/Apr/2009"));
    // An empty path clears the file's three labels and keeps the totals.
    const QString totals = BottomLabel(TotalsLabelIndex);
    QCOMPARE(totals, QString("Total 1 Files of 1.5KB"));
    // An empty path stands for no file.
    ShowFileStatus(QString());
    QVERIFY(BottomLabel(FileLabelIndex).isEmpty());
    QVERIFY(BottomLabel(SizeLabelIndex).isEmpty());
    QVERIFY(BottomLabel(DateLabelIndex).isEmpty());
    QCOMPARE(BottomLabel(TotalsLabelIndex), totals);
}

void TestFileList::totalsGroupTheirDigits()
{
    TempTree tree;
    BrowserScreen screen(tree.folder("pics"));
    // The totals are read from the shared file list and total size, so setting them without files
    // on disk is enough.
    glFileList = QList<FileEntry>(1235, FileEntry{"x.jpg", tree.path("pics/")});
    glTotFileSize = 56.7e6f;
    ShowFileStatus(tree.path("pics/x.jpg"));
    // The count is grouped by thousands with commas, and 56.7e6 bytes show as "56.7MB".
    QCOMPARE(BottomLabel(TotalsLabelIndex), QString("Total 1,234 Files of 56.7MB"));
}

PIXARO_TEST_MAIN(TestFileList)
#include "tst_filelist.moc"
