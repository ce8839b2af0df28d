#pragma once

#include <QString>

class MDITForm;

// The frame's life: load (title, maximised, wheel hook), first activation (metrics, main screen)
// and unload (hook removed, settings saved, every other window closed).
void LoadMainFrame(MDITForm& frame);
void ActivateMainFrame(const QString& commandLine);
void UnloadMainFrame();
