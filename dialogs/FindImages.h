#pragma once

#include "services/Sorting.h"

#include <QList>
#include <QString>
#include <QStringList>

// The find dialog's state, one dialog at a time.
// Where the search looks: a folder, or "All HardDrives" for every fixed drive.
inline QString glFindFolder;
// The file-name patterns of every folder, in order; an empty first entry means none.
inline QStringList glFindPatterns{QString()};
// The files found, with one empty spare entry.
inline QList<FileEntry> glFindResult{FileEntry{}};
inline qint32 glFindCount = 0;
// Bytes of the files found; the browser reads it once the dialog has closed.
inline float glFindTotFileSize = 0;
// 1 while a search runs; clearing it stops the search at its next entry.
inline quint8 glFindingYN = 0;
// 1 when the next printable key in a box first empties the box.
inline quint8 glFindReplaceYN = 0;

inline const QString AllHardDrives = QStringLiteral("All HardDrives");

// Shows the "Find Images" dialog modally. When it closes with files found, they become the file
// list, and a search in another existing folder makes that the folder.
void OpenFindImages(QString& folder, QList<FileEntry>& fileList);

// The dialog's form procedure.
void FINDIMAGEFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                       qint32 Reserved1, qint32 Reserved2);
