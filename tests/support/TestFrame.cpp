#include "tests/support/TestFrame.h"

#include "framework/MDITForm.h"
#include "framework/WheelHook.h"

#include <QTest>

MDITForm* ShowTestFrame()
{
    auto* frame = new MDITForm;
    frame->showMaximisedOnScreen();
    if (!QTest::qWaitForWindowExposed(frame))
        qWarning("the test frame was not exposed");
    glMainFrame = frame;
    EnsureListBaseForm();
    return frame;
}
