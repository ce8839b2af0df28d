#pragma once

#include <QString>

// Makes a bitmap file the desktop wallpaper. Non-zero when done, 0 when the desktop is unknown
// or refused.
class WallpaperSetter
{
public:
    virtual ~WallpaperSetter() = default;
    virtual int setWallpaper(const QString& path) = 0;
    // Why the last setting failed, for a message to the user; empty when it did not.
    virtual QString lastProblem() const = 0;
};

class SystemWallpaperSetter : public WallpaperSetter
{
public:
    int setWallpaper(const QString& path) override;
    QString lastProblem() const override { return m_problem; }

private:
    QString m_problem;
};

WallpaperSetter& Wallpaper();
void SetWallpaperSetter(WallpaperSetter* setter);
