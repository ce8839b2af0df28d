// The slide show: its dialog driven by real keys and clicks, the start with its fallbacks, the tick
// on a clock of the test's own, Ctrl suspending and resuming, and the question that stops it.
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/ShownDialog.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "tests/support/Typing.h"
#include "tests/viewer/ViewerScreen.h"
#include "viewer/ImageViewer.h"
#include "viewer/SlideShow.h"
#include "viewer/SlideShowDialog.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"
#include "widgets/SkinnedButton.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Pictures a.jpg to j.jpg, or the names given; only ".jpg" names hold a picture.
QStringList makeFiles(TempTree& tree, const QStringList& names = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg",
                                                                  "g.jpg", "h.jpg", "i.jpg", "j.jpg"})
{
    QStringList paths;
    // Each non-".jpg" name is written with the single byte "x", so sound and movie entries exist
    // on disk without holding picture data. The returned paths keep the order of the names, and
    // the tests index the viewer's list by that order.
    for (const QString& name : names)
        paths.append(tree.file("pics/" + name, name.endsWith(".jpg") ? PictureBytes::Jpeg() : QByteArray("x")));
    return paths;
}

// Finds the dialog by the procedure name it was registered under. A null result means no
// slide-show dialog is shown, which the tests use both to fail fast and to check that a key opened
// nothing.
TFormModal* shownDialog()
{
    return ShownDialog("SLIDESHOWFORMPROC");
}

// Box 1 is the starting number, 2 the ending number, 3 the delay and 4 the repeat letter, matching
// the labels and the order of the Settings fields; the index counts from 1.
QLineEdit* box(TFormModal& form, int index)
{
    return form.elementAs<QLineEdit>(ArrayId::GIText1, index);
}

// Returns 1 to 4 for the box holding the keyboard focus, or 0 when none does, for example while a
// button has it.
int focusedBox(TFormModal& form)
{
    for (int index = 1; index <= 4; ++index) {
        if (box(form, index)->hasFocus())
            return index;
    }
    return 0;
}

Qt::Key keyNamed(const QString& name)
{
    // Only the names used in the test rows are mapped; any other name gives Qt::Key_unknown, which
    // is still sent as a click.
    static const QHash<QString, Qt::Key> keys{
        {"Enter", Qt::Key_Return},        {"Escape", Qt::Key_Escape}, {"Down", Qt::Key_Down},    {"Up", Qt::Key_Up},
        {"Backspace", Qt::Key_Backspace}, {"End", Qt::Key_End},       {"Delete", Qt::Key_Delete}};
    return keys.value(name, Qt::Key_unknown);
}

// Works the dialog as a user does: "type:TEXT", "key:NAME", "capital:LETTER" (with Shift down
// first), "click:BOX" (at the end of its text),
// "run" and "cancel" (the buttons), and "focus:BOX" checks which box has the focus.
void workDialog(TFormModal& form, const QStringList& steps)
{
    // "run", "cancel" or Enter in the last box can close the dialog and destroy it in the middle
    // of the list; the QPointer turns null then, and the remaining steps are skipped instead of
    // touching a dead form.
    const QPointer<TFormModal> guard(&form);
    for (const QString& step : steps) {
        if (!guard)
            return;
        // "type:2.5" splits into verb "type" and argument "2.5"; section(':', 1) keeps everything
        // after the first colon, so an argument is never cut short.
        const QString verb = step.section(':', 0, 0);
        const QString argument = step.section(':', 1);
        // Read afresh before each step, because Enter, Up, Down and Backspace move the focus
        // between boxes and the next key must go where the user's would.
        QWidget* focused = QApplication::focusWidget();
        if (verb == "type") {
            QTest::keyClicks(focused, argument);
        } else if (verb == "key") {
            QTest::keyClick(focused, keyNamed(argument));
        } else if (verb == "capital") {
            QTest::keyClick(focused, argument.at(0).toLatin1(), Qt::ShiftModifier);
        } else if (verb == "click") {
            QLineEdit* target = box(form, argument.toInt());
            // Clicking 3 pixels from the right edge, halfway down, puts the cursor after the text
            // and drops the selection made on entry; the row "clicking into a box first inserts"
            // turns "10" into "100" this way.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() - 3, target->height() / 2));
        } else if (verb == "run" || verb == "cancel") {
            // ButLabel1 number 1 is the run button and number 2 the cancel button; (5, 5) lies
            // inside either.
            QTest::mouseClick(form.elementAs<QWidget>(ArrayId::ButLabel1, verb == "run" ? 1 : 2), Qt::LeftButton, {},
                              QPoint(5, 5));
        } else if (verb == "focus") {
            // A failing QCOMPARE returns only from workDialog; onDialog then closes whatever is
            // still open, so the blocked caller returns and the test ends.
            QCOMPARE(focusedBox(form), argument.toInt());
        }
    }
}

