#pragma once

#include <QString>
#include <QtGlobal>

// The slide show's settings: asks modally for the first and the last picture number (1-based),
// the delay in milliseconds and the repeat flag ("Y" or "N"). Returns 13 for Run, having written
// the four values back, or 0 for Cancel and Esc, leaving them as they were.
qint16 AskSlideShowSettings(qint32& start, qint32& end, qint32& delay, QString& repeat);

void SLIDESHOWFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                       qint32 Reserved1, qint32 Reserved2);
