// The wheel through a real X server: one notch is one key for the current form procedure.
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "services/ScreenMetrics.h"
#include "services/WindowServices.h"
#include "tests/support/RecordingProcedure.h"
#include "tests/support/TestMain.h"

#include <QProcess>

class TestWheel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void oneNotchOneKey();
    void altOverTheViewerPicture();
    void ignoredWhileABoxIsOpen();
    void nothingForAProcedureOutsideTheTable();
    void cleanupTestCase();

private:
    void xdotool(const QStringList& arguments);
    QList<int> keyCodes() const;

    MDITForm* m_frame = nullptr;
    TForm* m_form = nullptr;
    RecordingProcedure m_list;
    RecordingProcedure m_viewer;
};

void TestWheel::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "this test needs an X server");
    InitScreenMetrics();
    FormRegistry::Register(FormType::TForm, {"PixaroMENUCLASS1PROC"}, m_list.procedure());
    FormRegistry::Register(FormType::TForm, {"VIEWIMAGEFORMBOTPROC"}, m_viewer.procedure());
    m_frame = new MDITForm;
    m_frame->showMaximisedOnScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    EnsureListBaseForm(m_frame->clientArea());
    InstallMessageHook(m_frame);
    m_form = new TForm(m_frame->clientArea());
    m_form->Tag = "PixaroMENUCLASS1PROC";
    PlaceForm(m_form, 0, 0, 640, 480);
    m_form->show();
    QTest::qWait(300);
    const QPoint centre = m_form->mapToGlobal(m_form->rect().center());
    xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
}

void TestWheel::init()
{
    m_list.events.clear();
    m_viewer.events.clear();
    glBoxOpenYN = 0;
    glCurFormProc = "PixaroMENUCLASS1PROC";
}

void TestWheel::cleanupTestCase()
{
    RemoveMessageHook();
    delete m_frame;
    FormRegistry::Clear();
}

void TestWheel::xdotool(const QStringList& arguments)
{
    QProcess::execute("xdotool", arguments);
    QTest::qWait(300);
}

QList<int> TestWheel::keyCodes() const
{
    QList<int> codes;
    for (const RecordedEvent& event : m_list.events + m_viewer.events) {
        if (event.name == "Text1KeyDown" && event.index == 1 && event.button == 1 && event.shift == 0)
            codes.append(event.keyCode);
    }
    return codes;
}

void TestWheel::oneNotchOneKey()
{
    xdotool({"click", "5"});
    QCOMPARE(keyCodes(), QList<int>{334});
    xdotool({"click", "4"});
    QCOMPARE(keyCodes(), QList<int>({334, 333}));
    QCOMPARE(m_list.events.size(), 2);
    QCOMPARE(glListBaseForm->Tag, QString("PixaroMENUCLASS1PROC"));
}

void TestWheel::altOverTheViewerPicture()
{
    glCurFormProc = "VIEWIMAGEFORMBOTPROC";
    xdotool({"keydown", "alt", "click", "5", "keyup", "alt"});
    xdotool({"keydown", "alt", "click", "4", "keyup", "alt"});
    xdotool({"click", "5"});
    QCOMPARE(m_viewer.named("Text1KeyDown").size(), 3);
    QCOMPARE(keyCodes(), QList<int>({107, 109, 334}));
}

void TestWheel::ignoredWhileABoxIsOpen()
{
    glBoxOpenYN = 1;
    xdotool({"click", "5"});
    xdotool({"click", "5"});
    QVERIFY(m_list.events.isEmpty());
    glBoxOpenYN = 0;
    xdotool({"click", "4"});
    QCOMPARE(keyCodes(), QList<int>{333});
}

void TestWheel::nothingForAProcedureOutsideTheTable()
{
    glCurFormProc = "FINDIMAGEFORMPROC";
    xdotool({"click", "5"});
    QVERIFY(m_list.events.isEmpty());
    QVERIFY(m_viewer.events.isEmpty());
    QCOMPARE(glCurFormProc, QString("FINDIMAGEFORMPROC"));
}

PIXARO_TEST_MAIN(TestWheel)
#include "tst_wheel.moc"