// Runs steps on the dialog from inside its own loop once it shows; whatever they leave open is
// closed, so that a failed step cannot hang the test.
void onDialog(std::function<void(TFormModal&)> steps)
{
    // Queued with a zero delay, the lambda runs only after the caller has entered the dialog's
    // modal loop (F2, the button, or AskSlideShowSettings), since that call blocks until the
    // dialog closes.
    QTimer::singleShot(0, qApp, [steps = std::move(steps)] {
        const QPointer<TFormModal> form = shownDialog();
        if (!form) {
            QFAIL("the slide-show dialog is not shown");
            return;
        }
        // The keys come once the window system has made it the active window.
        QTRY_VERIFY(form->isActiveWindow());
        // Once the steps are done, a dialog still visible is unloaded so the modal call returns;
        // the QPointer check skips this when a step already closed it.
        steps(*form);
        if (form && form->isVisible())
            form->Unload();
    });
}

// Defaults equal the dialog's proposals for ten pictures with the viewer on the third, so a row's
// Settings{} means "the proposals left as they were".
struct Settings
{
    qint32 start = 3;
    qint32 end = 10;
    qint32 delay = 1000;
    QString repeat = "N";
};

} // namespace

// At global scope, as the macro requires, so that Settings can be a QTest data column and go
// through QFETCH.
Q_DECLARE_METATYPE(Settings)

namespace {

// Emits the slide timer's timeout signal by name instead of waiting real time; with FakeClock
// deciding how much time has passed, each call is one tick whose effect the test controls exactly.
void tick()
{
    QMetaObject::invokeMethod(ViewerSlideTimer(), "timeout");
}

// The exit button's Tag serves as the sign of a running show: "Stop Show" while it runs and
// "Esc:Exit to List" once it has stopped.
QString exitCaption()
{
    return ViewerScreen::button(ViewerButton::ExitToList)->Tag;
}

} // namespace

class TestSlideShow : public PixaroTest
{
    Q_OBJECT

private slots:
    void dialogLayoutAndProposals();
    void dialogKeys_data();
    void dialogKeys();
    void fastTypingKeepsItsOrder_data();
    void fastTypingKeepsItsOrder();
    void runFromTheViewer();
    void start_data();
    void start();
    void ticks_data();
    void ticks();
    void suspendAndResume_data();
    void suspendAndResume();
    void stopQuestion_data();
    void stopQuestion();
    void toolsIgnoredWhileShowing_data();
    void toolsIgnoredWhileShowing();
};

