#pragma once

#include <QString>

// What a file is, told by the last four characters of its trimmed, upper-cased name. Every
// screen asks this one table, so a kind is listed, shown and opened alike everywhere.
enum class FileKind
{
    Other,
    Picture,
    Movie,
    Sound,
    Playlist
};
FileKind KindOfFile(const QString& name);

// 1 or 0.
int IsPictureFile(const QString& name);
int IsMovieFile(const QString& name);
int IsSoundFile(const QString& name);
int IsPlaylistFile(const QString& name);
int IsListableFile(const QString& name, const QString& unused = QString());
// Movies, sound files and playlists are handed to the desktop's programs, never the viewer.
bool OpensInDesktopProgram(const QString& name);
// The name patterns of every listable kind, pictures first, as "*.BMP" or "*.JPEG".
QStringList ListableFilePatterns();
// The last four characters of the trimmed name, upper-cased.
QString KindSuffix(const QString& name);
