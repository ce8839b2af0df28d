#pragma once

#include <QString>

// 1 once the first build has read the settings and built the skin table.
inline quint8 glMainScreenLoadedYN = 0;

// Builds the bars in the current skin and takes the folder of a file named on the command line.
void BuildMainScreen(const QString& commandLine);
// Saves the settings first when saveFirst is 1; then unloads the main screen's forms.
void CloseMainScreen(quint8 saveFirst);
// Rebuilds the main screen in skin row chosenRow, keeping folder and view; saves nothing.
void ChangeSkin(int chosenRow);
