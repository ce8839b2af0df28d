// What the viewer offers beyond stepping and zooming in steps: fit to screen (F8, remembered),
// smooth resampling at every zoom with metafiles drawn afresh, and moving pictures.
#include "framework/controls/ImageControl.h"
#include "framework/controls/PictureBox.h"
#include "pictures/NeighbourPictures.h"
#include "platform/Clipboard.h"
#include "services/OwnOptions.h"
#include "shell/Settings.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MetafileBytes.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PictureKinds.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "tests/viewer/ViewerScreen.h"
#include "viewer/ImageViewer.h"
#include "viewer/MovingPicture.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerState.h"

#include <QFile>
#include <QtEndian>

namespace {

QRect holderRect()
{
    const PictureHolder& h = glPictureHolder;
    return QRectF(h.Left, h.Top, h.Width, h.Height).toRect();
}

QColor centreColour()
{
    return ViewerScreen::canvas().pixelColor(holderRect().center());
}

// A picture of one-pixel black and white squares.
QByteArray checkerboardBmp(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return BmpBytes(image);
}

void put16(QByteArray& bytes, int value)
{
    char le[2];
    qToLittleEndian<quint16>(quint16(value), le);
    bytes.append(le, 2);
}

// An animated GIF of size x size pixels, one frame of each colour (at most four) with its delay in
// hundredths of a second. loops: the NETSCAPE loop count (0 for ever); -1 writes no such block,
// which plays the frames once.
QByteArray animatedGif(int size, const QList<QColor>& colours, const QList<int>& delays, int loops)
{
    QByteArray gif("GIF89a");
    put16(gif, size);
    put16(gif, size);
    // A global table of four colours.
    gif.append(char(0x91)).append(char(0)).append(char(0));
    for (int i = 0; i < 4; ++i) {
        const QColor c = colours.value(i, Qt::black);
        gif.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    }
    if (loops >= 0) {
        gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        put16(gif, loops);
        gif.append(char(0));
    }
    for (int frame = 0; frame < colours.size(); ++frame) {
        gif.append("\x21\xF9\x04\x04", 4);
        put16(gif, delays.at(frame));
        gif.append(char(0)).append(char(0));
        gif.append(char(0x2C));
        put16(gif, 0);
        put16(gif, 0);
        put16(gif, size);
        put16(gif, size);
        gif.append(char(0));
        // Codes of three bits: a clear code before every two pixels keeps the table from growing.
        QList<int> codes;
        for (int pixel = 0; pixel < size * size; pixel += 2) {
            codes << 4 << frame;
            if (pixel + 1 < size * size)
                codes << frame;
        }
        codes << 5;
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data.append(char(bits & 0xFF));
        gif.append(char(2));
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size())).append(block);
        }
        gif.append(char(0));
    }
    return gif.append(char(0x3B));
}

// Lets the viewer's timers run until the picture shows colour, at most a second.
bool showsColour(QColor colour)
{
    return QTest::qWaitFor([&colour] { return centreColour() == colour; }, 1000);
}

} // namespace

class TestViewerComforts : public PixaroTest
{
    Q_OBJECT

private slots:
    void fitShowsTheWholePicture_data();
    void fitShowsTheWholePicture();
    void f8TogglesFitModeAndItIsRemembered();
    void zoomingLeavesFitModeFromTheShownZoom();
    void neighboursComeResampledForFitMode();
    void reductionAveragesFineDetail();
    void metafileLinesStaySharpWhenEnlarged();
    void animatedGifPlaysAtItsDelays();
    void animatedWebpPlaysAndStillWebpStands();
    void animationEndsWhereTheFileSaysAndStopsOnStepping();
    void toolsActOnTheFrameShown();

private:
    void prepare() override { QFile::remove(OwnOptionsFilePath()); }
};

void TestViewerComforts::fitShowsTheWholePicture_data()
{
    // On the 1024 x 768 test screen, full screen: the picture form is the whole screen.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("landscape photo, below 25 %") << QSize(5640, 3172) << 18 << QSize(1015, 571);
    QTest::newRow("portrait, height decides") << QSize(1500, 4000) << 19 << QSize(285, 760);
    QTest::newRow("twice the screen's width") << QSize(2048, 768) << 50 << QSize(1024, 384);
    QTest::newRow("one pixel too wide") << QSize(1025, 10) << 99 << QSize(1015, 10);
    QTest::newRow("the screen's size") << QSize(1024, 768) << 100 << QSize(1024, 768);
    QTest::newRow("smaller than the screen stays at 100 %") << QSize(300, 200) << 100 << QSize(300, 200);
}

