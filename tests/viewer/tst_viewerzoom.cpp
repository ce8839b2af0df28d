// Zoom, scrolling, dragging, the zoom around a clicked point and full-screen mode, on screens of
// 640 x 480, 1024 x 768 and 1280 x 768 (where the two scale factors differ).
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/PictureBox.h"
#include "platform/Screen.h"
#include "platform/StockPictures.h"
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
#include <QMouseEvent>

namespace {

using Points = QList<QPoint>;

// The value for the screen the test runs on: 640 x 480, 1024 x 768 or 1280 x 768.
template <class T> T perScreen(T at640, T at1024, T at1280)
{
    // Only the width picks the value: any width other than 640 or 1024 takes the 1280 value, so
    // the height never decides which value is used.
    const int width = ScreenSizePixels().width();
    return width == 640 ? at640 : (width == 1024 ? at1024 : at1280);
}

// Reads the shared holder's position as doubles, so fractional positions compare exactly against
// QPointF expectations.
QPointF holderTopLeft()
{
    return {glPictureHolder.Left, glPictureHolder.Top};
}

QSizeF holderSize()
{
    return {glPictureHolder.Width, glPictureHolder.Height};
}

// Integer halves of the screen size. On 1024 x 768 the centre is (512, 384); an odd size would
// round down.
int centreX()
{
    return ScreenSizePixels().width() / 2;
}

int centreY()
{
    return ScreenSizePixels().height() / 2;
}

// True only when the picture form has a cursor of its own and that cursor's pixmap, turned into an
// image, matches the numbered stock cursor pixel for pixel.
bool showsStockCursor(int number)
{
    const TForm& form = ViewerScreen::picture();
    return form.testAttribute(Qt::WA_SetCursor) &&
           form.cursor().pixmap().toImage() == StockCursor(number).pixmap().toImage();
}

// Default means no cursor set on the form at all, so a set cursor that merely looks like the arrow
// would not count.
bool showsDefaultCursor()
{
    return !ViewerScreen::picture().testAttribute(Qt::WA_SetCursor);
}

// The 0xFFFFFF mask ignores alpha, so only the red, green and blue values count. An empty image
// has no pixels and counts as all black.
bool allBlack(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

class TestViewerZoom : public PixaroTest
{
    Q_OBJECT

private slots:
    void zoomingOutAt25PercentPaintsNothing();
    void zoomingInRecentres();
    void zoomingOutAScrolledPictureKeepsItsCentre_data();
    void zoomingOutAScrolledPictureKeepsItsCentre();
    void arrowKeys_data();
    void arrowKeys();
    void rightClickZoomsAroundThePoint_data();
    void rightClickZoomsAroundThePoint();
    void dragging_data();
    void dragging();
    void pointers();
    void displaySizeAbove32767PaintsNothing();
    void windowedAndFullScreen();
    void fullScreenLowersALargeZoom_data();
    void fullScreenLowersALargeZoom();
    void topBarAtTheScreenEdges_data();
    void topBarAtTheScreenEdges();
};

// Each Minus takes off 25 %, so three presses go 100 → 75 → 50 → 25 and the 200 x 100 picture
// becomes 50 x 25. A fourth press must change nothing: not the zoom, the size, the position or a
// single canvas pixel.
void TestViewerZoom::zoomingOutAt25PercentPaintsNothing()
{
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(200, 100));
    ViewerScreen viewer({path}, path);
    for (int i = 0; i < 3; ++i)
        ViewerScreen::key(Qt::Key_Minus);
    QCOMPARE(glZoomPercent, 25);
    QCOMPARE(holderSize(), QSizeF(50, 25));
    const QPointF at = holderTopLeft();
    const QImage before = ViewerScreen::canvas();
    ViewerScreen::key(Qt::Key_Minus);
    QCOMPARE(glZoomPercent, 25);
    QCOMPARE(holderSize(), QSizeF(50, 25));
    QCOMPARE(holderTopLeft(), at);
    // Compares the whole canvas, so any repaint that moved or redrew the picture would fail here.
    QCOMPARE(ViewerScreen::canvas(), before);
}

void TestViewerZoom::zoomingInRecentres()
{
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(200, 100));
    ViewerScreen viewer({path}, path);
    // Each Plus adds 25 %, so the 200-pixel width grows to 250, 300, 350 and 400 while the height
    // stays half of it. The holder is re-centred each time: on 1024 x 768 at 400 x 200 its
    // top-left is (512 - 200, 384 - 100) = (312, 284).
    for (int width : {250, 300, 350, 400}) {
        ViewerScreen::key(Qt::Key_Plus);
        QCOMPARE(holderSize(), QSizeF(width, width / 2));
        QCOMPARE(holderTopLeft(), QPointF(centreX() - width / 2.0, centreY() - width / 4.0));
    }
    QCOMPARE(glZoomPercent, 200);
    // The picture is painted where it now is, and only there.
    const QRect shown(holderTopLeft().toPoint(), QSize(400, 200));
    // The pixel at the middle of the shown rectangle must have colour, and the pixel just
    // diagonally outside its top-left corner must be black background.
    QVERIFY((ViewerScreen::canvas().pixel(shown.center()) & 0xFFFFFF) != 0);
    QCOMPARE(ViewerScreen::canvas().pixel(shown.topLeft() - QPoint(1, 1)) & 0xFFFFFF, 0u);
}

