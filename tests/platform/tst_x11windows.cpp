// On X11 the volume control's window is found by its process and placed where asked. Our own
// window stands in for it: under bare Xvfb no window manager changes the placement.
#include "platform/WindowSystem.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

#include <QWidget>

class TestX11Windows : public PixaroTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void volumeControlPlacedWhereAsked();
};

void TestX11Windows::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "this test needs an X server");
}

void TestX11Windows::volumeControlPlacedWhereAsked()
{
    QWidget window;
    window.setGeometry(10, 20, 200, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SystemWindowActions windows;
    windows.setVolumeControl(QCoreApplication::applicationPid());
    QVERIFY(windows.volumeControlRunning());

    windows.raiseVolumeControl(QRect(262, 288, 275, 268));

    QTRY_COMPARE(window.geometry(), QRect(262, 288, 275, 268));
}

PIXARO_TEST_MAIN(TestX11Windows)
#include "tst_x11windows.moc"
