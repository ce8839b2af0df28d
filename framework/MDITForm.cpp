#include "framework/MDITForm.h"

#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "services/Numbers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

MDITForm::MDITForm(QWidget* parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    m_client->setObjectName("MDIClient");
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
}

void MDITForm::setBackColor(qint32 colour)
{
    SetWidgetColour(m_client, QPalette::Window, colour);
}

void MDITForm::showMaximisedOnScreen()
{
    m_fullScreenWanted = false;
    sizeForStateWithoutWindowManager(false);
    showMaximized();
}

void MDITForm::showFullScreenOnScreen()
{
    m_fullScreenWanted = true;
    sizeForStateWithoutWindowManager(true);
    showFullScreen();
}

void MDITForm::sizeForStateWithoutWindowManager(bool fullScreen)
{
    // Without a window manager a state alone leaves the window at its old size. A window the
    // compositor has maximised or made full screen is sized by it alone: a size of our own then is
    // a protocol error on Wayland.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(fullScreen ? screen->geometry() : screen->availableGeometry());
}

void MDITForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Activating the frame activates its child forms, which take the wheel form's procedure.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        glCurFormProc = glListBaseForm ? glListBaseForm->Tag : QString();
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A restore from maximised goes back to maximised; minimising is allowed. A window manager
    // may pass through the normal state on the way into or out of full screen: that is no restore.
    if (windowState() == Qt::WindowNoState && !m_fullScreenWanted)
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState && isVisible() && !m_fullScreenWanted)
                showMaximized();
        });
}

void MDITForm::closeEvent(QCloseEvent* event)
{
    emit closing();
    QMainWindow::closeEvent(event);
}
