// Rotation, AutoTune and the flip cycle: the angle read from the answer, the turned pixels and the
// canvas they land on, the colour lift, the progress text row by row, and what the viewer shows
// afterwards.
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "platform/Clipboard.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "tests/viewer/ViewerScreen.h"
#include "viewer/PictureEdits.h"
#include "viewer/PixelWork.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerState.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace {

// A result pixel and the source pixel it must show; a source of (-1, -1) is black.
using Samples = QList<QPair<QPoint, QPoint>>;
// Marks a sample whose expected pixel is black; picture coordinates are never negative, so it
// cannot clash with a real source.
constexpr QPoint Black(-1, -1);

// Every pixel its own colour.
QImage distinctPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 80, 200));
    }
    return image;
}

QImage holderPicture()
{
    // The picture the viewer holds at its own size, as opposed to the painted form canvas that
    // canvasAt reads.
    return ViewerHolderImage()->picture().image();
}

QRgb canvasAt(QPoint at)
{
    // Drops the alpha byte so tests compare plain 0xRRGGBB values.
    return ViewerScreen::canvas().pixel(at) & 0xFFFFFF;
}

// The picture form's pixel at a point of the shown picture, counted from its top-left corner.
QRgb shownAt(QPoint inPicture)
{
    // The holder's left and top are truncated to whole pixels; a point such as (-1, 2) reads the
    // black just outside the picture.
    return canvasAt(QPoint(int(glPictureHolder.Left), int(glPictureHolder.Top)) + inPicture);
}

void rotateBy(const QString& answer)
{
    BoxAnswerer boxes;
    boxes.typed = answer;
    ViewerScreen::key(Qt::Key_F6);
    // F6 must raise exactly one box, the rotation question, which BoxAnswerer fills with the
    // answer.
    QCOMPARE(boxes.titles, QStringList{"Rotate Image"});
}

// Records what the progress text reads each time it is painted.
class PaintRecorder : public QObject
{
public:
    // Watches the label from construction on; it owns nothing and never deletes the label.
    explicit PaintRecorder(Label* label) : m_label(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The text is read as the paint arrives, before the label draws it.
        if (watched == m_label && event->type() == QEvent::Paint)
            texts.append(m_label->text());
        // Returning false lets every event, paint included, go on to the label.
        return false;
    }

private:
    Label* m_label;
};

} // namespace

// Most tests write a picture into a TempTree, open a ViewerScreen on it, drive it with keys and
// clicks, then read the held picture, the form canvas and the global viewer state.
class TestPictureEdits : public PixaroTest
{
    Q_OBJECT

private slots:
    void rotationAngle_data();
    void rotationAngle();
    void rotatedPixels_data();
    void rotatedPixels();
    void rotationCanvas_data();
    void rotationCanvas();
    void answersThatTurnNothing_data();
    void answersThatTurnNothing();
    void progressRowByRow();
    void autoTunedPixel_data();
    void autoTunedPixel();
    void autoTuneStartsFromTheFile();
    void zoomComesBack();
    void flipSurvivesARotation();
    void withoutACurrentFileTheResultStaysOnTheClipboard();
    void flipCycle_data();
    void flipCycle();
};

void TestPictureEdits::rotationAngle_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("turns");
    QTest::addColumn<int>("angle");
    QTest::newRow("0") << "0" << true << 0;
    QTest::newRow("360") << "360" << true << 360;
    // Only 0 to 360 is accepted; 361 and -5 are refused and the angle is not checked.
    QTest::newRow("361") << "361" << false << 0;
    QTest::newRow("-5") << "-5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    // Only the first three characters are read, so "1000" becomes 100.
    QTest::newRow("only three characters count") << "1000" << true << 100;
    // Three characters of "45.5" are "45.", hence 45 and not a rounded 46.
    QTest::newRow("45.5") << "45.5" << true << 45;
    // "7.5" fits in three characters and rounds half to even: 8, while "2.5" gives 2.
    QTest::newRow("7.5, halves to even") << "7.5" << true << 8;
    QTest::newRow("2.5, halves to even") << "2.5" << true << 2;
    // Text with no number turns by 0 rather than being refused.
    QTest::newRow("no number") << "abc" << true << 0;
    // Blanks are trimmed before the three characters are taken; otherwise "  9" would give 9.
    QTest::newRow("blanks around") << "  90  " << true << 90;
    // The first three of fifty nines, 999, exceed 360 and are refused.
    QTest::newRow("50 digits") << QString(50, '9') << false << 0;
    // "+-+" holds no number, so it turns by 0.
    QTest::newRow("50 signs") << QString("+-").repeated(25) << true << 0;
}

