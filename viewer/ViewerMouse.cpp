/*
 * Turns the picture form's mouse events into zooming, dragging, pointer shapes and the full-screen
 * bar. It works through shared viewer state: glPictureHolder for the picture's place,
 * glZoomPercent, and glDraggingYN with glDragX and glDragY for a drag. A press other than right or
 * Alt+left, inside a picture larger than the view, starts a drag. Each move of more than a pixel
 * shifts the picture by the difference, and any release ends the drag.
 */
#include "viewer/ViewerMouse.h"

#include "framework/TForm.h"
#include "platform/StockPictures.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "viewer/ColourPicker.h"
#include "viewer/FullScreen.h"
#include "viewer/SlideShow.h"
#include "viewer/ViewerFileList.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerZoom.h"

namespace {

constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int AltShift = 4;
constexpr double PointZoom = 350;

void setPointer(int cursor)
{
    if (glViewPictureForm)
        glViewPictureForm->setCursor(StockCursor(cursor));
}

void setDefaultPointer()
{
    if (glViewPictureForm)
        glViewPictureForm->unsetCursor();
}

// At 100 % the clicked point comes to (320, 220) at 350 % where the picture's edges allow; a far
// edge that would come inside the view is put 10 design pixels beyond it instead.
void zoomAroundPoint(double x, double y)
{
    PictureHolder& h = glPictureHolder;
    // The click's offset inside the picture, then that offset at 350 %: a click 100 pixels right
    // of the picture's left edge lies 350 pixels in once zoomed.
    const double px = RoundHalfEven(x - h.Left);
    const double py = RoundHalfEven(y - h.Top);
    const double gx = RoundHalfEven(px * PointZoom / 100);
    const double gy = RoundHalfEven(py * PointZoom / 100);
    ApplyZoom("ZOOMATPOINT", 0);
    MovePicture(RoundHalfEven(qAbs(h.Left)), RoundHalfEven(qAbs(h.Top)), 0);
    // d is the left edge that brings the clicked point to x 320; for gx 350 it is -30. If the view
    // is at least d plus the zoomed width wide, the right edge would come inside it, so the right
    // edge is put at 650 design units times glScaleX instead.
    double d = 320 - gx;
    if (ViewWidthPixels() >= d + h.Width)
        d = RoundHalfEven(650 * glScaleX - h.Width);
    // The same vertically around y 220, with the bottom edge put at glViewHeight + 10.
    double e = 220 - gy;
    if (ViewHeightPixels() >= e + h.Height)
        e = RoundHalfEven((glViewHeight + 10) * glScaleY - h.Height);
    MovePicture(d, e, 1);
}

// In full-screen mode the top bar shows while the pointer touches an edge of the screen; true
// when it did.
bool showTopBarAtScreenEdge(double y)
{
    if (glFullScreenYN != 1)
        return false;
    // Within 2 pixels of either screen edge. ShowTopBarAtEdge gets true only when y is at most 10,
    // which is the top edge.
    if (y <= 2 || y >= glScreenHeight - 2) {
        CloseViewerFileList();
        ShowTopBarAtEdge(y <= 10);
        return true;
    }
    // Away from the edges, a shown bar is hidden and the file list is closed with it.
    if (glViewTopForm && glViewTopForm->isVisible()) {
        CloseViewerFileList();
        glViewTopForm->hide();
    }
    return false;
}

} // namespace

void ViewerMouseDown(int button, int shift, double x, double y)
{
    // Colour picking comes before any zoom or drag.
    if (button == LeftButton && shift == AltShift) {
        PickColour(x, y);
        return;
    }
    // A right click outside the picture does nothing. Inside, it leaves fit mode; at exactly 100 %
    // it zooms around the point, and at any other zoom it goes back to 100 %.
    if (button == RightButton) {
        if (!InsidePicture(x, y))
            return;
        LeaveFitMode();
        if (glZoomPercent == 100) {
            zoomAroundPoint(x, y);
        } else {
            glZoomPercent = 100;
            ApplyZoom(QString(), 1);
        }
        return;
    }
    if (PictureExceedsView() && InsidePicture(x, y)) {
        glDraggingYN = 1;
        setPointer(StockCursorNo::ClosedHand);
        glDragX = RoundToInt(x);
        glDragY = RoundToInt(y);
    }
}

void ViewerMouseMove(int button, int shift, double x, double y)
{
    if (button == LeftButton && glDraggingYN == 1) {
        // Moves of one pixel or less are not worth a repaint.
        if (qAbs(glDragX - x) > 1 || qAbs(glDragY - y) > 1) {
            // Moves by the difference from the last stored position; positions are stored rounded.
            MovePicture(RoundHalfEven(x - glDragX), RoundHalfEven(y - glDragY), 1);
            glDragX = RoundToInt(x);
            glDragY = RoundToInt(y);
        }
        return;
    }
    if (showTopBarAtScreenEdge(y))
        return;
    if (shift == AltShift) {
        setDefaultPointer();
    } else if (!InsidePicture(x, y)) {
        // Outside the picture during a drag, the grabbing hand is kept.
        if (glDraggingYN != 1)
            setDefaultPointer();
    } else if (PictureExceedsView()) {
        setPointer(glDraggingYN == 1 ? StockCursorNo::ClosedHand : StockCursorNo::OpenHand);
    } else {
        setDefaultPointer();
    }
}

void ViewerMouseUp(int button, int shift)
{
    // Any release ends a drag, whichever button it is.
    glDraggingYN = 0;
    if (PictureExceedsView())
        setPointer(StockCursorNo::OpenHand);
    else
        setDefaultPointer();
    // Only a plain left release resumes the show; right-button zooms and Alt picks do not.
    if (button == LeftButton && shift == 0)
        ResumeSlideShow();
}
