// The viewer: opening, laying out and painting the picture, moving through the list, its keys and
// buttons, leaving it, and the pictures prepared beside the one shown.
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/PictureBox.h"
#include "pictures/NeighbourPictures.h"
#include "platform/Clipboard.h"
#include "platform/StockPictures.h"
#include "services/WindowServices.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "tests/viewer/ViewerScreen.h"
#include "viewer/ImageViewer.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

using Keys = QList<Qt::Key>;

QStringList makeFiles(TempTree& tree, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names) {
        const bool picture = name.endsWith(".jpg");
        // Only ".jpg" names get picture bytes; other names get one byte "x". The paths come back
        // in the order of the names.
        paths.append(tree.file("pics/" + name, picture ? PictureBytes::Jpeg() : QByteArray("x")));
    }
    return paths;
}

// Runs once the pending events run, as happens inside the viewer's waits.
void soon(std::function<void()> action)
{
    // A zero-delay single shot on qApp runs on the next turn of the event loop, which lets a test
    // act while a blocking call, such as a press on a held button, is still inside its wait.
    QTimer::singleShot(0, qApp, std::move(action));
}

// Calls action at every turn of the event loop until it says it is done.
void whenever(std::function<bool()> action)
{
    // Parented to qApp so it is deleted even if the action never reports done; a zero interval
    // fires on every turn of the loop, and deleteLater stops it once the action returns true.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        if (action())
            timer->deleteLater();
    });
    timer->start(0);
}

QRgb pixelAt(QPoint at)
{
    // The alpha byte is masked off so that pixels compare with plain 0xRRGGBB values such as Red,
    // Blue and 0.
    return ViewerScreen::canvas().pixel(at) & 0xFFFFFF;
}

constexpr QRgb Red = 0xFF0000;
constexpr QRgb Blue = 0x0000FF;

} // namespace

class TestViewer : public PixaroTest
{
    Q_OBJECT

private slots:
    void openingLaysOutThePicture_data();
    void openingLaysOutThePicture();
    void openingOnAPathNotInTheList_data();
    void openingOnAPathNotInTheList();
    void navigation_data();
    void navigation();
    void zoomAbove350IsLoweredForTheNextPicture();
    void returnPosition_data();
    void returnPosition();
    void brokenPictures_data();
    void brokenPictures();
    void pathsThatShowNothing_data();
    void pathsThatShowNothing();
    void paintingMirrorsIntoTheSameRectangle_data();
    void paintingMirrorsIntoTheSameRectangle();
    void paintingNeverClearsFirst();
    void aNewPictureIsShownOnAClearedForm();
    void nothingToPaintPaintsThePlaceholderUnmirrored();
    void pictureFromTheClipboard();
    void zoomKeys_data();
    void zoomKeys();
    void actualSize_data();
    void actualSize();
    void hiddenKeys();
    void stepButtonsActOnlyOnTheirClick_data();
    void stepButtonsActOnlyOnTheirClick();
    void heldZoomButtonRepeatsUntilReleased_data();
    void heldZoomButtonRepeatsUntilReleased();
    void escapeDuringAHeldZoomLeaves();
    void backspaceDuringAHeldButtonDoesNothing();
    void exitButtons();
    void neighboursArePrepared();
    void aNeighbourChangedOnDiskIsDecodedAnew();
};

void TestViewer::openingLaysOutThePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("topLeft");
    // 1024 x 768: the centre is (512, 384).
    QTest::newRow("640 x 480") << QSize(640, 480) << QPointF(192, 144);
    QTest::newRow("2000 x 1500, larger than the view") << QSize(2000, 1500) << QPointF(-488, -366);
    QTest::newRow("8 x 6") << QSize(8, 6) << QPointF(508, 381);
    QTest::newRow("7 x 5: halves") << QSize(7, 5) << QPointF(508.5, 381.5);
}

