/*
 * Finds the cover of a sound file. TagLib opens it without reading audio properties, and the
 * picture frames or blocks of whichever container it turns out to be are offered in turn to one
 * Cover, which keeps the first front cover, else the first picture. Those bytes are decoded by
 * content within the bound; when none are found or they do not decode, "cover.jpg" and then
 * "folder.jpg" in the file's folder are tried.
 */
#include "pictures/SoundCover.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <taglib/asffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

namespace {

constexpr int FrontCover = 3;

struct Cover
{
    QByteArray bytes;
    bool front = false;
};

// The front cover when the tag marks one, else the first picture.
void consider(Cover& best, const TagLib::ByteVector& data, bool front)
{
    // Empty data is never kept. With nothing kept, any picture is taken; a kept non-front picture
    // gives way only to a front cover; a kept front cover stays. For back, front, front the back
    // is taken, then the first front replaces it, and the second is ignored.
    if (data.isEmpty() || (!best.bytes.isEmpty() && (best.front || !front)))
        return;
    best = {QByteArray(data.data(), qsizetype(data.size())), front};
}

void fromId3v2(Cover& best, const TagLib::ID3v2::Tag* tag)
{
    if (!tag)
        return;
    for (const TagLib::ID3v2::Frame* frame : tag->frameList("APIC")) {
        if (const auto* picture = dynamic_cast<const TagLib::ID3v2::AttachedPictureFrame*>(frame))
            consider(best, picture->picture(), picture->type() == FrontCover);
    }
}

void fromPictureBlocks(Cover& best, const TagLib::List<TagLib::FLAC::Picture*>& pictures)
{
    for (const TagLib::FLAC::Picture* picture : pictures)
        consider(best, picture->data(), picture->type() == FrontCover);
}

QByteArray embeddedCover(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // false: the audio properties are not read, only the tags.
    TagLib::FileRef ref(name.constData(), false);
    TagLib::File* file = ref.file();
    // A file TagLib cannot open yields no bytes, and SoundCover then looks beside it.
    if (!file || !file->isValid())
        return {};
    Cover best;
    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file))
        fromId3v2(best, mpeg->ID3v2Tag());
    else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file))
        fromId3v2(best, wav->ID3v2Tag());
    else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file)) {
        // FLAC's own picture blocks are offered before its ID3v2 tag, so among pictures of equal
        // standing a block's wins.
        fromPictureBlocks(best, flac->pictureList());
        fromId3v2(best, flac->ID3v2Tag());
    } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(file)) {
        if (TagLib::MP4::Tag* tag = mp4->tag(); tag && tag->contains("covr")) {
            // MP4 cover art carries no picture type, so each counts as not front and the first one
            // is kept.
            for (const TagLib::MP4::CoverArt& art : tag->item("covr").toCoverArtList())
                consider(best, art.data(), false);
        }
    } else if (auto* asf = dynamic_cast<TagLib::ASF::File*>(file)) {
        if (TagLib::ASF::Tag* tag = asf->tag()) {
            for (const TagLib::ASF::Attribute& attribute : tag->attribute("WM/Picture")) {
                const TagLib::ASF::Picture picture = attribute.toPicture();
                if (picture.isValid())
                    consider(best, picture.picture(), picture.type() == TagLib::ASF::Picture::FrontCover);
            }
        }
    } else if (auto* xiph = dynamic_cast<TagLib::Ogg::XiphComment*>(file->tag())) {
        fromPictureBlocks(best, xiph->pictureList());
    }
    return best.bytes;
}

// The bytes take the same way as a picture file, decoded by content under the allocation budget.
Picture decodeCover(const QByteArray& bytes, QSize bound)
{
    // Bytes beyond the allocation budget, 1024 MB at 1024, are not decoded at all.
    if (bytes.isEmpty() || bytes.size() > qint64(PictureAllocationLimitMB) * 1024 * 1024)
        return {};
    // With no name, content alone decides how the bytes decode.
    return DecodePictureBytes(bytes, QString(), bound);
}

Picture coverBeside(const QString& path, QSize bound)
{
    const QFileInfo sound(path);
    const QDir folder = sound.dir();
    // The folder is listed once; the two wanted names are matched against it in any letter case.
    const QStringList names = folder.entryList(QDir::Files | QDir::Readable);
    // "cover.jpg" is tried before "folder.jpg", and every entry matching a name is tried until one
    // decodes.
    for (const QString& wanted : {QStringLiteral("cover.jpg"), QStringLiteral("folder.jpg")}) {
        for (const QString& name : names) {
            if (name.compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            const QString candidate = folder.filePath(name);
            if (!FileSystem::IsRegularFile(candidate))
                continue;
            Picture picture = DecodePictureFile(candidate, bound);
            if (!picture.isEmpty())
                return picture;
        }
    }
    return {};
}

} // namespace

Picture SoundCover(const QString& path, QSize bound)
{
    if (!FileSystem::IsRegularFile(path))
        return {};
    // The embedded cover comes first; no embedded bytes give an empty picture, and the folder is
    // searched.
    Picture cover = decodeCover(embeddedCover(path), bound);
    return cover.isEmpty() ? coverBeside(path, bound) : cover;
}
