#include "shell/MainFrame.h"

#include "browser/LocalMenuChoice.h"
#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/WheelHook.h"
#include "services/ScreenMetrics.h"
#include "services/WindowServices.h"
#include "shell/MainScreen.h"
#include "widgets/SkinnedButton.h"

#include <QApplication>

namespace {
bool activated = false;
}

void LoadMainFrame(MDITForm& frame)
{
    glMainFrame = &frame;
    frame.setWindowTitle(QStringLiteral("Varnholt Pixaro"));
    glScaleX = 1;
    glScaleY = 1;
    frame.showMaximisedOnScreen();
    glScreenWidth = 0;
    activated = false;
    glCurFormProc.clear();
    EnsureListBaseForm();
    InstallSkinnedButtonLook();
    SetChangeSkinProcedure(ChangeSkin);
    InstallMessageHook(&frame);
}

void ActivateMainFrame(const QString& commandLine)
{
    if (activated || !glMainFrame)
        return;
    InitScreenMetrics();
    SetTaskbarHidden(0);
    activated = true;
    glMainFrame->raise();
    glMainFrame->showMaximisedOnScreen();
    glButtonStyleName = QStringLiteral("Standard");
    glMainFrame->setWindowTitle(QStringLiteral("[2.2] Varnholt Pixaro"));
    BuildMainScreen(commandLine);
}

void UnloadMainFrame()
{
    RemoveMessageHook();
    CloseMainScreen(1);
    SetTaskbarHidden(0);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != glMainFrame && window->isVisible())
            window->close();
    }
}