void TestViewer::openingLaysOutThePicture()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, topLeft);
    TempTree tree;
    const QString other = tree.file("pics/a.jpg", PictureBytes::Jpeg());
    const QString path = tree.file("pics/beach.jpg", PictureBytes::Jpeg(size.width(), size.height()));
    // Opening on the second entry of a two-entry list gives glViewCurNo 1.
    ViewerScreen viewer({other, path}, path);
    QCOMPARE(ViewerScreen::fileNameBox(), QStringLiteral("beach.jpg(%1x%2)").arg(size.width()).arg(size.height()));
    QCOMPARE(glViewCurNo, 1);
    QCOMPARE(glViewerFileNo, 1);
    QCOMPARE(glZoomPercent, 100);
    QCOMPARE(glFullScreenYN, quint8(1));
    QVERIFY(viewer.frame().isFullScreen());
    QCOMPARE(ViewerScreen::picture().geometry(), QRect(0, 0, 1024, 768));
    QVERIFY(!ViewerScreen::topBar().isVisible());
    QCOMPARE(QPointF(glPictureHolder.Left, glPictureHolder.Top), topLeft);
    QCOMPARE(QSizeF(glPictureHolder.Width, glPictureHolder.Height), QSizeF(size));
    // The picture is on the form, black around it.
    const QPoint inside(qBound(0, int(topLeft.x()) + size.width() / 2, 1023),
                        qBound(0, int(topLeft.y()) + size.height() / 2, 767));
    QCOMPARE(pixelAt(inside), QImage(path).pixel(0, 0) & 0xFFFFFF);
    // Only when there is a margin left of the picture does the corner have to be black; the large
    // picture covers it.
    if (topLeft.x() > 1)
        QCOMPARE(pixelAt(QPoint(0, 0)), 0u);
}

void TestViewer::openingOnAPathNotInTheList_data()
{
    QTest::addColumn<QString>("open");
    QTest::newRow("another file") << "c.jpg";
    // Case counts: A.jpg is not a.jpg.
    QTest::newRow("the same name in other letters") << "A.jpg";
}

void TestViewer::openingOnAPathNotInTheList()
{
    QFETCH(QString, open);
    TempTree tree;
    const QStringList paths = makeFiles(tree, {"x.jpg", "a.jpg", "b.jpg"});
    const QString path = tree.file("pics/" + open, PictureBytes::Jpeg(4, 2));
    ViewerScreen viewer(paths, path);
    // The path given is not among the list entries, so the test expects number 0 while the file
    // itself is still shown under its own name.
    QCOMPARE(glViewCurNo, 0);
    QCOMPARE(glViewCurFile, path);
    QCOMPARE(ViewerScreen::fileNameBox(), open + "(4x2)");
}

void TestViewer::navigation_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("start");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("no");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("caption");
    const QStringList three{"a.jpg", "b.jpg", "c.jpg"};
    const QStringList mixed{"a.jpg", "b.mp3", "c.avi", "d.wav", "e.dat", "f.m3u", "g.jpg"};
    // The caption of a sound carries the size of the stock sound bitmap, read at run time rather
    // than written into the rows.
    const QSize sound = StockBitmap(StockBitmapNo::Sound).size();
    QTest::newRow("Page Up on the first")
        << three << 0 << Keys{Qt::Key_PageUp} << 0 << QStringList{"First Image"} << "a.jpg(8x6)";
    QTest::newRow("Home on the first") << three << 0 << Keys{Qt::Key_Home} << 0 << QStringList() << "a.jpg(8x6)";
    QTest::newRow("Page Down on the last")
        << three << 2 << Keys{Qt::Key_PageDown} << 2 << QStringList{"Last Image"} << "c.jpg(8x6)";
    QTest::newRow("End on the last") << three << 2 << Keys{Qt::Key_End} << 2 << QStringList() << "c.jpg(8x6)";
    QTest::newRow("End, then Home") << three << 1 << Keys{Qt::Key_End, Qt::Key_Home} << 0 << QStringList()
                                    << "a.jpg(8x6)";
    QTest::newRow("a list of one") << QStringList{"a.jpg"} << 0 << Keys{Qt::Key_PageDown} << 0
                                   << QStringList{"Last Image"} << "a.jpg(8x6)";
    // b.mp3, c.avi, d.wav, e.dat and f.m3u lie between a.jpg and g.jpg, and one Page Down is
    // expected to pass over all five to index 6.
    QTest::newRow("Page Down over sounds and movies")
        << mixed << 0 << Keys{Qt::Key_PageDown} << 6 << QStringList() << "g.jpg(8x6)";
    QTest::newRow("Page Up over sounds and movies")
        << mixed << 6 << Keys{Qt::Key_PageUp} << 0 << QStringList() << "a.jpg(8x6)";
    QTest::newRow("only a sound follows: its picture")
        << QStringList{"a.jpg", "b.avi", "c.mp3"} << 0 << Keys{Qt::Key_PageDown} << 2 << QStringList()
        << QStringLiteral("c.mp3(%1x%2)").arg(sound.width()).arg(sound.height());
    // The movie becomes the current entry (index 2), but the caption, and so the picture, stays
    // that of a.jpg.
    QTest::newRow("only a movie follows: the picture stays")
        << QStringList{"a.jpg", "b.mp3", "c.avi"} << 0 << Keys{Qt::Key_PageDown} << 2 << QStringList() << "a.jpg(8x6)";
    // Page Up from index 2 passes b.avi and stops at entry 0 even though it is a sound, showing
    // the sound picture.
    QTest::newRow("entry 0 is taken as it is")
        << QStringList{"a.mp3", "b.avi", "c.jpg"} << 2 << Keys{Qt::Key_PageUp} << 0 << QStringList()
        << QStringLiteral("a.mp3(%1x%2)").arg(sound.width()).arg(sound.height());
}

