// The main screen's form procedures: pop-ups closed by a click elsewhere, the hot keys, the skin
// pop-up, the views, the bottom bar and Enter in the file list.
#include "browser/BrowserLists.h"
#include "browser/BrowserProcedures.h"
#include "browser/BrowserState.h"
#include "browser/MainScreenForms.h"
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "menu/LocalMenu.h"
#include "services/Skins.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeShell.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QMouseEvent>

// Checks how the main screen's form procedures react to events. A click on another bar or list
// closes the open local pop-up, while moving over the path label does not. Shift+F1 and F1 differ,
// Insert reloads the lists, and the skin pop-up either keeps or changes the skin. The view buttons
// switch the file list's columns and captions, a move over the bottom bar changes glCurFormProc,
// and Enter selects a file before opening it unless told to open at once. Each test builds a
// BrowserScreen over a TempTree, and the private helpers send keys to a form's keyboard sink,
// fetch top-bar buttons and open the drive list pop-up.
class TestBrowserProcedures : public PixaroTest
{
    Q_OBJECT

private slots:
    void clickElsewhereClosesThePopup_data();
    void clickElsewhereClosesThePopup();
    void hiddenKeys();
    void insertRefreshes();
    void skinPopup();
    void viewButtons();
    void bottomBarSteersTheWheel();
    void enterOpensWhenAsked();

private:
    static void pressKey(TForm* form, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Keys go to the form's keyboard sink rather than to the form itself.
        QTest::keyClick(form->keyboardSink(), key, modifiers);
    }
    static PictureBox* topButton(int index) { return glTopForm->elementAs<PictureBox>(ArrayId::NGButPicture1, index); }
    static void openDriveList()
    {
        // A failed check here fails the test, so no later check runs against a pop-up that never
        // opened.
        QTest::mouseClick(glDriveButtonForm->elementAs<Label>(ArrayId::ButLabel1, 1), Qt::LeftButton);
        QCOMPARE(glLocalMenuOpenYN, quint8(1));
    }
};

void TestBrowserProcedures::clickElsewhereClosesThePopup_data()
{
    QTest::addColumn<QString>("where");
    // move sends mouse moves instead of a click. closes is the pop-up's expected state afterwards.
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("closes");
    QTest::newRow("top bar button") << "top" << false << true;
    QTest::newRow("left bar button") << "left" << false << true;
    QTest::newRow("bottom bar label") << "bottom" << false << true;
    QTest::newRow("folder list") << "folders" << false << true;
    QTest::newRow("file list") << "files" << false << true;
    QTest::newRow("moving over the path label") << "path" << true << false;
}

void TestBrowserProcedures::clickElsewhereClosesThePopup()
{
    QFETCH(QString, where);
    QFETCH(bool, move);
    TempTree tree;
    tree.folder("pics/sub");
    tree.file("pics/a.mp3");
    BrowserScreen screen(tree.path("pics"));
    // A click on the current file opens it: in no real program.
    FakeShell shell;
    openDriveList();
    QWidget* target = nullptr;
    if (where == "top")
        target = topButton(17);
    else if (where == "left")
        target = glLeftForm->elementAs<PictureBox>(ArrayId::NGButPicture1, 1);
    else if (where == "bottom")
        target = glBottomForm->elementAs<Label>(ArrayId::Label1, SizeLabelIndex);
    else if (where == "folders")
        target = glFolderListMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 1);
    else if (where == "files")
        target = glFileListMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 1);
    else
        target = glTopForm->elementAs<Label>(ArrayId::Label1, PathLabelIndex);
    QVERIFY(target);
    if (move) {
        // Two moves at different x, so the second is a real movement over the label.
        for (int x : {5, 9}) {
            QMouseEvent event(QEvent::MouseMove, QPointF(x, 5), target->mapToGlobal(QPointF(x, 5)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
    } else {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
    }
    QFETCH(bool, closes);
    // The open flag and the loaded flag must both agree with closes.
    QCOMPARE(glLocalMenuOpenYN, quint8(closes ? 0 : 1));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(closes ? 0 : 1));
}

void TestBrowserProcedures::hiddenKeys()
{
    TempTree tree;
    BrowserScreen screen(tree.folder("pics"));
    BoxAnswerer boxes;
    // Shift+F1 shows nothing. Plain F1 shows the hidden keys box, its lines joined by CR.
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(boxes.texts.isEmpty());
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_F1);
    QCOMPARE(boxes.titles, QStringList{"Hidden Keys"});
    QCOMPARE(boxes.texts, QStringList{"\r     Right Click (In Folder List) : Back\r     Insert : Root Dir\r     Right "
                                      "Click (In File List) : File Menu\r"});
}

