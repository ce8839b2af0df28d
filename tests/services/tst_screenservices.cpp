/*
 * Tests for the screen-metric, text-measuring and window helpers, several of which read
 * program-wide state: screen metrics in globals such as glScreenWidth, glScaleX and
 * glTwipsPerPixelY, and the glButtonHeldYN flag read by WaitWhileButtonHeld. Tests set those
 * globals directly before calling a helper, so each row fixes the values it depends on. Font tests
 * compare helper results with QFontMetricsF on fonts built by FontFor. Wait tests count event-loop
 * passes with StepCounter, and cleanup removes the leftover event so the next count starts at
 * zero.
 */
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "services/WindowServices.h"
#include "tests/support/FakeShell.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// Counts the passes of the event loop that WaitWhileButtonHeld makes: one posted event is
// delivered per pass, and each delivery posts the next.
class StepCounter : public QObject
{
public:
    // Posting the first event at construction starts the count with the wait that follows. The
    // default of -1 never equals a step count, which starts at 1, so the button stays held.
    explicit StepCounter(int releaseAfter = -1) : m_releaseAfter(releaseAfter)
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    int steps = 0;

protected:
    void customEvent(QEvent*) override
    {
        ++steps;
        // Clearing the global flag from inside the event loop releases the button while the wait
        // is still running.
        if (steps == m_releaseAfter)
            glButtonHeldYN = 0;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

private:
    int m_releaseAfter;
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

const QString Font = QStringLiteral("ARIAL");
constexpr int FontSize = 8;

// Width of text in the plain 8-point font that the FitCaption tests use, serving as the reference
// the fitted captions are checked against.
double captionWidth(const QString& text)
{
    return QFontMetricsF(FontFor(Font, FontSize, "000")).horizontalAdvance(text);
}

} // namespace

class TestScreenServices : public PixaroTest
{
    Q_OBJECT

private slots:
    void cleanup();

    void initScreenMetrics();
    void scaledFontSize_data();
    void scaledFontSize();
    void placeFormChild_data();
    void placeFormChild();
    void placeFormWindowByItsFrame();

    void measureTextWidestLine();
    void measureSetsTheFormsFont_data();
    void measureSetsTheFormsFont();
    void measureLineHeight();
    void fitCaptionThatFits();
    void fitCaptionShortens_data();
    void fitCaptionShortens();
    void fitCaptionKeepsFirstCharWhenNarrow_data();
    void fitCaptionKeepsFirstCharWhenNarrow();
    void controlExists();
    void drawableLineBreaks();

