#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

QSize ScreenSizePixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(640, 480);
}