void TestPictureEdits::rotationAngle()
{
    QFETCH(QString, answer);
    QFETCH(bool, turns);
    // Starts at -1 so a written angle of 0 is told apart from no write.
    int angle = -1;
    QCOMPARE(RotationAngle(answer, angle), turns);
    // A refused answer leaves the angle unchecked.
    if (turns)
        QTEST(angle, "angle");
}

void TestPictureEdits::rotatedPixels_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Samples>("samples");
    // 40 x 20 on a 60 x 30 canvas, centres (20, 10) and (30, 15).
    const QImage quarters = QuarteredPicture(40, 20);
    // Unturned, the picture sits at offset (10, 5) on the canvas, canvas centre minus picture
    // centre. (10, 5) shows source (0, 0), (49, 24) shows (39, 19), and one pixel past each edge
    // is black.
    const Samples unturned{{{10, 5}, {0, 0}}, {{49, 24}, {39, 19}}, {{9, 5}, Black},
                           {{10, 4}, Black},  {{50, 24}, Black},    {{49, 25}, Black}};
    QTest::newRow("0") << quarters << "0"
                       << "quarters.bmp(60x30)" << unturned;
    // 360 must give exactly what 0 gives.
    QTest::newRow("360 as 0") << quarters << "360"
                              << "quarters.bmp(60x30)" << unturned;
    // Counter-clockwise: the right edge goes to the top, the bottom edge to the right; only the
    // middle 30 rows of the turned picture fit.
    QTest::newRow("90") << quarters << "90"
                        << "quarters.bmp(60x30)"
                        << Samples{{{25, 0}, {35, 5}},  {{25, 29}, {6, 5}},   {{35, 0}, {35, 15}}, {{35, 29}, {6, 15}},
                                   {{20, 15}, {20, 0}}, {{39, 15}, {20, 19}}, {{19, 15}, Black},   {{40, 15}, Black}};
    // Turning about the canvas centre (30, 15) maps (10, 5) to (50, 25), so the turned picture
    // spans columns 11 to 50 and rows 6 to 25, one pixel right and down of the unturned one.
    QTest::newRow("180") << quarters << "180"
                         << "quarters.bmp(60x30)"
                         << Samples{{{11, 6}, {39, 19}}, {{50, 25}, {0, 0}}, {{10, 6}, Black}, {{11, 5}, Black}};
    // 270 counter-clockwise is a quarter turn clockwise: the turned picture is again 20 wide in
    // columns 20 to 39, so (19, 15) is black.
    QTest::newRow("270") << quarters << "270"
                         << "quarters.bmp(60x30)"
                         << Samples{{{25, 0}, {5, 15}}, {{21, 29}, {34, 19}}, {{39, 0}, {5, 1}}, {{19, 15}, Black}};
    // 5 x 3: the canvas is 7.5 x 4.5, the centres 2.5 x 1.5 and 3.75 x 2.25, all halves to even.
    QTest::newRow("odd sizes")
        << distinctPicture(5, 3) << "0"
        << "quarters.bmp(8x4)"
        << Samples{{{2, 0}, {0, 0}}, {{6, 2}, {4, 2}}, {{1, 0}, Black}, {{2, 3}, Black}, {{7, 2}, Black}};
}

