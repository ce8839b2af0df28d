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

bool FakeShell::start(const QString& program, const QStringList& arguments)
{
    started.append(QStringList{program} + arguments);
    return true;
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
