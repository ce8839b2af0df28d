#pragma once

#include <QString>

// The panel of the viewer's whole file list as cached thumbnails, four to a row, opened on the
// picture shown; choosing a cell shows that picture.
void ShowViewerFileList();
// Ends the panel after a choice (Enter or a click shows the chosen picture) or Esc.
void OnViewerFileListChoice();
// Closes the panel without a choice.
void CloseViewerFileList();

// The panel's form procedure.
void VIEWIMAGEFILELISTLOCALMENUCLASSPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift,
                                         double X, double Y, qint32 Reserved1, qint32 Reserved2);
