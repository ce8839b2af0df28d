#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

// The File Menu at the mouse pointer for the file list's cell index, or for no cell (-1). An
// unchecked cell is checked first.
void ShowFileMenu(int index);
// Runs "CUT", "COPY", "PASTE", "RENAME" or "DELETE" from a key of the file list, or with an empty
// command the row chosen in the File Menu; closes the menu.
void DoFileMenuCommand(const QString& command);
// Where the File Menu opens for a pointer at screen pixels, in design pixels: beside the pointer,
// or to its left near the right edge and above it near the bottom.
QPointF FileMenuPlace(QPoint pointer);