void TestBrowserProcedures::insertRefreshes()
{
    TempTree tree;
    tree.file("pics/a.mp3");
    BrowserScreen screen(tree.path("pics"));
    // A file and a folder added after the screen is built appear only once Insert reloads the
    // lists.
    tree.file("pics/b.mp3");
    tree.folder("pics/new");
    pressKey(glFileListMenu.GetMenuForm(), Qt::Key_Insert);
    QCOMPARE(FileListNames(), QStringList({"a.mp3", "b.mp3"}));
    QCOMPARE(FolderListRows(), QStringList{"new"});
}

void TestBrowserProcedures::skinPopup()
{
    TempTree tree;
    BrowserScreen screen(tree.folder("pics"));
    // Skin numbers count from 0 while the rows read SkinNo 01 onward, so skin 2 is the last
    // prompt, SkinNo 03.
    glCurSkinNo = 2;
    QTest::mouseClick(topButton(13), Qt::LeftButton);
    QCOMPARE(glLocalMenuOpenYN, quint8(1));
    QCOMPARE(glLocalMenu.GetTotRecord(), 15);
    QCOMPARE(glLocalMenu.GetDataOfRowWithGivenFldNo(0, 0), QString("SkinNo 01"));
    QCOMPARE(glLocalMenu.GetDataOfRowWithGivenFldNo(0, 14), QString("SkinNo 15"));
    QCOMPARE(glLocalMenu.GetMenuLastPrompt(), QString("SkinNo 03"));
    // Escape leaves without a change and closes the pop-up.
    pressKey(glLocalMenu.GetMenuForm(), Qt::Key_Escape);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
    QCOMPARE(int(glCurSkinNo), 2);

    QTest::mouseClick(topButton(13), Qt::LeftButton);
    // Label 5 is SkinNo 05, which sets glCurSkinNo to 4 and repaints the top bar.
    QTest::mouseClick(glLocalMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 5), Qt::LeftButton);
    QCOMPARE(int(glCurSkinNo), 4);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glTopForm->palette().color(QPalette::Window), QColor(0, 0x48, 0x34));
    // Changing the skin keeps the browsed folder.
    QCOMPARE(glCurFolderName, tree.path("pics"));
}

void TestBrowserProcedures::viewButtons()
{
    TempTree tree;
    tree.file("pics/a.mp3");
    BrowserScreen screen(tree.path("pics"));
    // A copy of the list view's caption, taken before any view change, for the comparisons below.
    const QImage listCaption = topButton(17)->canvas().copy();
    // Button 15 switches to the LARGE view of two columns, and button 17 later returns to the
    // one-column list.
    QTest::mouseClick(topButton(15), Qt::LeftButton);
    QCOMPARE(glCurThumbNailType, QString("LARGE"));
    QCOMPARE(glFileListMenu.GetMenuTotHorFld(), 2);
    // The current view's caption stands out; the others go back to the skin's text colour.
    QVERIFY(topButton(17)->canvas() != listCaption);
    QTest::mouseClick(topButton(17), Qt::LeftButton);
    QCOMPARE(glFileListMenu.GetMenuTotHorFld(), 1);
    QCOMPARE(topButton(17)->canvas(), listCaption);
}

void TestBrowserProcedures::bottomBarSteersTheWheel()
{
    TempTree tree;
    BrowserScreen screen(tree.folder("pics"));
    // Starting from the second procedure, a move over the totals label must select the first.
    glCurFormProc = "PixaroMENUCLASS2PROC";
    Label* label = glBottomForm->elementAs<Label>(ArrayId::Label1, TotalsLabelIndex);
    QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &event);
    QCOMPARE(glCurFormProc, QString("PixaroMENUCLASS1PROC"));
}

void TestBrowserProcedures::enterOpensWhenAsked()
{
    TempTree tree;
    const QString song = tree.file("pics/a.mp3");
    tree.file("pics/b.mp3");
    BrowserScreen screen(tree.path("pics"));
    FakeShell shell;
    TForm* list = glFileListMenu.GetMenuForm();
    // Enter on a file that is not current yet only selects it; on the current one it opens.
    glCurFileName.clear();
    pressKey(list, Qt::Key_Return);
    QVERIFY(shell.opened.isEmpty());
    QCOMPARE(glCurFileName, song);
    pressKey(list, Qt::Key_Return);
    QCOMPARE(shell.opened, QStringList{song});
    // Asked to, Enter opens at once.
    PixaroMENUCLASS1PROC("Button2MouseClick", 3, 1, 0, 0, 0, 0, 0, 0);
    QCOMPARE(glEnterOpensYN, quint8(1));
    // Clearing the current file again shows that Enter now opens a file that was not current.
    glCurFileName.clear();
    pressKey(list, Qt::Key_Return);
    QCOMPARE(shell.opened, QStringList({song, song}));
}

PIXARO_TEST_MAIN(TestBrowserProcedures)
#include "tst_browserprocedures.moc"
