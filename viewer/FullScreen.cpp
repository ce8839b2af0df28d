/*
 * Switches the image viewer between full screen and the framed view. It sets the shared
 * glFullScreenYN flag, the frame's style, the places of the picture form and the top bar, and the
 * exit captions. Either switch refits the zoom when the picture does not fill the view.
 * ToggleFullScreen is the entry point, and it does nothing unless both viewer forms exist.
 */
#include "viewer/FullScreen.h"

#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/WindowServices.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerZoom.h"
#include "widgets/SkinnedButton.h"

namespace {

constexpr double TopBarHeight = 44;
// The bar shown at the bottom of the screen: the screen's height in design pixels less 40.
constexpr double BottomBarTop = 480 - 40;

const QString ExitCaption = QStringLiteral("Esc:Exit to List");

void enterFullScreen()
{
    SetTaskbarHidden(1);
    glFullScreenYN = 1;
    glViewHeight = 480;
    SetFrameStyle(glMainFrame, "REMOVE");
    PlaceForm(glViewPictureForm, 0, 0, 640, 480);
    glViewTopForm->hide();
    // Runs after glFullScreenYN is set, because the captions read it.
    SetExitCaptions();
    const PictureHolder& h = glPictureHolder;
    // Refits when the picture is no wider or no taller than the view, or when its bottom is
    // already inside it. A zoom of 350 × glScaleX or more is first cut to 325 × glScaleX.
    if (h.Width <= ViewWidthPixels() || h.Height <= ViewHeightPixels() || h.Top + h.Height <= ViewHeightPixels()) {
        if (glZoomPercent >= 350 * glScaleX)
            glZoomPercent = RoundToInt(325 * glScaleX);
        ApplyZoom(QString(), 1);
    }
}

void leaveFullScreen()
{
    SetTaskbarHidden(0);
    glFullScreenYN = 0;
    glViewHeight = 480;
    PlaceForm(glViewPictureForm, 0, TopBarHeight, 640, 480);
    SetExitCaptions();
    SetFrameStyle(glMainFrame, "RESTORE");
    PlaceForm(glViewTopForm, 0, 0, 640, TopBarHeight);
    glViewTopForm->show();
    const PictureHolder& h = glPictureHolder;
    if (h.Width <= ViewWidthPixels() || h.Height <= ViewHeightPixels())
        ApplyZoom(QString(), 1);
}

} // namespace

void ToggleFullScreen()
{
    if (!glViewPictureForm || !glViewTopForm)
        return;
    if (glFullScreenYN == 0)
        enterFullScreen();
    else
        leaveFullScreen();
}

void SetFrameStyle(MDITForm* frame, const QString& mode)
{
    if (!frame)
        return;
    if (mode == QLatin1String("REMOVE"))
        frame->showFullScreenOnScreen();
    else
        frame->showMaximisedOnScreen();
}

void ShowTopBarAtEdge(bool atTop)
{
    if (!glViewTopForm)
        return;
    glViewTopForm->raise();
    // At the bottom, the bar's top sits at design height 440.
    PlaceForm(glViewTopForm, 0, atTop ? 0 : BottomBarTop, 640, TopBarHeight);
    glViewTopForm->show();
}

void SetExitCaptions()
{
    if (!glViewTopForm)
        return;
    // The FullScreen button offers exit while in full screen, and ExitToList reads "Stop Show"
    // while the slide timer runs.
    SetButtonCaption(*glViewTopForm, ViewerButton::FullScreen, "BUTTON1",
                     glFullScreenYN == 1 ? ExitCaption : QStringLiteral("Enter:Full Screen"), 1);
    SetButtonCaption(*glViewTopForm, ViewerButton::ExitToList, "BUTTON1",
                     SlideTimerInterval() > 0 ? QStringLiteral("Stop Show") : ExitCaption, 1);
}
