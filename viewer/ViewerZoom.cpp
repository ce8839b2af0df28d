/*
 * Works out where and at what size the holder draws the picture. ApplyZoom turns glZoomPercent and
 * the natural size into the holder's width and height. It then either centres the picture or, when
 * the picture is scrolled and covers the view, shifts it by half the change in size so that its
 * centre stays put. MovePicture and the arrow keys move the picture only while it overhangs the
 * view in that direction. In fit mode each plain apply recomputes the zoom, and any named step
 * leaves fit mode.
 */
#include "viewer/ViewerZoom.h"

#include "framework/KeyCodes.h"
#include "pictures/FitToView.h"
#include "services/Numbers.h"
#include "services/OwnOptions.h"
#include "services/ScreenMetrics.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"

namespace {

// Each zoom step adds or removes 25 percentage points, for example 100 → 75 → 50 → 25.
constexpr qint32 ZoomStep = 25;
constexpr qint32 LowestZoom = 25;
constexpr double ScrollStep = 40;

// Display sizes are 16-bit: a larger one becomes 0, and nothing is painted.
double displaySize(qint32 natural)
{
    // Example: a natural width of 1000 at 350 % gives 3500; a width of 10000 at 350 % gives 35000,
    // which is above 32767, so the result is 0.
    const double size = RoundHalfEven(static_cast<double>(natural) * glZoomPercent / 100);
    return size > 32767 ? 0 : size;
}

// The picture was scrolled up and to the left and still covers the view: its centre stays on the
// screen and its edges are kept outside the view.
void keepCentreOfScrolledPicture(double a, double b)
{
    PictureHolder& h = glPictureHolder;
    h.Left += a;
    h.Top += b;
    // Example with a view 640 wide: a width of 660 at Left −10 zoomed down from 800 gives a = 70
    // and Left = 60. Since 60 − 70 + 660 = 650 ≥ 640, Left goes back to −10.
    if (h.Left >= 1 && h.Left - qAbs(a) + h.Width >= ViewWidthPixels())
        h.Left -= qAbs(a);
    if (h.Top >= 1 && h.Top - qAbs(b) + h.Height >= ViewHeightPixels())
        h.Top -= qAbs(b);
    // A right edge that has moved inside the view is pulled out to the view's right edge.
    if (ViewWidthPixels() >= h.Left + h.Width)
        h.Left = ViewWidthPixels() - h.Width;
    if (ViewHeightPixels() >= h.Top + h.Height)
        h.Top = ViewHeightPixels() - h.Height;
    // The left and top edges are never placed past 1, and this test runs after the right-edge
    // alignment, so it wins.
    if (h.Left >= 1)
        h.Left = 1;
    if (h.Top >= 1)
        h.Top = 1;
}

} // namespace

double ViewWidthPixels()
{
    // The view is 640 design pixels wide, scaled by glScaleX.
    return 640 * glScaleX;
}

double ViewHeightPixels()
{
    return glViewHeight * glScaleY;
}

bool InsidePicture(double x, double y)
{
    const PictureHolder& h = glPictureHolder;
    return h.Left <= x && x <= h.Left + h.Width && h.Top <= y && y <= h.Top + h.Height;
}

bool PictureExceedsView()
{
    const PictureHolder& h = glPictureHolder;
    // The view's inner edge is at 1, so a Left or Top below 1 already counts as overhanging.
    return h.Left < 1 || h.Left + h.Width > ViewWidthPixels() || h.Top < 1 || h.Top + h.Height > ViewHeightPixels();
}

qint32 FitZoomPercent()
{
    return FitZoomPercent(QSize(glPicWidth, glPicHeight), QSizeF(ViewWidthPixels(), ViewHeightPixels()));
}

void ToggleFitMode()
{
    // The new setting is saved. Turning fit mode off returns to 100 %, and turning it on lets the
    // empty-mode ApplyZoom compute the fitted zoom.
    glFitModeYN = glFitModeYN == 1 ? 0 : 1;
    WriteOwnOption(FitModeOption, glFitModeYN == 1);
    if (glFitModeYN == 0)
        glZoomPercent = 100;
    ApplyZoom(QString(), 1);
}

