// The message box and the input box: their layout arithmetic, and real boxes driven by Qt key and
// mouse events while their modal loop runs.
#include "framework/controls/Label.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "services/WindowServices.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"
#include "tests/support/Typing.h"
#include "widgets/MBIBFormModal.h"
#include "widgets/MessageBox.h"
#include "widgets/MessageBoxLayout.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using BoxAction = std::function<void(MBIBFormModal*)>;

// Records what the action saw, so the test body, which resumes only after the service call
// returns, can check that a box really appeared and that the action itself ended it.
struct BoxRun
{
    // Set only when the timer finds a modal box; false means the service call returned without the
    // action ever running.
    bool opened = false;
    bool stayedOpen = false; // the action did not close the box, so the test closed it
};

// Runs action on the box that the next service call opens, once the box is the active window.
void whenOpen(BoxRun& run, BoxAction action)
{
    // A zero-delay timer fires only once an event loop runs, which is the modal loop of the
    // service call made right after whenOpen; run is captured by reference, so the BoxRun must
    // outlive that call, as each caller's local does.
    QTimer::singleShot(0, [&run, action = std::move(action)] {
        // Finds the box through the active modal widget; if none is up, or it is another kind of
        // widget, nothing is recorded and run.opened stays false for the test to catch.
        auto* box = qobject_cast<MBIBFormModal*>(QApplication::activeModalWidget());
        if (!box)
            return;
        run.opened = true;
        // Key clicks go to the focus widget, so the box is made active first; otherwise press
        // would reach whatever window held the focus before it opened.
        QApplication::setActiveWindow(box);
        if (!QTest::qWaitForWindowActive(box))
            qWarning("the box did not become active");
        action(box);
        // Read after the action, so a box that the action answered is already hidden here and
        // counts as not staying open.
        run.stayedOpen = box->isVisible();
        // Closing with 27 ends the modal loop, so the service call returns and the test cannot
        // hang on a box the action left open.
        if (run.stayedOpen)
            box->CloseWith(27);
    });
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key reaches whatever holds the focus inside the box, as a user's key would, rather than
    // a widget the test picks.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Wraps the message box service with the caption, top of 240, font and flag all tests share; justi
// "2" centres the text and back 12632256 is the grey that the colour test pairs with 192, 192,
// 192.
qint16 notice(const QString& message, int style, int defButton, double minWidth = 0, const QString& justi = "2",
              qint32 back = 12632256)
{
    return ShowMessageBox("Varnholt Pixaro", 240, minWidth, message, qint16(style), qint16(defButton), 0, back, "ARIAL",
                          8, justi, "1");
}

// Wraps the input box service at left 100, top 150 with a 120 wide field; at a 1.6 scale these
// become the 160, 240 frame origin the on-screen input test expects.
QString ask(const QString& initial, double width = 100, double height = 50, int maxLength = 0)
{
    return ShowInputBox("Rename", 100, 150, width, height, 120, "New name:", initial, qint16(maxLength), 0, 12632256, 0,
                        0xFFFFFF, "ARIAL", 10, "0");
}

QStringList visibleCaptions(const MBIBFormModal* box)
{
    QStringList captions;
    // Looks at both button slots and keeps only visible buttons, so a second button that exists
    // but is hidden for a one-button style is not counted.
    for (int i = 0; i < 2; ++i) {
        if (QPushButton* button = box->button1(i); button && button->isVisible())
            captions << button->text();
    }
    return captions;
}

// Characters that differ along the text, so that a line taken from the wrong place shows.
QString sampleText(int length)
{
    // The pattern repeats every 55 characters, which 75 does not divide, so each 75-character line
    // of a broken message starts on different text.
    const QString words = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789 ";
    QString text;
    for (int i = 0; i < length; ++i)
        text += words.at(i % words.size());
    return text;
}

const QFontMetricsF& noticeMetrics()
{
    // Built once with the same font name, size and flag that notice passes, so widths measured
    // here match those the box measures for its label.
    static const QFontMetricsF metrics(FontFor("ARIAL", 8, "1"));
    return metrics;
}

// Returns the design-pixel width of the widest line; the on-screen test adds 20 to it to get the
// box width the layout should pick.
double widestLine(const QStringList& lines)
{
    double widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, noticeMetrics().horizontalAdvance(line));
    return widest;
}

int boxesAlive()
{
    // Counts top-level message or input boxes that still exist, hidden or not, so a box merely
    // hidden after closing still counts.
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        boxes += qobject_cast<MBIBFormModal*>(window) ? 1 : 0;
    return boxes;
}

// The first and last columns of the label that are not its back colour.
QPair<int, int> inkColumns(Label* label, QColor back)
{
    // Grabs the label as painted and scans every pixel; anything not exactly the back colour
    // counts as ink.
    const QImage image = label->grab().toImage();
    // Starts from an empty range: if no pixel differs from the back colour, first stays at the
    // width and last at -1, which the alignment test reports as no text painted.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != back) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

// Each slot with a _data twin runs once per row; the four layout and line slots call the pure
// functions directly, the rest open real boxes through whenOpen and drive them with events.
class TestMessageBox : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:

    void longMessagesBreakIntoThreeLines_data();
    void longMessagesBreakIntoThreeLines();
    void buttonSets_data();
    void buttonSets();
    void messageLayoutArithmetic_data();
    void messageLayoutArithmetic();
    void inputLayoutArithmetic_data();
    void inputLayoutArithmetic();

    void messageBoxOnTheScreen_data();
    void messageBoxOnTheScreen();
    void alignmentAndColours_data();
    void alignmentAndColours();
    void buttonsAndFirstFocus_data();
    void buttonsAndFirstFocus();
    void lettersAnswerWhateverHasTheFocus_data();
    void lettersAnswerWhateverHasTheFocus();
    void clicksAndDialogKeys_data();
    void clicksAndDialogKeys();
    void flagsWhileTheBoxIsLoaded();
    void secondCallReplacesTheOpenBox();

    void inputBoxOnTheScreen_data();
    void inputBoxOnTheScreen();
    void inputFieldTyping_data();
    void inputFieldTyping();
    void clickIntoTheFieldInsertsThere();
    void fastTypingKeepsItsOrder_data();
    void fastTypingKeepsItsOrder();
    void modifierKeysKeepTheReplace_data();
    void modifierKeysKeepTheReplace();
    void comingBackFromAnotherWindowKeepsTheText();
};