void TestPictureEdits::rotatedPixels()
{
    QFETCH(QImage, picture);
    QFETCH(QString, answer);
    QFETCH(Samples, samples);
    TempTree tree;
    // Every row writes the same file name, which is why each caption, even for the 5 x 3 picture,
    // begins with quarters.bmp.
    const QString path = tree.file("pics/quarters.bmp", BmpBytes(picture));
    ViewerScreen viewer({path}, path);
    rotateBy(answer);
    // The caption gives the canvas, half as large again as the picture each way, even at 0
    // degrees: 40x20 shows as 60x30.
    QTEST(ViewerScreen::fileNameBox(), "caption");
    const QImage turned = holderPicture();
    for (const auto& [at, from] : samples) {
        // Alpha is dropped on both sides; Black samples expect 0 in red, green and blue.
        const QRgb expected = from == Black ? 0 : picture.pixel(from) & 0xFFFFFF;
        // Failing with both colours as six hex digits names the first wrong pixel, not just a
        // false comparison.
        if ((turned.pixel(at) & 0xFFFFFF) != expected)
            QFAIL(qPrintable(QString("pixel (%1, %2) is %3, not %4")
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(turned.pixel(at) & 0xFFFFFF, 6, 16, QChar('0'))
                                 .arg(expected, 6, 16, QChar('0'))));
    }
    // The words of the result are whole pixels, and the clipboard that carried them is empty.
    QCOMPARE(qAlpha(turned.pixel(0, 0)), 255);
    QVERIFY(ClipboardPicture().isNull());
}

void TestPictureEdits::rotationCanvas_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("caption");
    // Pixels of the canvas the grey picture covers, and pixels it leaves black.
    QTest::addColumn<QList<QPoint>>("grey");
    QTest::addColumn<QList<QPoint>>("black");
    // 200 x 100 on the 300 x 150 canvas spans (50, 25) to (249, 124); the black points lie one
    // past its left, right and top edges.
    QTest::newRow("200 x 100") << QSize(200, 100) << "0"
                               << "grey.bmp(300x150)" << QList<QPoint>{{50, 25}, {249, 124}}
                               << QList<QPoint>{{49, 25}, {250, 124}, {50, 24}};
    // Turned, the picture is 100 wide and 400 tall, centred at (300, 75): columns 250 to 349, and
    // rows -125 to 274, of which only 0 to 149 show.
    QTest::newRow("400 x 100 at 90: the middle 150 rows of the turned picture")
        << QSize(400, 100) << "90"
        << "grey.bmp(600x150)" << QList<QPoint>{{250, 0}, {349, 0}, {250, 149}, {349, 149}}
        << QList<QPoint>{{249, 0}, {350, 0}, {249, 149}, {350, 149}};
    // Its right end rises to the top edge and beyond, its left end sinks below the bottom.
    QTest::newRow("200 x 100 at 45") << QSize(200, 100) << "45"
                                     << "grey.bmp(300x150)" << QList<QPoint>{{150, 75}, {180, 0}, {120, 149}}
                                     << QList<QPoint>{{0, 0}, {130, 0}, {170, 149}, {299, 149}};
}

void TestPictureEdits::rotationCanvas()
{
    QFETCH(QSize, size);
    QFETCH(QString, answer);
    QFETCH(QList<QPoint>, grey);
    QFETCH(QList<QPoint>, black);
    QImage picture(size, QImage::Format_RGB32);
    // A uniform grey picture reads 0x808080 at any covered canvas pixel, whichever source pixel it
    // came from.
    picture.fill(QColor(128, 128, 128));
    TempTree tree;
    const QString path = tree.file("pics/grey.bmp", BmpBytes(picture));
    ViewerScreen viewer({path}, path);
    rotateBy(answer);
    QTEST(ViewerScreen::fileNameBox(), "caption");
    const QImage turned = holderPicture();
    // The global picture size must follow the held picture to the canvas size after the turn.
    QCOMPARE(QSize(glPicWidth, glPicHeight), turned.size());
    for (QPoint at : grey)
        QCOMPARE(turned.pixel(at) & 0xFFFFFF, 0x808080u);
    for (QPoint at : black)
        QCOMPARE(turned.pixel(at) & 0xFFFFFF, 0u);
}

