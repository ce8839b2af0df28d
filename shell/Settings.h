#pragma once

#include <QString>

// "PX.CFG": 262 bytes at fixed offsets: the folder (250), the view (10) and the skin (2).
QString SettingsFilePath();
// The stored value of "CURFOLDERNAME", "CURTHUMBNAILTYPE" or "CURSKINNO"; empty when missing.
QString ReadSetting(const QString& key);
// Writes the three settings from memory; the file is never shortened.
void SaveSettings();
// Takes the settings that the first build of the main screen reads.
void LoadSettings();
// Makes the settings in memory usable: a folder that exists on a ready drive, a known view and
// a skin of the table. Falls back to the home folder and its drive.
void ValidateSettings();