void TestMessageBox::prepare()
{
    // The on-screen tests expect the 1.6 scale in both directions that the layout rows label 1024
    // x 768, from the metrics set up here.
    InitScreenMetrics();
}

void TestMessageBox::longMessagesBreakIntoThreeLines_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // One long sample, so the middle and last line of each expectation are cut from the same
    // character positions the function cuts from.
    const QString t300 = sampleText(300);
    QTest::newRow("empty") << QString() << QString();
    // 151 characters is the longest message left unbroken; from 152 on it is cut into lines of 75.
    QTest::newRow("151 characters stay one line") << sampleText(151) << sampleText(151);
    // 152 characters: 75 and 75 leave 2 for the third line, with a carriage return at each join.
    QTest::newRow("152 characters") << sampleText(152)
                                    << sampleText(75) + '\r' + t300.mid(75, 75) + '\r' + t300.mid(150, 2);
    QTest::newRow("200 characters: 75, 75, 50")
        << sampleText(200) << sampleText(75) + '\r' + t300.mid(75, 75) + '\r' + t300.mid(150, 50);
    // Only three lines survive: 3 × 75 = 225 of the 300 characters are shown and the rest dropped.
    QTest::newRow("300 characters: the first 225")
        << t300 << t300.left(75) + '\r' + t300.mid(75, 75) + '\r' + t300.mid(150, 75);
    const QString ownBreaks = sampleText(100) + '\r' + sampleText(100);
    // A message that already holds a carriage return is shown as given, even at 201 characters.
    QTest::newRow("own carriage return keeps any length") << ownBreaks << ownBreaks;
    const QString lineFeedOnly = sampleText(100) + '\n' + sampleText(100);
    // The line feed counts as an ordinary character: the 201 characters are cut as 75, 75 and 51,
    // with the line feed left inside the second line.
    QTest::newRow("a line feed is no carriage return")
        << lineFeedOnly << lineFeedOnly.left(75) + '\r' + lineFeedOnly.mid(75, 75) + '\r' + lineFeedOnly.mid(150, 51);
}

void TestMessageBox::longMessagesBreakIntoThreeLines()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(MessageBoxLines(message), shown);
}

void TestMessageBox::buttonSets_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    // Style picks the button captions; only 1 to 3 give two buttons.
    QTest::newRow("0") << 0 << QStringList{"OK"};
    QTest::newRow("1") << 1 << QStringList{"OK", "Cancel"};
    QTest::newRow("2") << 2 << QStringList{"Yes", "No"};
    QTest::newRow("3") << 3 << QStringList{"Retry", "Cancel"};
    // Styles outside 0 to 3, here 5 and -1, fall back to the single OK of style 0.
    QTest::newRow("5 is 0") << 5 << QStringList{"OK"};
    QTest::newRow("-1 is 0") << -1 << QStringList{"OK"};
}

void TestMessageBox::buttonSets()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QCOMPARE(ButtonCaptions(style), captions);
}

