#pragma once

#include <QString>

// 1 once the first build has read the settings and built the skin table.
inline quint8 glMainScreenLoadedYN = 0;

// Builds the bars in the current skin and hands over to the browser: the drive bar, the folder of
// a file named on the command line, and that file opened.
void BuildMainScreen(const QString& commandLine);
// The hand-over to the browser: the folder of the file that commandLine names is read and the
// file opened as if chosen in the file list; an empty command line reads the current folder.
void ShowCommandLinePicture(const QString& commandLine);
// Saves the settings first when saveFirst is 1; then unloads the browser's lists and the main
// screen's forms.
void CloseMainScreen(quint8 saveFirst);
// After the skin pop-up: rebuilds the main screen in the chosen skin, keeping folder and view,
// saving nothing; without a choice only closes the pop-up.
void ChangeSkin();
