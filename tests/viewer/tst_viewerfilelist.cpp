// The viewer's file-list panel: opening it on the picture shown, its place, choosing a picture,
// closing it without a choice, and the cached thumbnails it writes.
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "menu/LocalMenu.h"
#include "pictures/PagePrefetch.h"
#include "platform/FileSystem.h"
#include "platform/Screen.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "tests/viewer/ViewerScreen.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

QStringList pictures(TempTree& tree, int count, const QByteArray& bytes = PictureBytes::Jpeg(),
                     const QString& suffix = ".jpg")
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(tree.file(QStringLiteral("pics/%1").arg(QChar('a' + i)) + suffix, bytes));
    return paths;
}

// Opens the panel with a real click on the file-name box's text or its drop button.
void openPanel(bool dropButton = false)
{
    TForm& bar = ViewerScreen::topBar();
    // Both controls belong to the FileNameBox element of the top bar; only the array differs,
    // ButLabel1 for the drop button and Label1 for the text.
    QWidget* target = dropButton ? bar.elementAs<QWidget>(ArrayId::ButLabel1, ViewerButton::FileNameBox)
                                 : bar.elementAs<QWidget>(ArrayId::Label1, ViewerButton::FileNameBox);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
    // Its thumbnails arrive after it opens.
    QTest::qWaitFor([] { return !PagePrefetch::instance().isBusy(); });
}

TForm* panel()
{
    // The panel's form is held by the local menu and is null once the panel has closed, which is
    // how the tests check that it is gone.
    return glLocalMenu.GetMenuForm();
}

bool panelShown()
{
    // All three must hold: the flag at 1, a form present and the form visible. panel() is tested
    // before isVisible(), so a closed panel gives false and is never dereferenced.
    return glFileListShownYN == 1 && panel() && panel()->isVisible();
}

} // namespace

class TestViewerFileList : public PixaroTest
{
    Q_OBJECT

private slots:
    void opensOnThePictureShown_data();
    void opensOnThePictureShown();
    void rows_data();
    void rows();
    void placeOfThePanel_data();
    void placeOfThePanel();
    void choosingShowsThePicture_data();
    void choosingShowsThePicture();
    void escapeClosesWithoutAChoice();
    void closingFromOutside_data();
    void closingFromOutside();
    void cachedThumbnailsAreWritten();
};

void TestViewerFileList::opensOnThePictureShown_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("dropButton");
    // "row" and "field" are the row and column of the cell the panel starts on. With four cells
    // per row, picture index 5 lies at row 5 / 4 = 1 and field 5 % 4 = 1.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    // The search text is the name in the file-name box: the panel starts on its cell.
    QTest::newRow("picture 6, its name") << 5 << false << 1 << 1;
    QTest::newRow("picture 6, the drop button") << 5 << true << 1 << 1;
    // On the first picture there is no search text: the panel starts at the top.
    QTest::newRow("picture 1") << 0 << false << 0 << 0;
}

void TestViewerFileList::opensOnThePictureShown()
{
    QFETCH(int, start);
    QFETCH(bool, dropButton);
    TempTree tree;
    const QStringList paths = pictures(tree, 10);
    ViewerScreen viewer(paths, paths.at(start));
    // Return is pressed whenever the viewer should not stay full screen; placeOfThePanel brings up
    // the bar by the pointer instead.
    ViewerScreen::key(Qt::Key_Return);
    openPanel(dropButton);
    QVERIFY(panelShown());
    // Opening the panel chooses nothing, so the current file stays empty while the number still
    // names the picture shown.
    QVERIFY(glViewCurFile.isEmpty());
    QCOMPARE(glViewCurNo, start);
    QTEST(int(glLocalMenu.GetMenuLastCi()), "row");
    QTEST(int(glLocalMenu.GetMenuLastFldNo()), "field");
    QCOMPARE(glLocalMenu.GetMenuLastPrompt(), paths.at(start));
    // Four cells per row; the row counts in rows() follow from this.
    QCOMPARE(glLocalMenu.GetMenuTotHorFld(), qint16(4));
    QCOMPARE(glLocalMenu.GetMenuFldTitle(0), QString("File List"));
    // Keys go to the panel's keyboard sink, the control the arrow-key path in
    // choosingShowsThePicture drives.
    QCOMPARE(QGuiApplication::focusObject(), panel()->keyboardSink());
}

