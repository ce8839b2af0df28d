#pragma once

#include <QString>

// Hands movies, sound files, albums, the help file, the volume control and folders to other
// programs.

// Opens the file with its associated program, then minimises the player of sound (so that the
// browser stays in view) or shows it normally; offers the desktop's choice of programs when no
// program took the file.
void OpenWithShell(const QString& path);
// Opens "PIXAROHELP.HTML" from the program folder or the installed data folder.
void ShowHelpFile();
// Starts the volume control, or brings the one started before to the front.
void ShowVolumeControl();
// Shows the folder holding the file (the bottom bar's path) in the file manager.
void ShowFolderOfFile(const QString& path);