void TestViewerComforts::fitShowsTheWholePicture()
{
    QFETCH(QSize, picture);
    QFETCH(int, zoom);
    QFETCH(QSize, shown);
    TempTree tree;
    const QString path = tree.file("pics/a.png", PictureBytes::Png(picture.width(), picture.height()));
    WriteOwnOption("Viewer/FitToScreen", true);
    ViewerScreen viewer({path}, path);
    QCOMPARE(glFitModeYN, quint8(1));
    QCOMPARE(glZoomPercent, zoom);
    const QRect rect = holderRect();
    QCOMPARE(rect.size(), shown);
    // Centred on the screen.
    QVERIFY(qAbs(rect.center().x() - 512) <= 1 && qAbs(rect.center().y() - 384) <= 1);
    QCOMPARE(centreColour(), QColor(Qt::green));
}

void TestViewerComforts::f8TogglesFitModeAndItIsRemembered()
{
    TempTree tree;
    const QString big = tree.file("pics/a.png", PictureBytes::Png(2048, 1536));
    const QString small = tree.file("pics/b.png", PictureBytes::Png(200, 100));
    {
        ViewerScreen viewer({big, small}, big);
        QCOMPARE(glFitModeYN, quint8(0));
        QCOMPARE(glZoomPercent, 100);
        ViewerScreen::key(Qt::Key_F8);
        QCOMPARE(glZoomPercent, 50);
        QCOMPARE(holderRect(), QRect(0, 0, 1024, 768));
        // It lasts across pictures.
        ViewerScreen::key(Qt::Key_PageDown);
        QCOMPARE(glZoomPercent, 100);
        ViewerScreen::key(Qt::Key_PageUp);
        QCOMPARE(glZoomPercent, 50);
        ViewerScreen::key(Qt::Key_F8);
        QCOMPARE(glFitModeYN, quint8(0));
        QCOMPARE(glZoomPercent, 100);
        ViewerScreen::key(Qt::Key_F8);
        ViewerScreen::key(Qt::Key_Escape);
        QVERIFY(!IsViewerOpen());
    }
    // Our own file, not PX.CFG, keeps it.
    QVERIFY(QFile::exists(OwnOptionsFilePath()));
    QVERIFY(!QFile::exists(SettingsFilePath()));
    ResetAllState();
    ViewerScreen viewer({big}, big);
    QCOMPARE(glFitModeYN, quint8(1));
    QCOMPARE(glZoomPercent, 50);
}

void TestViewerComforts::zoomingLeavesFitModeFromTheShownZoom()
{
    TempTree tree;
    const QString big = tree.file("pics/a.png", PictureBytes::Png(5640, 3172));
    const QString other = tree.file("pics/b.png", PictureBytes::Png(4096, 3072));
    WriteOwnOption("Viewer/FitToScreen", true);
    ViewerScreen viewer({big, other}, big);
    QCOMPARE(glZoomPercent, 18);
    // Below the lowest step a step down is refused and the picture stays as it is shown.
    ViewerScreen::key(Qt::Key_Minus);
    QCOMPARE(glFitModeYN, quint8(0));
    QCOMPARE(glZoomPercent, 18);
    QCOMPARE(holderRect().size(), QSize(1015, 571));
    ViewerScreen::key(Qt::Key_Plus);
    QCOMPARE(glZoomPercent, 43);
    // Out of fit mode the next picture keeps the zoom.
    ViewerScreen::key(Qt::Key_PageDown);
    QCOMPARE(glZoomPercent, 43);

    ViewerScreen::key(Qt::Key_F8);
    QCOMPARE(glZoomPercent, 25);
    ViewerScreen::key(Qt::Key_Insert);
    QCOMPARE(glFitModeYN, quint8(0));
    QCOMPARE(glZoomPercent, 100);
    ViewerScreen::key(Qt::Key_F8);
    // A right click on the fitted picture shows it at 100 %, as from any zoom but 100 %.
    ViewerScreen::press(Qt::RightButton, QPoint(512, 384));
    QCOMPARE(glFitModeYN, quint8(0));
    QCOMPARE(glZoomPercent, 100);
}

