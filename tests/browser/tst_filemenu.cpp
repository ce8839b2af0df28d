// The File Menu and the file list's keys for checked files, on the whole main screen over real
// folders: where the menu opens, what its commands do on the disk, and a delete that runs long.
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FileMenu.h"
#include "browser/FolderList.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "menu/AlbumBasketList.h"
#include "menu/LocalMenu.h"
#include "services/ScreenMetrics.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeCursor.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

namespace {

// Answers handed to BoxAnswerer: Yes accepts a box's question and No refuses it, as the basket
// rows of selectAllAndClearAll show (No keeps the basket, Yes empties it).
constexpr int Yes = 13;
constexpr int No = 27;

// Plain files now on disk in folder, sorted by name, so the disk can be compared with what the
// file list shows; subfolders are left out.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Writes count files named s00.mp3, s01.mp3 and so on, each holding its own index as text, and
// returns their bare names in creation order. The two-digit zero padding keeps that order equal to
// a name sort: s09 comes before s10, where unpadded s9 would sort after s10.
QStringList makeFiles(TempTree& tree, const QString& folder, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QFileInfo(tree.file(QStringLiteral("%1/s%2.mp3").arg(folder).arg(i, 2, 10, QChar('0')),
                                         QByteArray::number(i)))
                         .fileName());
    return names;
}

TForm* fileListForm()
{
    return glFileListMenu.GetMenuForm();
}

// k counts from 1, so cell 1 shows record 0; the loops below compare fileBox(k) with record k - 1
// for that reason.
Label* fileCell(int k)
{
    return fileListForm()->elementAs<Label>(ArrayId::Label1, k);
}

QCheckBox* fileBox(int k)
{
    return fileListForm()->elementAs<QCheckBox>(ArrayId::Check1, k);
}

// Keys go to the form's keyboard sink, the line edit these tests feed all file-list keys through,
// with optional modifiers such as Ctrl or Shift.
void fileListKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(fileListForm()->keyboardSink(), key, modifiers);
}

// The default point (5, 5) lies inside even a small cell, so the click lands on the cell and not
// beside it.
void rightClick(QWidget* widget, QPoint at = QPoint(5, 5))
{
    QTest::mouseClick(widget, Qt::RightButton, {}, at);
}

// The checked records of the file list's single column.
QList<int> checkedRecords()
{
    QList<int> records;
    // Only field 0 of each record is read, which fits the one-column list;
    // shiftRangeInTheCachedGrid reads ChkBoxValues directly for its five fields.
    for (int r = 0; r < glFileListMenu.GetTotRecord(); ++r) {
        if (ChkBoxValues[r][0] == 1)
            records.append(r);
    }
    return records;
}

// Chooses a row of the open File Menu by its keys.
void chooseFromMenu(int row)
{
    // QVERIFY returns from this helper on failure, so no keys are sent when a right click did not
    // open the menu.
    QVERIFY(glLocalMenuOpenYN == 1);
    QLineEdit* sink = glLocalMenu.GetMenuForm()->keyboardSink();
    // The prompt starts on the first row, so Row values double as Down counts: DeleteRow is four
    // Downs, then Return.
    for (int i = 0; i < row; ++i)
        QTest::keyClick(sink, Qt::Key_Down);
    QTest::keyClick(sink, Qt::Key_Return);
}

// Row order of the File Menu, as menuOpensBesideThePointer checks it; chooseFromMenu counts Down
// keys by these values, so they must keep that order.
enum Row
{
    CutRow,
    CopyRow,
    PasteRow,
    RenameRow,
    DeleteRow,
    SelectAllRow,
    ClearAllRow
};

} // namespace

class TestFileMenu : public PixaroTest
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void menuOpensBesideThePointer();
    void rightClickChecksTheCell_data();
    void rightClickChecksTheCell();
    void checkBoxClicks();
    void shiftRangeInTheCachedGrid();
    void ctrlATwice();
    void pasteRowCounts();
    void ctrlXAfterAMenuPaste();
    void selectAllAndClearAll_data();
    void selectAllAndClearAll();
    void findResultIsClearedAfterADelete();
    void deleteByRealEvents();
    void noInputDuringALongDelete();
};

