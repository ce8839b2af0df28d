#pragma once

#include <QString>

// Shows glFileList in the current view (large thumbnails, cached thumbnails or a plain list) and
// makes its first file current.
void ShowFileList();
// The one entry for every selection of a file; mode "IMAGECLICKED" for a click on a thumbnail's
// picture, empty otherwise. Selecting the current file again opens it.
void SelectFile(const QString& path, const QString& mode);
// The current file's path, size and date, and the list's totals, in the bottom bar.
void ShowFileStatus(const QString& path);
// After the viewer closed away from where it opened, the file list shows the picture it ended on.
void ShowViewerReturn();