void TestMessageBox::messageLayoutArithmetic_data()
{
    QTest::addColumn<double>("textWidth");
    QTest::addColumn<double>("textHeight");
    QTest::addColumn<double>("minimumWidth");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");
    // box is in design pixels and unscaled; label and buttons are widget rectangles in screen
    // pixels, scaled by scaleX and scaleY and rounded.
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QRect>("button0");
    QTest::addColumn<QRect>("button1");

    // 640 x 480: the design numbers themselves.
    QTest::newRow("short text is 200 wide, centred")
        << 50.0 << 13.0 << 0.0 << 240.0 << 1 << 1.0 << 1.0 << QRectF(220, 240, 200, 93) << QRect(0, 5, 200, 13)
        << QRect(70, 38, 65, 25) << QRect();
    // Width is the largest of 200, text + 20 and the minimum, so 180 + 20 is still 200; two
    // buttons sit at 30 and width - 95 = 105, at top textHeight + 25 = 38.
    QTest::newRow("exactly 180 wide text still 200")
        << 180.0 << 13.0 << 0.0 << 240.0 << 2 << 1.0 << 1.0 << QRectF(220, 240, 200, 93) << QRect(0, 5, 200, 13)
        << QRect(30, 38, 65, 25) << QRect(105, 38, 65, 25);
    // The 250 minimum gives a left of 320 - 125 = 195 and puts the second button at 250 - 95 =
    // 155.
    QTest::newRow("minimum width wins over narrow text")
        << 50.0 << 13.0 << 250.0 << 240.0 << 2 << 1.0 << 1.0 << QRectF(195, 240, 250, 93) << QRect(0, 5, 250, 13)
        << QRect(30, 38, 65, 25) << QRect(155, 38, 65, 25);
    // 400 + 20 = 420 wide at left 320 - 210 = 110; height is text 39 + 80 = 119, the lone button
    // sits at 39 + 25 = 64, centred at 420 / 2 - 30 = 180.
    QTest::newRow("wide text wins over the minimum")
        << 400.0 << 39.0 << 250.0 << 240.0 << 1 << 1.0 << 1.0 << QRectF(110, 240, 420, 119) << QRect(0, 5, 420, 39)
        << QRect(180, 64, 65, 25) << QRect();
    // 920 wide gives a left of 320 - 460 = -140, held at 0; the top of -30 is held at 0 as well.
    QTest::newRow("wider than the design screen starts at 0, top at least 0")
        << 900.0 << 13.0 << 0.0 << -30.0 << 1 << 1.0 << 1.0 << QRectF(0, 0, 920, 93) << QRect(0, 5, 920, 13)
        << QRect(430, 38, 65, 25) << QRect();
    // 181 + 20 = 201 wide and the left of 219.5 stay fractional in the box, while the label height
    // 12.5 rounds to the even 12.
    QTest::newRow("halves go to the even pixel")
        << 181.0 << 12.5 << 0.0 << 240.0 << 1 << 1.0 << 1.0 << QRectF(219.5, 240, 201, 92.5) << QRect(0, 5, 201, 12)
        << QRect(70, 38, 65, 25) << QRect();
    // 1024 x 768: screen pixels.
    QTest::newRow("1024 x 768") << 50.0 << 12.5 << 0.0 << 240.0 << 2 << 1.6 << 1.6 << QRectF(220, 240, 200, 92.5)
                                << QRect(0, 8, 320, 20) << QRect(48, 60, 104, 40) << QRect(168, 60, 104, 40);
    // At 1.6 the label top 5 becomes 8 and 12.5 becomes 20 high, buttons are 65 × 25 scaled to 104
    // × 40; text 412 gives width 432 and the second button (432 - 95) × 1.6 = 539.2, rounded to
    // 539.
    QTest::newRow("button 1 at 539.2 stays")
        << 412.0 << 12.5 << 0.0 << 240.0 << 2 << 1.6 << 1.6 << QRectF(104, 240, 432, 92.5) << QRect(0, 8, 691, 20)
        << QRect(48, 60, 104, 40) << QRect(539, 60, 104, 40);
    // 433 wide gives (433 - 95) × 1.6 = 540.8, held at 540 rather than rounded to 541, while the
    // label width 433 × 1.6 = 692.8 rounds to 693.
    QTest::newRow("button 1 at 540.8 is held at 540")
        << 413.0 << 12.5 << 0.0 << 240.0 << 2 << 1.6 << 1.6 << QRectF(103.5, 240, 433, 92.5) << QRect(0, 8, 693, 20)
        << QRect(48, 60, 104, 40) << QRect(540, 60, 104, 40);
    // Each axis has its own scale: label width 200 × 2 = 400, label top 5 × 1.5 = 7.5 to 8, button
    // top (10 + 25) × 1.5 = 52.5 to 52 and height 25 × 1.5 = 37.5 to 38, halves going to the even
    // value.
    QTest::newRow("sx differs from sy") << 50.0 << 10.0 << 0.0 << 100.0 << 1 << 2.0 << 1.5 << QRectF(220, 100, 200, 90)
                                        << QRect(0, 8, 400, 15) << QRect(140, 52, 130, 38) << QRect();
}

void TestMessageBox::messageLayoutArithmetic()
{
    QFETCH(double, textWidth);
    QFETCH(double, textHeight);
    QFETCH(double, minimumWidth);
    QFETCH(double, top);
    QFETCH(int, buttons);
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);
    // The layout is pure arithmetic, so these rows need no window or screen.
    const MessageBoxLayout layout = LayoutMessageBox(textWidth, textHeight, minimumWidth, top, buttons, scaleX, scaleY);
    QTEST(QRectF(layout.left, layout.top, layout.width, layout.height), "box");
    QTEST(layout.label, "label");
    QTEST(layout.button0, "button0");
    QTEST(layout.button1, "button1");
}

void TestMessageBox::inputLayoutArithmetic_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QRect>("field");
    QTest::addColumn<QRect>("button0");
    QTest::addColumn<QRect>("button1");

    // Below 150 × 100 the box is raised to 150 × 100 and is 150 + 140 = 290 wide; with line height
    // 15 the field top is 100 - 55 - 15 = 30, the 17-high label sits at 13, and buttons are at top
    // 100 - 35 - 15 = 50, left 150 - 10 = 140 and 150 + 60 = 210.
    QTest::newRow("100 x 50 is 150 x 100") << 100.0 << 50.0 << 15.0 << 1.0 << QSizeF(290, 100) << QRect(5, 13, 270, 17)
                                           << QRect(5, 30, 120, 15) << QRect(140, 50, 65, 25) << QRect(210, 50, 65, 25);
    QTest::newRow("150 x 100 exactly") << 150.0 << 100.0 << 15.0 << 1.0 << QSizeF(290, 100) << QRect(5, 13, 270, 17)
                                       << QRect(5, 30, 120, 15) << QRect(140, 50, 65, 25) << QRect(210, 50, 65, 25);
    // 200 × 120 is used as given: 340 wide, field at 120 - 70 = 50, label at 33 and 200 + 120 =
    // 320 wide, buttons at 190 and 260 with top 70.
    QTest::newRow("larger box") << 200.0 << 120.0 << 15.0 << 1.0 << QSizeF(340, 120) << QRect(5, 33, 320, 17)
                                << QRect(5, 50, 120, 15) << QRect(190, 70, 65, 25) << QRect(260, 70, 65, 25);
    // Only positions scale: the label's and field's widths and the field's height do not.
    QTest::newRow("1024 x 768") << 100.0 << 50.0 << 15.0 << 1.6 << QSizeF(290, 100) << QRect(8, 21, 270, 27)
                                << QRect(8, 48, 120, 15) << QRect(224, 80, 104, 40) << QRect(336, 80, 104, 40);
}

