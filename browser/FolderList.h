#pragma once

#include <QString>
#include <QtGlobal>

// Reads glCurFolderName: its sub-folders fill the folder list, and with rebuildFlag 1 its
// listable files fill glFileList; then the file list is shown. The folder named searchText
// becomes the folder list's current row.
void ShowFolderList(const QString& searchText, quint8 rebuildFlag);
// Enters the sub-folder of that name of the current folder.
void EnterFolder(const QString& name);
// Back: the parent folder, with the folder just left as the current row; "/" is the only root.
void GoToParentFolder();
// The folder whose segment of the path label lies under a click at x twips into the label.
void GoToPathLabelSegment(double x);
// "/" and the mount points are held with their trailing '/'; every other folder without one.
QString HeldFolderName(const QString& folder);
