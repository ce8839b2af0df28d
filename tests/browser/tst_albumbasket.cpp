// The album basket on the whole main screen: filled from the file list's check boxes, reordered,
// thinned out, hidden and shown again, closed, and written as an album.
#include "browser/AlbumBasket.h"
#include "browser/AlbumFile.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FolderList.h"
#include "browser/MainScreenForms.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "menu/AlbumBasketList.h"
#include "menu/LocalMenu.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeCursor.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

// Handed to BoxAnswerer as the answer that confirms the clear-all question.
constexpr int Yes = 13;

// Makes count files named s0.mp3 up to s(count-1).mp3 under folder and returns their paths in that
// order; count 3 in folder m gives m/s0.mp3, m/s1.mp3 and m/s2.mp3.
QStringList makeSongs(TempTree& tree, const QString& folder, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(tree.file(QStringLiteral("%1/s%2.mp3").arg(folder).arg(i)));
    return paths;
}

// Check box k of the file list; the tests count from 1, so box 1 is songs[0] and box 4 is
// songs[3].
void clickFileBox(int k, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(glFileListMenu.GetMenuForm()->elementAs<QCheckBox>(ArrayId::Check1, k), Qt::LeftButton, modifiers,
                      QPoint(4, 4));
}

// In these tests button 4 opens an MP3 basket, 5 a PHOTO basket and 6 a MOVIE basket.
void clickLeftButton(int index)
{
    QTest::mouseClick(glLeftForm->elementAs<PictureBox>(ArrayId::NGButPicture1, index), Qt::LeftButton, {},
                      QPoint(5, 5));
}

// Clicks one of the basket's button labels, such as RemoveButton or GenerateButton; a right button
// is passed only to check that it does nothing.
void clickBasketButton(int index, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(glAlbumBasketForm->elementAs<QWidget>(ArrayId::ButLabel1, index), button, {}, QPoint(5, 5));
}

// Keys go to the basket form's keyboard sink, which moves the basket list's current row.
void basketKey(Qt::Key key)
{
    QTest::keyClick(glAlbumBasketForm->keyboardSink(), key);
}

// The paths the basket's list shows, and the basket's own list without its spare entry.
QStringList listedPaths()
{
    QStringList rows;
    for (qint32 r = 0; r < glAlbumBasketMenu.GetTotRecord(); ++r)
        rows.append(glAlbumBasketMenu.GetDataOfRowWithGivenFldNo(0, r));
    return rows;
}

// With one element, mid(0, 0) leaves nothing; with none, mid(0, -1) returns the empty list itself.
QStringList basketPaths()
{
    return glAlbumBasketList.mid(0, glAlbumBasketList.size() - 1);
}

bool basketVisible()
{
    // The null check comes first because generating an album leaves glAlbumBasketForm null.
    return glAlbumBasketForm && glAlbumBasketForm->isVisible();
}

} // namespace

class TestAlbumBasket : public PixaroTest
{
    Q_OBJECT

private slots:
    void openWithCheckedFilesThenFollowChecks();
    void aPathIsHeldOnce();
    void moves_data();
    void moves();
    void removeKeepsTheRow();
    void rightClickHidesUntilTheNextFolder();
    void closeThenOpenStartsAfresh_data();
    void closeThenOpenStartsAfresh();
    void rightButtonClicksOnButtonsDoNothing();
    void plusButtonKeepsTheAlbumOfAShownBasket();
    void generateWritesAndCloses();
    void generateWithAnEmptyBasketDoesNothing();
    void openingDropsAPendingCopy();
    void selectAllAndClearAllRefreshTheBasket();
};