void TestPictureEdits::answersThatTurnNothing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("key");
    // 13 and 27 are the Return and Escape character codes. Only the cancelled row uses 27, with an
    // answer, 90, that the other rows show would turn.
    QTest::newRow("361") << "361" << 13;
    QTest::newRow("-5") << "-5" << 13;
    QTest::newRow("nothing typed") << "" << 13;
    QTest::newRow("cancelled") << "90" << 27;
}

void TestPictureEdits::answersThatTurnNothing()
{
    QFETCH(QString, answer);
    QFETCH(int, key);
    TempTree tree;
    const QString path = tree.file("pics/quarters.bmp", BmpBytes(QuarteredPicture(40, 20)));
    ViewerScreen viewer({path}, path);
    // A turn passes its result through the clipboard, so text set here shows whether a refused
    // answer touched it.
    QGuiApplication::clipboard()->setText("kept");
    const QImage before = holderPicture();
    BoxAnswerer boxes(key);
    boxes.typed = answer;
    ViewerScreen::key(Qt::Key_F6);
    // The box still appears once. After it, the picture, the 40x20 caption with no canvas growth,
    // and the clipboard text are all as before.
    QCOMPARE(boxes.titles, QStringList{"Rotate Image"});
    QCOMPARE(holderPicture(), before);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("quarters.bmp(40x20)"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
}

void TestPictureEdits::progressRowByRow()
{
    TempTree tree;
    const QString tall = tree.file("pics/tall.bmp", BmpBytes(QuarteredPicture(40, 20)));
    // A 20-row picture for the percentage count, and a 1-row picture for the case without one.
    const QString flat = tree.file("pics/flat.bmp", BmpBytes(QuarteredPicture(40, 1)));
    ViewerScreen viewer({tall, flat}, tall);
    // The progress text is the picture form's Label1 element at index 1.
    auto* progress = ViewerScreen::picture().elementAs<Label>(ArrayId::Label1, 1);
    PaintRecorder recorder(progress);
    QTest::mouseClick(ViewerScreen::button(ViewerButton::AutoTune), Qt::LeftButton);
    // Redrawn at once after each of the 20 rows, 0 % to 100 %; hidden afterwards.
    QCOMPARE(recorder.texts.size(), 20);
    QCOMPARE(recorder.texts.first(), QString("Processing\r0%"));
    // With 20 rows, paint i reads i * 100 / 19, rounded: paint 10 gives 52.6, shown as 53, and
    // paint 19 gives 100.
    QCOMPARE(recorder.texts.at(10), QString("Processing\r53%"));
    QCOMPARE(recorder.texts.last(), QString("Processing\r100%"));
    // The label is hidden once tuning ends, though its text stays.
    QVERIFY(progress->isHidden());
    // One row high there is no percentage: the text stays as it was.
    ViewerScreen::key(Qt::Key_PageDown);
    recorder.texts.clear();
    QTest::mouseClick(ViewerScreen::button(ViewerButton::AutoTune), Qt::LeftButton);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("flat.bmp(40x1)"));
    // The label still reads the 100% the tall picture left, and no 0% paint is seen, so the flat
    // picture wrote no percentage of its own.
    QCOMPARE(progress->text(), QString("Processing\r100%"));
    QVERIFY(!recorder.texts.contains("Processing\r0%"));
}

