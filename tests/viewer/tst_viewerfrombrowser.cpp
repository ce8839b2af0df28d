// The viewer opened from the browser's file list, and the file list after the viewer closed.
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/MainScreenForms.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/FakeShell.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "viewer/ImageViewer.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Names are the index padded to two digits (00.jpg, 01.jpg, and so on), so they sort in index
// order.
QStringList pictures(TempTree& tree, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(tree.file(QStringLiteral("pics/%1.jpg").arg(i, 2, 10, QChar('0')), PictureBytes::Jpeg()));
    return paths;
}

QWidget* thumbnail(int cell)
{
    // Cells are numbered from 1, and cell 1 is the first file. Both helpers need the file list
    // form to exist.
    return glFileListMenu.GetMenuForm()->elementAs<ImageControl>(ArrayId::Image1, cell);
}

QWidget* nameCell(int cell)
{
    return glFileListMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, cell);
}

void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
}

// How many viewers there are on the frame, forms going or not.
int viewerForms(const MDITForm& frame)
{
    int count = 0;
    for (const TForm* form : frame.clientArea()->findChildren<TForm*>()) {
        // Forms are matched by their Tag, so a viewer form being closed but not yet deleted still
        // counts.
        if (form->Tag == QLatin1String("VIEWIMAGEFORMBOTPROC"))
            ++count;
    }
    return count;
}

} // namespace

class TestViewerFromBrowser : public PixaroTest
{
    Q_OBJECT

private slots:
    void thumbnailOpensAndTheListFollowsOnReturn();
    void aSecondClickWhileOpeningOpensNoSecondViewer();
    void listViewOpensOnTheSecondSelection();
};

void TestViewerFromBrowser::thumbnailOpensAndTheListFollowsOnReturn()
{
    TempTree tree;
    const QStringList paths = pictures(tree, 8);
    BrowserScreen screen(tree.path("pics"), "LARGE");
    glFileListMenu.SetFocus();
    click(thumbnail(1));
    QVERIFY(IsViewerOpen());
    QVERIFY(screen.frame().isFullScreen());
    QCOMPARE(glViewCurNo, 0);
    QCOMPARE(glCurFileName, paths.first());
    QLineEdit* keys = glViewPictureForm->keyboardSink();
    // Three PageDowns from index 0 end on index 3, the picture the list is checked against below.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(keys, Qt::Key_PageDown);
    QTest::keyClick(keys, Qt::Key_Escape);
    QVERIFY(!IsViewerOpen());
    QVERIFY(!screen.frame().isFullScreen());
    // The keys are the file list's again; its next event shows the picture the viewer ended on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    QCOMPARE(BottomLabel(FileLabelIndex), paths.at(3));
    QCOMPARE(glFileListMenu.GetMenuLastPrompt(), paths.at(3));
    // The flag is back at 0 once the list has taken up the viewer's last picture.
    QCOMPARE(glViewerMovedYN, quint8(0));
}

void TestViewerFromBrowser::aSecondClickWhileOpeningOpensNoSecondViewer()
{
    TempTree tree;
    const QStringList paths = pictures(tree, 4);
    BrowserScreen screen(tree.path("pics"), "CACHED");
    // Another click arrives while the first one opens the viewer and lets pending events run.
    QWidget* other = thumbnail(2);
    const QPointF at(4, 4);
    // Posting queues the events instead of delivering them now. They are handled only when the
    // first click's handler runs pending events, while the viewer opens.
    QCoreApplication::postEvent(other, new QMouseEvent(QEvent::MouseButtonPress, at, other->mapToGlobal(at),
                                                       Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(other, new QMouseEvent(QEvent::MouseButtonRelease, at, other->mapToGlobal(at),
                                                       Qt::LeftButton, Qt::NoButton, {}));
    click(thumbnail(1));
    QVERIFY(IsViewerOpen());
    // A single viewer form on the first picture shows that the queued click on thumbnail 2 was
    // ignored.
    QCOMPARE(viewerForms(screen.frame()), 1);
    QCOMPARE(glViewCurFile, paths.first());
    QCOMPARE(glViewCurNo, 0);
    QCOMPARE(glViewerFileNo, 0);
    QCOMPARE(glFullScreenYN, quint8(1));
}

void TestViewerFromBrowser::listViewOpensOnTheSecondSelection()
{
    TempTree tree;
    const QStringList paths = pictures(tree, 3);
    BrowserScreen screen(tree.path("pics"), "NONE");
    FakeShell shell;
    // A first click on a name only selects that file; a second click on the same cell opens it in
    // the viewer.
    click(nameCell(2));
    QVERIFY(!IsViewerOpen());
    QCOMPARE(glCurFileName, paths.at(1));
    click(nameCell(2));
    QVERIFY(IsViewerOpen());
    QCOMPARE(glViewCurFile, paths.at(1));
    QCOMPARE(glViewCurNo, 1);
    // The fake shell records what would be handed to another program; it stays empty, so the
    // picture opened in the viewer itself.
    QVERIFY(shell.opened.isEmpty());
}

PIXARO_TEST_MAIN(TestViewerFromBrowser)
#include "tst_viewerfrombrowser.moc"