void TestViewerZoom::zoomingOutAScrolledPictureKeepsItsCentre_data()
{
    // steps is the number of Minus presses from 100 %. topLeft is where the holder must then be on
    // the current screen.
    QTest::addColumn<int>("steps");
    QTest::addColumn<QPointF>("topLeft");
    // A 3000 x 2000 picture at 100 %, scrolled 40 pixels to the left and up.
    QTest::newRow("75 %") << 1 << perScreen(QPointF(-845, -550), QPointF(-653, -406), QPointF(-525, -406));
    // On 640 x 480 the bottom edge would come inside the view: it is held at the view's edge.
    QTest::newRow("50 %") << 2 << perScreen(QPointF(-470, -300), QPointF(-278, -156), QPointF(-150, -156));
    // Smaller than the view in one direction: centred again.
    QTest::newRow("25 %") << 3 << perScreen(QPointF(-95, -20), QPointF(137, 134), QPointF(265, 134));
}

void TestViewerZoom::zoomingOutAScrolledPictureKeepsItsCentre()
{
    QFETCH(int, steps);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(3000, 2000));
    ViewerScreen viewer({path}, path);
    // Right and Down move the picture 40 pixels left and up before any zooming.
    ViewerScreen::key(Qt::Key_Right);
    ViewerScreen::key(Qt::Key_Down);
    for (int i = 0; i < steps; ++i)
        ViewerScreen::key(Qt::Key_Minus);
    QTEST(holderTopLeft(), "topLeft");
    // Never a gap at an edge while the picture is larger than the view.
    const double right = glPictureHolder.Left + glPictureHolder.Width;
    const double bottom = glPictureHolder.Top + glPictureHolder.Height;
    // The edge check applies only while the holder is wider and higher than the view, taken as 640
    // x 480 design pixels times glScaleX and glScaleY. Left and top may be up to one pixel in.
    if (glPictureHolder.Width > 640 * glScaleX && glPictureHolder.Height > 480 * glScaleY) {
        QVERIFY(glPictureHolder.Left <= 1 && right >= 640 * glScaleX);
        QVERIFY(glPictureHolder.Top <= 1 && bottom >= 480 * glScaleY);
    }
}

void TestViewerZoom::arrowKeys_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QPointF>("moved");
    const QSize large(3000, 2000);
    // The picture moves the opposite way to the view: Left shows more of its left side.
    QTest::newRow("Left") << large << Qt::Key_Left << QPointF(40, 0);
    QTest::newRow("Right") << large << Qt::Key_Right << QPointF(-40, 0);
    QTest::newRow("Up") << large << Qt::Key_Up << QPointF(0, 40);
    QTest::newRow("Down") << large << Qt::Key_Down << QPointF(0, -40);
    // A picture smaller than the view does not move for any arrow key.
    QTest::newRow("a picture that fits the view") << QSize(200, 100) << Qt::Key_Left << QPointF(0, 0);
    QTest::newRow("a picture that fits, down") << QSize(200, 100) << Qt::Key_Down << QPointF(0, 0);
}

void TestViewerZoom::arrowKeys()
{
    QFETCH(QSize, size);
    QFETCH(Qt::Key, key);
    QFETCH(QPointF, moved);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(size.width(), size.height()));
    ViewerScreen viewer({path}, path);
    const QPointF before = holderTopLeft();
    ViewerScreen::key(key);
    // Only the difference is checked, so the test does not depend on where the picture started.
    QCOMPARE(holderTopLeft() - before, moved);
}