    void wheelAmount_data();
    void wheelAmount();
    void taskbarReportsFailure();
    void wallpaperGoesThroughTheSetter();
    void waitSteps_data();
    void waitSteps();
    void waitEndsWhenReleasedFromATimer();
};

void TestScreenServices::cleanup()
{
    // Drop what a wait left posted, so the next test counts from zero.
    QCoreApplication::removePostedEvents(nullptr, QEvent::User);
}

void TestScreenServices::initScreenMetrics()
{
    // Under the test setup the screen reports 1024 x 768, from which the helper derives a 1.6
    // scale and 15 twips per pixel in each axis.
    InitScreenMetrics();
    QCOMPARE(glScreenWidth, 1024.0);
    QCOMPARE(glScreenHeight, 768.0);
    QCOMPARE(glScaleX, 1.6);
    QCOMPARE(glScaleY, 1.6);
    QCOMPARE(glTwipsPerPixelX, 15.0);
    QCOMPARE(glTwipsPerPixelY, 15.0);
}

void TestScreenServices::scaledFontSize_data()
{
    QTest::addColumn<double>("twipsY");
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("scaled");
    // At 15 or more twips per pixel, sizes scale by 1.25 once the width reaches 1024 (8 becomes
    // 10, 10 becomes 12.5) and stay unscaled below that width. At 12 twips per pixel they scale by
    // 1.15 at 1024 wide (10 becomes 11.5) and by 0.9 at 800 wide (10 becomes 9).
    QTest::newRow("normal dpi, wide") << 15.0 << 1024.0 << 8 << 10.0;
    QTest::newRow("normal dpi, wider") << 15.0 << 1920.0 << 10 << 12.5;
    QTest::newRow("normal dpi, narrow") << 15.0 << 1023.0 << 8 << 8.0;
    QTest::newRow("coarser than normal") << 16.0 << 1024.0 << 8 << 10.0;
    QTest::newRow("large fonts, wide") << 12.0 << 1024.0 << 10 << 11.5;
    QTest::newRow("large fonts, narrow") << 12.0 << 800.0 << 10 << 9.0;
}

void TestScreenServices::scaledFontSize()
{
    QFETCH(double, twipsY);
    QFETCH(double, screenWidth);
    QFETCH(int, size);
    QFETCH(double, scaled);
    // ScaledFontSize reads these globals, so each row sets both of them before the call.
    glTwipsPerPixelY = twipsY;
    glScreenWidth = screenWidth;
    QCOMPARE(ScaledFontSize(size), scaled);
}

void TestScreenServices::placeFormChild_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<double>>("design");
    QTest::addColumn<QRect>("pixels");
    // Design units are multiplied by the scale and rounded half to even: 10, 20, 100, 50 at 1.6
    // give 16, 32, 160, 80, and 2.5, 3.5, 10.5, 11.5 at 1.0 give 2, 4, 10, 12. Negative sizes
    // become 0, and NaN gives 0 throughout.
    QTest::newRow("1024 x 768") << 1.6 << QList<double>{10, 20, 100, 50} << QRect(16, 32, 160, 80);
    QTest::newRow("halves to even") << 1.0 << QList<double>{2.5, 3.5, 10.5, 11.5} << QRect(2, 4, 10, 12);
    QTest::newRow("negative size is none") << 1.0 << QList<double>{-5, -6, -10, -1} << QRect(-5, -6, 0, 0);
    QTest::newRow("not a number") << 1.6 << QList<double>{NaN, NaN, NaN, NaN} << QRect(0, 0, 0, 0);
}

void TestScreenServices::placeFormChild()
{
    QFETCH(double, scale);
    QFETCH(QList<double>, design);
    QFETCH(QRect, pixels);
    glScaleX = glScaleY = scale;
    QWidget parent;
    // A child widget is placed through its geometry, whereas the next test places a top-level
    // window by its frame.
    auto* form = new QWidget(&parent);
    PlaceForm(form, design[0], design[1], design[2], design[3]);
    QCOMPARE(form->geometry(), pixels);
}

void TestScreenServices::placeFormWindowByItsFrame()
{
    InitScreenMetrics();
    QWidget window;
    window.show();
    // The window is shown and exposed first, so that frameGeometry reflects the placement.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PlaceForm(&window, 10, 20, 100, 50);
    QCOMPARE(window.frameGeometry(), QRect(16, 32, 160, 80));

    // Non-finite values and a null widget must be accepted, and the window must stay visible
    // afterwards.
    PlaceForm(&window, Inf, -Inf, Inf, NaN);
    PlaceForm(nullptr, 1, 2, 3, 4);
    QVERIFY(window.isVisible());
}