void TestPictureEdits::autoTunedPixel_data()
{
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<QRgb>("tuned");
    // Red and green gain 5; blue gains 40 up to 200 and 20 above it; each channel is capped at
    // 255, so white stays white.
    QTest::newRow("white stays white") << qRgb(255, 255, 255) << qRgb(255, 255, 255);
    QTest::newRow("black") << qRgb(0, 0, 0) << qRgb(5, 5, 40);
    QTest::newRow("red 200, green 100, blue 50") << qRgb(200, 100, 50) << qRgb(205, 105, 90);
    QTest::newRow("blue 200 gains 40") << qRgb(0, 0, 200) << qRgb(5, 5, 240);
    QTest::newRow("blue 201 gains 20") << qRgb(0, 0, 201) << qRgb(5, 5, 221);
    QTest::newRow("blue 236 is capped") << qRgb(0, 0, 236) << qRgb(5, 5, 255);
    QTest::newRow("red and green capped") << qRgb(251, 252, 0) << qRgb(255, 255, 40);
    // An alpha of 0 comes back as 0xFF: 0x10, 0x20 and 0x30 give 0x15, 0x25 and 0x58, which is
    // 0x30 + 40.
    QTest::newRow("the top byte comes out whole") << QRgb(0x00102030) << qRgb(0x15, 0x25, 0x58);
}

void TestPictureEdits::autoTunedPixel()
{
    QFETCH(QRgb, pixel);
    // Cast so QTEST compares two QRgb values against the column's type.
    QTEST(QRgb(AutoTunedPixel(pixel)), "tuned");
}

void TestPictureEdits::autoTuneStartsFromTheFile()
{
    const QImage quarters = QuarteredPicture(40, 20);
    TempTree tree;
    const QString path = tree.file("pics/quarters.bmp", BmpBytes(quarters));
    ViewerScreen viewer({path}, path);
    QTest::mouseClick(ViewerScreen::button(ViewerButton::AutoTune), Qt::LeftButton);
    const QImage once = holderPicture();
    QCOMPARE(ViewerScreen::fileNameBox(), QString("quarters.bmp(40x20)"));
    // (5, 5) is in the red top-left quarter.
    QCOMPARE(once.pixel(5, 5), AutoTunedPixel(quarters.pixel(5, 5)));
    // The white bottom-right quarter stays white.
    QCOMPARE(once.pixel(35, 15), qRgb(255, 255, 255));
    // Blue 255 caps at 255, and red and green 0 become 5.
    QCOMPARE(once.pixel(5, 15), qRgb(5, 5, 255));
    // The form canvas shows the tuned pixel too, not only the held picture.
    QCOMPARE(shownAt(QPoint(5, 5)), AutoTunedPixel(quarters.pixel(5, 5)) & 0xFFFFFF);
    // Twice gives what once gave; a rotation before it is lost.
    QTest::mouseClick(ViewerScreen::button(ViewerButton::AutoTune), Qt::LeftButton);
    QCOMPARE(holderPicture(), once);
    rotateBy("90");
    QTest::mouseClick(ViewerScreen::button(ViewerButton::AutoTune), Qt::LeftButton);
    // AutoTune starts again from the file's pixels, so the 60x30 turned canvas gives way to the
    // 40x20 tuned picture.
    QCOMPARE(holderPicture(), once);
    // Neither edit leaves a picture on the clipboard.
    QVERIFY(ClipboardPicture().isNull());
}

void TestPictureEdits::zoomComesBack()
{
    TempTree tree;
    const QString path = tree.file("pics/quarters.bmp", BmpBytes(QuarteredPicture(40, 20)));
    ViewerScreen viewer({path}, path);
    for (int i = 0; i < 6; ++i)
        ViewerScreen::key(Qt::Key_Plus);
    QCOMPARE(glZoomPercent, 250);
    rotateBy("90");
    QCOMPARE(glZoomPercent, 250);
    // The zoom survives the turn and applies to the 60x30 canvas: 250% gives 150 x 75.
    QCOMPARE(QSizeF(glPictureHolder.Width, glPictureHolder.Height), QSizeF(150, 75));
    QCOMPARE(ViewerScreen::fileNameBox(), QString("quarters.bmp(60x30)"));
}

