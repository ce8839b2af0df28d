#pragma once

#include <QString>

// The per-user data folder (settings, path list, albums, pasted picture); created on first use.
// No trailing '/'.
QString ProgramDataFolder();

// The folder where desktops keep a user's own wallpapers; created on first use. Ends in '/'.
QString BackgroundsFolder();