// Stepping in fit mode takes the next picture already reduced to the screen on the worker.
void TestViewerComforts::neighboursComeResampledForFitMode()
{
    TempTree tree;
    const QString first = tree.file("pics/a.png", PictureBytes::Png(3000, 2000));
    const QString second = tree.file("pics/b.png", PictureBytes::Png(2000, 3000, Qt::red));
    WriteOwnOption("Viewer/FitToScreen", true);
    ViewerScreen viewer({first, second}, first);
    QTRY_COMPARE(PreparedNeighbourPaths(), QStringList{second});
    ViewerScreen::key(Qt::Key_PageDown);
    QCOMPARE(glZoomPercent, 25);
    const Picture& shown = ViewerHolderImage()->picture();
    QCOMPARE(shown.shown().size(), QSize(500, 750));
    QCOMPARE(holderRect().size(), QSize(500, 750));
    QCOMPARE(centreColour(), QColor(Qt::red));
}

void TestViewerComforts::reductionAveragesFineDetail()
{
    TempTree tree;
    const QString path = tree.file("pics/checks.bmp", checkerboardBmp(400));
    ViewerScreen viewer({path}, path);
    ViewerScreen::key(Qt::Key_Minus);
    ViewerScreen::key(Qt::Key_Minus);
    QCOMPARE(glZoomPercent, 50);
    const QRect inner = holderRect().adjusted(20, 20, -20, -20);
    const QImage canvas = ViewerScreen::canvas();
    qint64 sum = 0;
    int darkest = 255;
    int lightest = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const int grey = qGray(canvas.pixel(x, y));
            sum += grey;
            darkest = qMin(darkest, grey);
            lightest = qMax(lightest, grey);
        }
    }
    const double mean = double(sum) / (inner.width() * inner.height());
    QVERIFY2(qAbs(mean - 127.5) < 8, qPrintable(QString::number(mean)));
    QVERIFY2(darkest > 96 && lightest < 160, qPrintable(QString("%1..%2").arg(darkest).arg(lightest)));
}

void TestViewerComforts::metafileLinesStaySharpWhenEnlarged()
{
    // A black line three units wide down the middle of a white square of 100 x 100 pixels: its edges
    // fall inside pixels, which enlarged pixels would show as broad grey bands.
    MetafileBytes::Wmf wmf(QRect(0, 0, 100, 100), 96);
    wmf.createBrush(Qt::white).selectObject(0).createPen(Qt::white, 1).selectObject(1).rectangle(QRect(0, 0, 100, 100));
    wmf.createPen(Qt::black, 3).selectObject(2).polyline({QPoint(50, 5), QPoint(50, 95)});
    TempTree tree;
    const QString path = tree.file("pics/line.wmf", wmf.bytes());
    ViewerScreen viewer({path}, path);
    for (int i = 0; i < 10; ++i)
        ViewerScreen::key(Qt::Key_Plus);
    QCOMPARE(glZoomPercent, 350);
    const QRect rect = holderRect();
    QCOMPARE(rect.size(), QSize(350, 350));
    const QImage canvas = ViewerScreen::canvas();
    const int y = rect.center().y();
    int black = 0;
    int between = 0;
    for (int x = rect.left() + 100; x < rect.left() + 250; ++x) {
        const int grey = qGray(canvas.pixel(x, y));
        if (grey < 32)
            ++black;
        else if (grey < 224)
            ++between;
    }
    // The line is 10.5 pixels wide, and each of its two edges one or two.
    QVERIFY2(black >= 9 && black <= 12, qPrintable(QString::number(black)));
    QVERIFY2(between <= 4, qPrintable(QString::number(between)));
}

void TestViewerComforts::animatedGifPlaysAtItsDelays()
{
    FakeClock clock;
    TempTree tree;
    const QString gif = tree.file("pics/moving.gif", animatedGif(16, {Qt::red, Qt::green, Qt::blue}, {5, 8, 12}, 0));
    ViewerScreen viewer({gif}, gif);
    QCOMPARE(centreColour(), QColor(Qt::red));
    QVERIFY(MovingPicturePlays());
    clock.advance(49);
    QTest::qWait(100);
    QCOMPARE(centreColour(), QColor(Qt::red));
    clock.advance(1);
    QVERIFY(showsColour(Qt::green));
    clock.advance(79);
    QTest::qWait(100);
    QCOMPARE(centreColour(), QColor(Qt::green));
    clock.advance(1);
    QVERIFY(showsColour(Qt::blue));
    // Loop count 0: for ever.
    clock.advance(120);
    QVERIFY(showsColour(Qt::red));
    clock.advance(50);
    QVERIFY(showsColour(Qt::green));
}

