#pragma once

#include <QString>
#include <QStringList>

// The file of saved folders: records of scrambled characters, each ended by a space and a NUL.
// Records are only appended or marked deleted (the space becomes 0x03); the file is never
// rewritten. Characters outside 32..126 and '%' are stored as '%' and two hex digits per UTF-8
// byte, so every folder name survives the plain-text records.

// "PLD.PXF" in the program's folder.
QString PathListFileName();
// Appends every record that reads back as plain text to list; a list of one empty entry takes
// the first in that entry. A missing or empty file leaves the list as it is.
void ReadPathListFile(const QString& file, QStringList& list);
// Only when the file exists and the trimmed path is not empty; false when nothing was written,
// and then the file is as long as before. A record cut off part-way (a crash) is written over.
bool AppendPathListRecord(const QString& file, const QString& path);
// Marks the first record equal to path (trimmed, upper-cased) deleted.
void MarkPathListRecordDeleted(const QString& file, const QString& path);
