#pragma once

#include <QString>
#include <QtGlobal>

// Shared by the forms, the message box and the services below, so it lives at this level.
inline quint8 glButtonHeldYN = 0; // 1 while a flat, command or skinned button is held
inline quint8 glBoxOpenYN = 0;    // 1 while the message box or input box is open

// There is no taskbar window to hide on Linux desktops: does nothing and reports failure (0).
int SetTaskbarHidden(quint8 hide);
// The signed wheel distance held in the high word of a wheel message's first parameter.
qint32 WheelAmount(qint32 parameter);
// Non-zero when the desktop took the bitmap as its wallpaper.
qint32 SetDesktopWallpaper(const QString& path);
// Waits in 5 ms steps, letting events run, until no button is held or the time is up.
void WaitWhileButtonHeld(int milliseconds);