void TestViewer::navigation()
{
    QFETCH(QStringList, files);
    QFETCH(int, start);
    QFETCH(Keys, keys);
    TempTree tree;
    const QStringList paths = makeFiles(tree, files);
    ViewerScreen viewer(paths, paths.at(start));
    BoxAnswerer boxes;
    for (Qt::Key key : keys)
        ViewerScreen::key(key);
    QTEST(int(glViewCurNo), "no");
    QTEST(boxes.texts, "messages");
    QTEST(ViewerScreen::fileNameBox(), "caption");
}

void TestViewer::zoomAbove350IsLoweredForTheNextPicture()
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, {"a.jpg", "b.jpg"});
    ViewerScreen viewer(paths, paths.first());
    // Twelve steps of 25 from 100 reach 400, and the 8-pixel-wide picture becomes 32 wide.
    for (int i = 0; i < 12; ++i)
        ViewerScreen::key(Qt::Key_Plus);
    QCOMPARE(glZoomPercent, 400);
    QCOMPARE(glPictureHolder.Width, 32.0);
    // The next picture opens at 350 instead, and 8 at 350% gives a width of 28.
    ViewerScreen::key(Qt::Key_PageDown);
    QCOMPARE(glZoomPercent, 350);
    QCOMPARE(glPictureHolder.Width, 28.0);
}

void TestViewer::returnPosition_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("fileNo");
    QTest::addColumn<int>("moved");
    // fileNo and moved report how far the viewer went: a net step of two pictures gives the new
    // entry (2 + 2 = 4, or 3 - 2 = 1) and moved 1, while no step, one step, or going there and
    // back gives -1 and 0.
    QTest::newRow("no step") << 2 << Keys{Qt::Key_Escape} << -1 << 0;
    QTest::newRow("one picture on") << 2 << Keys{Qt::Key_PageDown, Qt::Key_Escape} << -1 << 0;
    QTest::newRow("two pictures on") << 2 << Keys{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Escape} << 4 << 1;
    QTest::newRow("two pictures back, with Backspace")
        << 3 << Keys{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Backspace} << 1 << 1;
    QTest::newRow("there and back") << 2
                                    << Keys{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp,
                                            Qt::Key_Escape}
                                    << -1 << 0;
}

