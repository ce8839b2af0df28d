#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

// Movies and sound files made at test time: ffmpeg writes them (a missing ffmpeg fails the
// writer, never the reader under test), TagLib adds their covers. Nothing is kept on disk.
namespace MediaFiles {

// Runs ffmpeg quietly, overwriting; false when it fails or is not installed.
bool Ffmpeg(const QStringList& arguments);
// A two-second movie of one colour in the container its name says, with the given video encoder.
bool WriteColourMovie(const QString& path, QColor colour, QSize size = QSize(320, 240),
                      const QString& encoder = "libx264");
// A one-second tone in the format its name says (".mp3", ".flac", ".ogg", ".opus", ".m4a", ".wma",
// ".wav", ".mp4" for a movie with sound only).
bool WriteTone(const QString& path);
// Sets the picture as the front cover in the tag that the file's format keeps covers in: ID3v2
// APIC, a FLAC picture block, Ogg's METADATA_BLOCK_PICTURE, MP4's "covr", WMA's "WM/Picture".
bool AttachCover(const QString& path, const QByteArray& picture, const QString& mimeType = "image/png");
// A FLAC file whose only picture block says its picture is 4 GB long.
QByteArray FlacClaimingHugePicture();
// An MP4 cut inside its movie box: the header says far more than follows.
QByteArray CutMp4();

} // namespace MediaFiles
