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
    // Records the offer; answers canOfferOpenWith.
    bool openWith(const QString& path) override;
    QString lastProblem() const override { return problem; }

    int openResult = OpenedResult;
    bool canStart = true;
    bool canOfferOpenWith = true;
    // What the launcher says went wrong, as a missing program would make it say.
    QString problem;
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
    QString lastProblem() const override { return problem; }

    int result = 1;
    QString problem;
    QStringList set;
};