void TestSlideShow::dialogLayoutAndProposals()
{
    TempTree tree;
    const QStringList paths = makeFiles(tree);
    // The viewer opens on c.jpg, index 2 of ten, which gives the proposal 3 for the start and 10,
    // the count, for the end.
    ViewerScreen viewer(paths, paths.at(2));
    onDialog([](TFormModal& form) {
        QCOMPARE(form.windowTitle(), QString("Slide Show"));
        QCOMPARE(form.size(), QSize(640, 448));
        QCOMPARE(form.elementAs<Label>(ArrayId::Label1, 1)->text(), QString("Starting Image No(1-10)"));
        QCOMPARE(form.elementAs<Label>(ArrayId::Label1, 2)->text(), QString("Ending Image No(<=10)"));
        QCOMPARE(form.elementAs<Label>(ArrayId::Label1, 3)->text(), QString("Delay In MiliSeconds(5-600000)"));
        const QStringList proposed{box(form, 1)->text(), box(form, 2)->text(), box(form, 3)->text(),
                                   box(form, 4)->text()};
        QCOMPARE(proposed, QStringList({"3", "10", "1000", "N"}));
        QCOMPARE(box(form, 1)->maxLength(), 7);
        QCOMPARE(box(form, 4)->maxLength(), 1);
        // The first box has the keys, its text selected.
        QCOMPARE(focusedBox(form), 1);
        QCOMPARE(box(form, 1)->selectedText(), QString("3"));
        QTest::keyClick(box(form, 1), Qt::Key_Escape);
    });
    // F2 opens the dialog and blocks; the steps queued above run inside its loop, and Escape there
    // cancels it.
    ViewerScreen::key(Qt::Key_F2);
    QVERIFY(!shownDialog());
    // A cancelled dialog starts nothing, so the interval stays 0.
    QCOMPARE(SlideTimerInterval(), 0);
    QCOMPARE(glSlideEndNo, 10);
}

void TestSlideShow::dialogKeys_data()
{
    QTest::addColumn<QStringList>("steps");
    // The value AskSlideShowSettings is expected to return: 13 in the rows that run and 0 in those
    // cancelled with Esc or the cancel button.
    QTest::addColumn<int>("result");
    QTest::addColumn<Settings>("settings");
    // Three Enters move the focus from box 1 through to box 4, the repeat box.
    const QStringList toLast{"key:Enter", "key:Enter", "key:Enter"};
    QTest::newRow("Esc") << QStringList{"type:5", "key:Escape"} << 0 << Settings{};
    QTest::newRow("Cancel") << QStringList{"type:5", "cancel"} << 0 << Settings{};
    QTest::newRow("Run reads the boxes") << QStringList{"run"} << 13 << Settings{};
    QTest::newRow("typing replaces the text selected on entry; Enter in the last box runs")
        << QStringList{"type:5", "key:Enter", "type:8", "key:Enter", "type:250", "key:Enter", "type:y", "key:Enter"}
        << 13 << Settings{5, 8, 250, "Y"};
    QTest::newRow("clicking into a box first inserts")
        << QStringList{"click:2", "type:0", "run"} << 13 << Settings{3, 100, 1000, "N"};
    QTest::newRow("Down in the last box does nothing")
        << toLast + QStringList{"key:Down", "focus:4", "run"} << 13 << Settings{};
    QTest::newRow("Down moves on") << QStringList{"key:Down", "focus:2", "key:Down", "focus:3", "key:Escape"} << 0
                                   << Settings{};
    QTest::newRow("Up moves back, not above the first box")
        << QStringList{"key:Enter", "key:Enter", "key:Up",  "focus:2",   "key:Up",
                       "focus:1",   "key:Up",    "focus:1", "key:Escape"}
        << 0 << Settings{};
    // Backspace at the start drops the selection of "3" and leaves the cursor before it, so typing
    // "7" inserts there and gives 73.
    QTest::newRow("Backspace at the start of box 1 stays there and deletes nothing")
        << QStringList{"key:Backspace", "focus:1", "type:7", "run"} << 13 << Settings{73, 10, 1000, "N"};
    QTest::newRow("Backspace at the start of box 2 goes back, leaving it whole")
        << QStringList{"key:Enter", "key:Backspace", "focus:1", "run"} << 13 << Settings{};
    // End moves the cursor behind "10", and Backspace removes the "0", leaving the ending number
    // 1.
    QTest::newRow("Backspace after the start deletes")
        << QStringList{"key:Enter", "key:End", "key:Backspace", "focus:2", "run"} << 13 << Settings{3, 1, 1000, "N"};
    QTest::newRow("repeat 1") << toLast + QStringList{"type:1", "run"} << 13 << Settings{3, 10, 1000, "Y"};
    QTest::newRow("repeat Y") << toLast + QStringList{"type:Y", "run"} << 13 << Settings{3, 10, 1000, "Y"};
    QTest::newRow("repeat n") << toLast + QStringList{"type:n", "run"} << 13 << Settings{3, 10, 1000, "N"};
    QTest::newRow("a capital replaces, its Shift first")
        << toLast + QStringList{"capital:Y", "run"} << 13 << Settings{3, 10, 1000, "Y"};
    QTest::newRow("repeat x") << toLast + QStringList{"type:x", "run"} << 13 << Settings{3, 10, 1000, "N"};
    // "abc" replaces the selected "3" and reads as 0; Delete in box 2, with "10" selected on
    // entry, empties it, which also reads as 0.
    QTest::newRow("no number counts as 0")
        << QStringList{"type:abc", "key:Enter", "key:Delete", "run"} << 13 << Settings{0, 0, 1000, "N"};
    // 2.5 rounds to 2 and 3.5 to 4, each to the even neighbour.
    QTest::newRow("halves to even") << QStringList{"type:2.5", "key:Enter", "type:3.5", "run"} << 13
                                    << Settings{2, 4, 1000, "N"};
    QTest::newRow("the longest delay") << QStringList{"key:Enter", "key:Enter", "type:600000", "run"} << 13
                                       << Settings{3, 10, 600000, "N"};
}