void TestViewer::returnPosition()
{
    QFETCH(int, start);
    QFETCH(Keys, keys);
    TempTree tree;
    const QStringList paths = makeFiles(tree, {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"});
    ViewerScreen viewer(paths, paths.at(start));
    for (Qt::Key key : keys)
        ViewerScreen::key(key);
    // Both Escape and Backspace are expected to close the viewer here.
    QVERIFY(!IsViewerOpen());
    QTEST(int(glViewerFileNo), "fileNo");
    QTEST(int(glViewerMovedYN), "moved");
    // The frame is back with its caption, maximised.
    QVERIFY(!viewer.frame().isFullScreen());
    QVERIFY(viewer.frame().isMaximized());
}

void TestViewer::brokenPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 600 bytes of 'g' followed by FF D9, the JPEG end marker, so the file ends as a JPEG would
    // without being one.
    QByteArray garbage(600, 'g');
    garbage.append("\xFF\xD9");
    QTest::newRow("garbage ending in FF D9") << garbage;
    QTest::newRow("JPEG cut short") << PictureBytes::Jpeg(40, 30).left(100);
    // More pixels than the decoders may allocate.
    QTest::newRow("JPEG claiming 60000 x 60000") << PictureBytes::JpegClaiming(60000, 60000);
}

void TestViewer::brokenPictures()
{
    QFETCH(QByteArray, bytes);
    TempTree tree;
    const QString path = tree.file("pics/broken.jpg", bytes);
    ViewerScreen viewer({path}, path);
    // Each broken file is expected to show as a 16 x 16 placeholder centred in the view, at (512 -
    // 8, 384 - 8) = (504, 376).
    QCOMPARE(ViewerScreen::fileNameBox(), QString("broken.jpg(16x16)"));
    QCOMPARE(QRectF(glPictureHolder.Left, glPictureHolder.Top, glPictureHolder.Width, glPictureHolder.Height),
             QRectF(504, 376, 16, 16));
    // The placeholder's cross: row 4 is black, row 8 white.
    QCOMPARE(pixelAt(QPoint(504, 380)), 0u);
    QCOMPARE(pixelAt(QPoint(504, 384)), 0xFFFFFFu);
}

void TestViewer::pathsThatShowNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty path") << "";
    QTest::newRow("blank path") << "   ";
    QTest::newRow("a movie") << "clip.avi";
    QTest::newRow("a movie, upper case") << "CLIP.MPG";
    QTest::newRow("a movie of today") << "clip.mkv";
    QTest::newRow("an empty file") << "empty.jpg";
    QTest::newRow("a missing file") << "missing.jpg";
    QTest::newRow("a folder") << "folder.jpg";
}

void TestViewer::pathsThatShowNothing()
{
    QFETCH(QString, name);
    TempTree tree;
    const QString shown = tree.file("pics/a.jpg", PictureBytes::Jpeg());
    // The movie files hold real JPEG bytes, so they show nothing because of their type, not their
    // content.
    tree.file("pics/clip.avi", PictureBytes::Jpeg());
    tree.file("pics/CLIP.MPG", PictureBytes::Jpeg());
    tree.file("pics/clip.mkv", PictureBytes::Jpeg());
    tree.file("pics/empty.jpg", QByteArray());
    tree.folder("pics/folder.jpg");
    ViewerScreen viewer({shown}, shown);
    const QImage before = ViewerScreen::canvas();
    // The empty and blank names are passed as they are, not joined to the folder, so the viewer
    // gets the unusual path itself.
    ShowViewerPicture(name.trimmed().isEmpty() ? name : tree.path("pics/" + name), 0);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("a.jpg(8x6)"));
    QCOMPARE(glViewCurFile, shown);
    // The canvas is unchanged, so nothing was painted or cleared.
    QCOMPARE(ViewerScreen::canvas(), before);
}

void TestViewer::paintingMirrorsIntoTheSameRectangle_data()
{
    QTest::addColumn<Qt::Orientation>("split");
    QTest::addColumn<QString>("flip");
    QTest::addColumn<QRgb>("firstHalf");
    // A 100 x 50 picture at (462, 359): the first half left of x 512 or above y 384.
    QTest::newRow("normal, left and right") << Qt::Horizontal << "NORMAL" << Red;
    QTest::newRow("mirrored left to right") << Qt::Horizontal << "HFLIP" << Blue;
    // A top-to-bottom mirror leaves a left-and-right split as it was, so the left half stays red.
    QTest::newRow("mirrored top to bottom, left and right") << Qt::Horizontal << "VFLIP" << Red;
    QTest::newRow("normal, top and bottom") << Qt::Vertical << "NORMAL" << Red;
    QTest::newRow("mirrored top to bottom") << Qt::Vertical << "VFLIP" << Blue;
}