void TestScreenServices::measureTextWidestLine()
{
    QWidget form;
    const QFontMetricsF metrics(FontFor(Font, 10, "000"));
    // MeasureTextWidth splits on \r\n, \r and \n and returns the width of the widest line; an
    // empty text measures 0, and a null form still gets a width.
    QCOMPARE(MeasureTextWidth(&form, "ab\rwide line\r\nmid", Font, 10, "000"), metrics.horizontalAdvance("wide line"));
    QCOMPARE(MeasureTextWidth(&form, "one\ntwo words", Font, 10, "000"), metrics.horizontalAdvance("two words"));
    QCOMPARE(MeasureTextWidth(&form, "", Font, 10, "000"), 0.0);
    QCOMPARE(MeasureTextWidth(nullptr, "abc", Font, 10, "000"), metrics.horizontalAdvance("abc"));
    // Both the bold digit and a larger size widen the text, which shows that the style string and
    // the size are applied.
    QVERIFY(MeasureTextWidth(&form, "Hello World", Font, 10, "100") >
            MeasureTextWidth(&form, "Hello World", Font, 10, "000"));
    QVERIFY(MeasureTextWidth(&form, "Hello World", Font, 20, "000") >
            MeasureTextWidth(&form, "Hello World", Font, 10, "000"));
}

void TestScreenServices::measureSetsTheFormsFont_data()
{
    QTest::addColumn<QString>("bui");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("italic");
    // The style string holds the bold, underline and italic flags in that order; any non-zero
    // digit turns a flag on, while missing or non-digit characters leave it off.
    QTest::newRow("none") << "000" << false << false << false;
    QTest::newRow("bold") << "100" << true << false << false;
    QTest::newRow("underline") << "010" << false << true << false;
    QTest::newRow("italic") << "001" << false << false << true;
    QTest::newRow("all") << "111" << true << true << true;
    QTest::newRow("any non-zero digit") << "900" << true << false << false;
    QTest::newRow("short") << "1" << true << false << false;
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("not digits") << "xyz" << false << false << false;
}

void TestScreenServices::measureSetsTheFormsFont()
{
    QFETCH(QString, bui);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(bool, italic);
    QWidget form;
    // Measuring leaves the font set on the form, with the point size as given.
    MeasureTextWidth(&form, "x", Font, 12, bui);
    QCOMPARE(form.font().bold(), bold);
    QCOMPARE(form.font().underline(), underline);
    QCOMPARE(form.font().italic(), italic);
    QCOMPARE(form.font().pointSizeF(), 12.0);
    // QFontInfo reports the family actually resolved, so this checks which installed family the
    // requested name maps to.
    QCOMPARE(QFontInfo(form.font()).family(), QString("Liberation Sans"));
}

void TestScreenServices::measureLineHeight()
{
    QWidget form;
    // The line height equals QFontMetricsF::height for the same font, and the form is left with
    // that font's size.
    const double small = MeasureLineHeight(&form, Font, 8, "000");
    QCOMPARE(small, QFontMetricsF(FontFor(Font, 8, "000")).height());
    QCOMPARE(form.font().pointSizeF(), 8.0);
    QVERIFY(MeasureLineHeight(&form, Font, 16, "000") > small);
}

void TestScreenServices::fitCaptionThatFits()
{
    QWidget form;
    QLabel label("Short", &form);
    // The label is exactly the caption's width rounded up, so "Short" fits. A caption that fits is
    // kept and any stale tooltip is cleared, and the same holds when the caption is empty.
    label.resize(static_cast<int>(std::ceil(captionWidth("Short"))), 20);
    label.setToolTip(" stale ");
    FitCaption(&form, &label, Font, FontSize, "000");
    QCOMPARE(label.text(), QString("Short"));
    QCOMPARE(label.toolTip(), QString());

    label.setText("");
    label.resize(0, 20);
    label.setToolTip("x");
    FitCaption(&form, &label, Font, FontSize, "000");
    QCOMPARE(label.text(), QString());
    QCOMPARE(label.toolTip(), QString());

    // A null label is accepted.
    FitCaption(&form, nullptr, Font, FontSize, "000");
}

void TestScreenServices::fitCaptionShortens_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    // Every row is narrower than its caption, including one row a single pixel short and one with
    // a 40000-character caption.
    QTest::newRow("long caption") << "A fairly long caption for a narrow cell" << 60;
    QTest::newRow("blanks around") << "  spaced caption, long enough  " << 50;
    QTest::newRow("one pixel short") << "Almost fits" << static_cast<int>(std::ceil(captionWidth("Almost fits"))) - 1;
    QTest::newRow("huge caption") << QString(40000, u'w') << 300;
}