void TestViewerFileList::rows_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("rows");
    // Rows are the files rounded up to whole rows of four: 4 gives 1, 5 gives 2, 9 gives 3, and
    // none gives 0.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("four") << 4 << 1;
    QTest::newRow("five") << 5 << 2;
    QTest::newRow("nine") << 9 << 3;
}

void TestViewerFileList::rows()
{
    QFETCH(int, files);
    TempTree tree;
    const QStringList paths = pictures(tree, files);
    // With no files in the list the viewer still needs a picture, so it opens on one in another
    // folder. The "none" row still expects 0 rows, so that file is not counted.
    const QString elsewhere = tree.file("other/z.jpg", PictureBytes::Jpeg());
    ViewerScreen viewer(paths, paths.isEmpty() ? elsewhere : paths.first());
    ViewerScreen::key(Qt::Key_Return);
    openPanel();
    QVERIFY(panelShown());
    QTEST(int(glLocalMenu.GetTotRecord()), "rows");
}

void TestViewerFileList::placeOfThePanel_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("pointerAt");
    QTest::addColumn<double>("top");
    // pointerAt 0 is the screen's top edge, and -1 becomes height - 1, the bottom edge. "top" is
    // in unscaled units and is multiplied by glScaleY.
    QTest::newRow("windowed") << false << 0 << 42.0;
    QTest::newRow("full screen, the bar at the top") << true << 0 << 42.0;
    // Above the bar at 440, so that the bar stays free.
    QTest::newRow("full screen, the bar at the bottom") << true << -1 << 135.0;
}

void TestViewerFileList::placeOfThePanel()
{
    QFETCH(bool, fullScreen);
    QFETCH(int, pointerAt);
    QFETCH(double, top);
    TempTree tree;
    const QStringList paths = pictures(tree, 3);
    ViewerScreen viewer(paths, paths.first());
    if (!fullScreen)
        ViewerScreen::key(Qt::Key_Return);
    else
        ViewerScreen::move(QPoint(300, pointerAt < 0 ? ScreenSizePixels().height() + pointerAt : pointerAt));
    QVERIFY(ViewerScreen::topBar().isVisible());
    openPanel();
    QVERIFY(panelShown());
    // Expected position and size are given in unscaled units and pass through the same RoundToInt;
    // with glScaleY 1.5, for example, a top of 42 becomes 63.
    QCOMPARE(panel()->pos(), QPoint(RoundToInt(glScaleX), RoundToInt(top * glScaleY)));
    QCOMPARE(panel()->size(), QSize(RoundToInt(510 * glScaleX), RoundToInt(305 * glScaleY)));
}

void TestViewerFileList::choosingShowsThePicture_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("chosen");
    // "chosen" is the 0-based picture index; the clicks target cell chosen + 1.
    QTest::newRow("a click on a thumbnail") << "thumbnail" << 3;
    QTest::newRow("a click on a name") << "name" << 2;
    QTest::newRow("Enter after the arrow keys") << "keys" << 5;
}

void TestViewerFileList::choosingShowsThePicture()
{
    QFETCH(QString, how);
    QFETCH(int, chosen);
    TempTree tree;
    const QStringList paths = pictures(tree, 6);
    ViewerScreen viewer(paths, paths.first());
    ViewerScreen::key(Qt::Key_Return);
    openPanel();
    QVERIFY(panelShown());
    // Cells are numbered from 1, row by row.
    if (how == "thumbnail") {
        QTest::mouseClick(panel()->elementAs<ImageControl>(ArrayId::Image1, chosen + 1), Qt::LeftButton, {},
                          QPoint(4, 4));
    } else if (how == "name") {
        QTest::mouseClick(panel()->elementAs<Label>(ArrayId::Label1, chosen + 1), Qt::LeftButton, {}, QPoint(4, 4));
    } else {
        // The panel starts at row 0 field 0 on the first picture; Down then Right moves to row 1
        // field 1, which is index 1 * 4 + 1 = 5, the "keys" row.
        QLineEdit* keys = panel()->keyboardSink();
        QTest::keyClick(keys, Qt::Key_Down);
        QTest::keyClick(keys, Qt::Key_Right);
        QTest::keyClick(keys, Qt::Key_Return);
    }
    QCOMPARE(glViewCurNo, chosen);
    QCOMPARE(glViewCurFile, paths.at(chosen));
    // The box shows the file name followed by the picture's width x height.
    QCOMPARE(ViewerScreen::fileNameBox(), QStringLiteral("%1.jpg(8x6)").arg(QChar('a' + chosen)));
    QCOMPARE(glFileListShownYN, quint8(0));
    // Choosing also closes the panel: the flag returns to 0 and the form is gone.
    QVERIFY(!panel());
    // The keys are the picture's again.
    QCOMPARE(QGuiApplication::focusObject(), ViewerScreen::picture().keyboardSink());
}