void TestSlideShow::dialogKeys()
{
    QFETCH(QStringList, steps);
    QFETCH(Settings, settings);
    // The dialog is asked for directly, without a viewer, so the frame, the registered procedures,
    // the screen metrics and the button look are set up first.
    const std::unique_ptr<MDITForm> frame(ShowTestFrame());
    RegisterViewerProcedures();
    InitScreenMetrics();
    InstallSkinnedButtonLook();
    onDialog([steps](TFormModal& form) { workDialog(form, steps); });
    Settings read;
    // Blocks until the queued steps close the dialog; the settings it reads are written into read.
    QTEST(int(AskSlideShowSettings(read.start, read.end, read.delay, read.repeat)), "result");
    QCOMPARE(read.start, settings.start);
    QCOMPARE(read.end, settings.end);
    QCOMPARE(read.delay, settings.delay);
    QCOMPARE(read.repeat, settings.repeat);
}

void TestSlideShow::fastTypingKeepsItsOrder_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("QTest key clicks") << false;
    QTest::newRow("keys waiting in the queue") << true;
}

void TestSlideShow::fastTypingKeepsItsOrder()
{
    QFETCH(bool, queued);
    const std::unique_ptr<MDITForm> frame(ShowTestFrame());
    RegisterViewerProcedures();
    InitScreenMetrics();
    InstallSkinnedButtonLook();
    QStringList held, expected;
    // held and expected are captured by reference; they are filled inside the dialog's loop,
    // before AskSlideShowSettings returns.
    onDialog([queued, &held, &expected](TFormModal& form) {
        for (int index = 1; index <= 4; ++index) {
            QLineEdit* field = box(form, index);
            field->setFocus(Qt::TabFocusReason);
            field->clear();
            (queued ? QueueTypedText : TypeText)(field, TypedSample);
            held.append(field->text());
            // Each box keeps only as many characters as its maxLength, for example 7 in box 1 and
            // 1 in box 4, so the expected text is the sample cut to that length.
            expected.append(TypedSample.left(field->maxLength()));
        }
        // Escape closes the dialog so that AskSlideShowSettings returns and the comparison can
        // run.
        QTest::keyClick(box(form, 4), Qt::Key_Escape);
    });
    Settings read;
    AskSlideShowSettings(read.start, read.end, read.delay, read.repeat);
    // Four entries prove that all four boxes were typed into before the dialog closed.
    QCOMPARE(held.size(), 4);
    QCOMPARE(held, expected);
}

