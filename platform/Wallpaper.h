#pragma once

#include <QString>

// Makes a bitmap file the desktop wallpaper. Non-zero when done, 0 when the desktop is unknown
// or refused.
class WallpaperSetter
{
public:
    virtual ~WallpaperSetter() = default;
    virtual int setWallpaper(const QString& path) = 0;
};

class SystemWallpaperSetter : public WallpaperSetter
{
public:
    int setWallpaper(const QString& path) override;
};

WallpaperSetter& Wallpaper();
void SetWallpaperSetter(WallpaperSetter* setter);