void TestViewerFileList::escapeClosesWithoutAChoice()
{
    TempTree tree;
    const QStringList paths = pictures(tree, 6);
    ViewerScreen viewer(paths, paths.at(2));
    ViewerScreen::key(Qt::Key_Return);
    openPanel();
    // Down moves the selection, so the checks below show that Escape discards it rather than
    // showing the picture moved to.
    QTest::keyClick(panel()->keyboardSink(), Qt::Key_Down);
    QTest::keyClick(panel()->keyboardSink(), Qt::Key_Escape);
    QVERIFY(!panel());
    QCOMPARE(glFileListShownYN, quint8(0));
    QVERIFY(glViewCurFile.isEmpty());
    // Still the picture the viewer opened on, index 2.
    QCOMPARE(ViewerScreen::fileNameBox(), QString("c.jpg(8x6)"));
    // The viewer goes on from where it was.
    ViewerScreen::key(Qt::Key_PageDown);
    QCOMPARE(glViewCurNo, 3);
    QCOMPARE(glViewCurFile, paths.at(3));
}

void TestViewerFileList::closingFromOutside_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("closes");
    // In this table only a right press, a move over the picture in windowed mode and a move over
    // the name leave the panel open.
    QTest::newRow("a press on the picture") << "press" << true;
    QTest::newRow("a right press on the picture") << "right press" << false;
    QTest::newRow("a key on the picture") << "key" << true;
    QTest::newRow("a flat button") << "button" << true;
    QTest::newRow("the pointer over the picture, windowed") << "move" << false;
    QTest::newRow("the pointer over the file name") << "move over name" << false;
    QTest::newRow("the pointer over the picture, full screen") << "move, full screen" << true;
}

void TestViewerFileList::closingFromOutside()
{
    QFETCH(QString, event);
    TempTree tree;
    const QStringList paths = pictures(tree, 6);
    ViewerScreen viewer(paths, paths.at(1));
    // Rows ending in "full screen" stay full screen and bring up the bar with the pointer at y 1;
    // the others go windowed with Return.
    if (event.endsWith("full screen"))
        ViewerScreen::move(QPoint(300, 1));
    else
        ViewerScreen::key(Qt::Key_Return);
    openPanel();
    QVERIFY(panelShown());
    // Near the left edge, halfway down the screen, on the picture area in both modes.
    const QPoint onPicture(10, ScreenSizePixels().height() / 2);
    if (event == "press") {
        QTest::mouseClick(&ViewerScreen::picture(), Qt::LeftButton, {}, onPicture);
    } else if (event == "right press") {
        QTest::mouseClick(&ViewerScreen::picture(), Qt::RightButton, {}, onPicture);
    } else if (event == "key") {
        ViewerScreen::key(Qt::Key_Shift);
    } else if (event == "button") {
        QTest::mouseClick(ViewerScreen::button(ViewerButton::ActualSize), Qt::LeftButton, {}, QPoint(4, 4));
    } else if (event == "move over name") {
        QWidget* name = ViewerScreen::topBar().elementAs<QWidget>(ArrayId::Label1, ViewerButton::FileNameBox);
        // A plain move with no buttons, sent straight to the name label, so no pointer movement
        // reaches the picture.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), name->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         {});
        QApplication::sendEvent(name, &move);
    } else {
        ViewerScreen::move(onPicture);
    }
    // The flag check and the form's absence must both match, so a form that is hidden but not
    // deleted fails the closing rows.
    QTEST(!panelShown(), "closes");
    QTEST(!panel(), "closes");
}

void TestViewerFileList::cachedThumbnailsAreWritten()
{
    TempTree tree;
    // Larger than what is shown without a cache.
    const QStringList paths = pictures(tree, 3, PictureBytes::Bmp(100, 100), ".bmp");
    ViewerScreen viewer(paths, paths.first());
    ViewerScreen::key(Qt::Key_Return);
    openPanel();
    // Each picture gets a cache file in an STNF folder beside it, named after the full file name
    // plus .STNF, for example pics/STNF/a.bmp.STNF.
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        QVERIFY(FileSystem::IsRegularFile(tree.path(QStringLiteral("pics/STNF/%1.STNF").arg(name))));
}

PIXARO_TEST_MAIN(TestViewerFileList)
#include "tst_viewerfilelist.moc"