void TestViewer::paintingMirrorsIntoTheSameRectangle()
{
    QFETCH(Qt::Orientation, split);
    QFETCH(QString, flip);
    QFETCH(QRgb, firstHalf);
    TempTree tree;
    const QString path = tree.file("pics/two.bmp", TwoColourBmp(100, 50, split));
    ViewerScreen viewer({path}, path);
    // The flip is set after opening and the picture is repainted directly, so only the painting is
    // tested.
    glFlipMode = flip;
    PaintViewerPicture();
    const QRgb secondHalf = firstHalf == Red ? Blue : Red;
    const bool across = split == Qt::Horizontal;
    QCOMPARE(pixelAt(across ? QPoint(463, 370) : QPoint(470, 360)), firstHalf);
    QCOMPARE(pixelAt(across ? QPoint(561, 370) : QPoint(470, 408)), secondHalf);
    // Exactly the holder's rectangle is painted.
    QCOMPARE(pixelAt(QPoint(461, 370)), 0u);
    QCOMPARE(pixelAt(QPoint(562, 370)), 0u);
}

void TestViewer::paintingNeverClearsFirst()
{
    TempTree tree;
    const QString path = tree.file("pics/two.bmp", TwoColourBmp(100, 50, Qt::Horizontal));
    ViewerScreen viewer({path}, path);
    // The holder moves 60 pixels right, to columns 522 to 621, while the old paint at 462 to 561
    // is left in place.
    glPictureHolder.Left += 60;
    PaintViewerPicture();
    // The old left edge is still there; the new picture starts 60 pixels on.
    QCOMPARE(pixelAt(QPoint(463, 370)), Red);
    // Column 523 is the new picture's red left half and 621 its last, blue column; 463 is still
    // red from the first paint.
    QCOMPARE(pixelAt(QPoint(523, 370)), Red);
    QCOMPARE(pixelAt(QPoint(621, 370)), Blue);
}

void TestViewer::aNewPictureIsShownOnAClearedForm()
{
    TempTree tree;
    const QString opaque = tree.file("pics/a.jpg", PictureBytes::Jpeg(2000, 1500, Qt::red));
    // Larger than the view too, and see-through: the red must not show through it.
    QImage clear(2000, 1500, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    clear.save(&buffer, "PNG");
    // The bytes are PNG although the name ends in ".bmp"; the caption still shows the picture's
    // size, 2000 x 1500.
    const QString seeThrough = tree.file("pics/b.bmp", bytes);
    ViewerScreen viewer({opaque, seeThrough}, opaque);
    QVERIFY(qRed(ViewerScreen::canvas().pixel(512, 384)) > 200);
    ViewerScreen::key(Qt::Key_PageDown);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("b.bmp(2000x1500)"));
    QCOMPARE(pixelAt(QPoint(512, 384)), 0u);
}

void TestViewer::nothingToPaintPaintsThePlaceholderUnmirrored()
{
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg());
    ViewerScreen viewer({path}, path);
    // An empty Picture leaves nothing to paint, so the placeholder is used, stretched into the 32
    // x 32 holder at (100, 100).
    ViewerHolderImage()->setPicture(Picture());
    glPictureHolder = {100, 100, 32, 32};
    glFlipMode = QStringLiteral("HFLIP");
    PaintViewerPicture();
    // Stretched twice: the cross's bar, rows 4 and 5 from column 0 to 9, is on the left.
    QCOMPARE(pixelAt(QPoint(102, 109)), 0u);
    QCOMPARE(pixelAt(QPoint(129, 109)), 0xFFFFFFu);
}

void TestViewer::pictureFromTheClipboard()
{
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QSKIP("Wayland takes a clipboard only from a program that had the user's input; a headless Weston has none");
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg());
    ViewerScreen viewer({path}, path);
    QImage pasted(30, 20, QImage::Format_RGB32);
    pasted.fill(Qt::green);
    PutClipboardPicture(pasted);
    // With 1 as the second argument the clipboard picture is shown under the file's name, taking
    // the clipboard's size, 30 x 20, and the clipboard is expected to be empty afterwards.
    ShowViewerPicture(path, 1);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("a.jpg(30x20)"));
    QCOMPARE(pixelAt(QPoint(512, 384)), 0x00FF00u);
    QVERIFY(ClipboardPicture().isNull());
}

