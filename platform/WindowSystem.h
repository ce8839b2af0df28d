#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

// The program the Volume button starts.
inline constexpr char VolumeControlProgram[] = "pavucontrol";

// What the browser asks of the desktop about windows, its own and other programs'. Other programs'
// windows are handled on X11 only, through xdotool when it is installed; elsewhere those requests
// do nothing.
class WindowActions
{
public:
    virtual ~WindowActions() = default;
    // True while a window of ours has the desktop's focus.
    virtual bool applicationInFront() = 0;
    // Act on the window that has the desktop's focus.
    virtual void minimiseFrontWindow() = 0;
    virtual void showFrontWindowNormally() = 0;
    // Remembers the volume control by the process id its start gave; 0 forgets it.
    virtual void setVolumeControl(qint64 processId) = 0;
    // True while the remembered volume control's process runs.
    virtual bool volumeControlRunning() = 0;
    // Brings the volume control's window to the front at place, in screen pixels.
    virtual void raiseVolumeControl(const QRect& place) = 0;
};

class SystemWindowActions : public WindowActions
{
public:
    bool applicationInFront() override;
    void minimiseFrontWindow() override;
    void showFrontWindowNormally() override;
    void setVolumeControl(qint64 processId) override;
    bool volumeControlRunning() override;
    void raiseVolumeControl(const QRect& place) override;

private:
    qint64 m_volumeControl = 0;
    // Told apart from a later process that reuses the id.
    QString m_volumeControlName;
};

// The actions in use; the system's unless a test installed others (nullptr restores them).
WindowActions& WindowSystem();
void SetWindowSystem(WindowActions* actions);
