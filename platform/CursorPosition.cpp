/*
 * Reports the pointer position from the first of three sources that applies: a source a test
 * installed, then on Wayland the last position an application-wide event filter saw, then
 * QCursor::pos. TrackPointerWhereNotTold installs that filter at most once and parents it to the
 * application.
 */
#include "platform/CursorPosition.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

namespace {

PointerSource* installedSource = nullptr;

// Wayland tells a program where the pointer is only while it is over the program's own windows.
class PointerTracker : public QObject
{
public:
    using QObject::QObject;
    bool seen = false;
    QPoint last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
            last = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            seen = true;
        }
        // Every event is passed on, so watching never swallows input.
        return QObject::eventFilter(watched, event);
    }
};

PointerTracker* tracker = nullptr;

} // namespace

QPoint CursorPosition()
{
    if (installedSource)
        return installedSource->position();
    // Until the first mouse event reaches the program, the system's answer is used.
    if (tracker && tracker->seen)
        return tracker->last;
    return QCursor::pos();
}

void SetPointerSource(PointerSource* source)
{
    installedSource = source;
}

void TrackPointerWhereNotTold()
{
    if (tracker || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    tracker = new PointerTracker(qApp);
    qApp->installEventFilter(tracker);
}
