/*
 * Copies the picture shown to the clipboard after a yes/no prompt. Pastes a clipboard picture by
 * writing it as a bitmap file in the program's folder and showing that file like any other; both
 * go through the shared current path, glViewCurFile.
 */
#include "viewer/ViewerClipboard.h"

#include "pictures/Picture.h"
#include "platform/Clipboard.h"
#include "services/PathServices.h"
#include "viewer/MovingPicture.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"

namespace {

constexpr int BitmapFormat = 2;
constexpr int DeviceIndependentBitmapFormat = 8;
// Above this zoom nothing is copied.
constexpr qint32 MostCopiedZoom = 449;

} // namespace

void CopyPictureToClipboard()
{
    if (RefuseIconOrCursor())
        return;
    StopMovingPicture();
    // Any answer other than button 1 ends the copy, though the moving picture is already stopped
    // by then.
    if (AskViewerYesNo(
            QStringLiteral("Do You Want To Copy File") + QChar(13) + glViewCurFile + QChar(13) + "to ClipBoard?", 1) !=
        1)
        return;
    // Checked after the prompt, so the question is asked even when the zoom then prevents the
    // copy.
    if (glZoomPercent > MostCopiedZoom)
        return;
    ClearClipboard();
    // The stored picture is rescaled to its natural size when it is held at another size.
    PutClipboardPicture(HolderPictureAtNaturalSize());
    ShowViewerMessage("Successfully Copied File to ClipBoard.");
}

void PastePictureFromClipboard()
{
    if (!ClipboardHasFormat(BitmapFormat) && !ClipboardHasFormat(DeviceIndependentBitmapFormat))
        return;
    const QString path = AddSlash(ProgramFolder()) + "tmpCB.bmp";
    // A paste that could not be written must not show the one written before.
    if (!SavePictureAsBmp(ClipboardPicture(), path))
        return;
    // Shown with 0, so the picture is read back from the saved file and the clipboard is left as
    // it is.
    glViewCurFile = path;
    ShowViewerPicture(glViewCurFile, 0);
}
