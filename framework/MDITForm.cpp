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
    // Without a window manager, maximising alone leaves the window at its old size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void MDITForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Activating the frame activates its child forms, which take the wheel form's procedure.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        glCurFormProc = glListBaseForm ? glListBaseForm->Tag : QString();
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A restore from maximised goes back to maximised; minimising is allowed.
    if (windowState() == Qt::WindowNoState)
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState && isVisible())
                showMaximized();
        });
}

void MDITForm::closeEvent(QCloseEvent* event)
{
    emit closing();
    QMainWindow::closeEvent(event);
}
