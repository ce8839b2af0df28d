#pragma once

#include <QtGlobal>

// The favourite folders, saved in the path-list file, followed by the folders shown in this run.

// glPathList from the file, sorted; the folders noted in this run are dropped.
void LoadPathList();
// Shows glCurFolderName in the path label and notes it in the list: saveFlag 0 once as shown,
// saveFlag 1 saved to the file (the plus button beside the path field).
void NoteFolderInPathList(quint8 saveFlag);
// The "Path List" pop-up; nothing opens while the list is empty.
void ShowPathListMenu();
// After a choice or an Escape in the pop-up.
void OnPathListMenuChoice();
// Delete in the pop-up: asks, marks the folder deleted in the file and reopens the pop-up.
void DeletePathListEntry();
