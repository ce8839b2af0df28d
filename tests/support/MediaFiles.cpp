/*
 * Makes real and broken media files for tests. Ffmpeg runs the ffmpeg program with quiet,
 * non-interactive options and counts only a normal zero exit as success; WriteColourMovie and
 * WriteTone give it generated sources. AttachCover opens an existing file with TagLib and adds a
 * front cover in the tag form its ending calls for. FlacClaimingHugePicture and CutMp4 assemble
 * broken bytes by hand from big-endian fields, with neither program nor library.
 */
#include "tests/support/MediaFiles.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <taglib/asffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

namespace MediaFiles {

namespace {

TagLib::ByteVector vectorOf(const QByteArray& bytes)
{
    return TagLib::ByteVector(bytes.constData(), unsigned(bytes.size()));
}

QByteArray big32(quint32 value)
{
    QByteArray bytes(4, '\0');
    // Big-endian, so 24 becomes 00 00 00 18.
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A metadata block header: the last-block flag and type, then a 24-bit length.
QByteArray flacBlock(int type, bool last, const QByteArray& content)
{
    // mid(1) drops the top byte, leaving a 24-bit length, so content must stay under 16 MiB; for
    // 34 bytes the length bytes are 00 00 22, and a last block of type 6 starts with 0x86.
    return QByteArray(1, char((last ? 0x80 : 0) | type)) + big32(quint32(content.size())).mid(1) + content;
}

TagLib::FLAC::Picture* flacPicture(const QByteArray& picture, const QString& mimeType)
{
    // Allocated with new because TagLib's addPicture takes ownership.
    auto* block = new TagLib::FLAC::Picture;
    block->setType(TagLib::FLAC::Picture::FrontCover);
    block->setMimeType(TagLib::String(mimeType.toStdString()));
    block->setData(vectorOf(picture));
    return block;
}

QString suffixOf(const QString& path)
{
    // Lower-cased text after the last dot, so "Song.MP3" gives "mp3"; with no dot, lastIndexOf
    // gives -1 and the whole path comes back.
    return path.mid(path.lastIndexOf('.') + 1).toLower();
}

} // namespace

bool Ffmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    // -nostdin keeps ffmpeg off standard input, -v error limits output to errors, and -y
    // overwrites an existing output.
    ffmpeg.start("ffmpeg", QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    // Waits up to two minutes; failing to start, crashing or a nonzero exit all count as failure.
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

bool WriteColourMovie(const QString& path, QColor colour, QSize size, const QString& encoder)
{
    // name() gives "#rrggbb", and mid(1) drops the '#': red at 320 x 240 gives
    // "color=c=0xff0000:s=320x240:d=2:r=10", 20 frames over two seconds.
    const QString source =
        QStringLiteral("color=c=0x%1:s=%2x%3:d=2:r=10").arg(colour.name().mid(1)).arg(size.width()).arg(size.height());
    return Ffmpeg({"-f", "lavfi", "-i", source, "-c:v", encoder, "-pix_fmt", "yuv420p", path});
}

bool WriteTone(const QString& path)
{
    const QString suffix = suffixOf(path);
    QStringList codec;
    // Any other ending leaves the audio codec to ffmpeg's choice by file name.
    if (suffix == "ogg")
        codec = {"-c:a", "libvorbis"};
    else if (suffix == "m4a" || suffix == "mp4")
        codec = {"-c:a", "aac"};
    return Ffmpeg(QStringList{"-f", "lavfi", "-i", "sine=f=440:d=1"} + codec + QStringList{path});
}

bool AttachCover(const QString& path, const QByteArray& picture, const QString& mimeType)
{
    const QByteArray name = QFile::encodeName(path);
    const QString suffix = suffixOf(path);
    const TagLib::String mime(mimeType.toStdString());
    if (suffix == "mp3" || suffix == "wav") {
        // One frame serves both ID3v2 cases; the tag takes ownership when the frame is added.
        auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        frame->setMimeType(mime);
        frame->setPicture(vectorOf(picture));
        if (suffix == "mp3") {
            TagLib::MPEG::File file(name.constData(), false);
            // true creates an ID3v2 tag when the file has none.
            file.ID3v2Tag(true)->addFrame(frame);
            return file.save();
        }
        TagLib::RIFF::WAV::File file(name.constData(), false);
        file.ID3v2Tag()->addFrame(frame);
        return file.save();
    }
    if (suffix == "flac") {
        TagLib::FLAC::File file(name.constData(), false);
        file.addPicture(flacPicture(picture, mimeType));
        return file.save();
    }
    if (suffix == "ogg") {
        TagLib::Ogg::Vorbis::File file(name.constData(), false);
        file.tag()->addPicture(flacPicture(picture, mimeType));
        return file.save();
    }
    if (suffix == "opus") {
        TagLib::Ogg::Opus::File file(name.constData(), false);
        file.tag()->addPicture(flacPicture(picture, mimeType));
        return file.save();
    }
    if (suffix == "m4a") {
        TagLib::MP4::File file(name.constData(), false);
        // Any MIME type other than image/png is stored as JPEG.
        const auto format = mimeType == "image/png" ? TagLib::MP4::CoverArt::PNG : TagLib::MP4::CoverArt::JPEG;
        // setItem replaces any existing cover list with one that holds only this picture.
        file.tag()->setItem("covr",
                            TagLib::MP4::CoverArtList().append(TagLib::MP4::CoverArt(format, vectorOf(picture))));
        return file.save();
    }
    if (suffix == "wma") {
        TagLib::ASF::File file(name.constData(), false);
        TagLib::ASF::Picture cover;
        cover.setType(TagLib::ASF::Picture::FrontCover);
        cover.setMimeType(mime);
        cover.setPicture(vectorOf(picture));
        file.tag()->addAttribute("WM/Picture", TagLib::ASF::Attribute(cover));
        return file.save();
    }
    // Other endings get no cover and report failure.
    return false;
}

QByteArray FlacClaimingHugePicture()
{
    QByteArray streamInfo(34, '\0');
    // 4096-sample blocks, 44100 Hz, two channels of 16 bits.
    streamInfo[0] = 0x10;
    // Bytes 0-1 and 2-3 hold the minimum and maximum block size, each 0x1000 = 4096 once its high
    // byte is set.
    streamInfo[2] = 0x10;
    // At 10 come a 20-bit rate, 3 bits of channels minus one and 5 bits of bits minus one: 44100
    // << 12, 1 << 9 for two channels, 15 << 4 for 16 bits.
    qToBigEndian<quint32>((44100u << 12) | (1u << 9) | (15u << 4), streamInfo.data() + 10);
    const QByteArray mime = "image/png";
    // Type 3, the MIME length and text, an empty description, 64 x 64 at 24 bits, 0 colours, then
    // a data length of 0xFFFFFFFF over only 64 bytes.
    const QByteArray picture = big32(3) + big32(quint32(mime.size())) + mime + big32(0) + big32(64) + big32(64) +
                               big32(24) + big32(0) + big32(0xFFFFFFFFu) + QByteArray(64, '\x5A');
    // The block headers carry true lengths, so the stream can be walked; only the picture's inner
    // length overstates.
    return "fLaC" + flacBlock(0, false, streamInfo) + flacBlock(6, true, picture) + QByteArray(256, '\xFF');
}

QByteArray CutMp4()
{
    // A 24-byte box: size, type, brand, minor version and two compatible brands.
    const QByteArray fileType = big32(24) + "ftypisom" + big32(0x200) + "isomiso2";
    // The movie box claims a megabyte; its header box is cut after its version.
    const QByteArray movie = big32(1000000) + "moov" + big32(108) + "mvhd" + QByteArray(4, '\0');
    // 44 bytes in all, far short of the million the movie box claims.
    return fileType + movie;
}

} // namespace MediaFiles
