/*
 * Passes files, the help page, the volume control and folders to outside programs through Shell()
 * and WindowSystem(). Whenever a hand-over fails, it shows a System Message box with the
 * launcher's last problem.
 */
#include "browser/OpenWithShell.h"

#include "browser/AlbumFile.h"
#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "platform/Timing.h"
#include "platform/WindowSystem.h"
#include "services/FileKinds.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"
#include "widgets/MessageBox.h"

#include <QRect>

namespace {

const QString HelpFileName = QStringLiteral("PIXAROHELP.HTML");

// The text before the last '/'; a file in the root gives "/", a bare name the empty text.
QString folderPart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(FileSystem::Separator);
    if (slash < 0)
        return {};
    return slash == 0 ? QString(FileSystem::Separator) : path.left(slash);
}

bool isMp3Album(const QString& path)
{
    // True only when the file sits directly in the MP3 album folder; files in its sub-folders do
    // not count.
    return folderPart(path) == AlbumFolder(QStringLiteral("MP3"));
}

// What could not be opened and the launcher's reason: the user is never left with nothing.
void ShowCouldNotOpen(const QString& what)
{
    ShowMessageBox("System Message", 240, 250, "Couldn't Open " + what + QChar(13) + TrimSpaces(Shell().lastProblem()),
                   0, 0, 0, Colour::Silver, "ARIAL", 8, "2", "1");
}

} // namespace

void OpenWithShell(const QString& path)
{
    // Any result but OpenedResult tries the desktop's program chooser. Success there skips the
    // window handling below, and failure shows the message.
    if (Shell().open(path) != ShellLauncher::OpenedResult) {
        if (!Shell().openWith(path))
            ShowCouldNotOpen(path);
        return;
    }
    // The half-second wait gives the opened program time to take the front before the check.
    SleepMilliseconds(500);
    // Whether we lost the front arrives as an event.
    ProcessPendingEvents();
    WindowActions& windows = WindowSystem();
    // Nothing is arranged while this application keeps the front.
    if (windows.applicationInFront())
        return;
    if (IsSoundFile(path) || isMp3Album(path))
        windows.minimiseFrontWindow();
    else
        windows.showFrontWindowNormally();
}

void ShowHelpFile()
{
    const QString own = AddSlash(ProgramFolder()) + HelpFileName;
    // The program folder's copy is preferred; otherwise LocateDataFile searches, and an empty
    // result means neither place has it.
    const QString helpFile = IsFile(own) ? own : LocateDataFile(HelpFileName);
    if (helpFile.isEmpty()) {
        ShowMessageBox("System Message", 240, 250, "Help File Not Found.", 0, 0, 0, Colour::Silver, "ARIAL", 8, "2",
                       "1");
        return;
    }
    if (Shell().open(helpFile) != ShellLauncher::OpenedResult)
        ShowCouldNotOpen(helpFile);
}

void ShowVolumeControl()
{
    WindowActions& windows = WindowSystem();
    if (!windows.volumeControlRunning()) {
        // A start result of 0 counts as failure; any other value is kept through setVolumeControl.
        const qint64 started = Shell().start(VolumeControlProgram, {});
        if (started == 0) {
            ShowCouldNotOpen(QStringLiteral("The Volume Control"));
            return;
        }
        windows.setVolumeControl(started);
        ProcessPendingEvents();
        // Pending events and a short wait give the new program time to come up before the second
        // check.
        SleepMilliseconds(200);
    }
    // Checked again because a program just started may not be running yet. The window is then
    // placed at 210,230 with size 220×214, scaled by glScaleX and glScaleY.
    if (windows.volumeControlRunning())
        windows.raiseVolumeControl(QRect(RoundToInt(210 * glScaleX), RoundToInt(230 * glScaleY),
                                         RoundToInt(220 * glScaleX), RoundToInt(214 * glScaleY)));
}

void ShowFolderOfFile(const QString& path)
{
    // A bare name has no folder part, so nothing opens.
    const QString folder = folderPart(path);
    if (!folder.isEmpty())
        Shell().open(folder);
}