void TestSlideShow::runFromTheViewer()
{
    TempTree tree;
    const QStringList paths = makeFiles(tree);
    ViewerScreen viewer(paths, paths.at(2));
    // Windowed first: the show always runs full screen.
    ViewerScreen::key(Qt::Key_Return);
    QCOMPARE(glFullScreenYN, quint8(0));
    onDialog([](TFormModal& form) {
        // Enter accepts the proposed start 3; 5 becomes the end, 600000 the delay and "y" the
        // repeat, and Enter in the last box runs the show.
        workDialog(form, {"key:Enter", "type:5", "key:Enter", "type:600000", "key:Enter", "type:y", "key:Enter"});
    });
    QTest::mouseClick(ViewerScreen::button(ViewerButton::SlideShow), Qt::LeftButton);
    QCOMPARE(SlideTimerInterval(), 600000);
    QVERIFY(ViewerSlideTimer()->isActive());
    QCOMPARE(glSlideDelay, 600000);
    QCOMPARE(glSlideRepeat, QString("Y"));
    QCOMPARE(glSlideStartNo, 3);
    QCOMPARE(glSlideEndNo, 5);
    // Settings count pictures from 1 and glViewCurNo counts from 0, so start 3 shows index 2,
    // c.jpg.
    QCOMPARE(glViewCurNo, 2);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("c.jpg(8x6)"));
    QCOMPARE(glFullScreenYN, quint8(1));
    QVERIFY(viewer.frame().isFullScreen());
    QVERIFY(!ViewerScreen::topBar().isVisible());
    QCOMPARE(exitCaption(), QString("Stop Show"));
    // A second F2 while it runs opens nothing.
    ViewerScreen::key(Qt::Key_F2);
    QCOMPARE(SlideTimerInterval(), 600000);
}

void TestSlideShow::start_data()
{
    QTest::addColumn<Settings>("asked");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("startNo");
    QTest::addColumn<int>("endNo");
    QTest::addColumn<int>("delay");
    // Ten pictures, the viewer on the third.
    QTest::newRow("as proposed") << Settings{3, 10, 1000} << true << 3 << 10 << 1000;
    QTest::newRow("start 0 is the current picture") << Settings{0, 10, 1000} << true << 3 << 10 << 1000;
    QTest::newRow("start 10 of 10 starts nothing") << Settings{10, 10, 1000} << false << 10 << 10 << 1000;
    QTest::newRow("end before start falls back to the last") << Settings{5, 2, 1000} << true << 5 << 10 << 1000;
    QTest::newRow("end 50 of 10") << Settings{1, 50, 1000} << true << 1 << 10 << 1000;
    QTest::newRow("delay 3") << Settings{1, 10, 3} << true << 1 << 10 << 20;
    QTest::newRow("delay 5") << Settings{1, 10, 5} << true << 1 << 10 << 5;
    QTest::newRow("delay 600000") << Settings{1, 10, 600000} << true << 1 << 10 << 600000;
    QTest::newRow("delay 700000") << Settings{1, 10, 700000} << true << 1 << 10 << 20;
}