void TestScreenServices::fitCaptionShortens()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QWidget form;
    QLabel label(caption, &form);
    label.resize(width, 20);
    FitCaption(&form, &label, Font, FontSize, "000");

    const QString shown = label.text();
    // A shortened caption gets the trimmed full text, padded with one blank on each side, as its
    // tooltip, and shows a prefix of at least two characters followed by "..".
    QCOMPARE(label.toolTip(), " " + caption.trimmed() + " ");
    QVERIFY2(shown.endsWith(".."), qPrintable(shown));
    const QString kept = shown.chopped(2);
    QVERIFY(kept.size() >= 2);
    QVERIFY(caption.startsWith(kept));
    // The longest prefix with ".." that stays below the width: one more character reaches it.
    QVERIFY(captionWidth(shown) < width);
    QVERIFY(captionWidth(caption.left(kept.size() + 1) + "..") >= width);
}

void TestScreenServices::fitCaptionKeepsFirstCharWhenNarrow_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("shown");
    // The width lies between the first n characters plus ".." and the first n+1 characters plus
    // "..". With only one character fitting, the label shows "W" alone with no dots, and from two
    // characters on it shows the prefix and "..". A width of 1 covers the case where nothing fits.
    QTest::newRow("nothing fits") << 0 << "W";
    QTest::newRow("only the first char fits") << 1 << "W";
    QTest::newRow("two chars fit") << 2 << "WM..";
}

void TestScreenServices::fitCaptionKeepsFirstCharWhenNarrow()
{
    QFETCH(int, characters);
    QFETCH(QString, shown);
    const QString caption = "WMWMWMWM";
    // A width between "first n chars.." and "first n+1 chars..".
    const int width =
        characters == 0 ? 1 : static_cast<int>(std::floor(captionWidth(caption.left(characters + 1) + "..")));
    // Checks that the chosen width really lies between the two lengths before the row relies on
    // it.
    QVERIFY(characters == 0 || captionWidth(caption.left(characters) + "..") < width);
    QWidget form;
    QLabel label(caption, &form);
    label.resize(width, 20);
    FitCaption(&form, &label, Font, FontSize, "000");
    QCOMPARE(label.text(), shown);
    // This caption has no blanks to trim, so the tooltip is the caption itself with one blank on
    // each side.
    QCOMPARE(label.toolTip(), " " + caption + " ");
}

void TestScreenServices::controlExists()
{
    QWidget form;
    // ControlExists answers 1 for a live widget and 0 for null.
    QCOMPARE(ControlExists(&form), 1);
    QCOMPARE(ControlExists(nullptr), 0);
}

void TestScreenServices::drawableLineBreaks()
{
    // Every \r\n and every lone \r becomes \n, so "d\r\r\n" yields two line breaks.
    QCOMPARE(DrawableLineBreaks("a\r\nb\rc\nd\r\r\n"), QString("a\nb\nc\nd\n\n"));
}

void TestScreenServices::wheelAmount_data()
{
    QTest::addColumn<qint32>("parameter");
    QTest::addColumn<qint32>("amount");
    // The amount is the signed high 16 bits of the parameter, and the low 16 bits of button and
    // key flags are ignored: 0xFF88xxxx gives -120, 0x7FFF0000 gives 32767 and -1 gives -1.
    QTest::newRow("one notch away") << qint32(120 << 16) << 120;
    QTest::newRow("one notch towards") << qint32(0xFF880000u) << -120;
    QTest::newRow("towards with a button held") << qint32(0xFF880001u) << -120;
    QTest::newRow("away with key flags") << qint32((240 << 16) | 0x000C) << 240;
    QTest::newRow("largest") << qint32(0x7FFF0000) << 32767;
    QTest::newRow("smallest") << qint32(0x80000000u) << -32768;
    QTest::newRow("flags only") << qint32(0x0000FFFF) << 0;
    QTest::newRow("all bits") << qint32(-1) << -1;
}

