#include "tests/support/PixaroTest.h"

#include "browser/BrowserState.h"
#include "dialogs/DialogsState.h"
#include "framework/FrameworkState.h"
#include "menu/MenuState.h"
#include "services/ServicesState.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"
#include "widgets/WidgetsState.h"

#include <QCoreApplication>
#include <QEvent>

void ResetAllState()
{
    ResetShellState();
    ResetBrowserState();
    ResetViewerState();
    ResetMenuState();
    ResetDialogsState();
    ResetWidgetsState();
    ResetFrameworkState();
    ResetServicesState();
    // Forms unloaded by the resets go now, not in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PixaroTest::init()
{
    ResetAllState();
    prepare();
}
