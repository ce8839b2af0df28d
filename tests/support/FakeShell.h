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
    // Process ids 1001, 1002 ... in the order of the starts; 0 while canStart is false.
    qint64 start(const QString& program, const QStringList& arguments) override;
    void openWith(const QString& path) override;

    int openResult = OpenedResult;
    bool canStart = true;
    QStringList opened;
    QList<QStringList> started;
    QStringList offeredOpenWith;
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