void TestPictureEdits::flipSurvivesARotation()
{
    TempTree tree;
    const QString path = tree.file("pics/quarters.bmp", BmpBytes(QuarteredPicture(40, 20)));
    ViewerScreen viewer({path}, path);
    ViewerScreen::key(Qt::Key_F7);
    // Turning by 0 still rebuilds the picture on a larger canvas, and the flip mode must outlive
    // it.
    rotateBy("0");
    QCOMPARE(glFlipMode, QString("HFLIP"));
    // The canvas is shown mirrored: its right end, the picture's top-right green, on the left.
    QCOMPARE(shownAt(QPoint(10, 5)), 0x00FF00u);
    QCOMPARE(shownAt(QPoint(49, 5)), 0xFF0000u);
    // Mirroring maps canvas column x to 59 - x. Shown column 10 is canvas 49, green; shown 49 is
    // canvas 10, red; shown 5 is canvas 54, in the black margin.
    QCOMPARE(shownAt(QPoint(5, 5)), 0u);
}

void TestPictureEdits::withoutACurrentFileTheResultStaysOnTheClipboard()
{
    TempTree tree;
    const QString path = tree.file("pics/quarters.bmp", BmpBytes(QuarteredPicture(40, 20)));
    ViewerScreen viewer({path}, path);
    const QImage before = holderPicture();
    // As the file-list panel leaves it when closed without a choice.
    glViewCurFile.clear();
    // Called directly, without a key or a box.
    RotateShownPicture(90);
    QCOMPARE(holderPicture(), before);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("quarters.bmp(40x20)"));
    const QImage left = ClipboardPicture();
    QCOMPARE(left.size(), QSize(60, 30));
    // The holder and caption are untouched and the 60 x 30 result stays on the clipboard. There
    // (25, 0) is green, the top edge of a 90 turn coming from the picture's right edge.
    QCOMPARE(left.pixel(25, 0) & 0xFFFFFF, 0x00FF00u);
}

void TestPictureEdits::flipCycle_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QRgb>("topLeft");
    // Each F7 or flip-button click steps from NORMAL to HFLIP to VFLIP and back to NORMAL. topLeft
    // is what picture point (2, 2) shows: green after a horizontal flip, blue after a vertical
    // one, red when unflipped.
    QTest::newRow("F7") << Qt::Key_F7 << 1 << "HFLIP" << QRgb(0x00FF00);
    QTest::newRow("F7 twice") << Qt::Key_F7 << 2 << "VFLIP" << QRgb(0x0000FF);
    QTest::newRow("F7 three times") << Qt::Key_F7 << 3 << "NORMAL" << QRgb(0xFF0000);
    // Key_unknown marks the rows that click the flip button instead of pressing a key.
    QTest::newRow("flat button 13") << Qt::Key_unknown << 1 << "HFLIP" << QRgb(0x00FF00);
    QTest::newRow("flat button 13 twice") << Qt::Key_unknown << 2 << "VFLIP" << QRgb(0x0000FF);
}

void TestPictureEdits::flipCycle()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, times);
    TempTree tree;
    const QString path = tree.file("pics/quarters.bmp", BmpBytes(QuarteredPicture(40, 20)));
    ViewerScreen viewer({path}, path);
    // The top bar is shown for the rows that click its flip button.
    ViewerScreen::topBar().show();
    for (int i = 0; i < times; ++i) {
        if (key == Qt::Key_unknown)
            QTest::mouseClick(ViewerScreen::button(ViewerButton::Flip), Qt::LeftButton);
        else
            ViewerScreen::key(key);
    }
    QTEST(glFlipMode, "mode");
    QTEST(shownAt(QPoint(2, 2)), "topLeft");
    // The same rectangle: the black around it stays.
    QCOMPARE(shownAt(QPoint(-1, 2)), 0u);
    // Column 40 is one past the 40-wide picture, so black here and at -1 shows the flip kept the
    // rectangle in place.
    QCOMPARE(shownAt(QPoint(40, 2)), 0u);
}

// Expands to a main that prepares the environment, creates the QApplication, configures it and
// runs every test slot.
PIXARO_TEST_MAIN(TestPictureEdits)
#include "tst_pictureedits.moc"
