#pragma once

#include <QString>

// Moving through glViewFileList: Page Up and Page Down (with "First Image" and "Last Image" at the
// ends), Home and End. Sound and movie entries are stepped over.
void ShowPreviousPicture();
void ShowNextPicture();
void ShowFirstPicture();
void ShowLastPicture();

// Sound and movie entries, and the empty spare entry, are no pictures to step onto.
bool IsNonPicture(const QString& path);
// Moves glViewCurNo "UP" or "DOWN" past non-pictures when the candidate is one.
void SkipNonPictures(const QString& direction, const QString& candidate);
// The picture the previous ("UP") or next ("DOWN") picture would show; empty at the end of the
// list or when only sound and movie entries lie that way.
QString NeighbourPicturePath(const QString& direction);
