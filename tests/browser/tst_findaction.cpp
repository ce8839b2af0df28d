// The top bar's find: what the browser shows of the files a find hands over.
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/MainScreenForms.h"
#include "dialogs/FindImages.h"
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

class TestFindAction : public PixaroTest
{
    Q_OBJECT

private slots:
    void findInAnotherFolder_data();
    void findInAnotherFolder();
    void findInTheSameFolderSortsTheResult();
    void sameFirstAndLastFilesLeaveTheList();
    void closedWithoutFindingLeavesTheStatus_data();
    void closedWithoutFindingLeavesTheStatus();

private:
    // F3 from the file list, then a search for patterns in folder inside the dialog.
    static void find(const QString& folder, const QString& patterns)
    {
        // F3 opens a modal dialog and keyClick does not return until it closes; this zero-delay
        // timer runs inside the dialog's event loop and fills it in.
        QTimer::singleShot(0, [folder, patterns] {
            // If the active modal widget is not a TFormModal or never shows, the lambda returns
            // without touching it.
            auto* form = qobject_cast<TFormModal*>(QApplication::activeModalWidget());
            if (!form || !QTest::qWaitForWindowExposed(form))
                return;
            // Text field 1 takes the folder to search, field 2 the patterns; button 1 starts the
            // search.
            form->elementAs<QLineEdit>(ArrayId::GIText1, 1)->setText(folder);
            form->elementAs<QLineEdit>(ArrayId::GIText1, 2)->setText(patterns);
            QTest::mouseClick(form->elementAs<Label>(ArrayId::ButLabel1, 1), Qt::LeftButton, {}, QPoint(5, 5));
        });
        QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_F3);
    }
};

void TestFindAction::findInAnotherFolder_data()
{
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("one file") << "b.jpg" << QStringList{"b.jpg"};
    QTest::newRow("several") << "*.jpg" << QStringList{"a.jpg", "b.jpg", "c.jpg"};
}

void TestFindAction::findInAnotherFolder()
{
    QFETCH(QString, patterns);
    TempTree tree;
    tree.file("start/x.mp3");
    // The files are made in reverse order, yet the several-files row expects them sorted by name.
    for (const char* name : {"c.jpg", "b.jpg", "a.jpg"})
        tree.file(QStringLiteral("there/") + name);
    tree.folder("there/sub");
    BrowserScreen screen(tree.path("start"));
    find(tree.path("there"), patterns);
    // The browser moves to the folder searched; its folder list is read, the found files stay.
    QCOMPARE(glCurFolderName, tree.path("there"));
    // The subfolder is listed from a fresh read of the searched folder, while the file list holds
    // only what the find returned.
    QCOMPARE(FolderListRows(), QStringList{"sub"});
    QTEST(FileListNames(), "files");
    QCOMPARE(glShowingFindResultYN, quint8(1));
}

void TestFindAction::findInTheSameFolderSortsTheResult()
{
    TempTree tree;
    // z.mp3 matches neither pattern and stays out of the result.
    for (const char* name : {"d.bmp", "c.jpg", "b.bmp", "a.jpg", "z.mp3"})
        tree.file(QStringLiteral("pics/") + name);
    BrowserScreen screen(tree.path("pics"));
    // The patterns find the pictures in pattern order; the list shows them sorted.
    find(tree.path("pics"), "*.jpg *.bmp");
    QCOMPARE(FileListNames(), QStringList({"a.jpg", "b.bmp", "c.jpg", "d.bmp"}));
    QCOMPARE(glCurFolderName, tree.path("pics"));
    QCOMPARE(glShowingFindResultYN, quint8(1));
}

void TestFindAction::sameFirstAndLastFilesLeaveTheList()
{
    TempTree tree;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        tree.file(QStringLiteral("pics/") + name);
    BrowserScreen screen(tree.path("pics"));
    // One Down moves the prompt from the first file to the second, index 1.
    glFileListMenu.GetMenu_KeyDown(0, MappedKey::Down, 0);
    QCOMPARE(glFileListMenu.GetMenuLastCi(), 1);
    find(tree.path("pics"), "*.jpg");
    // Found as listed: nothing is shown again, so the prompt stays where it was.
    QCOMPARE(glFileListMenu.GetMenuLastCi(), 1);
    QCOMPARE(glShowingFindResultYN, quint8(1));
}

void TestFindAction::closedWithoutFindingLeavesTheStatus_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape at once") << "escape";
    QTest::newRow("Close") << "close";
    QTest::newRow("a search that found nothing") << "nothing";
}

void TestFindAction::closedWithoutFindingLeavesTheStatus()
{
    QFETCH(QString, how);
    TempTree tree;
    // 1500 + 2500 = 4000 bytes, which the totals label shows as 4KB.
    tree.file("pics/a.jpg", QByteArray(1500, 'x'));
    tree.file("pics/b.jpg", QByteArray(2500, 'x'));
    BrowserScreen screen(tree.path("pics"));
    const QString totals = BottomLabel(TotalsLabelIndex);
    QCOMPARE(totals, QString("Total 2 Files of 4KB"));
    // Runs inside the modal dialog's loop once F3 opens it; &tree is safe to capture because the
    // dialog closes before the test returns.
    QTimer::singleShot(0, [how, &tree] {
        auto* form = qobject_cast<TFormModal*>(QApplication::activeModalWidget());
        if (!form || !QTest::qWaitForWindowExposed(form))
            return;
        auto* patterns = form->elementAs<QLineEdit>(ArrayId::GIText1, 2);
        // The nothing case searches for *.gif, which no file matches, and then leaves the dialog
        // with Escape like the escape case.
        if (how == "nothing") {
            QTest::keyClicks(patterns, "*.gif");
            QTest::keyClick(patterns, Qt::Key_Return);
        }
        if (how == "close")
            QTest::mouseClick(form->elementAs<Label>(ArrayId::ButLabel1, 2), Qt::LeftButton, {}, QPoint(5, 5));
        else
            QTest::keyClick(patterns, Qt::Key_Escape);
    });
    // "No Files Found." is answered.
    BoxAnswerer boxes;
    QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_F3);
    // The dialog is gone once F3's key click returns.
    QVERIFY(!QApplication::activeModalWidget());
    // The status bar is drawn again as the user moves on.
    QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_Down);
    QCOMPARE(BottomLabel(TotalsLabelIndex), totals);
    QCOMPARE(FileListNames(), QStringList({"a.jpg", "b.jpg"}));
    // With nothing found, the list keeps its files and is not marked as a find result.
    QCOMPARE(glShowingFindResultYN, quint8(0));
}

PIXARO_TEST_MAIN(TestFindAction)
#include "tst_findaction.moc"