void TestViewer::zoomKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("zoom");
    // Each key variant steps the zoom once from 100: up by 25 to 125, or down by 25 to 75.
    QTest::newRow("=/+ key") << Qt::Key_Equal << Qt::KeyboardModifiers() << 125;
    QTest::newRow("+ of the =/+ key") << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::ShiftModifier) << 125;
    QTest::newRow("keypad +") << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::KeypadModifier) << 125;
    QTest::newRow("-/_ key") << Qt::Key_Minus << Qt::KeyboardModifiers() << 75;
    QTest::newRow("_ of the -/_ key") << Qt::Key_Underscore << Qt::KeyboardModifiers(Qt::ShiftModifier) << 75;
    QTest::newRow("keypad -") << Qt::Key_Minus << Qt::KeyboardModifiers(Qt::KeypadModifier) << 75;
}

void TestViewer::zoomKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QSKIP("Wayland gives the keyboard focus only through a seat; a headless Weston has none");
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(200, 100));
    ViewerScreen viewer({path}, path);
    QLineEdit* sink = ViewerScreen::picture().keyboardSink();
    // The keys must reach the sink, so the test waits until it holds the focus before counting.
    QTRY_COMPARE(QGuiApplication::focusObject(), sink);
    int controlPresses = 0;
    int controlReleases = 0;
    // An event filter on the sink that counts Ctrl presses and releases; returning false lets
    // every event through, so the counting changes nothing.
    struct Counter : QObject
    {
        int& presses;
        int& releases;
        Counter(int& p, int& r) : presses(p), releases(r) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
                    ++(event->type() == QEvent::KeyPress ? presses : releases);
            }
            return false;
        }
    } counter(controlPresses, controlReleases);
    sink->installEventFilter(&counter);
    ViewerScreen::key(key, modifiers);
    QTEST(int(glZoomPercent), "zoom");
    // A stroke of Ctrl follows, without waiting.
    QCOMPARE(controlPresses, 0);
    QTRY_COMPARE(controlReleases, 1);
    QCOMPARE(controlPresses, 1);
    sink->removeEventFilter(&counter);
}

void TestViewer::actualSize_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("F3") << Qt::Key_F3;
    QTest::newRow("Insert") << Qt::Key_Insert;
    // Key_unknown marks the row that clicks the actual-size button instead of pressing a key.
    QTest::newRow("flat button 7") << Qt::Key_unknown;
}

void TestViewer::actualSize()
{
    QFETCH(Qt::Key, key);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(200, 100));
    ViewerScreen viewer({path}, path);
    // Return switches to windowed mode, where the button bar can be clicked; two zoom-in steps
    // then make 100 + 2 x 25 = 150.
    ViewerScreen::key(Qt::Key_Return);
    ViewerScreen::key(Qt::Key_Plus);
    ViewerScreen::key(Qt::Key_Plus);
    QCOMPARE(glZoomPercent, 150);
    if (key == Qt::Key_unknown)
        QTest::mouseClick(ViewerScreen::button(ViewerButton::ActualSize), Qt::LeftButton, {}, QPoint(4, 4));
    else
        ViewerScreen::key(key);
    QCOMPARE(glZoomPercent, 100);
    // Back at 100%, the holder is again the picture's own width, 200.
    QCOMPARE(glPictureHolder.Width, 200.0);
}

void TestViewer::hiddenKeys()
{
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg());
    ViewerScreen viewer({path}, path);
    BoxAnswerer boxes;
    ViewerScreen::key(Qt::Key_F1);
    // Character 13, a carriage return, separates the lines of the expected help text.
    const QString cr(QChar(13));
    const QString text =
        cr + "       RightButtonClick : Zoom(Selected Area) " + cr + "       Alt+LeftClick : Pick Color" + cr +
        "       Ctrl : Hold Down To Suspend Slide Show, Release it To Continue. " + cr +
        "       RightButtonClick : Show Panel(In Full Screen Mode)" + cr + "       Arrow Keys : Scroll Image" + cr +
        "       Insert : Actual Size" + cr + "       Home : First Image" + cr + "       End : Last Image" + cr +
        "       F6 : Flip Horizontally" + cr + "       F7 : Flip Vertically" + cr + "       F8 : Fit To Screen" + cr +
        "       Ctrl+S : Save File(Modified) To Disk" + cr + "       MouseWheel - Down(Next Image) Up(Prev Image)" +
        cr + "       Alt+MouseWheel - Down(Zoom In) Up(Zoom Out)";
    QCOMPARE(boxes.titles, QStringList{"Hidden Keys"});
    QCOMPARE(boxes.texts, QStringList{text});
}