void TestMessageBox::inputLayoutArithmetic()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, lineHeight);
    QFETCH(double, scale);
    // 120 is the field width, as ask passes it; both axes get the same scale here.
    const InputBoxLayout layout = LayoutInputBox(width, height, 120, lineHeight, scale, scale);
    QTEST(QSizeF(layout.width, layout.height), "box");
    QTEST(layout.label, "label");
    QTEST(layout.field, "field");
    QTEST(layout.button0, "button0");
    QTEST(layout.button1, "button1");
}

void TestMessageBox::messageBoxOnTheScreen_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("minWidth");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("boxWidth"); // design pixels
    QTest::addColumn<int>("button1Left"); // screen pixels, -1 for none

    QTest::newRow("short message") << "Hello" << 0 << 0.0 << "Hello" << 1 << 200.0 << -1;
    // Yes/No with width 250 puts the second button at (250 - 95) × 1.6 = 248.
    QTest::newRow("short Yes/No with the usual width") << "Delete?" << 2 << 250.0 << "Delete?" << 1 << 250.0 << 248;

    const QString t300 = sampleText(300);
    const QStringList three = {t300.left(75), t300.mid(75, 75), t300.mid(150, 50)};
    // A 200-character message breaks into 75, 75 and 50; the box width is the widest of those
    // lines plus 20, wide enough that the second button reaches the 540 hold.
    QTest::newRow("200 characters, Yes/No")
        << t300.left(200) << 2 << 250.0 << three.join('\r') << 3 << widestLine(three) + 20 << 540;
    const QStringList first225 = {t300.left(75), t300.mid(75, 75), t300.mid(150, 75)};
    QTest::newRow("300 characters") << t300 << 0 << 250.0 << first225.join('\r') << 3 << widestLine(first225) + 20
                                    << -1;
    // 151 characters stay one line; the box is then wider than the 640 design screen, so its left
    // is held at 0 and the second button at 540.
    QTest::newRow("151 characters, wider than the screen")
        << t300.left(151) << 1 << 250.0 << t300.left(151) << 1 << widestLine({t300.left(151)}) + 20 << 540;
    // Carriage return and CR LF pass through unchanged and give three lines; only the 40-character
    // middle line sets the width.
    const QString ownLines = "First line\r" + t300.left(40) + "\r\nlast";
    // The expected second button follows the same (width - 95) × 1.6 rule as the layout rows.
    QTest::newRow("own line breaks") << ownLines << 3 << 0.0 << ownLines << 3 << widestLine({t300.left(40)}) + 20
                                     << RoundToInt((widestLine({t300.left(40)}) + 20 - 95) * 1.6);
}

void TestMessageBox::messageBoxOnTheScreen()
{
    QFETCH(QString, message);
    QFETCH(int, style);
    QFETCH(double, minWidth);
    QFETCH(QString, shown);
    QFETCH(int, lines);
    QFETCH(double, boxWidth);
    QFETCH(int, button1Left);

    QRect frame;
    QString caption;
    QString labelText;
    QRect label;
    QRect button0;
    QRect button1;
    BoxRun run;
    // Everything is read inside the action while the box is shown, since the box is gone once the
    // service call returns.
    whenOpen(run, [&](MBIBFormModal* box) {
        frame = box->frameGeometry();
        caption = box->windowTitle();
        labelText = box->label1()->text();
        label = box->label1()->geometry();
        button0 = box->button1(0)->geometry();
        if (box->button1(1))
            button1 = box->button1(1)->geometry();
        // Clicking the first button answers 1, which the comparison below needs.
        QTest::mouseClick(box->button1(0), Qt::LeftButton);
    });
    QCOMPARE(notice(message, style, 0, minWidth), 1);
    QVERIFY(run.opened);
    QVERIFY(!run.stayedOpen);

    // Label height is the line count times the notice font's line height, the text height the
    // layout receives.
    const double textHeight = lines * noticeMetrics().height();
    QCOMPARE(caption, "Varnholt Pixaro");
    QCOMPARE(labelText, shown);
    // Frame in screen pixels: left is 320 - width / 2 held at 0, top the 240 that notice passes,
    // height text + 80, all times 1.6.
    QCOMPARE(frame, QRect(RoundToInt(qMax(0.0, 320 - boxWidth / 2) * 1.6), 384, RoundToInt(boxWidth * 1.6),
                          RoundToInt((textHeight + 80) * 1.6)));
    QCOMPARE(label, QRect(0, 8, RoundToInt(boxWidth * 1.6), RoundToInt(textHeight * 1.6)));
    const int buttonTop = RoundToInt((textHeight + 25) * 1.6);
    // A lone button is centred at width / 2 - 30; with two, the first is at 30 × 1.6 = 48.
    const int button0Left = button1Left < 0 ? RoundToInt((boxWidth / 2 - 30) * 1.6) : 48;
    QCOMPARE(button0, QRect(button0Left, buttonTop, 104, 40));
    QCOMPARE(button1, button1Left < 0 ? QRect() : QRect(button1Left, buttonTop, 104, 40));
}

void TestMessageBox::alignmentAndColours_data()
{
    QTest::addColumn<QString>("justi");
    QTest::addColumn<qint32>("back");
    QTest::addColumn<QColor>("backColour");
    QTest::addColumn<int>("alignment");
    // Back colours are given with red in the low byte: 0x0000FF is red and 0xFF0000 blue.
    QTest::newRow("0 left on red") << "0" << qint32(0x0000FF) << QColor(255, 0, 0) << 0;
    QTest::newRow("1 right on blue") << "1" << qint32(0xFF0000) << QColor(0, 0, 255) << 1;
    QTest::newRow("2 centre on grey") << "2" << qint32(12632256) << QColor(192, 192, 192) << 2;
    // Only the leading number of justi counts, so "1x" aligns right like "1".
    QTest::newRow("leading number of 1x") << "1x" << qint32(0x00FF00) << QColor(0, 255, 0) << 1;
}

