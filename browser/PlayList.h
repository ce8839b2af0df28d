#pragma once

#include <QString>
#include <QtGlobal>

class MenuClass;

// Asks for an album name and writes the album of the kind rfAlbumType from the album basket,
// which it empties, or, when the basket is empty, from the list's checked files; only existing
// files of the kind go in. 1 when the album was written; 0 when the user gave no name or
// declined to overwrite, when nothing was there to write, or when the file could not be written
// (which the user is told).
quint8 GeneratePlayList(MenuClass& list, const QString& rfDefAlbumName, const QString& rfAlbumType);
