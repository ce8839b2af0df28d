#pragma once

#include <QString>

// The about box, centred on the screen; returns when it is closed.
void ShowAboutBox();
// Esc, Enter or a press on the picture closes it.
void ABOUTPIXAROFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                         qint32 Reserved1, qint32 Reserved2);