void TestAlbumBasket::openWithCheckedFilesThenFollowChecks()
{
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 5);
    BrowserScreen screen(tree.path("m"));
    // Boxes 1, 2 and 4 are songs 0, 1 and 3; the basket opened afterwards starts with them in
    // file-list order.
    for (int k : {1, 2, 4})
        clickFileBox(k);
    clickLeftButton(4);
    QCOMPARE(glCurAlbumType, QString("MP3"));
    QVERIFY(basketVisible());
    QCOMPARE(glAlbumBasketForm->Tag, QString("AlbumBasketTOPFORMPROC"));
    QCOMPARE(glAlbumBasketForm->geometry(), QRect(464, 272, 544, 400));
    QCOMPARE(glAlbumBasketMenu.GetMenuFldTitle(0), QString("MP3 Album Basket (RightClick To Hide)"));
    QCOMPARE(listedPaths(), QStringList({songs[0], songs[1], songs[3]}));
    // The list shows the names only.
    QCOMPARE(glAlbumBasketForm->elementAs<Label>(ArrayId::Label1, 2)->text().trimmed(), QString("s1.mp3"));

    // With the basket open, a newly checked file is appended at the end, so box 3 (songs[2])
    // follows songs[3]; unchecking box 2 removes songs[1] from where it stands.
    clickFileBox(3);
    QCOMPARE(listedPaths(), QStringList({songs[0], songs[1], songs[3], songs[2]}));
    clickFileBox(2);
    QCOMPARE(listedPaths(), QStringList({songs[0], songs[3], songs[2]}));
    QCOMPARE(basketPaths(), listedPaths());
    QVERIFY(basketVisible());
}

void TestAlbumBasket::aPathIsHeldOnce()
{
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 2);
    BrowserScreen screen(tree.path("m"));
    clickFileBox(1);
    clickLeftButton(4);
    // Checked again through another route, in upper case, and added again from the file list.
    SetBasketFile(songs[0].toUpper(), 1);
    glFileListMenu.AddToAlbumList();
    clickLeftButton(4);
    QCOMPARE(basketPaths(), QStringList{songs[0]});
    // Cleared in upper case, it leaves.
    SetBasketFile(" " + songs[0].toUpper(), 0);
    QVERIFY(basketPaths().isEmpty());
}

void TestAlbumBasket::moves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("rowAfter");
    // row is the selected row, order gives the song indices after the button, rowAfter the new
    // selection; in the middle, MoveDn on row 1 swaps songs[1] and songs[2], giving 0, 2, 1, and
    // the selection follows to row 2.
    QTest::newRow("MoveUp on the first") << 0 << int(MoveUpButton) << QList<int>{0, 1, 2} << 0;
    QTest::newRow("MoveDn on the last") << 2 << int(MoveDownButton) << QList<int>{0, 1, 2} << 2;
    QTest::newRow("MoveDn in the middle") << 1 << int(MoveDownButton) << QList<int>{0, 2, 1} << 2;
    QTest::newRow("MoveUp in the middle") << 1 << int(MoveUpButton) << QList<int>{1, 0, 2} << 0;
}

void TestAlbumBasket::moves()
{
    QFETCH(int, row);
    QFETCH(int, button);
    QFETCH(QList<int>, order);
    QFETCH(int, rowAfter);
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 3);
    BrowserScreen screen(tree.path("m"));
    // Ctrl+A checks every file first, so the basket opens holding all songs in order.
    QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_A, Qt::ControlModifier);
    clickLeftButton(4);
    for (int i = 0; i < row; ++i)
        basketKey(Qt::Key_Down);
    // Checked before the button, so a selection that did not move fails here rather than in the
    // order comparison.
    QCOMPARE(glAlbumBasketMenu.GetMenuLastCi(), row);
    clickBasketButton(button);
    QStringList expected;
    for (int i : order)
        expected.append(songs[i]);
    QCOMPARE(listedPaths(), expected);
    QCOMPARE(basketPaths(), expected);
    QCOMPARE(glAlbumBasketMenu.GetMenuLastCi(), rowAfter);
    QCOMPARE(glAlbumBasketMenu.GetMenuLastPrompt(), songs[order[rowAfter]]);
}

void TestAlbumBasket::removeKeepsTheRow()
{
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 4);
    BrowserScreen screen(tree.path("m"));
    QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_A, Qt::ControlModifier);
    clickLeftButton(4);
    basketKey(Qt::Key_Down);
    // Removing row 1 drops songs[1]; the selection stays on row 1, which now shows songs[2].
    clickBasketButton(RemoveButton);
    QCOMPARE(basketPaths(), QStringList({songs[0], songs[2], songs[3]}));
    QCOMPARE(glAlbumBasketMenu.GetMenuLastCi(), 1);
    QCOMPARE(glAlbumBasketMenu.GetMenuLastPrompt(), songs[2]);
    // Down to the last entry, then every one removed.
    for (int i = 0; i < 3; ++i) {
        basketKey(Qt::Key_End);
        clickBasketButton(RemoveButton);
    }
    QVERIFY(basketPaths().isEmpty());
    QCOMPARE(glAlbumBasketMenu.GetTotRecord(), 0);
    QVERIFY(basketVisible());
}

