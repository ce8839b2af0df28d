#include "viewer/ScreenCapture.h"

#include "framework/MDITForm.h"
#include "pictures/Picture.h"
#include "platform/Clipboard.h"
#include "platform/Screen.h"
#include "platform/Timing.h"
#include "platform/Wallpaper.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/TextServices.h"
#include "services/WindowServices.h"
#include "viewer/FullScreen.h"
#include "viewer/ImageViewer.h"
#include "viewer/MovingPicture.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"
#include "widgets/MessageBox.h"

#include <QElapsedTimer>

namespace {

constexpr qint32 AnswerBoxGreen = 65280;
// A window manager grants full screen a moment later; no longer than this is waited for.
constexpr int FullScreenWaitMs = 500;

void showSaveMessage(const QString& text)
{
    ShowMessageBox("Varnholt Pixaro", 240, 250, text, 0, 0, Colour::Black, Colour::Silver, "ARIAL", 8, "2", "1");
}

void waitForFullScreenFrame()
{
    ProcessPendingEvents();
    QElapsedTimer clock;
    clock.start();
    while (glMainFrame && glMainFrame->size() != ScreenSizePixels() && clock.elapsed() < FullScreenWaitMs) {
        SleepMilliseconds(5);
        ProcessPendingEvents();
    }
}

// Enters full-screen mode, writes what the screen shows to path as a bitmap and leaves full-screen
// mode. True when the file was written.
bool captureScreenTo(const QString& path)
{
    StopMovingPicture();
    glFullScreenYN = 0;
    ToggleFullScreen();
    waitForFullScreenFrame();
    ClearClipboard();
    const bool written = IsViewerOpen() && glMainFrame &&
                         SavePictureAsBmp(glMainFrame->grab().toImage().convertToFormat(QImage::Format_RGB32), path);
    ClearClipboard();
    glFullScreenYN = 1;
    ToggleFullScreen();
    return written;
}

} // namespace

void SetAsWallpaper()
{
    if (RefuseIconOrCursor())
        return;
    const qint16 answer = AskViewerYesNo(QStringLiteral("Do You Want To Set File") + QChar(13) + glViewCurFile +
                                             QChar(13) + "As a Current DeskTop Wallpaper?",
                                         1);
    if (glViewCurFile.isEmpty() || answer != 1)
        return;
    const QString path = WindowsFolder() + "PixaroWP.BMP";
    // A capture that was not written would leave an older one to be set.
    const bool captured = captureScreenTo(path);
    if (captured && SetDesktopWallpaper(path) != 0) {
        ShowViewerMessage("Successfully Set As a Wallpaper.");
        return;
    }
    // Why, so that the user can mend it.
    const QString why = captured ? TrimSpaces(Wallpaper().lastProblem()) : QStringLiteral("The view was not saved.");
    ShowViewerMessage("Couldn't Set As a WallPaper!" + (why.isEmpty() ? QString() : QChar(13) + why));
}

void SaveScreenAsBitmap()
{
    const QString answer = ShowInputBox("Save File(WallPaper) To Disk As", 100, 170, 300, 150, 300, "Enter File Name",
                                        FileNamePart(glViewCurFile), 50, Colour::Silver, AnswerBoxGreen, Colour::White,
                                        Colour::DarkBlue, "MS SANS SERIF", 10, "1");
    if (answer.isEmpty())
        return;
    const QString path = WindowsFolder() + CleanFileName(answer + ".BMP");
    // An existing file is never overwritten, and a capture that could not be written is no success.
    if (IsFile(path) == 1 || !captureScreenTo(path)) {
        showSaveMessage(QStringLiteral("Duplicate Or Invalid File Name Not Allowed.") + QChar(13) +
                        "File Copying Failed!");
        return;
    }
    showSaveMessage("WallPaper Successfully Copied.");
}
