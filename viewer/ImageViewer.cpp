/*
 * Opens and closes the image viewer, whose state lives in shared globals and whose two forms are
 * glViewPictureForm and glViewTopForm. OpenImageViewer resets that state, builds and places both
 * forms, shows the current picture, lets pending events run and then switches to full screen.
 * ExitViewer stops the slide timer, leaves full screen, notes how far the user moved through the
 * list and calls ReleaseViewer, which drops the menu, the pictures and the forms. Keyboard focus
 * then returns to the widget that had it at opening.
 */
#include "viewer/ImageViewer.h"

#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "menu/LocalMenu.h"
#include "pictures/NeighbourPictures.h"
#include "platform/Timing.h"
#include "services/OwnOptions.h"
#include "services/ScreenMetrics.h"
#include "services/WindowServices.h"
#include "viewer/FullScreen.h"
#include "viewer/MovingPicture.h"
#include "viewer/SlideShow.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerZoom.h"
#include "viewer/ZoomedPicture.h"

#include <QApplication>

namespace {

// The keys go back where they were when the viewer opened.
QPointer<QWidget> focusBeforeViewer;

// Unloads the form if it still exists and always clears the pointer, so a second release finds
// nothing.
void unloadForm(QPointer<TForm>& form)
{
    if (form)
        form->Unload();
    form = nullptr;
}

} // namespace

bool IsViewerOpen()
{
    return glViewPictureForm != nullptr;
}

void OpenImageViewer(const QList<FileEntry>& fileList, const QString& folder, const QString& path)
{
    // A second call while the viewer is open changes nothing.
    if (IsViewerOpen())
        return;
    glSlideRepeat = QStringLiteral("N");
    glViewFolder = folder;
    glViewCurFile = path;
    glViewFileList = fileList;
    DropNeighbourPictures();
    FindViewFileNo();
    glZoomPercent = 100;
    glFitModeYN = ReadOwnOption(FitModeOption, false).toBool() ? 1 : 0;
    glFullScreenYN = 0;
    glViewHeight = 480;
    glViewerFileNo = glViewCurNo;
    glViewerMovedYN = 0;
    glSlideDelay = 1000;
    focusBeforeViewer = QApplication::focusWidget();

    BuildViewerPictureForm();
    // If the picture form could not be built, the viewer stays closed and no top bar is built.
    if (!glViewPictureForm)
        return;
    PlaceForm(glViewPictureForm, 0, 44, 640, 480);
    ClearViewerPicture();
    glViewPictureForm->raise();
    glViewPictureForm->show();

    BuildViewerTopBar(path);
    PlaceForm(glViewTopForm, 0, 0, 640, 44);
    glViewTopForm->raise();
    glViewTopForm->show();
    FocusViewerKeyBox();

    glFlipMode = QStringLiteral("NORMAL");
    ShowViewerPicture(glViewCurFile, 0);

    FocusViewerKeyBox();
    ProcessPendingEvents();
    // Esc may have closed it meanwhile, or an end signal the frame: full screen would show the
    // closed frame again, and the program would never end.
    if (!IsViewerOpen() || !glMainFrame || !glMainFrame->isVisible())
        return;
    // Set to 0 so that ToggleFullScreen takes the entering branch.
    glFullScreenYN = 0;
    ToggleFullScreen();
}

void ExitViewer()
{
    // A held button or a closed viewer makes this do nothing. During a slide show only the stop
    // question is asked, and the viewer stays open.
    if (glButtonHeldYN == 1 || !IsViewerOpen())
        return;
    if (SlideShowActive()) {
        AskStopSlideShow();
        return;
    }
    SetSlideTimerInterval(0);
    glSuspendedInterval = 0;
    if (glFullScreenYN == 1)
        ToggleFullScreen();

    // A move of more than one file is kept. Opened at 5 and left at 8 keeps 8 with glViewerMovedYN
    // set to 1, while left at 6 gives -1 and 0.
    if (qAbs(glViewerFileNo - glViewCurNo) > 1) {
        glViewerFileNo = glViewCurNo;
        glViewerMovedYN = 1;
    } else {
        glViewerFileNo = -1;
        glViewerMovedYN = 0;
    }
    // Copied first, because ReleaseViewer clears focusBeforeViewer.
    const QPointer<QWidget> focusBack = focusBeforeViewer;
    ReleaseViewer();
    if (focusBack)
        focusBack->setFocus(Qt::OtherFocusReason);
}

void ReleaseViewer()
{
    glFileListShownYN = 0;
    glLocalMenu.UnLoadMenuClass();
    StopMovingPicture();
    DropNeighbourPictures();
    DropZoomedPicture();
    unloadForm(glViewTopForm);
    unloadForm(glViewPictureForm);
    focusBeforeViewer = nullptr;
}