void TestMessageBox::alignmentAndColours()
{
    QFETCH(QString, justi);
    QFETCH(qint32, back);
    QFETCH(QColor, backColour);
    QFETCH(int, alignment);

    QPair<int, int> ink;
    int labelWidth = 0;
    QColor boxCorner;
    BoxRun run;
    whenOpen(run, [&](MBIBFormModal* box) {
        ink = inkColumns(box->label1(), backColour);
        labelWidth = box->label1()->width();
        // A pixel one in from the bottom-left corner lies outside label and buttons, so it shows
        // the box's own back colour.
        boxCorner = box->grab().toImage().pixelColor(1, box->height() - 2);
        // O answers as the first button, so notice returns 1.
        press(Qt::Key_O);
    });
    // Minimum width 400 gives a wide label, so a side gap of over 100 pixels tells left and right
    // alignment apart.
    QCOMPARE(notice("Short message", 0, 0, 400, justi, back), 1);
    QCOMPARE(boxCorner, backColour);
    QVERIFY2(ink.second > ink.first, "no text painted");
    const int leftGap = ink.first;
    const int rightGap = labelWidth - 1 - ink.second;
    switch (alignment) {
    // Left text starts within 5 pixels of the label's left edge and leaves over 100 on the right;
    // right alignment mirrors that, and centred text leaves gaps within 2 pixels of each other.
    case 0: QVERIFY2(leftGap < 5 && rightGap > 100, qPrintable(QString::number(leftGap))); break;
    case 1: QVERIFY2(rightGap < 5 && leftGap > 100, qPrintable(QString::number(rightGap))); break;
    default: QVERIFY2(qAbs(leftGap - rightGap) <= 2, qPrintable(QString("%1 %2").arg(leftGap).arg(rightGap)));
    }
}

void TestMessageBox::buttonsAndFirstFocus_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("defButton");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("focused");
    QTest::newRow("style 5 is one OK") << 5 << 0 << QStringList{"OK"} << 0;
    // Default button 2 is beyond the two buttons and leaves the focus on the first, as does 1 with
    // the single OK of style 0.
    QTest::newRow("default button 2 is the first") << 2 << 2 << QStringList{"Yes", "No"} << 0;
    QTest::newRow("default button 1 with style 0 is OK") << 0 << 1 << QStringList{"OK"} << 0;
    // Only default button 1 with two buttons focuses the second.
    QTest::newRow("default button 1 is the second") << 1 << 1 << QStringList{"OK", "Cancel"} << 1;
    QTest::newRow("default button 0") << 3 << 0 << QStringList{"Retry", "Cancel"} << 0;
}

void TestMessageBox::buttonsAndFirstFocus()
{
    QFETCH(int, style);
    QFETCH(int, defButton);
    QFETCH(QStringList, captions);
    QFETCH(int, focused);

    QStringList shown;
    bool focusRight = false;
    BoxRun run;
    whenOpen(run, [&](MBIBFormModal* box) {
        shown = visibleCaptions(box);
        // Read as soon as the box is active, so this is the first focus the box chose.
        focusRight = QApplication::focusWidget() == box->button1(focused);
        QTest::mouseClick(box->button1(0), Qt::LeftButton);
    });
    QCOMPARE(notice("Question", style, defButton), 1);
    QCOMPARE(shown, captions);
    QVERIFY(focusRight);
}

void TestMessageBox::lettersAnswerWhateverHasTheFocus_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("defButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("result");
    // Y, O and R answer 1, N and C answer 0, whichever button has the focus and with or without
    // Shift; with the lone OK, N and C still answer 0 while Y answers 1.
    QTest::newRow("Y on No") << 2 << 1 << int(Qt::Key_Y) << 0 << 1;
    QTest::newRow("N on Yes") << 2 << 0 << int(Qt::Key_N) << 0 << 0;
    QTest::newRow("O on No") << 2 << 1 << int(Qt::Key_O) << 0 << 1;
    QTest::newRow("R on No") << 2 << 1 << int(Qt::Key_R) << 0 << 1;
    QTest::newRow("shifted Y") << 2 << 1 << int(Qt::Key_Y) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("C on Retry") << 3 << 0 << int(Qt::Key_C) << 0 << 0;
    QTest::newRow("N with only OK") << 0 << 0 << int(Qt::Key_N) << 0 << 0;
    QTest::newRow("C with only OK") << 0 << 0 << int(Qt::Key_C) << 0 << 0;
    QTest::newRow("Y with only OK") << 0 << 0 << int(Qt::Key_Y) << 0 << 1;
}