void TestSlideShow::start()
{
    QFETCH(Settings, asked);
    QFETCH(bool, runs);
    QFETCH(int, startNo);
    QFETCH(int, delay);
    TempTree tree;
    const QStringList paths = makeFiles(tree);
    ViewerScreen viewer(paths, paths.at(2));
    // Calls the start directly, without the dialog, so each fallback can be checked on its own.
    StartSlideShow(asked.start, asked.end, asked.delay);
    QCOMPARE(SlideTimerInterval() > 0, runs);
    QCOMPARE(glSlideStartNo, startNo);
    QTEST(int(glSlideEndNo), "endNo");
    QCOMPARE(glSlideDelay, delay);
    if (runs) {
        QCOMPARE(SlideTimerInterval(), delay);
        // A running show is expected to open on its starting picture, at index startNo - 1.
        QCOMPARE(glViewCurNo, startNo - 1);
        QCOMPARE(glViewCurFile, paths.at(startNo - 1));
    } else {
        // When nothing starts, the viewer stays on index 2 and the exit caption keeps its non-show
        // text.
        QCOMPARE(glViewCurNo, 2);
        QCOMPARE(exitCaption(), QString("Esc:Exit to List"));
    }
}

void TestSlideShow::ticks_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Settings>("show");
    // Before each tick the clock moves on by so many milliseconds.
    QTest::addColumn<QList<int>>("advances");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("runs");
    const QStringList five{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
    // With a delay of 1000, the ticks at 999 and at 1998 ms change nothing, while those at 1000
    // and 2000 step from 0 to 1 and then to 2; the picture changes only once the delay has passed
    // since the last change.
    QTest::newRow("a tick before the delay changes nothing")
        << five << Settings{1, 5, 1000, "N"} << QList<int>{999, 1, 999, 1} << QList<int>{0, 1, 1, 2} << QStringList()
        << true;
    // Start 2 shows index 1; the first tick steps to index 2, the last, and the next tick finds
    // nothing left, shows the message, stays on 2 and stops.
    QTest::newRow("the end without repeat") << five << Settings{2, 3, 1000, "N"} << QList<int>{1000, 1000}
                                            << QList<int>{2, 2} << QStringList{"End Of Slide Show."} << false;
    QTest::newRow("the end with repeat starts again")
        << five << Settings{2, 3, 1000, "Y"} << QList<int>{1000, 1000, 1000} << QList<int>{2, 1, 2} << QStringList()
        << true;
    // From a.jpg (0) the first tick passes b.mp3 and c.avi to d.jpg (3) and the next passes e.wav
    // to f.jpg (5); the third tick finds nothing left and ends the show.
    QTest::newRow("sounds and movies are stepped over")
        << QStringList{"a.jpg", "b.mp3", "c.avi", "d.jpg", "e.wav", "f.jpg"} << Settings{1, 6, 1000, "N"}
        << QList<int>{1000, 1000, 1000} << QList<int>{3, 5, 5} << QStringList{"End Of Slide Show."} << false;
    // Here the sound c.mp3, being last, is still stepped onto (index 2), and only the tick after
    // it ends the show.
    QTest::newRow("the last file ends it")
        << QStringList{"a.jpg", "b.jpg", "c.mp3"} << Settings{1, 3, 1000, "N"} << QList<int>{1000, 1000, 1000}
        << QList<int>{1, 2, 2} << QStringList{"End Of Slide Show."} << false;
}

void TestSlideShow::ticks()
{
    QFETCH(QStringList, files);
    QFETCH(Settings, show);
    QFETCH(QList<int>, advances);
    QFETCH(QList<int>, shown);
    TempTree tree;
    const QStringList paths = makeFiles(tree, files);
    ViewerScreen viewer(paths, paths.first());
    // The fake clock starts at 5000 ms, so the advances in a row are measured from the moment the
    // show starts.
    FakeClock clock(5000);
    BoxAnswerer boxes;
    // StartSlideShow takes no repeat argument, so the repeat letter is set in the global before it
    // is called.
    glSlideRepeat = show.repeat;
    StartSlideShow(show.start, show.end, show.delay);
    QVERIFY(SlideTimerInterval() > 0);
    QList<int> seen;
    for (int advance : advances) {
        clock.advance(advance);
        tick();
        // The index after each tick is recorded, and the list is compared with the row's "shown"
        // list.
        seen.append(glViewCurNo);
    }
    QCOMPARE(seen, shown);
    QTEST(boxes.texts, "messages");
    QFETCH(bool, runs);
    QCOMPARE(SlideTimerInterval() > 0, runs);
    // Ticking never leaves a saved suspended interval behind, whether the show ends or runs on.
    QCOMPARE(glSuspendedInterval, 0);
    QCOMPARE(exitCaption(), runs ? QString("Stop Show") : QString("Esc:Exit to List"));
    // At the end the bar comes back over the full-screen picture.
    QCOMPARE(ViewerScreen::topBar().isVisible(), !runs);
    // Whatever happens, the current file is the list entry at the current number.
    QCOMPARE(glViewCurFile, ViewEntryPath(glViewCurNo));
}

