#pragma once

#include <QString>

// The per-user data folder (settings, path list, albums, pasted picture); created on first use.
// No trailing '/'.
QString ProgramDataFolder();

// The folder where desktops keep a user's own wallpapers; created on first use. Ends in '/'.
QString BackgroundsFolder();

// A file the program ships, found in the data folders (ProgramDataFolder first, then the installed
// ones), then in the data folder beside the program (../share/<organisation>/<application>, as
// installed under any prefix and as the build tree has it); empty when none holds it. The name's
// case counts.
QString LocateDataFile(const QString& name);