void TestAlbumBasket::rightClickHidesUntilTheNextFolder()
{
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 2);
    tree.file("m/sub/other.mp3");
    BrowserScreen screen(tree.path("m"));
    clickFileBox(2);
    clickLeftButton(5);
    QCOMPARE(glAlbumBasketMenu.GetMenuFldTitle(0), QString("PHOTO Album Basket (RightClick To Hide)"));
    // Hiding leaves glAlbumBasketShownYN at 1, which is why entering another folder shows the
    // basket again with the same content.
    QTest::mouseClick(glAlbumBasketForm->elementAs<Label>(ArrayId::Label1, 1), Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!basketVisible());
    QCOMPARE(glAlbumBasketShownYN, quint8(1));
    EnterFolder("sub");
    QVERIFY(basketVisible());
    QCOMPARE(listedPaths(), QStringList{songs[1]});
    // A right click on the panel itself hides it too.
    QTest::mouseClick(glAlbumBasketForm, Qt::RightButton, {},
                      QPoint(glAlbumBasketForm->width() / 2, glAlbumBasketForm->height() - 2));
    QVERIFY(!basketVisible());
    GoToParentFolder();
    QVERIFY(basketVisible());
    QCOMPARE(listedPaths(), QStringList{songs[1]});
}

void TestAlbumBasket::closeThenOpenStartsAfresh_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "Close";
    QTest::newRow("Escape") << "Escape";
}

void TestAlbumBasket::closeThenOpenStartsAfresh()
{
    QFETCH(QString, how);
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 3);
    BrowserScreen screen(tree.path("m"));
    clickFileBox(1);
    clickLeftButton(4);
    // A path from outside the folder, so closing has more to drop than the checked files.
    SetBasketFile(tree.path("elsewhere/x.mp3"), 1);
    if (how == "Close")
        clickBasketButton(CloseButton);
    else
        basketKey(Qt::Key_Escape);
    // Close and Escape both clear the loaded and shown flags and empty the list.
    QCOMPARE(glBasketLoadedYN, quint8(0));
    QCOMPARE(glAlbumBasketShownYN, quint8(0));
    QVERIFY(basketPaths().isEmpty());
    QVERIFY(!basketVisible());
    // Closed, a check box no longer reaches it.
    clickFileBox(3);
    QVERIFY(basketPaths().isEmpty());
    clickLeftButton(6);
    QCOMPARE(basketPaths(), QStringList({songs[0], songs[2]}));
}

void TestAlbumBasket::rightButtonClicksOnButtonsDoNothing()
{
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 2);
    BrowserScreen screen(tree.path("m"));
    QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_A, Qt::ControlModifier);
    clickLeftButton(4);
    basketKey(Qt::Key_Down);
    // Right clicks on Remove, MoveUp, Close and Generate must leave the list, the panel and the
    // loaded flag as they were.
    for (int button : {RemoveButton, MoveUpButton, CloseButton, GenerateButton})
        clickBasketButton(button, Qt::RightButton);
    QCOMPARE(basketPaths(), songs);
    QVERIFY(basketVisible());
    QCOMPARE(glBasketLoadedYN, quint8(1));
}

void TestAlbumBasket::plusButtonKeepsTheAlbumOfAShownBasket()
{
    TempTree tree;
    makeSongs(tree, "m", 1);
    BrowserScreen screen(tree.path("m"));
    // Set before each open: with no basket shown the open clears glBasketAlbumName, while opening
    // MOVIE over the shown MP3 basket keeps the name and switches the type.
    glCurAlbumName = "Party";
    clickLeftButton(4);
    // No basket was shown: a new album.
    QCOMPARE(glBasketAlbumName, QString());
    glCurAlbumName = "Party";
    clickLeftButton(6);
    QCOMPARE(glCurAlbumType, QString("MOVIE"));
    QCOMPARE(glBasketAlbumName, QString("Party"));
    QCOMPARE(glAlbumBasketMenu.GetMenuFldTitle(0), QString("MOVIE Album Basket (RightClick To Hide)"));
}