void TestMessageBox::lettersAnswerWhateverHasTheFocus()
{
    QFETCH(int, style);
    QFETCH(int, defButton);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    BoxRun run;
    // key and modifiers are captured by value, since the lambda runs later, inside the service
    // call.
    whenOpen(run, [key, modifiers](MBIBFormModal*) { press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
    QTEST(int(notice("Continue?", style, defButton)), "result");
    QVERIFY(run.opened);
    QVERIFY(!run.stayedOpen);
}

void TestMessageBox::clicksAndDialogKeys_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("defButton");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result"); // -1: the box stays open
    // Click rows name the button index as the last character of the action, read with digitValue.
    QTest::newRow("click Yes") << 2 << 1 << "click 0" << 1;
    QTest::newRow("click No") << 2 << 0 << "click 1" << 0;
    QTest::newRow("click OK") << 0 << 0 << "click 0" << 1;
    QTest::newRow("Enter on focused No") << 2 << 1 << "Enter" << 0;
    QTest::newRow("Enter on focused Yes") << 2 << 0 << "Enter" << 1;
    QTest::newRow("Space on focused Cancel") << 1 << 1 << "Space" << 0;
    // Escape answers as the second button does, 0 for Yes/No, while a lone OK gives 1.
    QTest::newRow("Escape chooses the second button") << 2 << 0 << "Escape" << 0;
    QTest::newRow("Escape chooses a lone OK") << 0 << 0 << "Escape" << 1;
    // Closing through the window, as a window manager would, answers 0.
    QTest::newRow("window manager close cancels") << 1 << 0 << "close" << 0;
    // N sent to the box itself rather than to the focused button still answers.
    QTest::newRow("N typed on the box itself") << 2 << 0 << "N on box" << 0;
    // A and Tab leave the box open, so whenOpen closes it and the answer is not compared.
    QTest::newRow("other letters do nothing") << 2 << 0 << "A" << -1;
    QTest::newRow("Tab moves on, nothing else") << 2 << 0 << "Tab" << -1;
}

void TestMessageBox::clicksAndDialogKeys()
{
    QFETCH(int, style);
    QFETCH(int, defButton);
    QFETCH(QString, action);
    QFETCH(int, result);
    BoxRun run;
    // Each action string maps to one user act; a string matching none does nothing and the box
    // stays open.
    whenOpen(run, [action](MBIBFormModal* box) {
        if (action.startsWith("click"))
            QTest::mouseClick(box->button1(action.back().digitValue()), Qt::LeftButton);
        else if (action == "Enter")
            press(Qt::Key_Return);
        else if (action == "Space")
            press(Qt::Key_Space);
        else if (action == "Escape")
            press(Qt::Key_Escape);
        else if (action == "close")
            box->close();
        else if (action == "N on box")
            QTest::keyClick(box, Qt::Key_N);
        else if (action == "A")
            press(Qt::Key_A);
        else if (action == "Tab")
            press(Qt::Key_Tab);
    });
    const int answer = notice("Continue?", style, defButton);
    QVERIFY(run.opened);
    // A row expecting -1 must have been closed by whenOpen, every other row by its own action.
    QCOMPARE(run.stayedOpen, result < 0);
    if (result >= 0)
        QCOMPARE(answer, result);
}

void TestMessageBox::flagsWhileTheBoxIsLoaded()
{
    // Set to 1 before showing, to check the box clears it; heldWhileShown starts at 1, so a
    // reading never taken fails the check.
    glButtonHeldYN = 1;
    quint8 openWhileShown = 0;
    quint8 heldWhileShown = 1;
    BoxRun run;
    whenOpen(run, [&](MBIBFormModal*) {
        // Both flags are read while the modal loop runs, between opening and the Escape that ends
        // it.
        openWhileShown = glBoxOpenYN;
        heldWhileShown = glButtonHeldYN;
        press(Qt::Key_Escape);
    });
    QCOMPARE(notice("Busy", 0, 0), 1);
    QCOMPARE(openWhileShown, quint8(1));
    QCOMPARE(heldWhileShown, quint8(0));
    QCOMPARE(glBoxOpenYN, quint8(0));

    // The same BoxRun is reused; the second run overwrites its fields.
    whenOpen(run, [&](MBIBFormModal*) {
        openWhileShown = glBoxOpenYN;
        press(Qt::Key_Return);
    });
    // Enter without typing returns the initial text.
    QCOMPARE(ask("x"), "x");
    QCOMPARE(openWhileShown, quint8(1));
    QCOMPARE(glBoxOpenYN, quint8(0));
    // No box object remains once both calls have returned.
    QCOMPARE(boxesAlive(), 0);
}

void TestMessageBox::secondCallReplacesTheOpenBox()
{
    int inner = -1;
    bool firstStillShown = true;
    quint8 openDuringSecond = 0;
    BoxRun first;
    BoxRun second;
    // The inner whenOpen is armed before the second notice, so its timer fires inside the second
    // box's modal loop, which runs nested inside the first box's action.
    whenOpen(first, [&](MBIBFormModal* box) {
        whenOpen(second, [&](MBIBFormModal*) {
            // Read while the second box is up: the first must already be hidden and the open flag
            // still 1.
            firstStillShown = box->isVisible();
            openDuringSecond = glBoxOpenYN;
            // Y answers the second box with 1.
            press(Qt::Key_Y);
        });
        inner = notice("Second", 2, 0);
    });
    // The outer call returns only after the action, and so the whole second box, has finished.
    const int outer = notice("First", 2, 0);
    QVERIFY(second.opened);
    QCOMPARE(inner, 1);
    QVERIFY(!firstStillShown);
    QCOMPARE(openDuringSecond, quint8(1));
    // The first box was closed unanswered: its "Yes" must not come from the second box.
    QCOMPARE(outer, 0);
    // The shared result is 0 after both calls, so the second box's 1 did not stay in it.
    QCOMPARE(glMsgBoxResult, qint16(0));
    QCOMPARE(glBoxOpenYN, quint8(0));
}

void TestMessageBox::inputBoxOnTheScreen_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("layoutWidth");
    QTest::addColumn<double>("boxHeight");
    // 100 × 50 is raised to 150 × 100, as in the layout rows.
    QTest::newRow("100 is 150") << 100.0 << 50.0 << 150.0 << 100.0;
    QTest::newRow("as given") << 200.0 << 120.0 << 200.0 << 120.0;
}

