// What the generic forms do by themselves: parking, activation, the held flag and the wheel key.
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/WheelHook.h"
#include "services/ScreenMetrics.h"
#include "services/WindowServices.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/RecordingProcedure.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QTimer>

// Every test function shares one maximised frame, created in initTestCase and deleted in
// cleanupTestCase, so a test that changes its window state has to put it back. m_list records what
// reaches the procedure registered under "PixaroMENUCLASS2PROC".
class TestFormBehaviour : public PixaroTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void unplacedFormIsOutOfReach();
    void activationRefreshesCurrentProcedure();
    void escapeEndsAHold();
    void frameGoesBackToMaximised();
    void wheelKeyGoesToTheCurrentProcedure_data();
    void wheelKeyGoesToTheCurrentProcedure();

protected:
    void prepare() override;

private:
    MDITForm* m_frame = nullptr;
    RecordingProcedure m_list;
};

void TestFormBehaviour::initTestCase()
{
    m_frame = new MDITForm;
    m_frame->showMaximisedOnScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void TestFormBehaviour::prepare()
{
    FormRegistry::Register(FormType::TForm, {"PixaroMENUCLASS2PROC"}, m_list.procedure());
    InitScreenMetrics();
    // The list base form that later tests reach through glListBaseForm is ensured only after the
    // frame and metrics are in place.
    glMainFrame = m_frame;
    EnsureListBaseForm();
}

void TestFormBehaviour::cleanupTestCase()
{
    delete m_frame;
}

// A form that never went through PlaceForm stays hidden at size 0 x 0, even with a label placed on
// it. Hit tests at the corner, just inside it and further in never land on the form or its
// children. The list base form stays invisible too.
void TestFormBehaviour::unplacedFormIsOutOfReach()
{
    TForm form(m_frame->clientArea());
    PlaceControl(form, 1, "LABEL1", 0, 0, 100, 20, "x", 0, 0, "ARIAL", 8, 0, "");
    QVERIFY(form.isHidden());
    QCOMPARE(form.size(), QSize(0, 0));
    for (const QPoint at : {QPoint(0, 0), QPoint(5, 5), QPoint(667, 500)}) {
        QWidget* hit = m_frame->clientArea()->childAt(at);
        QVERIFY(hit != &form && (!hit || !form.isAncestorOf(hit)));
    }
    QVERIFY(!glListBaseForm->isVisible());
}

void TestFormBehaviour::activationRefreshesCurrentProcedure()
{
    // glCurFormProc is expected to take this Tag once the frame is active again. While the dialog
    // is active it is expected to be empty, not the dialog's own Tag.
    glListBaseForm->Tag = "PixaroMENUCLASS2PROC";
    TFormModal dialog(m_frame);
    dialog.Tag = "FINDIMAGEFORMPROC";
    PlaceForm(&dialog, 100, 100, 200, 100);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(glCurFormProc, QString());
    dialog.hide();
    QApplication::setActiveWindow(m_frame);
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QCOMPARE(glCurFormProc, QString("PixaroMENUCLASS2PROC"));
}

void TestFormBehaviour::escapeEndsAHold()
{
    TForm form(m_frame->clientArea());
    form.Tag = "PixaroMENUCLASS2PROC";
    PlaceForm(&form, 0, 0, 300, 200);
    PlaceControl(form, 2, "NGBUTPICTURE1", 10, 10, 40, 20, "Zoom", 0, 0xC0C0C0, "ARIAL", 8, 0, "");
    form.show();
    int repeats = 0;
    quint8 heldDuringHold = 0;
    // Runs inside the mouse press, while the procedure handles NGBUTPICTURE1MouseDown. It records
    // the held flag at that moment and then keeps repeating until the flag clears.
    m_list.onEvent = [&](const RecordedEvent& event) {
        if (event.name != "NGBUTPICTURE1MouseDown")
            return;
        heldDuringHold = glButtonHeldYN;
        // The viewer repeats its action while the button stays held; Escape comes on the third.
        const auto escape = [&form] { QTest::keyClick(form.keyboardSink(), Qt::Key_Escape); };
        // The cap of 1000 passes keeps a hold that never ends from hanging the test. Each pass
        // waits up to 50 through WaitWhileButtonHeld.
        while (glButtonHeldYN != 0 && repeats < 1000) {
            if (++repeats == 3)
                QTimer::singleShot(0, &form, escape);
            WaitWhileButtonHeld(50);
        }
    };
    QTest::mousePress(form.elementAs<QWidget>(ArrayId::NGButPicture1, 2), Qt::LeftButton, {}, QPoint(5, 5));
    // Cleared because the lambda captures locals of this function by reference, and m_list
    // outlives them.
    m_list.onEvent = nullptr;
    QCOMPARE(heldDuringHold, quint8(1));
    QCOMPARE(glButtonHeldYN, quint8(0));
    QCOMPARE(repeats, 3);
    // The Escape that ended the hold reaches the procedure as Text1KeyDown with code 27.
    QCOMPARE(m_list.named("Text1KeyDown").last().keyCode, 27);
}

void TestFormBehaviour::frameGoesBackToMaximised()
{
    // Going back to the normal state makes the frame maximise itself again, which QTRY polls for.
    // Minimising is left as it is.
    QVERIFY(m_frame->windowState().testFlag(Qt::WindowMaximized));
    m_frame->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(m_frame->windowState().testFlag(Qt::WindowMaximized));
    m_frame->setWindowState(Qt::WindowMinimized);
    // A reaction to the change would be posted; the marker runs after it.
    bool markerRan = false;
    QTimer::singleShot(0, m_frame, [&markerRan] { markerRan = true; });
    QTRY_VERIFY(markerRan);
    QVERIFY(m_frame->windowState().testFlag(Qt::WindowMinimized));
    // Restored so later tests find the shared frame maximised.
    m_frame->showMaximisedOnScreen();
}

void TestFormBehaviour::wheelKeyGoesToTheCurrentProcedure_data()
{
    QTest::addColumn<int>("upOrDown");
    QTest::addColumn<int>("keyCode");
    // A negative delta maps to WheelTowards and a positive one to WheelAway. A zero delta still
    // yields one event, with code 0.
    QTest::newRow("towards the user") << -120 << MappedKey::WheelTowards;
    QTest::newRow("away from the user") << 120 << MappedKey::WheelAway;
    QTest::newRow("no turn") << 0 << 0;
}

void TestFormBehaviour::wheelKeyGoesToTheCurrentProcedure()
{
    QFETCH(int, upOrDown);
    QFETCH(int, keyCode);
    // m_list is not reset between test functions, so earlier events must be cleared before
    // counting.
    m_list.events.clear();
    // Set explicitly because the activation test leaves glCurFormProc to whichever window was
    // active.
    glCurFormProc = "PixaroMENUCLASS2PROC";
    // Calling the hook directly with a delta must send exactly one Text1KeyDown, index 1, to the
    // procedure named by glCurFormProc.
    glListBaseForm->TrackHookProcInTForm(upOrDown);
    QCOMPARE(m_list.events.size(), 1);
    QCOMPARE(m_list.events.first().name, QString("Text1KeyDown"));
    QCOMPARE(m_list.events.first().index, 1);
    QCOMPARE(m_list.events.first().keyCode, keyCode);
}

PIXARO_TEST_MAIN(TestFormBehaviour)
#include "tst_formbehaviour.moc"
