#pragma once

#include "services/Sorting.h"

#include <QList>
#include <QString>

// Opens the viewer on a copy of the file list, showing path, and enters full-screen mode; the viewer
// then lives on through its form procedures. Does nothing while a viewer is open: a second click of
// a double click may arrive while the first one is still opening it.
void OpenImageViewer(const QList<FileEntry>& fileList, const QString& folder, const QString& path);
bool IsViewerOpen();
// Esc's action: leaves the viewer (not while a flat button is held, nor while a slide show runs),
// reporting the picture it ended on when that is more than one picture away from the start.
void ExitViewer();
// Unloads the viewer's forms without the steps of leaving.
void ReleaseViewer();
