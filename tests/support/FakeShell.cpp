/*
 * Stands in for the shell launcher and the wallpaper setter, each registered when built and
 * cleared when destroyed, logging each request and answering from preset fields.
 */
#include "tests/support/FakeShell.h"

FakeShell::FakeShell()
{
    SetShellLauncher(this);
}

FakeShell::~FakeShell()
{
    SetShellLauncher(nullptr);
}

int FakeShell::open(const QString& path)
{
    opened.append(path);
    return openResult;
}

qint64 FakeShell::start(const QString& program, const QStringList& arguments)
{
    // The program comes first, then its arguments, one list per start.
    started.append(QStringList{program} + arguments);
    return canStart ? 1000 + started.size() : 0;
}

bool FakeShell::openWith(const QString& path)
{
    offeredOpenWith.append(path);
    return canOfferOpenWith;
}

FakeWallpaper::FakeWallpaper()
{
    SetWallpaperSetter(this);
}

FakeWallpaper::~FakeWallpaper()
{
    SetWallpaperSetter(nullptr);
}

int FakeWallpaper::setWallpaper(const QString& path)
{
    set.append(path);
    return result;
}