void TestScreenServices::wheelAmount()
{
    QFETCH(qint32, parameter);
    QFETCH(qint32, amount);
    QCOMPARE(WheelAmount(parameter), amount);
}

void TestScreenServices::taskbarReportsFailure()
{
    // Hiding and showing the taskbar both report 0 here.
    QCOMPARE(SetTaskbarHidden(1), 0);
    QCOMPARE(SetTaskbarHidden(0), 0);
}

void TestScreenServices::wallpaperGoesThroughTheSetter()
{
    TempTree tree;
    const QString bitmap = tree.file("PixaroWP.BMP", "BM");
    {
        // While FakeWallpaper exists, its result field decides the return value and each path
        // passed is recorded in set; once the block ends, the setter without it reports 0.
        FakeWallpaper fake;
        QCOMPARE(SetDesktopWallpaper(bitmap), 1);
        fake.result = 0;
        QCOMPARE(SetDesktopWallpaper(bitmap), 0);
        QCOMPARE(fake.set, QStringList({bitmap, bitmap}));
    }
    // No desktop under the tests: the real setter reports failure.
    QCOMPARE(SetDesktopWallpaper(bitmap), 0);
}

void TestScreenServices::waitSteps_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("steps");
    // A held button gives one step per 5 ms, rounded to the nearest whole step: 300 ms gives 60, 3
    // ms (0.6) gives 1, 2 ms (0.4) gives 0 and 12 ms (2.4) gives 2. Zero or negative times give no
    // step, and a released button still gets one step.
    QTest::newRow("released: one step") << 300 << false << 1;
    QTest::newRow("held: the full 300 ms") << 300 << true << 60;
    QTest::newRow("nothing to wait") << 0 << true << 0;
    QTest::newRow("below half a step") << 2 << true << 0;
    QTest::newRow("above half a step") << 3 << true << 1;
    QTest::newRow("2.4 steps") << 12 << true << 2;
    QTest::newRow("negative") << -50 << true << 0;
}

void TestScreenServices::waitSteps()
{
    QFETCH(int, milliseconds);
    QFETCH(bool, held);
    QFETCH(int, steps);
    // Clears any leftover event before StepCounter posts its own, so exactly one is queued.
    QCoreApplication::removePostedEvents(nullptr, QEvent::User);
    glButtonHeldYN = held ? 1 : 0;
    StepCounter counter;
    WaitWhileButtonHeld(milliseconds);
    QCOMPARE(counter.steps, steps);
}

void TestScreenServices::waitEndsWhenReleasedFromATimer()
{
    // A handler that runs inside the wait releases the button: the wait ends on the next step.
    {
        glButtonHeldYN = 1;
        // The counter releases the button at step 7, so a 60000 ms wait ends after 7 steps.
        StepCounter counter(7);
        WaitWhileButtonHeld(60000);
        QCOMPARE(counter.steps, 7);
    }
    // Removes the event the first counter left queued before the second part posts its own.
    QCoreApplication::removePostedEvents(nullptr, QEvent::User);

    glButtonHeldYN = 1;
    bool fired = false;
    // The timer releases the button after 20 ms. Its firing shows that the wait lets timers run,
    // and fewer than 12000 steps (the full 60000 ms at 5 ms each) shows the wait ended early.
    QTimer::singleShot(20, [&fired] {
        fired = true;
        glButtonHeldYN = 0;
    });
    StepCounter counter;
    WaitWhileButtonHeld(60000);
    QVERIFY(fired);
    QCOMPARE(glButtonHeldYN, quint8(0));
    QVERIFY(counter.steps < 12000);
}

PIXARO_TEST_MAIN(TestScreenServices)
#include "tst_screenservices.moc"
