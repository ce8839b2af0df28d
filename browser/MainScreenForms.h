#pragma once

#include <QPointer>

class TForm;

// The four forms of the main screen, from BuildMainScreen to CloseMainScreen. The shell builds
// them; the browser's form procedures paint and read them, so they live with the browser.
inline QPointer<TForm> glTopForm;
inline QPointer<TForm> glLeftForm;
inline QPointer<TForm> glBottomForm;
inline QPointer<TForm> glDriveButtonForm;
