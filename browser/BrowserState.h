#pragma once

#include "services/Sorting.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the browser shows: the folder, its drive and the file-list view; kept in the settings file.
inline QString glCurFolderName;
inline QString glCurDrive;
inline QString glCurThumbNailType;
// The file selected last, as a full path.
inline QString glCurFileName;
// The files of the file list, with one empty spare entry; handed to the viewer and the find
// dialog as an argument.
inline QList<FileEntry> glFileList{FileEntry{}};
// Saved and visited folders, with one empty spare entry.
inline QStringList glPathList{QString()};

// Every global of the browser, the main screen's forms included, back to its start value.
void ResetBrowserState();