void TestFileMenu::placement_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPointF>("place");
    // Each row gives the menu's top-left for a pointer at a scale. In the open it sits fifteen
    // pixels above the pointer, (100, 100) giving (100, 85); near the right and bottom it is
    // pulled back, (530, 300) giving (400, 115).
    QTest::newRow("640 x 480, near the right and bottom") << 1.0 << QPoint(530, 300) << QPointF(400, 115);
    QTest::newRow("640 x 480, in the open") << 1.0 << QPoint(100, 100) << QPointF(100, 85);
    QTest::newRow("640 x 480, just inside both edges") << 1.0 << QPoint(520, 285) << QPointF(520, 270);
    QTest::newRow("1024 x 768, near the right and bottom") << 1.6 << QPoint(900, 700) << QPointF(432.5, 252.5);
}

void TestFileMenu::placement()
{
    QFETCH(double, scale);
    QFETCH(QPoint, pointer);
    QFETCH(QPointF, place);
    // Both global scale factors are set before the call, as the rows differ only by them and the
    // pointer.
    glScaleX = glScaleY = scale;
    QCOMPARE(FileMenuPlace(pointer), place);
}

void TestFileMenu::menuOpensBesideThePointer()
{
    TempTree tree;
    makeFiles(tree, "music", 2);
    BrowserScreen screen(tree.path("music"));
    FakeCursor cursor(QPoint(900, 700));
    rightClick(fileCell(1));
    QVERIFY(glLocalMenu.GetMenuForm());
    // The expected spot is the 1.6 row of placement scaled up: 432.5 * 1.6 = 692 and 252.5 * 1.6 =
    // 404, for the same pointer at (900, 700).
    QCOMPARE(glLocalMenu.GetMenuForm()->pos(), QPoint(692, 404));
    // The Tag tells which local menu is open; driveListPopup checks the drive list's Tag the same
    // way.
    QCOMPARE(glLocalMenu.GetMenuForm()->Tag, QString("PIXAROCopyPasteLOCALMENUCLASSPROC"));
    QStringList rows;
    for (int r = 0; r < glLocalMenu.GetTotRecord(); ++r)
        rows.append(glLocalMenu.GetDataOfRowWithGivenFldNo(0, r));
    QCOMPARE(rows, QStringList({"Cut", "Copy", "Paste", "Rename", "Delete", "Select All", "Clear All"}));
    // Escape closes it and changes nothing.
    QTest::keyClick(glLocalMenu.GetMenuForm()->keyboardSink(), Qt::Key_Escape);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
    // Record 0 stays checked: the right click on cell 1 checked its file before the menu opened,
    // and Escape does not undo that.
    QCOMPARE(checkedRecords(), QList<int>{0});
}

void TestFileMenu::rightClickChecksTheCell_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QList<int>>("checked");
    // File box 1 is checked first in every row. A right click on unchecked cell 2 adds record 1,
    // one on the checked cell 1 leaves it alone, and one on the background checks nothing.
    QTest::newRow("an unchecked file") << "second" << QList<int>{0, 1};
    QTest::newRow("a checked file") << "first" << QList<int>{0};
    QTest::newRow("the background") << "background" << QList<int>{0};
}

void TestFileMenu::rightClickChecksTheCell()
{
    QFETCH(QString, where);
    QFETCH(QList<int>, checked);
    TempTree tree;
    makeFiles(tree, "music", 3);
    BrowserScreen screen(tree.path("music"));
    FakeCursor cursor(QPoint(300, 300));
    QTest::mouseClick(fileBox(1), Qt::LeftButton, {}, QPoint(4, 4));
    if (where == "second")
        rightClick(fileCell(2));
    else if (where == "first")
        rightClick(fileCell(1));
    else
        rightClick(fileListForm(), QPoint(fileListForm()->width() / 2, fileListForm()->height() - 40));
    QCOMPARE(glLocalMenuOpenYN, quint8(1));
    QCOMPARE(checkedRecords(), checked);
    // The shown boxes are compared as well as the stored values, so the widgets and ChkBoxValues
    // cannot drift apart.
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(fileBox(k)->isChecked(), checked.contains(k - 1));
}

