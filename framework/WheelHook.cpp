#include "framework/WheelHook.h"

#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "services/WindowServices.h"

#include <QApplication>
#include <QWheelEvent>

namespace {
constexpr int NotchDelta = 120;
}

bool WheelHook::eventFilter(QObject* watched, QEvent* event)
{
    // One turn reaches the filter several times: for the window, the widget and each parent it
    // propagates to. Only the widget's own, spontaneous copy counts.
    if (event->type() != QEvent::Wheel || !watched->isWidgetType() || !event->spontaneous())
        return false;
    if (glBoxOpenYN != 0)
        return false;
    const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
    // Alt turns the wheel horizontal on X11.
    m_pendingDelta += delta.y() != 0 ? delta.y() : delta.x();
    while (qAbs(m_pendingDelta) >= NotchDelta) {
        const int notch = m_pendingDelta > 0 ? NotchDelta : -NotchDelta;
        m_pendingDelta -= notch;
        if (glListBaseForm)
            glListBaseForm->TrackHookProcInTForm(notch);
    }
    return false;
}

void EnsureListBaseForm()
{
    if (!glListBaseForm && glMainFrame)
        glListBaseForm = new TForm(glMainFrame->clientArea());
}

void InstallMessageHook(QWidget* frame)
{
    if (glMsgHook)
        return;
    glMsgHook = new WheelHook(frame);
    qApp->installEventFilter(glMsgHook);
}

void RemoveMessageHook()
{
    if (!glMsgHook)
        return;
    qApp->removeEventFilter(glMsgHook);
    delete glMsgHook;
}
