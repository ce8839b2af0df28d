/*
 * Reports the primary screen's size, and stacks or clears wait cursors.
 */
#include "platform/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

QSize ScreenSizePixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(640, 480);
}

void ShowHourglassPointer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void ShowDefaultPointer()
{
    // Each setOverrideCursor pushes one cursor onto Qt's stack, so the loop pops all of them.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