void TestViewerZoom::rightClickZoomsAroundThePoint_data()
{
    // offset is the click position relative to the centred picture's top-left. zoom is the zoom
    // after the click, and topLeft is the holder position at that zoom.
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPointF>("topLeft");
    // A 600 x 400 picture centred at 100 %; the click is this far into it.
    QTest::newRow("near the top-left corner: the corner at (0, 0)") << QPoint(5, 5) << 350 << QPointF(0, 0);
    // The clicked point comes to (320, 220).
    QTest::newRow("its centre") << QPoint(300, 200) << 350 << QPointF(-730, -480);
    // The far edges stop 10 design pixels beyond the view: at 650 x sx and 490 x sy.
    QTest::newRow("near the bottom-right corner")
        << QPoint(595, 395) << 350 << perScreen(QPointF(-1450, -910), QPointF(-1060, -616), QPointF(-800, -616));
    // A click 5 pixels left of the picture leaves the zoom at 100 % and the picture where it was.
    QTest::newRow("outside the picture") << QPoint(-5, 5) << 100 << QPointF(0, 0);
}

void TestViewerZoom::rightClickZoomsAroundThePoint()
{
    QFETCH(QPoint, offset);
    QFETCH(int, zoom);
    QFETCH(QPointF, topLeft);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(600, 400));
    ViewerScreen viewer({path}, path);
    const QPointF centred = holderTopLeft();
    QCOMPARE(centred, QPointF(centreX() - 300, centreY() - 200));
    // The click goes to the picture form, which covers the screen from (0, 0), so screen and form
    // coordinates agree.
    QTest::mouseClick(&ViewerScreen::picture(), Qt::RightButton, {}, centred.toPoint() + offset);
    QCOMPARE(glZoomPercent, zoom);
    // The outside-the-picture row stops here, because nothing changed.
    if (zoom == 100) {
        QCOMPARE(holderTopLeft(), centred);
        return;
    }
    // 600 x 400 at 350 % is 2100 x 1400 on every screen.
    QCOMPARE(holderSize(), QSizeF(2100, 1400));
    QCOMPARE(holderTopLeft(), topLeft);
    // The next right click on the picture goes back to 100 %, centred.
    QTest::mouseClick(&ViewerScreen::picture(), Qt::RightButton, {}, QPoint(centreX(), centreY()));
    QCOMPARE(glZoomPercent, 100);
    QCOMPARE(holderTopLeft(), centred);
}

void TestViewerZoom::dragging_data()
{
    QTest::addColumn<QSize>("size");
    // moves are offsets from the press point, sent in order with the left button held. moved is
    // the total shift of the holder expected after release.
    QTest::addColumn<Points>("moves");
    QTest::addColumn<QPointF>("moved");
    const QSize large(2000, 1500);
    QTest::newRow("by (100, 50)") << large << Points{{100, 50}} << QPointF(100, 50);
    // A move of one pixel is no move; the next pixel on makes two, and the picture follows.
    QTest::newRow("one pixel, then another") << large << Points{{1, 1}, {2, 1}} << QPointF(2, 1);
    QTest::newRow("one pixel only") << large << Points{{1, -1}} << QPointF(0, 0);
    // The 1500-pixel horizontal part is dropped whole rather than cut to a limit, while the
    // 10-pixel vertical part still applies.
    QTest::newRow("too far to the right: only down") << large << Points{{1500, 10}} << QPointF(0, 10);
    // The top is held by the view's height less one design pixel.
    QTest::newRow("a picture as high as the view") << QSize(2000, 768) << Points{{-10, -1}} << QPointF(-10, -1);
    // Only higher than the view: vertical limits in sy.
    QTest::newRow("a picture higher than the view") << QSize(600, 800) << Points{{0, 10}} << QPointF(0, 10);
}

void TestViewerZoom::dragging()
{
    QFETCH(QSize, size);
    QFETCH(Points, moves);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(size.width(), size.height()));
    ViewerScreen viewer({path}, path);
    const QPointF before = holderTopLeft();
    const QPoint start(centreX(), centreY());
    ViewerScreen::press(Qt::LeftButton, start);
    // The dragging flag is set by the press alone, before any move, and must be clear again after
    // the release.
    QCOMPARE(glDraggingYN, quint8(1));
    for (const QPoint& move : moves)
        ViewerScreen::move(start + move, Qt::LeftButton);
    // Every row has at least one move, so last() always has an element.
    ViewerScreen::release(Qt::LeftButton, start + moves.last());
    QCOMPARE(glDraggingYN, quint8(0));
    QTEST(holderTopLeft() - before, "moved");
}