void TestMessageBox::inputBoxOnTheScreen()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, layoutWidth);
    QFETCH(double, boxHeight);

    QRect frame;
    QString caption;
    QString prompt;
    QRect field;
    QRect ok;
    QRect cancel;
    QStringList captions;
    bool fieldFocused = false;
    BoxRun run;
    whenOpen(run, [&](MBIBFormModal* box) {
        frame = box->frameGeometry();
        caption = box->windowTitle();
        prompt = box->label1()->text();
        field = box->text1()->geometry();
        ok = box->button1(0)->geometry();
        cancel = box->button1(1)->geometry();
        captions = visibleCaptions(box);
        fieldFocused = QApplication::focusWidget() == box->text1();
        QTest::mouseClick(box->button1(1), Qt::LeftButton);
    });
    // Clicking Cancel returns an empty string and sets the key to 27, whatever the initial text.
    QCOMPARE(ask("abc", width, height), QString());
    QCOMPARE(glInputBoxKey, qint16(27));

    // e is the input font's line height in design pixels; the field keeps it unscaled as its
    // height.
    const double e = QFontMetricsF(FontFor("ARIAL", 10, "0")).height();
    QCOMPARE(caption, "Rename");
    QCOMPARE(prompt, "New name:");
    QCOMPARE(captions, QStringList({"OK", "Cancel"}));
    QVERIFY(fieldFocused);
    // Frame origin is ask's 100, 150 times 1.6; width is layoutWidth + 140 scaled, so the first
    // row gives 290 × 1.6 = 464 by 100 × 1.6 = 160.
    QCOMPARE(frame, QRect(160, 240, RoundToInt((layoutWidth + 140) * 1.6), RoundToInt(boxHeight * 1.6)));
    // Field top is height - 55 - e, scaled; its left 5 becomes 8 and its width stays 120.
    QCOMPARE(field, QRect(8, RoundToInt((boxHeight - 55 - e) * 1.6), 120, RoundToInt(e)));
    const int buttonTop = RoundToInt((boxHeight - 35 - e) * 1.6);
    QCOMPARE(ok, QRect(RoundToInt((layoutWidth - 10) * 1.6), buttonTop, 104, 40));
    QCOMPARE(cancel, QRect(RoundToInt((layoutWidth + 60) * 1.6), buttonTop, 104, 40));
}

void TestMessageBox::inputFieldTyping_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("finish"); // "" when the keys close the box
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");

    // With the initial text selected, the first letter or digit replaces it; 13 is the key stored
    // when Enter ends the box.
    QTest::newRow("first letter replaces") << "abc" << 0 << QList<int>{Qt::Key_X, Qt::Key_Return} << ""
                                           << "x" << 13;
    QTest::newRow("first digit replaces") << "abc" << 0 << QList<int>{Qt::Key_5, Qt::Key_Return} << ""
                                          << "5" << 13;
    // A navigation key first ends the replace, so later letters insert at the cursor: End gives
    // abcx and Left gives abxc.
    QTest::newRow("End keeps the text") << "abc" << 0 << QList<int>{Qt::Key_End, Qt::Key_X, Qt::Key_Return} << ""
                                        << "abcx" << 13;
    QTest::newRow("Left keeps the text") << "abc" << 0 << QList<int>{Qt::Key_Left, Qt::Key_X, Qt::Key_Return} << ""
                                         << "abxc" << 13;
    QTest::newRow("Backspace acts normally") << "abc" << 0 << QList<int>{Qt::Key_Backspace, Qt::Key_Return} << ""
                                             << "ab" << 13;
    QTest::newRow("codes of 128 and above keep the text")
        << "abc" << 0 << QList<int>{Qt::Key_Semicolon, Qt::Key_Return} << ""
        << "abc;" << 13;
    // The replace happens once; the second letter is appended to the first.
    QTest::newRow("only the first key replaces") << "abc" << 0 << QList<int>{Qt::Key_X, Qt::Key_Y, Qt::Key_Return} << ""
                                                 << "xy" << 13;
    QTest::newRow("Enter keeps the initial text") << "abc" << 0 << QList<int>{Qt::Key_Return} << ""
                                                  << "abc" << 13;
    QTest::newRow("keypad Enter") << "abc" << 0 << QList<int>{Qt::Key_Enter} << ""
                                  << "abc" << 13;
    // Enter after emptying the field returns an empty string but still key 13, which tells it
    // apart from Cancel.
    QTest::newRow("Enter on an emptied field")
        << "abc" << 0 << QList<int>{Qt::Key_X, Qt::Key_Backspace, Qt::Key_Return} << ""
        << "" << 13;
    // Escape returns an empty string with key 27, even after typing.
    QTest::newRow("Escape drops the text") << "abc" << 0 << QList<int>{Qt::Key_Escape} << ""
                                           << "" << 27;
    QTest::newRow("Escape after typing") << "abc" << 0 << QList<int>{Qt::Key_X, Qt::Key_Escape} << ""
                                         << "" << 27;
    // maxLength 2 limits typing, so z is dropped.
    QTest::newRow("maximum length") << "" << 2 << QList<int>{Qt::Key_X, Qt::Key_Y, Qt::Key_Z, Qt::Key_Return} << ""
                                    << "xy" << 13;
    QTest::newRow("OK clicked") << "abc" << 0 << QList<int>{Qt::Key_X} << "OK"
                                << "x" << 13;
    QTest::newRow("Cancel clicked") << "abc" << 0 << QList<int>{} << "Cancel"
                                    << "" << 27;
    // Tab moves the focus to OK, yet Escape still cancels.
    QTest::newRow("Escape on the focused OK") << "abc" << 0 << QList<int>{Qt::Key_Tab, Qt::Key_Escape} << ""
                                              << "" << 27;
    QTest::newRow("window manager close") << "abc" << 0 << QList<int>{} << "close"
                                          << "" << 27;
}

