/*
 * Builds the album folder and file paths, lists the album names of a kind, reads an album playlist
 * back as existing absolute paths, and writes one through AlbumWriter. ReadAlbumFile and
 * AlbumWriter share one line format: a header line, then one UTF-8 path per line ending in CR LF.
 * Reading accepts LF or CR LF endings. It keeps only lines that start with the separator and name
 * an existing file.
 */
#include "browser/AlbumFile.h"

#include "platform/FileSystem.h"
#include "services/FileKinds.h"
#include "services/PathServices.h"
#include "services/Sorting.h"
#include "services/TextServices.h"

#include <QFile>

namespace {

const QByteArray Header = QByteArrayLiteral("#EXTM3U");
const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QString Extension = QStringLiteral(".m3u");
const QString CacheFolderName = QStringLiteral("STNF");

// A line that can name a file: an absolute path, since a relative one would be looked up
// wherever the program happens to run, and no NUL, which no path holds.
bool CanNameFile(const QString& line)
{
    return line.startsWith(FileSystem::Separator) && !line.contains(QChar(0));
}

} // namespace

QString AlbumFolder(const QString& albumType)
{
    return AddSlash(ProgramFolder()) + QStringLiteral("ALBUM") + albumType;
}

QString AlbumFilePath(const QString& albumType, const QString& albumName)
{
    return AlbumFolder(albumType) + FileSystem::Separator + albumName + Extension;
}

bool AlbumTakesFile(const QString& albumType, const QString& path)
{
    if (albumType == QLatin1String("MP3"))
        return IsSoundFile(path) == 1;
    if (albumType == QLatin1String("PHOTO"))
        return IsPictureFile(path) == 1;
    if (albumType == QLatin1String("MOVIE"))
        return IsMovieFile(path) == 1;
    return false;
}

QStringList AlbumNames(const QString& albumType)
{
    QStringList names;
    for (const QFileInfo& info : FileSystem::ListEntries(AlbumFolder(albumType) + FileSystem::Separator)) {
        const QString name = info.fileName();
        // The test is on length only. So ".m3u" alone, which would leave an empty name, is
        // skipped. Any other file longer than four characters counts as an album and loses its
        // last four characters, whatever they are.
        if (name.size() <= Extension.size() || name == CacheFolderName || info.isDir())
            continue;
        names.append(name.left(name.size() - Extension.size()));
    }
    if (!names.isEmpty())
        SortTexts(names, 0, static_cast<qint32>(names.size() - 1));
    return names;
}

QStringList ReadAlbumFile(const QString& file)
{
    QStringList entries;
    if (IsFile(file) != 1)
        return entries;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return entries;
    const QByteArray bytes = in.readAll();
    // Splitting on LF and then dropping one trailing CR accepts both ending styles. The "#EXTM3U"
    // header and blank lines are dropped later because they do not start with the separator.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = TrimSpaces(QString::fromUtf8(line));
        if (CanNameFile(text) && IsFile(text) == 1)
            entries.append(text);
    }
    return entries;
}

AlbumWriter::AlbumWriter(const QString& file) : m_file(file)
{
    // If the header write fails, m_ok stays false, and every later AddPath and Commit returns
    // false.
    m_ok = m_file.write(Header + LineEnd);
}

bool AlbumWriter::AddPath(const QString& path)
{
    // A line break in a name would split it into two lines naming other files.
    if (!m_ok || path.contains(u'\n') || path.contains(u'\r'))
        return false;
    // m_ok keeps the result of the latest write, so one failed line blocks every line after it and
    // the commit too.
    m_ok = m_file.write(path.toUtf8() + LineEnd);
    return m_ok;
}

bool AlbumWriter::Commit()
{
    // Because of the short-circuit, commit is never attempted after a failed write.
    return m_ok && m_file.commit();
}