void TestAlbumBasket::generateWritesAndCloses()
{
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 3);
    BrowserScreen screen(tree.path("m"));
    // Checked in the order 3 then 1, yet the album lists songs[0] before songs[2], because the
    // basket opened afterwards follows file-list order.
    clickFileBox(3);
    clickFileBox(1);
    clickLeftButton(4);
    BoxAnswerer boxes;
    // The typed name comes back as "Road Trip" in the message and in the album's path.
    boxes.typed = "road trip";
    clickBasketButton(GenerateButton);
    QCOMPARE(boxes.titles.first(), QString("Generate MP3 Album"));
    QCOMPARE(boxes.texts.last(), QString("MP3 Album Successfully Generated.\rRoad Trip"));
    QFile album(AlbumFilePath("MP3", "Road Trip"));
    QVERIFY(album.open(QIODevice::ReadOnly));
    // An M3U header, then one path per line, each ended by CR LF.
    QCOMPARE(album.readAll(), "#EXTM3U\r\n" + songs[0].toUtf8() + "\r\n" + songs[2].toUtf8() + "\r\n");
    QCOMPARE(glBasketLoadedYN, quint8(0));
    QCOMPARE(glAlbumBasketShownYN, quint8(0));
    QVERIFY(!glAlbumBasketForm);
    QVERIFY(basketPaths().isEmpty());
}

void TestAlbumBasket::generateWithAnEmptyBasketDoesNothing()
{
    TempTree tree;
    makeSongs(tree, "m", 2);
    BrowserScreen screen(tree.path("m"));
    // Nothing is checked, so Generate asks nothing and the basket stays open.
    clickLeftButton(4);
    BoxAnswerer boxes;
    clickBasketButton(GenerateButton);
    QVERIFY(boxes.titles.isEmpty());
    QVERIFY(basketVisible());
}

void TestAlbumBasket::openingDropsAPendingCopy()
{
    TempTree tree;
    makeSongs(tree, "m", 2);
    BrowserScreen screen(tree.path("m"));
    clickFileBox(1);
    QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C on one checked file marks one file for copying; opening the basket unmarks it.
    QCOMPARE(glFileListMenu.GetNoOfFilesToCutCopy(), QString("(1)"));
    clickLeftButton(4);
    QVERIFY(glFileListMenu.GetNoOfFilesToCutCopy().isEmpty());
}

void TestAlbumBasket::selectAllAndClearAllRefreshTheBasket()
{
    TempTree tree;
    const QStringList songs = makeSongs(tree, "m", 3);
    BrowserScreen screen(tree.path("m"));
    FakeCursor cursor(QPoint(300, 300));
    clickLeftButton(4);
    QVERIFY(basketPaths().isEmpty());
    // A right click on the file list opens its local menu; Down presses and Return choose a row,
    // where row 5 selects all files and row 6 clears them.
    const auto chooseFromFileMenu = [](int row) {
        QTest::mouseClick(glFileListMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 1), Qt::RightButton, {},
                          QPoint(5, 5));
        QLineEdit* sink = glLocalMenu.GetMenuForm()->keyboardSink();
        for (int i = 0; i < row; ++i)
            QTest::keyClick(sink, Qt::Key_Down);
        QTest::keyClick(sink, Qt::Key_Return);
    };
    chooseFromFileMenu(5);
    QCOMPARE(listedPaths(), songs);
    // The question is answered Yes, so clearing the files also empties the basket.
    BoxAnswerer boxes(Yes);
    chooseFromFileMenu(6);
    QCOMPARE(boxes.texts, QStringList{"Do You Want To Clear Album List Also ? "});
    QVERIFY(listedPaths().isEmpty());
    QVERIFY(basketVisible());
}

PIXARO_TEST_MAIN(TestAlbumBasket)
#include "tst_albumbasket.moc"
