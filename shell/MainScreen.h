#pragma once

#include <QPointer>
#include <QString>

class MDITForm;
class TForm;

// The four forms of the main screen, from BuildMainScreen to CloseMainScreen.
inline QPointer<TForm> glTopForm;
inline QPointer<TForm> glLeftForm;
inline QPointer<TForm> glBottomForm;
inline QPointer<TForm> glDriveButtonForm;

inline quint8 glMainScreenLoadedYN = 0;
inline QString glButtonStyleName;

// The frame the main screen is built on; set when the frame loads.
inline QPointer<MDITForm> glMainFrame;

// Builds the bars in the current skin and takes the folder of a file named on the command line.
void BuildMainScreen(const QString& commandLine);
// Saves the settings first when saveFirst is 1; then unloads the main screen's forms.
void CloseMainScreen(quint8 saveFirst);
// Rebuilds the main screen in skin row chosenRow, keeping folder and view; saves nothing.
void ChangeSkin(int chosenRow);
