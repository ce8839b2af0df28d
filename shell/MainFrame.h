#pragma once

#include <QString>

class MDITForm;

// The frame's life: load (title, maximised, wheel hook), first activation (metrics, main screen)
// and unload (hook removed, settings saved, every other window closed).
void LoadMainFrame(MDITForm& frame);
void ActivateMainFrame(const QString& commandLine);
void UnloadMainFrame();
// A later start handed its command line over: the frame comes to the front and opens the picture
// it names, if any, as a start with it would.
void TakeHandedCommandLine(const QString& commandLine);
