// The wheel through a real X server: one notch is one key for the current form procedure.
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "services/ScreenMetrics.h"
#include "services/WindowServices.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/RecordingProcedure.h"
#include "tests/support/TestMain.h"

#include <QCursor>
#include <QProcess>
#include <QWheelEvent>

namespace {

// Counts the wheel turns that reach the program, so a test knows a turn was handled (or
// ignored) without sleeping.
class WheelCounter : public QObject
{
public:
    // Reset to zero in prepare(), so the tests' waits on it count only the turns made after that
    // point.
    int turns = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counts a turn only when it is a wheel event, aimed at a widget and spontaneous, meaning
        // it came from the window system as xdotool's clicks do; events posted from inside the
        // program are not counted.
        if (event->type() == QEvent::Wheel && watched->isWidgetType() && event->spontaneous())
            ++turns;
        // Returning false lets every event go on to the wheel hook and the forms, so the counter
        // only watches and never changes what the tests check.
        return false;
    }
};

} // namespace

// Clicks of X button 5 and button 4 are single wheel notches, and the expected codes show that 5
// gives WheelTowards and 4 gives WheelAway; each test waits with QTRY on recorded keys or counted
// turns rather than sleeping.
class TestWheel : public PixaroTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneNotchOneKey();
    void altOverTheViewerPicture();
    void ignoredWhileABoxIsOpen();
    void nothingForAProcedureOutsideTheTable();
    void cleanupTestCase();

protected:
    void prepare() override;

private:
    void xdotool(const QStringList& arguments);
    QList<int> keyCodes() const;

    MDITForm* m_frame = nullptr;
    TForm* m_form = nullptr;
    RecordingProcedure m_list;
    RecordingProcedure m_viewer;
    WheelCounter m_counter;
};

void TestWheel::initTestCase()
{
    // Fails at once on any other platform, since xdotool drives the X server directly.
    QVERIFY2(QGuiApplication::platformName() == "xcb", "this test needs an X server");
    InitScreenMetrics();
    m_frame = new MDITForm;
    m_frame->showMaximisedOnScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    m_form = new TForm(m_frame->clientArea());
    m_form->Tag = "PixaroMENUCLASS1PROC";
    PlaceForm(m_form, 0, 0, 640, 480);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // The pointer is moved to the form's centre so that the wheel turns xdotool sends land on the
    // form; QTRY_COMPARE waits until Qt reports the new cursor position before any test runs.
    const QPoint centre = m_form->mapToGlobal(m_form->rect().center());
    xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    QTRY_COMPARE(QCursor::pos(), centre);
    // Installed last, after the pointer move, so setup produces no counted turns.
    qApp->installEventFilter(&m_counter);
}

void TestWheel::prepare()
{
    // Both procedures are registered again and their recordings cleared, and the globals and the
    // message hook are set up anew, so each test starts with the list procedure current and
    // nothing recorded.
    FormRegistry::Register(FormType::TForm, {"PixaroMENUCLASS1PROC"}, m_list.procedure());
    FormRegistry::Register(FormType::TForm, {"VIEWIMAGEFORMBOTPROC"}, m_viewer.procedure());
    m_list.events.clear();
    m_viewer.events.clear();
    m_counter.turns = 0;
    InitScreenMetrics();
    glMainFrame = m_frame;
    EnsureListBaseForm();
    InstallMessageHook(m_frame);
    glCurFormProc = "PixaroMENUCLASS1PROC";
}

void TestWheel::cleanupTestCase()
{
    qApp->removeEventFilter(&m_counter);
    RemoveMessageHook();
    delete m_frame;
}

// QProcess::execute returns a negative value when xdotool cannot be started or crashes, so a
// missing tool also fails the comparison with 0.
void TestWheel::xdotool(const QStringList& arguments)
{
    QCOMPARE(QProcess::execute("xdotool", arguments), 0);
}

QList<int> TestWheel::keyCodes() const
{
    QList<int> codes;
    // The list procedure's events come before the viewer's because the two lists are joined in
    // that order. Only Text1KeyDown events with index 1, button 1 and shift 0 are kept, so other
    // events from either procedure are left out.
    for (const RecordedEvent& event : m_list.events + m_viewer.events) {
        if (event.name == "Text1KeyDown" && event.index == 1 && event.button == 1 && event.shift == 0)
            codes.append(event.keyCode);
    }
    return codes;
}

void TestWheel::oneNotchOneKey()
{
    xdotool({"click", "5"});
    // Comparing the whole list also proves that one notch produced exactly one key and no more.
    QTRY_COMPARE(keyCodes(), QList<int>{MappedKey::WheelTowards});
    xdotool({"click", "4"});
    QTRY_COMPARE(keyCodes(), QList<int>({MappedKey::WheelTowards, MappedKey::WheelAway}));
    QCOMPARE(m_list.named("Text1KeyDown").size(), 2);
    // The hook leaves the list base form with the tag that initTestCase gave the form.
    QCOMPARE(glListBaseForm->Tag, QString("PixaroMENUCLASS1PROC"));
}

void TestWheel::altOverTheViewerPicture()
{
    glCurFormProc = "VIEWIMAGEFORMBOTPROC";
    xdotool({"keydown", "alt", "click", "5", "keyup", "alt"});
    // Holding Alt turns the same notches into the Alt codes for the viewer procedure.
    QTRY_COMPARE(keyCodes(), QList<int>{MappedKey::AltWheelTowards});
    xdotool({"keydown", "alt", "click", "4", "keyup", "alt"});
    QTRY_COMPARE(keyCodes(), QList<int>({MappedKey::AltWheelTowards, MappedKey::AltWheelAway}));
    // A plain notch after the keyup gives the plain code again, showing that Alt does not stay in
    // effect after it is released.
    xdotool({"click", "5"});
    QTRY_COMPARE(keyCodes(),
                 QList<int>({MappedKey::AltWheelTowards, MappedKey::AltWheelAway, MappedKey::WheelTowards}));
    QCOMPARE(m_viewer.named("Text1KeyDown").size(), 3);
}

void TestWheel::ignoredWhileABoxIsOpen()
{
    glBoxOpenYN = 1;
    xdotool({"click", "5"});
    xdotool({"click", "5"});
    // Waiting for both turns to be counted shows that they reached the program; only after that
    // does the empty recording mean they were dropped.
    QTRY_COMPARE(m_counter.turns, 2);
    QVERIFY(m_list.events.isEmpty());
    glBoxOpenYN = 0;
    xdotool({"click", "4"});
    // The list holds only the later notch, so the two turns made while the box was open were not
    // queued and delivered afterwards.
    QTRY_COMPARE(keyCodes(), QList<int>{MappedKey::WheelAway});
}

void TestWheel::nothingForAProcedureOutsideTheTable()
{
    // A procedure that neither registered recorder answers to; the turn is counted but no key
    // reaches either recorder, and the current procedure name stays as it was.
    glCurFormProc = "FINDIMAGEFORMPROC";
    xdotool({"click", "5"});
    QTRY_COMPARE(m_counter.turns, 1);
    QVERIFY(m_list.events.isEmpty());
    QVERIFY(m_viewer.events.isEmpty());
    QCOMPARE(glCurFormProc, QString("FINDIMAGEFORMPROC"));
}

PIXARO_TEST_MAIN(TestWheel)
#include "tst_wheel.moc"
