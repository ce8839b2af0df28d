#pragma once

#include <QtGlobal>

// What the viewer reports back when it closes; the browser's file list reads it at its next
// event, so it lives here, below the browser.
// The picture the viewer ended on, as an index of the list it was given; -1 when there is none.
inline qint32 glViewerFileNo = -1;
// 1 when the viewer closed more than one picture away from where it opened.
inline quint8 glViewerMovedYN = 0;

void ResetViewerState();
