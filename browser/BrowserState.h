#pragma once

#include <QString>
#include <QStringList>

// What the browser shows: the folder, its drive and the file-list view; kept in the settings file.
inline QString glCurFolderName;
inline QString glCurDrive;
inline QString glCurThumbNailType;
// The file selected last, as a full path.
inline QString glCurFileName;
// The picture the viewer ended on, for the file list to show; -1 when there is none.
inline qint32 glViewerFileNo = -1;
inline quint8 glViewerMovedYN = 0;
// Saved and visited folders, with one empty spare entry.
inline QStringList glPathList{QString()};

// The state a fresh main screen starts from.
void ResetBrowserState();
