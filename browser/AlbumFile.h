#pragma once

#include "platform/SafeFile.h"

#include <QString>
#include <QStringList>

// The album files, read and written here only: one playlist per album, in a folder per kind
// ("MP3", "PHOTO", "MOVIE") in the program folder, named after the album with ".m3u". Line 1 is
// "#EXTM3U", every further line the full path of one file; lines end in CR LF, in UTF-8.

// "ALBUMMP3", "ALBUMPHOTO" or "ALBUMMOVIE" in the program folder; no trailing '/'.
QString AlbumFolder(const QString& albumType);
QString AlbumFilePath(const QString& albumType, const QString& albumName);
// Whether a file of this name belongs in an album of the kind, by its last four characters.
bool AlbumTakesFile(const QString& albumType, const QString& path);
// The albums of a kind: the album folder's entries other than sub-folders and "STNF", without
// their last four characters, sorted ignoring case; none when the folder is missing.
QStringList AlbumNames(const QString& albumType);
// The album's lines that name existing regular files, trimmed, in file order. Nothing is ever
// opened but the album file itself, and that only when it is a regular file.
QStringList ReadAlbumFile(const QString& file);

// Writes an album file: the header at once, then a line per path added. The old file stays
// whole until Commit puts the new one in its place.
class AlbumWriter
{
public:
    explicit AlbumWriter(const QString& file);
    // False when the path cannot be stored as one line or the write failed.
    bool AddPath(const QString& path);
    // False when the file could not be written.
    bool Commit();

private:
    SafeFile::Writer m_file;
    bool m_ok = false;
};