void TestSlideShow::suspendAndResume_data()
{
    QTest::addColumn<QString>("resume");
    QTest::addColumn<bool>("resumed");
    QTest::newRow("Ctrl released") << "ctrl" << true;
    QTest::newRow("the left button released") << "left" << true;
    QTest::newRow("the right button released") << "right" << false;
    QTest::newRow("an auto-repeated Ctrl release") << "repeat" << false;
}

void TestSlideShow::suspendAndResume()
{
    QFETCH(QString, resume);
    QFETCH(bool, resumed);
    TempTree tree;
    const QStringList paths = makeFiles(tree);
    ViewerScreen viewer(paths, paths.first());
    FakeClock clock(5000);
    // A delay of 600000 ms keeps the real timer from ever firing during the test.
    StartSlideShow(1, 10, 600000);
    QWidget* keys = ViewerScreen::picture().keyboardSink();
    QTest::keyPress(keys, Qt::Key_Control);
    // Pressing Ctrl suspends the show: the interval goes to 0, the timer stops, and the old
    // interval is kept in glSuspendedInterval while the show counts as active.
    QCOMPARE(SlideTimerInterval(), 0);
    QVERIFY(!ViewerSlideTimer()->isActive());
    QCOMPARE(glSuspendedInterval, 600000);
    QVERIFY(SlideShowActive());
    // Held down, the key repeats: the show stays suspended with its interval kept.
    QTest::keyPress(keys, Qt::Key_Control);
    QCOMPARE(glSuspendedInterval, 600000);
    if (resume == "ctrl") {
        QTest::keyRelease(keys, Qt::Key_Control);
    } else if (resume == "repeat") {
        // The last argument, true, marks the release as auto-repeated, as sent while a key is
        // held; it must not resume the show.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(keys, &release);
    } else {
        const Qt::MouseButton button = resume == "left" ? Qt::LeftButton : Qt::RightButton;
        // Only a release of the left mouse button resumes; the row with the right button expects
        // the show to stay suspended.
        ViewerScreen::release(button, QPoint(5, 5));
    }
    QCOMPARE(SlideTimerInterval(), resumed ? 600000 : 0);
    QCOMPARE(ViewerSlideTimer()->isActive(), resumed);
    QCOMPARE(glSuspendedInterval, resumed ? 0 : 600000);
    // The last change is not moved by the pause: the first tick after it changes the picture.
    clock.advance(600000);
    if (resumed) {
        // The clock has moved 600000 ms since the start and the pause did not reset the last
        // change, so this single tick steps from index 0 to 1.
        tick();
        QCOMPARE(glViewCurNo, 1);
    }
}

void TestSlideShow::stopQuestion_data()
{
    QTest::addColumn<bool>("suspended");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("suspendedInterval");
    // answer is the character code BoxAnswerer gives the question box. After Yes the show stops
    // with both intervals 0; after No it runs on at 1000, or, when it was suspended, stays
    // suspended with 1000 saved.
    QTest::newRow("Esc, Yes") << false << "Esc" << int('Y') << 0 << 0;
    QTest::newRow("Esc, No") << false << "Esc" << int('N') << 1000 << 0;
    QTest::newRow("Stop Show, Yes") << false << "button" << int('Y') << 0 << 0;
    QTest::newRow("Backspace, No") << false << "Backspace" << int('N') << 1000 << 0;
    QTest::newRow("suspended, Yes") << true << "Esc" << int('Y') << 0 << 0;
    QTest::newRow("suspended, No stays suspended") << true << "Esc" << int('N') << 0 << 1000;
}