void TestViewer::stepButtonsActOnlyOnTheirClick_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("after");
    QTest::newRow("next") << ViewerButton::Next << 1 << 2;
    QTest::newRow("previous") << ViewerButton::Previous << 1 << 0;
}

void TestViewer::stepButtonsActOnlyOnTheirClick()
{
    QFETCH(int, index);
    QFETCH(int, start);
    TempTree tree;
    const QStringList paths = makeFiles(tree, {"a.jpg", "b.jpg", "c.jpg"});
    ViewerScreen viewer(paths, paths.at(start));
    ViewerScreen::key(Qt::Key_Return);
    PictureBox* button = ViewerScreen::button(index);
    int noWhileHeld = -1;
    // Runs while mousePress is still inside the button's wait: it records the number before the
    // release, then releases, which is when the step is expected to happen.
    soon([&] {
        noWhileHeld = glViewCurNo;
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(4, 4));
    });
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(4, 4));
    // The number is unchanged while the button is held, so the step comes from the release and not
    // from the press.
    QCOMPARE(noWhileHeld, start);
    QTEST(int(glViewCurNo), "after");
}

void TestViewer::heldZoomButtonRepeatsUntilReleased_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("releaseAt");
    QTest::newRow("zoom in") << ViewerButton::ZoomIn << 175;
    QTest::newRow("zoom out") << ViewerButton::ZoomOut << 50;
}

void TestViewer::heldZoomButtonRepeatsUntilReleased()
{
    QFETCH(int, index);
    QFETCH(int, releaseAt);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg(200, 100));
    ViewerScreen viewer({path}, path);
    ViewerScreen::key(Qt::Key_Return);
    PictureBox* button = ViewerScreen::button(index);
    QList<int> seen;
    // Records each new zoom value on every turn of the loop and releases the button once it
    // reaches releaseAt: 100 to 125, 150 and 175 for zoom in, and 100 to 75 and 50 for zoom out.
    whenever([&] {
        if (seen.isEmpty() || seen.last() != glZoomPercent)
            seen.append(glZoomPercent);
        if (glZoomPercent != releaseAt)
            return false;
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(4, 4));
        return true;
    });
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(4, 4));
    // The first step came with the press itself, before any wait; then one step per wait.
    const int step = index == ViewerButton::ZoomIn ? 25 : -25;
    QCOMPARE(seen.first(), 100 + step);
    for (qsizetype i = 1; i < seen.size(); ++i)
        QCOMPARE(seen.at(i), seen.at(i - 1) + step);
    QCOMPARE(glZoomPercent, releaseAt);
    QCOMPARE(glButtonHeldYN, quint8(0));
    // At release the width matches the zoom: 200 x 175 / 100 = 350.
    QCOMPARE(glPictureHolder.Width, 200.0 * releaseAt / 100);
}

void TestViewer::escapeDuringAHeldZoomLeaves()
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, {"a.jpg", "b.jpg"});
    ViewerScreen viewer(paths, paths.first());
    ViewerScreen::key(Qt::Key_Return);
    QLineEdit* sink = ViewerScreen::picture().keyboardSink();
    // The Escape arrives while the press is inside its hold wait, after the first step to 125; it
    // closes the viewer and ends the hold.
    soon([sink] { QTest::keyClick(sink, Qt::Key_Escape); });
    QTest::mousePress(ViewerScreen::button(ViewerButton::ZoomIn), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(!IsViewerOpen());
    QCOMPARE(glZoomPercent, 125);
    QCOMPARE(glButtonHeldYN, quint8(0));
    // The forms go when the events are over, and nothing touches them after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!glViewTopForm);
    QVERIFY(!glViewPictureForm);
    QVERIFY(!viewer.frame().isFullScreen());
}