// Told from the header: a WebP with its animation flag plays, a still one (in the same extended
// format) does not.
void TestViewerComforts::animatedWebpPlaysAndStillWebpStands()
{
    FakeClock clock;
    TempTree tree;
    PictureKinds::Frames frames;
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green)}) {
        QImage frame(16, 16, QImage::Format_ARGB32);
        frame.fill(colour);
        frames.append({QPoint(0, 0), frame});
    }
    const QString moving = tree.file("pics/moving.webp", PictureKinds::AnimatedWebp(QSize(16, 16), frames));
    const QString still = tree.file("pics/still.webp", PictureKinds::WebpWithOrientation(frames.first().second, 1));
    ViewerScreen viewer({moving, still}, moving);
    QCOMPARE(centreColour(), QColor(Qt::red));
    QVERIFY(MovingPicturePlays());
    clock.advance(100);
    QVERIFY(showsColour(Qt::green));

    ViewerScreen::key(Qt::Key_PageDown);
    QCOMPARE(glViewCurFile, still);
    QVERIFY(!MovingPicturePlays());
    QCOMPARE(centreColour(), QColor(Qt::red));
}

void TestViewerComforts::animationEndsWhereTheFileSaysAndStopsOnStepping()
{
    FakeClock clock;
    TempTree tree;
    const QString once = tree.file("pics/a.gif", animatedGif(16, {Qt::red, Qt::green, Qt::blue}, {5, 5, 5}, -1));
    const QString still = tree.file("pics/b.png", PictureBytes::Png(16, 16, Qt::white));
    ViewerScreen viewer({once, still}, once);
    for (const QColor colour : {Qt::green, Qt::blue}) {
        clock.advance(50);
        QVERIFY(showsColour(colour));
    }
    clock.advance(50);
    QVERIFY(QTest::qWaitFor([] { return !MovingPicturePlays(); }, 1000));
    QCOMPARE(centreColour(), QColor(Qt::blue));

    // Shown again, it plays again from its first frame; stepping away stops it.
    ViewerScreen::key(Qt::Key_PageDown);
    ViewerScreen::key(Qt::Key_PageUp);
    QCOMPARE(centreColour(), QColor(Qt::red));
    QVERIFY(MovingPicturePlays());
    ViewerScreen::key(Qt::Key_PageDown);
    QVERIFY(!MovingPicturePlays());
    clock.advance(50);
    QTest::qWait(100);
    QCOMPARE(centreColour(), QColor(Qt::white));
}

void TestViewerComforts::toolsActOnTheFrameShown()
{
    FakeClock clock;
    TempTree tree;
    const QString gif = tree.file("pics/moving.gif", animatedGif(16, {Qt::red, Qt::green, Qt::blue}, {5, 5, 5}, 0));
    const QString still = tree.file("pics/b.png", PictureBytes::Png(16, 16));
    ViewerScreen viewer({gif, still}, gif);
    clock.advance(50);
    QVERIFY(showsColour(Qt::green));
    {
        BoxAnswerer yes;
        ViewerScreen::key(Qt::Key_F5);
    }
    QCOMPARE(ClipboardPicture().pixelColor(8, 8), QColor(Qt::green));
    // And then it stands still.
    QVERIFY(!MovingPicturePlays());
    clock.advance(50);
    QTest::qWait(100);
    QCOMPARE(centreColour(), QColor(Qt::green));

    // AutoTune lifts the frame shown, not the file's first: blue by 40 (to 255), green and red by 5.
    ViewerScreen::key(Qt::Key_PageDown);
    ViewerScreen::key(Qt::Key_PageUp);
    for (const QColor colour : {Qt::green, Qt::blue}) {
        clock.advance(50);
        QVERIFY(showsColour(colour));
    }
    QTest::mouseClick(ViewerScreen::button(ViewerButton::AutoTune), Qt::LeftButton);
    QCOMPARE(centreColour(), QColor(5, 5, 255));
    QVERIFY(!MovingPicturePlays());
}

PIXARO_TEST_MAIN(TestViewerComforts)
#include "tst_viewercomforts.moc"
