#include "platform/Shell.h"

#include "platform/DesktopPortal.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

ShellLauncher* installedLauncher = nullptr;

bool hasAssociatedProgram(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
        return false;
    QProcess query;
    query.start("xdg-mime", {"query", "default", mime});
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(500);
        return false;
    }
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

int SystemShellLauncher::open(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !hasAssociatedProgram(path))
        return 0;
    return QProcess::startDetached("xdg-open", {path}) ? OpenedResult : 0;
}

qint64 SystemShellLauncher::start(const QString& program, const QStringList& arguments)
{
    qint64 processId = 0;
    if (program.isEmpty() || !QProcess::startDetached(program, arguments, QString(), &processId))
        return 0;
    return processId;
}

void SystemShellLauncher::openWith(const QString& path)
{
    OfferOpenWithChooser(path);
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
