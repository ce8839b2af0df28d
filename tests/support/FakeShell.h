#pragma once

#include "platform/Shell.h"
#include "platform/Wallpaper.h"

#include <QStringList>

// Records what would have been handed to other programs. Installed for its lifetime.
class FakeShell : public ShellLauncher
{
public:
    FakeShell();
    ~FakeShell() override;

    int open(const QString& path) override;
    bool start(const QString& program, const QStringList& arguments) override;

    int openResult = OpenedResult;
    QStringList opened;
    QList<QStringList> started;
};

class FakeWallpaper : public WallpaperSetter
{
public:
    FakeWallpaper();
    ~FakeWallpaper() override;

    int setWallpaper(const QString& path) override;

    int result = 1;
    QStringList set;
};
