/*
 * Sets up process-wide behaviour: names, style, font substitutions, key and pointer watchers, and
 * a handler that turns termination signals into work on the Qt event loop. A signal reaches
 * onSignal, which only sets a flag and writes a byte into one end of a socket pair. A
 * QSocketNotifier on the other end then decides between an orderly and an immediate end.
 * TerminationRequested exposes the flag to loops that run no events.
 */
#include "platform/Application.h"

#include "platform/CursorPosition.h"
#include "platform/Keys.h"
#include "platform/Timing.h"

#include <QApplication>
#include <QFont>
#include <QSocketNotifier>
#include <QThread>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
// Written by the handler and read by TerminationRequested; a volatile sig_atomic_t is the type a
// handler may write.
volatile std::sig_atomic_t terminationRequested = 0;

void onSignal(int)
{
    terminationRequested = 1;
    // The byte only wakes the notifier; its value is never looked at.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void SetApplicationNames()
{
    QCoreApplication::setOrganizationName("Varnholt");
    QCoreApplication::setApplicationName("Pixaro");
}

void ConfigureApplication()
{
    // A desktop theme would change check-box and button metrics that the layouts count on.
    QApplication::setStyle("Fusion");
    // Requests for these family names are drawn with the substitute family instead.
    QFont::insertSubstitution("ms sans serif", "Liberation Sans");
    QFont::insertSubstitution("system", "Liberation Sans");
    QFont::insertSubstitution("arial", "Liberation Sans");
    WatchControlKey();
    TrackPointerWhereNotTold();
}

void InstallTerminationHandler(std::function<void()> onTerminate, std::function<void()> onTerminateMidway)
{
    // Without the pair no handler is installed, so the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp,
                     [onTerminate = std::move(onTerminate), onTerminateMidway = std::move(onTerminateMidway)] {
                         char byte = 0;
                         // Draining the byte keeps the notifier from firing again for the same
                         // signal.
                         [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
                         // Closing the screens under a running loop would pull its forms away.
                         if (!InsidePendingEvents() && QThread::currentThread()->loopLevel() <= 1) {
                             onTerminate();
                             return;
                         }
                         // onTerminateMidway must finish its own work: _exit then ends the process
                         // without unwinding the nested loops or running destructors.
                         onTerminateMidway();
                         ::_exit(0);
                     });
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts resume instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // The terminal the program was started from has closed.
    sigaction(SIGHUP, &action, nullptr);
}

bool TerminationRequested()
{
    return terminationRequested != 0;
}
