/*
 * Takes the main frame through load, a single first activation and unload, and receives command
 * lines handed over by later starts. Load resets the shared state and installs the message hook.
 * Activation builds the main screen, preferring a command line handed over before it. Unload
 * removes the hook, saves and closes the other windows.
 */
#include "shell/MainFrame.h"

#include "browser/LocalMenuChoice.h"
#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/WheelHook.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"
#include "services/WindowServices.h"
#include "shell/MainScreen.h"
#include "viewer/ImageViewer.h"
#include "widgets/SkinnedButton.h"

#include <QApplication>

namespace {
// Set by the first activation; LoadMainFrame clears it, so a reloaded frame activates again.
bool activated = false;
// A command line handed over before the first activation, which then opens it.
QString handedBeforeActivation;
} // namespace

void LoadMainFrame(MDITForm& frame)
{
    glMainFrame = &frame;
    frame.setWindowTitle(QStringLiteral("Varnholt Pixaro"));
    glScaleX = 1;
    glScaleY = 1;
    frame.showMaximisedOnScreen();
    glScreenWidth = 0;
    activated = false;
    handedBeforeActivation.clear();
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
    // A line handed over before activation wins over the start's own line.
    BuildMainScreen(TrimmedLength(handedBeforeActivation) > 0 ? handedBeforeActivation : commandLine);
    handedBeforeActivation.clear();
}

void TakeHandedCommandLine(const QString& commandLine)
{
    if (!glMainFrame)
        return;
    // Only the minimised bit is cleared, so a maximised frame stays maximised.
    glMainFrame->setWindowState(glMainFrame->windowState() & ~Qt::WindowMinimized);
    glMainFrame->raise();
    glMainFrame->activateWindow();
    if (!activated) {
        // Only the latest handed-over line is kept.
        handedBeforeActivation = commandLine;
        return;
    }
    // Not under an open dialog, whose caller would find the browser changed beneath it.
    if (TrimmedLength(commandLine) == 0 || QApplication::activeModalWidget())
        return;
    // The viewer is closed before the browser shows the picture.
    if (IsViewerOpen())
        ExitViewer();
    ShowCommandLinePicture(commandLine);
}

void UnloadMainFrame()
{
    RemoveMessageHook();
    // Saves the settings before the forms go.
    CloseMainScreen(1);
    SetTaskbarHidden(0);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != glMainFrame && window->isVisible())
            window->close();
    }
}
