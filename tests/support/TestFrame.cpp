/*
 * Shows a maximised main frame, fails the test unless the window system exposes it, then installs
 * it globally with its list base form.
 */
#include "tests/support/TestFrame.h"

#include "framework/MDITForm.h"
#include "framework/WheelHook.h"

#include <QTest>

MDITForm* ShowTestFrame()
{
    auto* frame = new MDITForm;
    frame->showMaximisedOnScreen();
    if (!QTest::qWaitForWindowExposed(frame))
        QTest::qFail("the test frame was not exposed", __FILE__, __LINE__);
    glMainFrame = frame;
    EnsureListBaseForm();
    return frame;
}