// The small picture shows the default pointer. The large one shows an open hand on hover, a closed
// hand while pressed and dragged, and an open hand again after release.
void TestViewerZoom::pointers()
{
    TempTree tree;
    const QString small = tree.file("pics/a.jpg", PictureBytes::Jpeg(200, 100));
    const QString large = tree.file("pics/b.jpg", PictureBytes::Jpeg(2000, 1500));
    ViewerScreen viewer({small, large}, small);
    const QPoint centre(centreX(), centreY());
    ViewerScreen::move(centre);
    QVERIFY(showsDefaultCursor());
    // PageDown shows the second, large picture. The next move goes to a different point, so the
    // form gets a move over the new picture.
    ViewerScreen::key(Qt::Key_PageDown);
    ViewerScreen::move(centre + QPoint(5, 5));
    QVERIFY(showsStockCursor(StockCursorNo::OpenHand));
    ViewerScreen::press(Qt::LeftButton, centre);
    QVERIFY(showsStockCursor(StockCursorNo::ClosedHand));
    ViewerScreen::move(centre + QPoint(20, 20), Qt::LeftButton);
    QVERIFY(showsStockCursor(StockCursorNo::ClosedHand));
    ViewerScreen::release(Qt::LeftButton, centre + QPoint(20, 20));
    QVERIFY(showsStockCursor(StockCursorNo::OpenHand));
    // With Alt the default pointer: Alt with the left button picks colours.
    ViewerScreen::move(centre + QPoint(30, 30));
    // Built by hand so that a move with no button held can carry the Alt modifier.
    QMouseEvent alt(QEvent::MouseMove, centre + QPoint(40, 40), ViewerScreen::picture().mapToGlobal(centre),
                    Qt::NoButton, Qt::NoButton, Qt::AltModifier);
    QApplication::sendEvent(&ViewerScreen::picture(), &alt);
    QVERIFY(showsDefaultCursor());
}

// At 350 % the 10000-pixel width would be 35000, above 32767. The holder width then reads 0 and
// the canvas stays all black. One Minus gives 325 %, and 32500 fits, so the picture is sized and
// painted again.
void TestViewerZoom::displaySizeAbove32767PaintsNothing()
{
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(10000, 100));
    ViewerScreen viewer({path}, path);
    for (int i = 0; i < 10; ++i)
        ViewerScreen::key(Qt::Key_Plus);
    QCOMPARE(glZoomPercent, 350);
    QCOMPARE(holderSize(), QSizeF(0, 350));
    QVERIFY(allBlack(ViewerScreen::canvas()));
    ViewerScreen::key(Qt::Key_Minus);
    QCOMPARE(holderSize(), QSizeF(32500, 325));
    QVERIFY(!allBlack(ViewerScreen::canvas()));
}

// The viewer starts full screen: the picture form covers the whole screen at (0, 0), and both
// buttons carry the Esc tag.
void TestViewerZoom::windowedAndFullScreen()
{
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(200, 100));
    ViewerScreen viewer({path}, path);
    const int width = ScreenSizePixels().width();
    const int height = ScreenSizePixels().height();
    // The bar's height in screen pixels. On 1024 x 768, where sy is 1.6, 44 x 1.6 = 70.4 rounds to
    // 70.
    const int barHeight = RoundToInt(44 * glScaleY);
    QCOMPARE(ViewerScreen::picture().geometry(), QRect(0, 0, width, height));
    QVERIFY(viewer.frame().isFullScreen());
    QCOMPARE(ViewerScreen::button(ViewerButton::FullScreen)->Tag, QString("Esc:Exit to List"));
    QCOMPARE(ViewerScreen::button(ViewerButton::ExitToList)->Tag, QString("Esc:Exit to List"));

    // Return leaves full screen. The frame becomes maximized, the top bar fills the band above,
    // and the picture form keeps the full screen height below it.
    ViewerScreen::key(Qt::Key_Return);
    QCOMPARE(glFullScreenYN, quint8(0));
    QVERIFY(!viewer.frame().isFullScreen());
    QVERIFY(viewer.frame().isMaximized());
    // The picture form's lowest 44 design pixels are below the screen.
    QCOMPARE(ViewerScreen::picture().geometry(), QRect(0, barHeight, width, height));
    QCOMPARE(ViewerScreen::topBar().geometry(), QRect(0, 0, width, barHeight));
    QVERIFY(ViewerScreen::topBar().isVisible());
    QCOMPARE(ViewerScreen::button(ViewerButton::FullScreen)->Tag, QString("Enter:Full Screen"));

    ViewerScreen::key(Qt::Key_Return);
    // The frame stays full screen: its rule that undoes a restore leaves this alone.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(viewer.frame().isFullScreen());
    QCOMPARE(viewer.frame().geometry(), QRect(0, 0, width, height));
    QVERIFY(!ViewerScreen::topBar().isVisible());
}

