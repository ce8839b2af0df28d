/*
 * Runs a slide show over the viewer's file list from a 1-based range and a delay kept in globals.
 * StartSlideShow checks them, shows the first picture, enters full-screen mode and sets the
 * picture form's timer. SlideShowTick then steps glViewCurNo once the delay has passed on the tick
 * clock, and ends or restarts the show after the range's last picture. Suspending keeps the
 * interval in glSuspendedInterval while the timer stands at 0.
 */
#include "viewer/SlideShow.h"

#include "framework/TForm.h"
#include "platform/Timing.h"
#include "services/Numbers.h"
#include "viewer/FullScreen.h"
#include "viewer/SlideShowDialog.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerNavigation.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"
#include "widgets/SkinnedButton.h"

namespace {

constexpr qint16 RunResult = 13;
constexpr qint32 ShortestDelay = 5;
constexpr qint32 LongestDelay = 600000;
// An out-of-range delay becomes this.
constexpr qint32 FallbackDelay = 20;

void captionExitButton(const QString& caption)
{
    if (glViewTopForm)
        SetButtonCaption(*glViewTopForm, ViewerButton::ExitToList, "BUTTON1", caption, 1);
}

void showEntry(qint32 index)
{
    glViewCurFile = ViewEntryPath(index);
    ShowViewerPicture(glViewCurFile, 0);
}

// Stops the timer first, so that a repeat passes StartSlideShow's check for a running timer; a
// repeat reuses the stored range and delay.
void endShow()
{
    SetSlideTimerInterval(0);
    glSuspendedInterval = 0;
    if (glSlideRepeat == QLatin1String("Y")) {
        StartSlideShow(glSlideStartNo, glSlideEndNo, glSlideDelay);
        return;
    }
    ShowViewerMessage("End Of Slide Show.");
    captionExitButton("Esc:Exit to List");
    if (glFullScreenYN == 1 && glViewTopForm) {
        glViewTopForm->raise();
        glViewTopForm->show();
    }
    FocusViewerKeyBox();
}

} // namespace

void OpenSlideShow()
{
    // Opens no dialog while a show runs; the dialog proposes the picture after the current one
    // (1-based) up to the last.
    if (SlideTimerInterval() > 0)
        return;
    qint32 start = glViewCurNo + 1;
    qint32 end = ViewFileCount();
    glSlideEndNo = end;
    if (AskSlideShowSettings(start, end, glSlideDelay, glSlideRepeat) == RunResult)
        StartSlideShow(start, end, glSlideDelay);
}

void StartSlideShow(qint32 start, qint32 end, qint32 delay)
{
    if (SlideTimerInterval() > 0 || !glViewPictureForm)
        return;
    const qint32 n = ViewFileCount();
    // Example with 10 files: start 3 and end 15 give 3 to 10, since 15 lies outside 4 to 10 and
    // falls back to 10; glViewCurNo becomes 2, the 0-based index of picture 3.
    glSlideStartNo = static_cast<qint32>(ValueInRange(start, 1, n, glViewCurNo + 1));
    glSlideEndNo = static_cast<qint32>(ValueInRange(end, glSlideStartNo + 1, n, n));
    if (glSlideEndNo >= n)
        glSlideEndNo = n;
    glSlideDelay = static_cast<qint32>(ValueInRange(delay, ShortestDelay, LongestDelay, FallbackDelay));
    // A range of one picture starts nothing: start 10 of 10 makes the end fall back to 10, and 10
    // - 10 is 0.
    if (glSlideEndNo - glSlideStartNo <= 0 || glSlideDelay <= 0)
        return;
    glViewCurNo = glSlideStartNo - 1;
    SetSlideTimerInterval(glSlideDelay);
    if (glFullScreenYN == 1 && glViewTopForm)
        glViewTopForm->hide();
    captionExitButton("Stop Show");
    glLastSlideTick = static_cast<qint32>(TickCount());
    showEntry(glViewCurNo);
    glFullScreenYN = 0;
    ToggleFullScreen();
}

void SlideShowTick()
{
    const qint64 now = TickCount();
    // Ticks that come before glSlideDelay milliseconds have passed since the last picture change
    // do nothing.
    if (now - glLastSlideTick < glSlideDelay)
        return;
    glLastSlideTick = static_cast<qint32>(now);
    // With end 10 the last picture is index 9, after which the show ends.
    if (glViewCurNo >= glSlideEndNo - 1) {
        endShow();
        return;
    }
    ++glViewCurNo;
    SkipNonPictures("DOWN", ViewEntryPath(glViewCurNo));
    // Keeps the index at the list's last entry at most after non-pictures are skipped downwards.
    glViewCurNo = qMin(glViewCurNo, ViewFileCount() - 1);
    showEntry(glViewCurNo);
}

void SuspendSlideShow()
{
    const qint32 interval = SlideTimerInterval();
    if (interval < 1)
        return;
    glSuspendedInterval = interval;
    SetSlideTimerInterval(0);
}

void ResumeSlideShow()
{
    if (glSuspendedInterval < 1)
        return;
    SetSlideTimerInterval(glSuspendedInterval);
    glSuspendedInterval = 0;
}

bool SlideShowActive()
{
    return SlideTimerInterval() > 0 || glSuspendedInterval > 0;
}

void AskStopSlideShow()
{
    // No tick while the question is open; a suspended show notes 0 and stays suspended on No.
    const qint32 interval = SlideTimerInterval();
    SetSlideTimerInterval(0);
    const qint16 answer = AskViewerYesNo("Do You Want To Stop Slide Show?", 0);
    if (answer == 1) {
        captionExitButton("Esc:Exit to List");
        glSuspendedInterval = 0;
    } else {
        SetSlideTimerInterval(interval);
    }
    FocusViewerKeyBox();
}
