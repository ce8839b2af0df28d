/*
 * Returns every viewer global to its start value. The viewer is released and neighbour pictures
 * are stopped before the lists and flags are cleared.
 */
#include "viewer/ViewerState.h"

#include "pictures/NeighbourPictures.h"
#include "viewer/ImageViewer.h"
#include "viewer/ZoomedPicture.h"

void ResetViewerState()
{
    ReleaseViewer();
    StopNeighbourPictures();
    // The list keeps one empty spare entry, as the header's own start value does.
    glViewFileList = QList<FileEntry>{FileEntry{}};
    glViewCurNo = 0;
    glViewCurFile.clear();
    glViewFolder.clear();
    glZoomPercent = 100;
    glFitModeYN = 0;
    glPicWidth = 0;
    glPicHeight = 0;
    glFlipMode = QStringLiteral("NORMAL");
    glFullScreenYN = 0;
    glViewHeight = 480;
    glFileListShownYN = 0;
    glDraggingYN = 0;
    glDragX = 0;
    glDragY = 0;
    glSlideStartNo = 0;
    glSlideEndNo = 0;
    glSlideDelay = 1000;
    glSlideRepeat = QStringLiteral("N");
    glLastSlideTick = 0;
    glSuspendedInterval = 0;
    glViewerFileNo = -1;
    glViewerMovedYN = 0;
    glPictureHolder = PictureHolder();
    // The cached zoomed picture is dropped together with the holder it was sized for.
    DropZoomedPicture();
}