void TestViewerZoom::fullScreenLowersALargeZoom_data()
{
    // steps is the number of Plus presses made while windowed, from 100 %. zoom is what remains
    // after returning to full screen.
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("zoom");
    // A 100 x 50 picture that fits the view: at 350 x sx or more, full screen takes 325 x sx.
    QTest::newRow("400 %") << 12 << perScreen(325, 400, 400);
    // On 1024 x 768, 600 % is at least 350 x 1.6 = 560, so it drops to 325 x 1.6 = 520. In the 400
    // % row, 400 is below 560 and stays.
    QTest::newRow("600 %") << 20 << perScreen(325, 520, 600);
    QTest::newRow("exactly 350 % (350 x sx on 640 x 480)") << 10 << perScreen(325, 350, 350);
    QTest::newRow("exactly 700 % (350 x sx on 1280 x 768)") << 24 << perScreen(325, 520, 650);
    // Nine presses reach 325 %, below the threshold on every screen, so the zoom is unchanged.
    QTest::newRow("325 % stays") << 9 << 325;
}

void TestViewerZoom::fullScreenLowersALargeZoom()
{
    QFETCH(int, steps);
    QFETCH(int, zoom);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(100, 50));
    ViewerScreen viewer({path}, path);
    // The zoom is raised while windowed; the change to full screen then applies the limit.
    ViewerScreen::key(Qt::Key_Return);
    for (int i = 0; i < steps; ++i)
        ViewerScreen::key(Qt::Key_Plus);
    ViewerScreen::key(Qt::Key_Return);
    QCOMPARE(glFullScreenYN, quint8(1));
    QCOMPARE(glZoomPercent, zoom);
    // The picture is 100 pixels wide, so at zoom % the holder is exactly zoom pixels wide.
    QCOMPARE(glPictureHolder.Width, double(zoom));
    // Leaving full screen keeps the zoom.
    ViewerScreen::key(Qt::Key_Return);
    QCOMPARE(glZoomPercent, zoom);
}

void TestViewerZoom::topBarAtTheScreenEdges_data()
{
    QTest::addColumn<int>("fromBottom");
    // fromBottom 1 means y is a negative offset from the screen's bottom edge. designTop is the
    // bar's expected top in design pixels and only matters when the bar is shown.
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<double>("designTop");
    QTest::newRow("the top edge") << 0 << 0 << true << 0.0;
    QTest::newRow("two pixels down") << 0 << 2 << true << 0.0;
    QTest::newRow("three pixels down") << 0 << 3 << false << 0.0;
    // The bar appears within two pixels of the top or bottom edge. At the bottom it sits at 440
    // design pixels instead of 0.
    QTest::newRow("the bottom edge") << 1 << -1 << true << 440.0;
    QTest::newRow("two pixels up") << 1 << -2 << true << 440.0;
    QTest::newRow("three pixels up") << 1 << -3 << false << 0.0;
}

void TestViewerZoom::topBarAtTheScreenEdges()
{
    QFETCH(int, fromBottom);
    QFETCH(int, y);
    QFETCH(bool, shown);
    QFETCH(double, designTop);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(200, 100));
    ViewerScreen viewer({path}, path);
    const int at = fromBottom == 1 ? ScreenSizePixels().height() + y : y;
    // Starting over the picture's middle makes the move to the edge a real change of position,
    // with the bar hidden beforehand.
    ViewerScreen::move(QPoint(300, centreY()));
    ViewerScreen::move(QPoint(300, at));
    QCOMPARE(ViewerScreen::topBar().isVisible(), shown);
    if (!shown)
        return;
    // The expected top is designTop scaled by sy and rounded the same way as the bar's height.
    QCOMPARE(ViewerScreen::topBar().y(), RoundToInt(designTop * glScaleY));
    // Back over the picture, it goes.
    ViewerScreen::move(QPoint(300, centreY()));
    QVERIFY(!ViewerScreen::topBar().isVisible());
}

PIXARO_TEST_MAIN(TestViewerZoom)
#include "tst_viewerzoom.moc"
