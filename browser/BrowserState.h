#pragma once

#include "services/Sorting.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the browser shows: the folder, its drive and the file-list view; kept in the settings file.
inline QString glCurFolderName;
// The mount point holding the folder ("/", "/media/usb"), never upper-cased.
inline QString glCurDrive;
inline QString glCurThumbNailType;
// The file selected last, as a full path; empty when none.
inline QString glCurFileName;
// The sub-folders of the current folder, sorted, with one empty spare entry.
inline QStringList glFolderNames{QString()};
// The files of the file list, with one empty spare entry; handed to the viewer and the find
// dialog as an argument.
inline QList<FileEntry> glFileList{FileEntry{}};
// Bytes of the listed files put into glFileList by the last folder read or find.
inline float glTotFileSize = 0;
// A folder of the path list; SavedYN 1 when it is in the path-list file.
struct PathEntry
{
    QString PathName;
    quint8 SavedYN = 0;
};
// The saved folders, sorted, then the folders shown in this run, in the order first shown; an
// empty list is one entry with an empty path.
inline QList<PathEntry> glPathList{PathEntry{}};

// 1 while a pop-up of the browser is open in glLocalMenu.
inline quint8 glLocalMenuOpenYN = 0;
// 1 while the file list shows a find result; every folder read clears it.
inline quint8 glShowingFindResultYN = 0;
// 1 while Enter opens the file under the cursor at once.
inline quint8 glEnterOpensYN = 0;

// The album kind of the last album button ("MP3", "PHOTO" or "MOVIE") and the album open.
inline QString glCurAlbumType;
inline QString glCurAlbumName;
// 1 while the album basket panel is shown.
inline quint8 glAlbumBasketShownYN = 0;

// Every global of the browser, the main screen's forms included, back to its start value.
void ResetBrowserState();