void TestFileMenu::checkBoxClicks()
{
    TempTree tree;
    makeFiles(tree, "music", 5);
    BrowserScreen screen(tree.path("music"));
    QTest::mouseClick(fileBox(2), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(checkedRecords(), QList<int>{1});
    QVERIFY(fileBox(2)->isChecked());
    // A plain click makes its record current, and that record is the anchor a later Shift click
    // ranges from.
    QCOMPARE(glFileListMenu.GetMenuLastCi(), 1);
    QTest::mouseClick(fileBox(4), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    // Shift on box 4 checks records 1 to 3, from the anchor through record 3.
    QCOMPARE(checkedRecords(), QList<int>({1, 2, 3}));
    QTest::mouseClick(fileBox(2), Qt::LeftButton, {}, QPoint(4, 4));
    // A plain click on a checked box unchecks only that record and leaves the range's other two.
    QCOMPARE(checkedRecords(), QList<int>({2, 3}));
    // What shows is what is stored.
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(fileBox(k)->isChecked(), k == 3 || k == 4);
}

void TestFileMenu::shiftRangeInTheCachedGrid()
{
    TempTree tree;
    makeFiles(tree, "music", 30);
    // In the cached view each record holds five fields, so box k is record (k - 1) / 5, field (k -
    // 1) % 5.
    BrowserScreen screen(tree.path("music"), "CACHED");
    QCOMPARE(glFileListMenu.GetMenuTotHorFld(), 5);
    // Record 2, field 3: a Shift click with no anchor only sets it.
    QTest::mouseClick(fileBox(14), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    QVERIFY(!fileBox(14)->isChecked());
    // Record 4, field 1.
    QTest::mouseClick(fileBox(22), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    // The range runs in reading order from record 2, field 3 to record 4, field 1, the anchor
    // included: fields 3 and 4 of record 2, all of record 3, fields 0 and 1 of record 4.
    const QList<QList<int>> expected{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 1},
                                     {1, 1, 1, 1, 1}, {1, 1, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (int r = 0; r < expected.size(); ++r) {
        for (int f = 0; f < 5; ++f) {
            QCOMPARE(ChkBoxValues[r][f], expected[r][f]);
            // Boxes are compared for records 0 to 4; record 5 is checked in the stored array
            // alone.
            if (r < 5)
                QCOMPARE(fileBox(5 * r + f + 1)->isChecked(), expected[r][f] == 1);
        }
    }
}

void TestFileMenu::ctrlATwice()
{
    TempTree tree;
    makeFiles(tree, "music", 4);
    BrowserScreen screen(tree.path("music"));
    fileListKey(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(checkedRecords(), QList<int>({0, 1, 2, 3}));
    QVERIFY(fileBox(4)->isChecked());
    // A second Ctrl+A clears every record instead of checking them again.
    fileListKey(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(checkedRecords().isEmpty());
    QVERIFY(!fileBox(1)->isChecked());
    // Cleared, the anchor is gone: a Shift click only sets it.
    QTest::mouseClick(fileBox(3), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
    QVERIFY(checkedRecords().isEmpty());
}

void TestFileMenu::pasteRowCounts()
{
    TempTree tree;
    makeFiles(tree, "music", 4);
    BrowserScreen screen(tree.path("music"));
    FakeCursor cursor(QPoint(300, 300));
    // Boxes 1, 2 and 4 are records 0, 1 and 3; the right click lands on the already checked cell
    // 1, so three files are copied.
    for (int k : {1, 2, 4})
        QTest::mouseClick(fileBox(k), Qt::LeftButton, {}, QPoint(4, 4));
    rightClick(fileCell(1));
    chooseFromMenu(CopyRow);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    rightClick(fileCell(1));
    // The Paste row carries the count of files copied, here 3.
    QCOMPARE(glLocalMenu.GetDataOfRowWithGivenFldNo(0, PasteRow), QString("Paste(3)"));
}

void TestFileMenu::ctrlXAfterAMenuPaste()
{
    TempTree tree;
    const QStringList names = makeFiles(tree, "music", 2);
    tree.folder("music/to");
    BrowserScreen screen(tree.path("music"));
    FakeCursor cursor(QPoint(300, 300));
    // Ctrl+A then Ctrl+C copies both files before the browser moves into the subfolder.
    fileListKey(Qt::Key_A, Qt::ControlModifier);
    fileListKey(Qt::Key_C, Qt::ControlModifier);
    EnterFolder("to");
    QCOMPARE(glCurFolderName, tree.path("music/to"));
    rightClick(fileListForm(), QPoint(fileListForm()->width() / 2, fileListForm()->height() - 40));
    QCOMPARE(glLocalMenu.GetDataOfRowWithGivenFldNo(0, PasteRow), QString("Paste(2)"));
    // Any box the paste raises is answered No; both files still land in the new folder.
    BoxAnswerer boxes(No);
    chooseFromMenu(PasteRow);
    QCOMPARE(namesIn(tree.path("music/to")), names);
    QCOMPARE(FileListNames(), names);

    QTest::mouseClick(fileBox(1), Qt::LeftButton, {}, QPoint(4, 4));
    fileListKey(Qt::Key_X, Qt::ControlModifier);
    // Ctrl+X asks nothing and moves nothing by itself: both folders still hold both files.
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(namesIn(tree.path("music/to")), names);
    QCOMPARE(namesIn(tree.path("music")), names);
    rightClick(fileCell(2));
    // The cut replaced the two copied files, so Paste now counts 1.
    QCOMPARE(glLocalMenu.GetDataOfRowWithGivenFldNo(0, PasteRow), QString("Paste(1)"));
}

void TestFileMenu::selectAllAndClearAll_data()
{
    QTest::addColumn<QStringList>("basket");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("basketAfter");
    // Both baskets end in an empty entry; a basket of that entry alone is the empty basket.
    const QStringList twoPaths{"/a/x.mp3", "/a/y.mp3", ""};
    // Clear All runs twice: once emptied, the basket is not asked about again.
    QTest::newRow("empty basket") << QStringList{""} << Yes << 0 << QStringList{""};
    QTest::newRow("basket kept") << twoPaths << No << 2 << twoPaths;
    QTest::newRow("basket emptied") << twoPaths << Yes << 1 << QStringList{""};
}

void TestFileMenu::selectAllAndClearAll()
{
    QFETCH(QStringList, basket);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QStringList, basketAfter);
    TempTree tree;
    makeFiles(tree, "music", 3);
    BrowserScreen screen(tree.path("music"));
    FakeCursor cursor(QPoint(300, 300));
    glAlbumBasketList = basket;
    BoxAnswerer boxes(answer);
    // Select All from a menu opened on the background, twice: it checks, never clears.
    for (int i = 0; i < 2; ++i) {
        rightClick(fileListForm(), QPoint(fileListForm()->width() / 2, fileListForm()->height() - 40));
        chooseFromMenu(SelectAllRow);
        QCOMPARE(checkedRecords(), QList<int>({0, 1, 2}));
    }
    for (int i = 0; i < 2; ++i) {
        // The menu opens on cell 1, which checks record 0 first; Clear All still leaves nothing
        // checked.
        rightClick(fileCell(1));
        chooseFromMenu(ClearAllRow);
        QVERIFY(checkedRecords().isEmpty());
    }
    QCOMPARE(boxes.texts.size(), questions);
    if (questions > 0)
        QCOMPARE(boxes.texts.first(), QString("Do You Want To Clear Album List Also ? "));
    QCOMPARE(glAlbumBasketList, basketAfter);
}

void TestFileMenu::findResultIsClearedAfterADelete()
{
    TempTree tree;
    makeFiles(tree, "music", 3);
    BrowserScreen screen(tree.path("music"));
    // The list is marked as showing a find result, so the delete also tells the user the list will
    // be read again from the folder.
    glShowingFindResultYN = 1;
    QTest::mouseClick(fileBox(2), Qt::LeftButton, {}, QPoint(4, 4));
    BoxAnswerer boxes(Yes);
    fileListKey(Qt::Key_Delete);
    QCOMPARE(boxes.texts,
             QStringList({"Do You Really Want To Delete 1 File(s) ? ",
                          "This Will Clear Current File List.\rNow Showing List Of Folder\r" + tree.path("music")}));
    QCOMPARE(glShowingFindResultYN, quint8(0));
    // After the second box the flag drops and the list is read again from the folder, which now
    // lacks s01.mp3.
    QCOMPARE(FileListNames(), QStringList({"s00.mp3", "s02.mp3"}));
    // Shift+Delete is not Delete.
    QTest::mouseClick(fileBox(1), Qt::LeftButton, {}, QPoint(4, 4));
    fileListKey(Qt::Key_Delete, Qt::ShiftModifier);
    // No third box is raised and the two files stay on disk.
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(namesIn(tree.path("music")).size(), 2);
}

void TestFileMenu::deleteByRealEvents()
{
    TempTree tree;
    makeFiles(tree, "music", 3);
    BrowserScreen screen(tree.path("music"));
    FakeCursor cursor(QPoint(300, 300));
    // The right click checks record 1, the file that is then deleted.
    rightClick(fileCell(2));
    BoxAnswerer boxes('Y');
    chooseFromMenu(DeleteRow);
    QCOMPARE(boxes.texts, QStringList{"Do You Really Want To Delete 1 File(s) ? "});
    QCOMPARE(namesIn(tree.path("music")), QStringList({"s00.mp3", "s02.mp3"}));
    QCOMPARE(FileListNames(), QStringList({"s00.mp3", "s02.mp3"}));
    // Choosing a row closes the menu and unloads it, as Escape does.
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
}

void TestFileMenu::noInputDuringALongDelete()
{
    TempTree tree;
    // Thirty files make a delete that shows progress; the subfolder and its file must come through
    // untouched.
    makeFiles(tree, "music", 30);
    tree.folder("music/sub");
    tree.file("music/sub/inside.mp3");
    BrowserScreen screen(tree.path("music"));
    // Ctrl+A checks only the thirty files; the subfolder is not in the file list.
    fileListKey(Qt::Key_A, Qt::ControlModifier);
    BoxAnswerer boxes(Yes);
    ProgressWatch progress;
    // The hook runs while the delete is under way and sends input that must be ignored: a folder
    // click and a second Ctrl+A and Delete.
    progress.atFirstRound = [] {
        // A click that would enter the folder, and the keys of a second delete.
        QTest::mouseClick(glFolderListMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 1), Qt::LeftButton, {},
                          QPoint(5, 5));
        fileListKey(Qt::Key_A, Qt::ControlModifier);
        fileListKey(Qt::Key_Delete);
    };
    fileListKey(Qt::Key_Delete);
    QCOMPARE(progress.shown, 1);
    // The hook was taken, so the inputs above really were sent during the delete.
    QVERIFY(!progress.atFirstRound);
    // Only the first delete asked; the queued second Delete raised no box.
    QCOMPARE(boxes.texts, QStringList{"Do You Really Want To Delete 30 File(s) ? "});
    // The folder click was ignored, so the browser is still in music.
    QCOMPARE(glCurFolderName, tree.path("music"));
    QVERIFY(namesIn(tree.path("music")).isEmpty());
    QCOMPARE(namesIn(tree.path("music/sub")), QStringList{"inside.mp3"});
    QCOMPARE(FolderListRows(), QStringList{"sub"});
    QVERIFY(FileListNames().isEmpty());
}

PIXARO_TEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
