#pragma once

#include <QtGlobal>

// The slide show: the pictures of a range shown one after another in full-screen mode, driven by
// the picture form's tick timer. Stopped (interval 0), running (interval = glSlideDelay) or
// suspended (interval 0, glSuspendedInterval above 0).

// Flat button 6 and F2: asks for the range, the delay and the repeat flag and starts the show.
void OpenSlideShow();
// Starts a show of pictures start to end (1-based) with a delay in milliseconds; values out of
// range fall back, and a range of less than two pictures starts nothing.
void StartSlideShow(qint32 start, qint32 end, qint32 delay);
// "Timer1Timer": the next picture once the delay is over, or the end of the show.
void SlideShowTick();
// Ctrl pressed; Ctrl released or the left button released.
void SuspendSlideShow();
void ResumeSlideShow();
// True while a show runs or is suspended.
bool SlideShowActive();
// Esc or "Stop Show" while a show is active: asks whether to stop it.
void AskStopSlideShow();
