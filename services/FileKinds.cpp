/*
 * Decides what a file is by matching the last four characters of its trimmed, upper-cased name
 * against a fixed suffix table, where the first match wins. The yes/no tests, the desktop-program
 * rule and the listing patterns are all built on that one table. Because the suffix is always four
 * characters, three-letter extensions are stored with their dot and four-letter ones without it:
 * "photo.jpeg" gives "JPEG" and "a.jpg" gives ".JPG". The tests go through KindOfFile and the
 * patterns read the table directly, so one new row changes listing, opening and the patterns
 * together.
 */
#include "services/FileKinds.h"

#include "services/TextServices.h"

#include <QStringList>

#include <array>

namespace {

// One table row: a four-character suffix exactly as KindSuffix produces it, and the kind it stands
// for.
struct KindRow
{
    const char* suffix;
    FileKind kind;
};

// The kinds of the original program first, in its order; then the pictures, movies and sound of today.
constexpr std::array KindTable{
    KindRow{".BMP", FileKind::Picture},  KindRow{".GIF", FileKind::Picture},  KindRow{".JPG", FileKind::Picture},
    KindRow{".ICO", FileKind::Picture},  KindRow{".AVI", FileKind::Movie},    KindRow{".MPG", FileKind::Movie},
    KindRow{".CUR", FileKind::Picture},  KindRow{".WMF", FileKind::Picture},  KindRow{".EMF", FileKind::Picture},
    KindRow{".DAT", FileKind::Movie},    KindRow{".MP3", FileKind::Sound},    KindRow{".WAV", FileKind::Sound},
    KindRow{".M3U", FileKind::Playlist}, KindRow{"JPEG", FileKind::Picture},  KindRow{".PNG", FileKind::Picture},
    KindRow{"WEBP", FileKind::Picture},  KindRow{".TIF", FileKind::Picture},  KindRow{"TIFF", FileKind::Picture},
    KindRow{"HEIC", FileKind::Picture},  KindRow{"HEIF", FileKind::Picture},  KindRow{"AVIF", FileKind::Picture},
    KindRow{".JXL", FileKind::Picture},  KindRow{".SVG", FileKind::Picture},  KindRow{"SVGZ", FileKind::Picture},
    KindRow{".DNG", FileKind::Picture},  KindRow{".CR2", FileKind::Picture},  KindRow{".CR3", FileKind::Picture},
    KindRow{".NEF", FileKind::Picture},  KindRow{".ARW", FileKind::Picture},  KindRow{".ORF", FileKind::Picture},
    KindRow{".RW2", FileKind::Picture},  KindRow{".RAF", FileKind::Picture},  KindRow{".PEF", FileKind::Picture},
    KindRow{".MP4", FileKind::Movie},    KindRow{".M4V", FileKind::Movie},    KindRow{".MOV", FileKind::Movie},
    KindRow{".MKV", FileKind::Movie},    KindRow{"WEBM", FileKind::Movie},    KindRow{".WMV", FileKind::Movie},
    KindRow{".FLV", FileKind::Movie},    KindRow{".3GP", FileKind::Movie},    KindRow{".OGV", FileKind::Movie},
    KindRow{"FLAC", FileKind::Sound},    KindRow{".OGG", FileKind::Sound},    KindRow{"OPUS", FileKind::Sound},
    KindRow{".M4A", FileKind::Sound},    KindRow{".AAC", FileKind::Sound},    KindRow{".WMA", FileKind::Sound},
    KindRow{"M3U8", FileKind::Playlist}, KindRow{".PLS", FileKind::Playlist},
};

// Shared body of the Is...File tests, turning the kind comparison into the 1 or 0 they return.
int isKind(const QString& name, FileKind kind)
{
    return KindOfFile(name) == kind ? 1 : 0;
}

} // namespace

QString KindSuffix(const QString& name)
{
    // right(4) on a shorter name gives the whole name, so a name like "a.b" can never equal a
    // four-character row. Example: " holiday.Jpeg " trims to "holiday.Jpeg", whose last four
    // characters "Jpeg" upper-case to "JPEG".
    return TrimSpaces(name).right(4).toUpper();
}

FileKind KindOfFile(const QString& name)
{
    const QString suffix = KindSuffix(name);
    // Linear scan in table order; the first row with an equal suffix decides.
    for (const KindRow& row : KindTable) {
        if (suffix == QLatin1String(row.suffix))
            return row.kind;
    }
    // Any unmatched name, the empty one included, is Other.
    return FileKind::Other;
}

int IsPictureFile(const QString& name)
{
    return isKind(name, FileKind::Picture);
}

int IsMovieFile(const QString& name)
{
    return isKind(name, FileKind::Movie);
}

int IsSoundFile(const QString& name)
{
    return isKind(name, FileKind::Sound);
}

int IsPlaylistFile(const QString& name)
{
    return isKind(name, FileKind::Playlist);
}

// Listable means any kind found in the table; the second argument is ignored.
int IsListableFile(const QString& name, const QString&)
{
    return KindOfFile(name) == FileKind::Other ? 0 : 1;
}

bool OpensInDesktopProgram(const QString& name)
{
    const FileKind kind = KindOfFile(name);
    // Pictures and Other give false.
    return kind == FileKind::Movie || kind == FileKind::Sound || kind == FileKind::Playlist;
}

QStringList ListableFilePatterns()
{
    QStringList patterns;
    for (const KindRow& row : KindTable) {
        const QString suffix = QLatin1String(row.suffix);
        // Dotted suffixes become "*.BMP", and four-letter ones get the dot added, so "JPEG"
        // becomes "*.JPEG". The patterns keep table order.
        patterns.append(suffix.startsWith('.') ? '*' + suffix : "*." + suffix);
    }
    return patterns;
}
