#include "platform/WindowSystem.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

namespace {

WindowActions* installedActions = nullptr;

// Other programs' windows can be reached only on X11, and only with xdotool. True when it ran and
// succeeded; output receives what it printed.
bool runXdotool(const QStringList& arguments, QByteArray* output = nullptr)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || QStandardPaths::findExecutable("xdotool").isEmpty())
        return false;
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForFinished(2000)) {
        xdotool.kill();
        xdotool.waitForFinished(500);
        return false;
    }
    if (output)
        *output = xdotool.readAllStandardOutput();
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// The name of a running process; empty when there is none with that id or it has ended.
QString runningProcessName(qint64 processId)
{
    if (processId <= 0)
        return {};
    QFile stat(QString("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // "id (name) state ...": the name may itself hold spaces and parentheses.
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open || close + 2 >= line.size())
        return {};
    const char state = line.at(close + 2);
    if (state == 'Z' || state == 'X')
        return {};
    return QString::fromLocal8Bit(line.mid(open + 1, close - open - 1));
}

// Keeps the browser in view where the player cannot be minimised.
void raiseOwnWindows()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->type() == Qt::Window) {
            window->raise();
            window->requestActivate();
        }
    }
}

} // namespace

bool SystemWindowActions::applicationInFront()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void SystemWindowActions::minimiseFrontWindow()
{
    if (!runXdotool({"getactivewindow", "windowminimize"}))
        raiseOwnWindows();
}

void SystemWindowActions::showFrontWindowNormally()
{
    runXdotool({"getactivewindow", "windowmap", "windowraise"});
}

void SystemWindowActions::setVolumeControl(qint64 processId)
{
    m_volumeControl = processId;
    m_volumeControlName = runningProcessName(processId);
}

bool SystemWindowActions::volumeControlRunning()
{
    return !m_volumeControlName.isEmpty() && runningProcessName(m_volumeControl) == m_volumeControlName;
}

void SystemWindowActions::raiseVolumeControl(const QRect& place)
{
    if (m_volumeControl <= 0)
        return;
    // Searched on its own: in a chain, xdotool would take the next command for the search pattern.
    QByteArray found;
    if (!runXdotool({"search", "--onlyvisible", "--pid", QString::number(m_volumeControl)}, &found))
        return;
    bool isNumber = false;
    const QString window = QString::fromLatin1(found.split('\n').value(0).trimmed());
    window.toULongLong(&isNumber);
    if (!isNumber)
        return;
    // Placed before it is activated, which fails where no window manager runs.
    runXdotool({"windowsize", window, QString::number(place.width()), QString::number(place.height()), "windowmove",
                window, QString::number(place.x()), QString::number(place.y()), "windowactivate", window});
}

WindowActions& WindowSystem()
{
    static SystemWindowActions system;
    return installedActions ? *installedActions : system;
}

void SetWindowSystem(WindowActions* actions)
{
    installedActions = actions;
}