void TestSlideShow::stopQuestion()
{
    QFETCH(bool, suspended);
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(int, suspendedInterval);
    TempTree tree;
    const QStringList paths = makeFiles(tree);
    ViewerScreen viewer(paths, paths.first());
    FakeClock clock(5000);
    StartSlideShow(1, 10, 1000);
    if (suspended)
        QTest::keyPress(ViewerScreen::picture().keyboardSink(), Qt::Key_Control);
    BoxAnswerer boxes(answer);
    // Escape, Backspace and the exit button all lead to the same question.
    if (how == "button") {
        // In full screen the bar is hidden, so it is shown first to make the button clickable.
        ViewerScreen::topBar().show();
        QTest::mouseClick(ViewerScreen::button(ViewerButton::ExitToList), Qt::LeftButton);
    } else {
        ViewerScreen::key(how == "Esc" ? Qt::Key_Escape : Qt::Key_Backspace);
    }
    // Exactly one box, the stop question, appears on every path.
    QCOMPARE(boxes.texts, QStringList{"Do You Want To Stop Slide Show?"});
    QVERIFY(IsViewerOpen());
    QTEST(int(SlideTimerInterval()), "interval");
    QCOMPARE(glSuspendedInterval, suspendedInterval);
    QCOMPARE(exitCaption(), answer == 'Y' ? QString("Esc:Exit to List") : QString("Stop Show"));
    if (suspendedInterval > 0) {
        // A show left suspended by No still resumes on the Ctrl release with its kept interval.
        QTest::keyRelease(ViewerScreen::picture().keyboardSink(), Qt::Key_Control);
        QCOMPARE(SlideTimerInterval(), 1000);
    }
    // Once stopped, Esc leaves the viewer.
    if (answer == 'Y') {
        // The first Escape only stopped the show; with no show running, this one closes the
        // viewer.
        ViewerScreen::key(Qt::Key_Escape);
        QVERIFY(!IsViewerOpen());
    }
}

void TestSlideShow::toolsIgnoredWhileShowing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F2") << "F2";
    QTest::newRow("F4") << "F4";
    QTest::newRow("F5") << "F5";
    QTest::newRow("button 6") << "6";
    QTest::newRow("button 8") << "8";
    QTest::newRow("button 9") << "9";
}

void TestSlideShow::toolsIgnoredWhileShowing()
{
    QFETCH(QString, how);
    TempTree tree;
    const QStringList paths = makeFiles(tree);
    ViewerScreen viewer(paths, paths.first());
    StartSlideShow(1, 10, 600000);
    BoxAnswerer boxes;
    // The folder's file list is compared afterwards to show that none of the tools wrote a file
    // there.
    const QStringList before = QDir(WindowsFolder()).entryList(QDir::Files);
    if (how.startsWith('F')) {
        // The F keys follow one another in Qt::Key, so "F4" gives Key_F1 + 3, which is Key_F4.
        ViewerScreen::key(static_cast<Qt::Key>(Qt::Key_F1 - 1 + how.mid(1).toInt()));
    } else {
        // The bar is hidden in full screen; it is shown so the numbered button can be clicked.
        ViewerScreen::topBar().show();
        QTest::mouseClick(ViewerScreen::button(how.toInt()), Qt::LeftButton);
    }
    QVERIFY(!shownDialog());
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(QDir(WindowsFolder()).entryList(QDir::Files), before);
    // After the ignored tool the show still runs with its delay and stays in full screen.
    QCOMPARE(SlideTimerInterval(), 600000);
    QCOMPARE(glFullScreenYN, quint8(1));
}

PIXARO_TEST_MAIN(TestSlideShow)
#include "tst_slideshow.moc"
