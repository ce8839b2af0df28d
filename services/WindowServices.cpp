/*
 * Small platform services: wheel-distance decoding, wallpaper setting and a bounded wait on the
 * shared button-held flag.
 */
#include "services/WindowServices.h"

#include "platform/Timing.h"
#include "platform/Wallpaper.h"
#include "services/Numbers.h"

int SetTaskbarHidden(quint8)
{
    return 0;
}

qint32 WheelAmount(qint32 parameter)
{
    // The high word is read as signed: 0xFF880000 gives 0xFF88, that is -120.
    return static_cast<qint16>(static_cast<quint32>(parameter) >> 16);
}

qint32 SetDesktopWallpaper(const QString& path)
{
    return Wallpaper().setWallpaper(path);
}

void WaitWhileButtonHeld(int milliseconds)
{
    // 100 ms gives 20 steps; zero or less gives none, and the flag is checked only after each
    // sleep.
    const int steps = RoundToInt(milliseconds / 5.0);
    for (int i = 0; i < steps; ++i) {
        SleepMilliseconds(5);
        ProcessPendingEvents();
        if (glButtonHeldYN == 0)
            return;
    }
}
