/*
 * Hands files and programs to the desktop through xdg-open and detached processes, and keeps a
 * reason for the user in m_problem whenever an attempt fails. Before a file is opened, xdg-mime is
 * asked for its type's default program and xdg-open is looked for, so a missing association gives
 * a reason rather than a silent failure. Shell() returns the launcher set with SetShellLauncher,
 * or the built-in system one.
 */
#include "platform/Shell.h"

#include "platform/DesktopPortal.h"
#include "platform/MissingProgram.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace {

// Not owned; setting nullptr brings back the built-in system launcher.
ShellLauncher* installedLauncher = nullptr;

// Empty when a program is set to open the file, else why none is.
QString missingAssociation(const QString& path)
{
    // Folders skip the type query.
    if (QFileInfo(path).isDir())
        return {};
    const QMimeType kind = QMimeDatabase().mimeTypeForFile(path);
    if (const QString missing = MissingProgramText("xdg-mime"); !missing.isEmpty())
        return missing;
    QProcess query;
    query.start("xdg-mime", {"query", "default", kind.name()});
    // Blocks the caller for up to 2 s. On timeout the process is killed and waited on for up to
    // 500 ms more.
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(500);
        return QStringLiteral("xdg-mime did not answer.");
    }
    if (query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty())
        return {};
    return "No program is set to open " + kind.comment() + " files (" + kind.name() + ").";
}

} // namespace

int SystemShellLauncher::open(const QString& path)
{
    m_problem.clear();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_problem = QStringLiteral("The file is not there.");
        return 0;
    }
    m_problem = missingAssociation(path);
    if (m_problem.isEmpty())
        m_problem = MissingProgramText("xdg-open");
    if (!m_problem.isEmpty())
        return 0;
    if (QProcess::startDetached("xdg-open", {path}))
        return OpenedResult;
    m_problem = QStringLiteral("xdg-open could not be started.");
    return 0;
}

qint64 SystemShellLauncher::start(const QString& program, const QStringList& arguments)
{
    m_problem.clear();
    qint64 processId = 0;
    // The process is detached, so it outlives this one; an empty program name is never started.
    if (!program.isEmpty() && QProcess::startDetached(program, arguments, QString(), &processId))
        return processId;
    m_problem = MissingProgramText(program);
    if (m_problem.isEmpty())
        m_problem = program + " could not be started.";
    return 0;
}

bool SystemShellLauncher::openWith(const QString& path)
{
    // m_problem is not cleared here, so the portal note is appended to whatever the previous call
    // left.
    if (OfferOpenWithChooser(path))
        return true;
    m_problem += QStringLiteral(" No desktop portal offers a choice of programs (xdg-desktop-portal).");
    return false;
}

ShellLauncher& Shell()
{
    static SystemShellLauncher system;
    return installedLauncher ? *installedLauncher : system;
}

void SetShellLauncher(ShellLauncher* launcher)
{
    installedLauncher = launcher;
}
