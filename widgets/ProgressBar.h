#pragma once

#include <QPointer>
#include <QString>

class TForm;

// The progress dialog that long file operations share; built by the first call that needs it.
inline QPointer<TForm> ProgBarForm;
// 1 once the user pressed Cancel in the dialog shown, or shown last; cleared when it is built.
inline quint8 ProgBarStopYN = 0;
// 1 from building the dialog to closing it.
inline quint8 ProgBarShownYN = 0;

// Shows done of total entries, building the dialog when it is not there and closing it at the
// total; jobs of 25 entries or fewer show nothing and give 0. Then lets pending events run, during
// which only the dialog takes input, and returns ProgBarStopYN. Positions in design pixels.
quint8 ShowProgressBar(const QString& caption, double left, double top, double barWidth, qint32 captionForeColor,
                       qint32 captionBackColor, qint32 barColor, qint32 percentColor, quint8 wantCancelYN, qint32 done,
                       qint32 total);
void CloseProgressBar();

// Cancel stops the operation and closes the dialog.
void PROGBARFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                     qint32 Reserved1, qint32 Reserved2);