void LeaveFitMode()
{
    glFitModeYN = 0;
}

void ApplyZoom(const QString& mode, quint8 repaint)
{
    const qint32 before = glZoomPercent;
    const bool fitted = glFitModeYN == 1;
    // Only an empty mode recomputes the fit. A named mode leaves fit mode and steps from the
    // fitted zoom that is being shown.
    if (fitted && mode.isEmpty())
        glZoomPercent = FitZoomPercent();
    else if (fitted)
        LeaveFitMode();
    if (mode == QLatin1String("ZOOMIN"))
        glZoomPercent += ZoomStep;
    else if (mode == QLatin1String("ZOOMOUT"))
        glZoomPercent -= ZoomStep;
    else if (mode == QLatin1String("ZOOMATPOINT"))
        glZoomPercent = glZoomPercent == 350 ? 100 : 350;
    PictureHolder& h = glPictureHolder;
    // The rounded old size is kept so that a and b below can move the picture by half its change
    // in size.
    const double oldW = RoundHalfEven(h.Width);
    const double oldH = RoundHalfEven(h.Height);
    // A fitted zoom may lie below the lowest step; only a step down to there is refused, and a
    // fitted one then stays as it was shown.
    if (glZoomPercent < LowestZoom && !mode.isEmpty()) {
        // Example: a fitted 30 % stepped out to 5 % goes back to 30 %; an unfitted 25 % stepped
        // out to 0 % stays at 25 %. Either way the function returns before the holder is touched.
        glZoomPercent = fitted ? before : LowestZoom;
        return;
    }
    h.Width = displaySize(glPicWidth);
    h.Height = displaySize(glPicHeight);
    const double a = RoundHalfEven((oldW - h.Width) / 2);
    const double b = RoundHalfEven((oldH - h.Height) / 2);
    // The picture is centred whenever it fits the view in either direction or an edge lies inside
    // the view. Only a picture scrolled past the top-left and larger than the view both ways keeps
    // its centre.
    if (h.Left >= 1 || h.Width <= ViewWidthPixels() || h.Top >= 1 || h.Height <= ViewHeightPixels()) {
        h.Left = 320 * glScaleX - h.Width / 2;
        h.Top = (glViewHeight / 2.0) * glScaleY - h.Height / 2;
        // Under a picture about to cover the whole form the cleared form would never show.
        if (repaint != 1 || !PaintCoversViewerForm())
            ClearViewerPicture();
    } else {
        keepCentreOfScrolledPicture(a, b);
    }
    if (repaint == 1)
        PaintViewerPicture();
}

void MovePicture(double dx, double dy, quint8 repaint)
{
    PictureHolder& h = glPictureHolder;
    // A move is taken in an axis only when that edge stays at or before 0 and the far edge stays
    // past the view; otherwise the old position is kept, rounded. Example: for a width of 1000 in
    // a view 640 wide, Left −300 with dx 40 becomes −260, but Left −20 stays −20.
    const double newLeft = RoundHalfEven(h.Left + dx);
    const double newTop = RoundHalfEven(h.Top + dy);
    h.Left = newLeft <= 0 && newLeft + h.Width > ViewWidthPixels() ? newLeft : RoundHalfEven(h.Left);
    h.Top = newTop <= 0 && newTop + h.Height > (glViewHeight - 1) * glScaleY ? newTop : RoundHalfEven(h.Top);
    if (repaint == 1)
        PaintViewerPicture();
}

void ShowActualSize()
{
    LeaveFitMode();
    glZoomPercent = 100;
    ApplyZoom(QString(), 1);
}

void ScrollPictureByKey(int keyCode)
{
    switch (keyCode) {
    // The Left key moves the picture right by 40 pixels, showing more of its left side.
    case MappedKey::Left: MovePicture(ScrollStep, 0, 1); break;
    case MappedKey::Right: MovePicture(-ScrollStep, 0, 1); break;
    case MappedKey::Up: MovePicture(0, ScrollStep, 1); break;
    case MappedKey::Down: MovePicture(0, -ScrollStep, 1); break;
    default: break;
    }
}