void TestMessageBox::inputFieldTyping()
{
    QFETCH(QString, initial);
    QFETCH(int, maxLength);
    QFETCH(QList<int>, keys);
    QFETCH(QString, finish);

    // Reset, so a key left by an earlier test cannot satisfy the check.
    glInputBoxKey = 0;
    BoxRun run;
    whenOpen(run, [keys, finish](MBIBFormModal* box) {
        for (int key : keys)
            press(Qt::Key(key));
        if (finish == "OK")
            QTest::mouseClick(box->button1(0), Qt::LeftButton);
        else if (finish == "Cancel")
            QTest::mouseClick(box->button1(1), Qt::LeftButton);
        else if (finish == "close")
            box->close();
    });
    // ask blocks in the modal loop while the action types.
    const QString text = ask(initial, 100, 50, maxLength);
    QVERIFY(run.opened);
    QVERIFY(!run.stayedOpen);
    QTEST(text, "text");
    // The shared text must equal the returned text, and the shared key the row's key.
    QTEST(glInputBoxText, "text");
    QTEST(int(glInputBoxKey), "key");
}

void TestMessageBox::clickIntoTheFieldInsertsThere()
{
    BoxRun run;
    bool clicked = false;
    whenOpen(run, [&](MBIBFormModal* box) {
        QLineEdit* field = box->text1();
        // Scans along the middle row for the first x that puts the cursor at 1, between a and b,
        // instead of relying on font widths.
        const int middle = field->height() / 2;
        for (int x = 0; x < field->width() && !clicked; ++x) {
            if (field->cursorPositionAt(QPoint(x, middle)) == 1) {
                // Clicking places the cursor and ends the selection, so x is inserted rather than
                // replacing, giving axbc.
                QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, middle));
                clicked = true;
            }
        }
        press(Qt::Key_X);
        press(Qt::Key_Return);
    });
    const QString text = ask("abc");
    QVERIFY(clicked);
    QCOMPARE(text, "axbc");
    QCOMPARE(glInputBoxKey, qint16(13));
}

void TestMessageBox::fastTypingKeepsItsOrder_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("QTest key clicks") << false;
    QTest::newRow("keys waiting in the queue") << true;
}

void TestMessageBox::fastTypingKeepsItsOrder()
{
    QFETCH(bool, queued);
    BoxRun run;
    whenOpen(run, [queued](MBIBFormModal* box) {
        (queued ? QueueTypedText : TypeText)(box->text1(), TypedSample);
        press(Qt::Key_Return);
    });
    // The whole initial name must be replaced, with the characters kept in their order.
    QCOMPARE(ask("LadyBird.jpg"), TypedSample);
}

void TestMessageBox::modifierKeysKeepTheReplace_data()
{
    QTest::addColumn<int>("before"); // a key pressed and let go before the name is typed
    QTest::addColumn<QString>("text");
    // A key pressed and released before the capital, whether a modifier or none, keeps the
    // replace, so the initial name disappears.
    QTest::newRow("Shift for the capital alone") << 0 << "Käfer.jpg";
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << "Käfer.jpg";
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << "Käfer.jpg";
    QTest::newRow("Alt") << int(Qt::Key_Alt) << "Käfer.jpg";
    QTest::newRow("AltGr") << int(Qt::Key_AltGr) << "Käfer.jpg";
    QTest::newRow("Meta") << int(Qt::Key_Meta) << "Käfer.jpg";
    // Home and Delete end the replace: Home inserts before the name, and Delete at position 0
    // removes its L first.
    QTest::newRow("Home still keeps the text") << int(Qt::Key_Home) << "Käfer.jpgLadyBird.jpg";
    QTest::newRow("Delete still keeps the text") << int(Qt::Key_Delete) << "Käfer.jpgadyBird.jpg";
}

void TestMessageBox::modifierKeysKeepTheReplace()
{
    QFETCH(int, before);
    BoxRun run;
    whenOpen(run, [before](MBIBFormModal* box) {
        QLineEdit* field = box->text1();
        // Delete needs the cursor at the start to remove the first character.
        if (before == Qt::Key_Delete)
            field->setCursorPosition(0);
        // With no text: QTest's key table has no AltGr.
        if (before != 0)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(before), QString(), Qt::NoModifier);
        // A capital as a user types it: Shift goes down first.
        QTest::keyClick(field, 'K', Qt::ShiftModifier);
        // Types the rest of the name after the capital.
        TypeText(field, "äfer.jpg");
        press(Qt::Key_Return);
    });
    QTEST(ask("LadyBird.jpg"), "text");
}

void TestMessageBox::comingBackFromAnotherWindowKeepsTheText()
{
    // A second window to take activation away from the box.
    QWidget elsewhere;
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
    BoxRun run;
    bool cameBack = false;
    whenOpen(run, [&](MBIBFormModal* box) {
        press(Qt::Key_X);
        // Switching away and back must keep both the typed x and the field's focus.
        QApplication::setActiveWindow(&elsewhere);
        QApplication::setActiveWindow(box);
        cameBack = QTest::qWaitForWindowActive(box) && QApplication::focusWidget() == box->text1();
        // Y is appended, so the return must not reselect the text for replacing; a reselect would
        // leave y alone.
        press(Qt::Key_Y);
        press(Qt::Key_Return);
    });
    const QString text = ask("abc");
    QVERIFY(cameBack);
    QCOMPARE(text, "xy");
}

// Provides main for this test class; the moc output is included after it.
PIXARO_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