void TestViewer::backspaceDuringAHeldButtonDoesNothing()
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, {"a.jpg", "b.jpg"});
    ViewerScreen viewer(paths, paths.first());
    ViewerScreen::key(Qt::Key_Return);
    PictureBox* button = ViewerScreen::button(ViewerButton::Next);
    QLineEdit* sink = ViewerScreen::picture().keyboardSink();
    // Backspace arrives while Next is held; the viewer must stay open, and the release that
    // follows still steps from 0 to 1.
    soon([sink, button] {
        QTest::keyClick(sink, Qt::Key_Backspace);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(4, 4));
    });
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(IsViewerOpen());
    QCOMPARE(glViewCurNo, 1);
}

void TestViewer::exitButtons()
{
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", PictureBytes::Jpeg());
    {
        // The first viewer lives only in this block and a second one opens after it, so both exit
        // buttons are tried from a fresh viewer.
        ViewerScreen viewer({path}, path);
        // Button 11 in windowed mode goes to full screen, as its caption says; there it leaves.
        ViewerScreen::key(Qt::Key_Return);
        QCOMPARE(ViewerScreen::button(ViewerButton::FullScreen)->Tag, QString("Enter:Full Screen"));
        QTest::mouseClick(ViewerScreen::button(ViewerButton::FullScreen), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(glFullScreenYN, quint8(1));
        QCOMPARE(ViewerScreen::button(ViewerButton::FullScreen)->Tag, QString("Esc:Exit to List"));
        // In full screen the bar is hidden; moving the mouse to y 1 at the top edge is expected to
        // show it again so the button can be clicked.
        ViewerScreen::move(QPoint(300, 1));
        QVERIFY(ViewerScreen::topBar().isVisible());
        QTest::mouseClick(ViewerScreen::button(ViewerButton::FullScreen), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!IsViewerOpen());
    }
    ViewerScreen viewer({path}, path);
    ViewerScreen::key(Qt::Key_Return);
    QTest::mouseClick(ViewerScreen::button(ViewerButton::ExitToList), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(!IsViewerOpen());
}

void TestViewer::neighboursArePrepared()
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, {"a.jpg", "b.mp3", "c.jpg", "d.jpg", "e.avi", "f.jpg"});
    ViewerScreen viewer(paths, paths.at(2));
    // The next first; sounds and movies are stepped over as Page Up and Page Down step.
    QTRY_COMPARE(PreparedNeighbourPaths(), QStringList({paths.at(3), paths.at(0)}));
    ViewerScreen::key(Qt::Key_PageDown);
    // On d.jpg (3) the next passes e.avi to f.jpg (5) and the previous is c.jpg (2); at the ends,
    // End and Home, only one neighbour exists.
    QTRY_COMPARE(PreparedNeighbourPaths(), QStringList({paths.at(5), paths.at(2)}));
    ViewerScreen::key(Qt::Key_End);
    QTRY_COMPARE(PreparedNeighbourPaths(), QStringList({paths.at(3)}));
    ViewerScreen::key(Qt::Key_Home);
    QTRY_COMPARE(PreparedNeighbourPaths(), QStringList({paths.at(2)}));
    ViewerScreen::key(Qt::Key_Escape);
    // Leaving the viewer empties the list at once, without waiting.
    QVERIFY(PreparedNeighbourPaths().isEmpty());
}

void TestViewer::aNeighbourChangedOnDiskIsDecodedAnew()
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, {"a.jpg", "b.jpg"});
    ViewerScreen viewer(paths, paths.first());
    QTRY_COMPARE(PreparedNeighbourPaths(), QStringList{paths.at(1)});
    // b.jpg was already prepared from its 8 x 6 bytes; rewriting it as 20 x 10 must make Page Down
    // show the new size rather than the prepared one.
    tree.file("pics/b.jpg", PictureBytes::Jpeg(20, 10));
    ViewerScreen::key(Qt::Key_PageDown);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("b.jpg(20x10)"));
}

PIXARO_TEST_MAIN(TestViewer)
#include "tst_viewer.moc"
