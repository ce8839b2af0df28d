/*
 * Data-driven Qt tests fix the behaviour of the path, drive and file-kind helpers. String helpers
 * such as AddSlash, FileNamePart and ExtensionPart are checked on literal paths, where only '/'
 * acts as a separator. File, folder and sub-folder checks run against a TempTree that each test
 * builds, including links, a FIFO and names with wildcard characters. Drive readiness and free
 * space are checked against drives registered through FakeDrives, and in rows using the "@tree"
 * marker that marker is replaced by the tree's root. The closing badPaths rows pass oversized,
 * NUL-bearing and malformed paths through every helper and require failure results from each.
 */
#include "services/FileKinds.h"
#include "services/PathServices.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

class TestPathServices : public PixaroTest
{
    Q_OBJECT

private slots:
    void addSlash_data();
    void addSlash();
    void fileNamePart_data();
    void fileNamePart();
    void extensionPart_data();
    void extensionPart();
    void fileAndFolderTests_data();
    void fileAndFolderTests();
    void fifoIsNotAFile();
    void isSubFolder_data();
    void isSubFolder();
    void isDriveReadyWithFakeDrives_data();
    void isDriveReadyWithFakeDrives();
    void isDriveReadyOnTheSystem();
    void driveFreeThousands_data();
    void driveFreeThousands();
    void listDrivesAddsSpareEntry();
    void programFolders();
    void fileKinds_data();
    void fileKinds();
    void findPatternsFollowTheTable();
    void badPaths_data();
    void badPaths();
};

void TestPathServices::addSlash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    // AddSlash appends '/' unless the path already ends in one once trailing blanks are ignored,
    // so "/a/ " is kept while "/a " becomes "/a /" with its blanks kept; an empty path becomes
    // "/".
    QTest::newRow("mount") << "/media/usb"
                           << "/media/usb/";
    QTest::newRow("root unchanged") << "/"
                                    << "/";
    QTest::newRow("empty") << ""
                           << "/";
    QTest::newRow("ends in slash before blanks: unchanged") << "/a/ "
                                                            << "/a/ ";
    QTest::newRow("blanks kept before the slash") << "/a "
                                                  << "/a /";
    // A backslash counts as an ordinary character, so "C:\\" still gets a slash.
    QTest::newRow("backslash is no separator") << "C:\\"
                                               << "C:\\/";
}

void TestPathServices::addSlash()
{
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(AddSlash(path), result);
}

void TestPathServices::fileNamePart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // FileNamePart trims blanks and returns what follows the last '/'. A path ending in '/'
    // therefore gives an empty name, and a drive-letter path with backslashes comes back whole.
    QTest::newRow("full path") << "/Pics/a.jpg"
                               << "a.jpg";
    QTest::newRow("name only") << "a.jpg"
                               << "a.jpg";
    QTest::newRow("backslash is an ordinary character") << "/x/a\\b.jpg"
                                                        << "a\\b.jpg";
    QTest::newRow("drive-letter path is one name") << "C:\\Pics\\a.jpg"
                                                   << "C:\\Pics\\a.jpg";
    QTest::newRow("trimmed") << "  /x/ b c.jpg  "
                             << "b c.jpg";
    QTest::newRow("folder with slash") << "/x/y/"
                                       << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPathServices::fileNamePart()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(FileNamePart(path), name);
}

void TestPathServices::extensionPart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    // ExtensionPart returns the trimmed text after the last dot, or the whole trimmed name when
    // there is no dot; a leading dot still counts, and a trailing dot leaves nothing.
    QTest::newRow("simple") << "a.jpg"
                            << "jpg";
    QTest::newRow("last dot wins, trimmed") << "a.b.JPEG  "
                                            << "JPEG";
    QTest::newRow("no dot: whole name, trimmed") << " README "
                                                 << "README";
    QTest::newRow("dot file") << ".hidden"
                              << "hidden";
    QTest::newRow("trailing dot") << "a."
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPathServices::extensionPart()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QCOMPARE(ExtensionPart(name), extension);
}

void TestPathServices::fileAndFolderTests_data()
{
    QTest::addColumn<QString>("relative");
    // Both columns are ints because the helpers answer 1 or 0 rather than bool.
    QTest::addColumn<int>("isFile");
    QTest::addColumn<int>("isFolder");
    QTest::newRow("file") << "pics/a.jpg" << 1 << 0;
    QTest::newRow("folder") << "pics" << 0 << 1;
    QTest::newRow("folder with slash") << "pics/" << 0 << 1;
    QTest::newRow("blanks around") << "  pics/a.jpg  " << 1 << 0;
    // Only blanks are trimmed, so a trailing tab stays part of the name and nothing matches.
    QTest::newRow("tab is part of the name") << "pics/a.jpg\t" << 0 << 0;
    QTest::newRow("missing") << "pics/none.jpg" << 0 << 0;
    // Files and a folder whose names contain * or ? do exist in the tree, yet both helpers must
    // answer 0 for them.
    QTest::newRow("file named with a star") << "pics/*.jpg" << 0 << 0;
    QTest::newRow("file named with a question mark") << "pics/?.jpg" << 0 << 0;
    QTest::newRow("folder named with a star") << "st*r" << 0 << 0;
    // Links are followed: a link to a file counts as a file, a link to a folder counts as a
    // folder, and a dangling link counts as neither.
    QTest::newRow("link to a file") << "link.jpg" << 1 << 0;
    QTest::newRow("link to a folder") << "linkdir" << 0 << 1;
    QTest::newRow("dangling link") << "dangling.jpg" << 0 << 0;
}

void TestPathServices::fileAndFolderTests()
{
    QFETCH(QString, relative);
    QFETCH(int, isFile);
    QFETCH(int, isFolder);
    // Each row builds its own tree, so rows share no files; the QVERIFYs that follow check the
    // setup itself, so a setup failure is not blamed on the helpers.
    TempTree tree;
    tree.file("pics/a.jpg");
    tree.file("pics/*.jpg");
    tree.file("pics/?.jpg");
    tree.folder("st*r");
    // Confirms the file system accepted a '*' in a name before any row relies on that file.
    QVERIFY(QFile::exists(tree.path("pics/*.jpg")));
    QVERIFY(QFile::link(tree.path("pics/a.jpg"), tree.path("link.jpg")));
    QVERIFY(QFile::link(tree.path("pics"), tree.path("linkdir")));
    // gone.jpg is never created, which leaves dangling.jpg pointing at nothing.
    QVERIFY(QFile::link(tree.path("gone.jpg"), tree.path("dangling.jpg")));

    // Blanks go around the whole path, as callers pass them.
    const QString path = relative.startsWith(u' ') ? "  " + tree.path(relative.trimmed()) + "  " : tree.path(relative);
    QCOMPARE(IsFile(path), isFile);
    QCOMPARE(IsFolder(path), isFolder);
}

void TestPathServices::fifoIsNotAFile()
{
    TempTree tree;
    const QString fifo = tree.path("song.mp3");
    // mkfifo returns 0 on success; a named pipe with a sound extension must count as neither a
    // file nor a folder.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(IsFile(fifo), 0);
    QCOMPARE(IsFolder(fifo), 0);
}

void TestPathServices::isSubFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    // IsSubFolder matches names with case counting and without wildcards; a nested path such as
    // "Holiday/Day 1" counts, and a plain file does not.
    QTest::newRow("sub-folder") << "Holiday" << 1;
    QTest::newRow("file") << "a.jpg" << 0;
    QTest::newRow("missing") << "Nothing" << 0;
    QTest::newRow("case counts") << "HOLIDAY" << 0;
    QTest::newRow("wildcard") << "Hol*" << 0;
    QTest::newRow("folder literally named with a star") << "st*r" << 0;
    QTest::newRow("deeper") << "Holiday/Day 1" << 1;
}

void TestPathServices::isSubFolder()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    TempTree tree;
    tree.folder("Holiday/Day 1");
    tree.folder("st*r");
    tree.file("a.jpg");
    QCOMPARE(IsSubFolder(tree.root(), name), result);
    // The same answer is required whether or not the parent path ends in a slash.
    QCOMPARE(IsSubFolder(tree.root() + "/", name), result);
}

void TestPathServices::isDriveReadyWithFakeDrives_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("ready");
    // Listed drives count as ready even with surrounding blanks and a trailing slash. A drive
    // marked not ready does not, and neither does an empty or blank path. On the tree, an existing
    // folder is ready, but a file or a removed folder is not.
    QTest::newRow("root") << "/" << 1;
    QTest::newRow("listed drive") << "/mnt/data" << 1;
    QTest::newRow("listed drive with slash and blanks") << " /mnt/data/ " << 1;
    QTest::newRow("drive without medium") << "/media/cd" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blank") << "   " << 0;
    QTest::newRow("existing folder") << "@tree" << 1;
    QTest::newRow("file") << "@tree/a.jpg" << 0;
    QTest::newRow("removed folder") << "@tree/gone" << 0;
}

void TestPathServices::isDriveReadyWithFakeDrives()
{
    QFETCH(QString, path);
    QFETCH(int, ready);
    TempTree tree;
    tree.file("a.jpg");
    tree.folder("gone");
    // The folder is created and then removed, so the "removed folder" row names a path that
    // existed in this tree.
    QDir(tree.path("gone")).removeRecursively();
    FakeDrives drives({"/", "/mnt/data", "/media/cd"});
    drives.setNotReady("/media/cd");
    // QString::replace edits path in place and returns it, so IsDriveReady receives the
    // substituted path.
    QCOMPARE(IsDriveReady(path.replace("@tree", tree.root())), ready);
}

void TestPathServices::isDriveReadyOnTheSystem()
{
    TempTree tree;
    tree.file("a.jpg");
    tree.folder("empty");
    // With the system's own drives, existing folders (even empty ones) must be ready, while a file
    // or a missing path is not.
    QCOMPARE(IsDriveReady("/"), 1);
    QCOMPARE(IsDriveReady(tree.root()), 1);
    QCOMPARE(IsDriveReady(tree.path("empty")), 1);
    QCOMPARE(IsDriveReady(tree.path("a.jpg")), 0);
    QCOMPARE(IsDriveReady(tree.path("missing")), 0);
}

void TestPathServices::driveFreeThousands_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("thousands");
    // The result is free bytes divided by 1000, rounded half to even and capped at IntMax: 2500
    // gives 2, 3500 gives 4 and 500 gives 0. 2147483648000 would give 2147483648, one past IntMax,
    // so it saturates.
    QTest::newRow("whole thousands") << "/mnt/data" << Q_INT64_C(5000000) << 5000;
    QTest::newRow("path inside the drive") << "/mnt/data/Photos/a.jpg" << Q_INT64_C(5000000) << 5000;
    QTest::newRow("half down to even") << "/mnt/data" << Q_INT64_C(2500) << 2;
    QTest::newRow("half up to even") << "/mnt/data" << Q_INT64_C(3500) << 4;
    QTest::newRow("just below half") << "/mnt/data" << Q_INT64_C(1499) << 1;
    QTest::newRow("half of one") << "/mnt/data" << Q_INT64_C(500) << 0;
    QTest::newRow("full disk") << "/mnt/data" << Q_INT64_C(0) << 0;
    QTest::newRow("largest") << "/mnt/data" << Q_INT64_C(2147483647000) << 2147483647;
    QTest::newRow("half below the largest") << "/mnt/data" << Q_INT64_C(2147483646500) << 2147483646;
    QTest::newRow("saturates") << "/mnt/data" << Q_INT64_C(2147483648000) << 2147483647;
    QTest::newRow("huge disk saturates") << "/mnt/data" << Q_INT64_C(9000000000000000000) << 2147483647;
    // A negative free count and an empty path both yield 0.
    QTest::newRow("unknown") << "/mnt/data" << Q_INT64_C(-1) << 0;
    QTest::newRow("empty path") << "" << Q_INT64_C(5000000) << 0;
}

void TestPathServices::driveFreeThousands()
{
    QFETCH(QString, path);
    QFETCH(qint64, freeBytes);
    QFETCH(int, thousands);
    FakeDrives drives({"/", "/mnt/data"});
    // The root gets its own free count, so a path wrongly resolved to "/" would give 777 instead
    // of the expected value.
    drives.setFreeBytes("/", 777000);
    drives.setFreeBytes("/mnt/data", freeBytes);
    QCOMPARE(DriveFreeThousands(path), thousands);
}

void TestPathServices::listDrivesAddsSpareEntry()
{
    // The list starts with stale entries, which ListDrives must replace rather than append to.
    QStringList drives{"stale", "entries"};
    {
        // The block keeps the FakeDrives object to the first call; the second ListDrives call runs
        // after it is destroyed.
        FakeDrives fake({"/", "/mnt/data", "/media/Usb Stick"});
        ListDrives(drives);
    }
    // The registered drives come back in their order, followed by one empty entry.
    QCOMPARE(drives, QStringList({"/", "/mnt/data", "/media/Usb Stick", ""}));

    ListDrives(drives);
    // On the real system the list must still start at "/", end with the empty entry and hold
    // between 2 and 27 entries.
    QVERIFY(drives.size() >= 2);
    QCOMPARE(drives.first(), QString("/"));
    QCOMPARE(drives.last(), QString());
    QVERIFY(drives.size() <= 27);
}

void TestPathServices::programFolders()
{
    // XDG_DATA_HOME must be set for the test. The program and wallpaper folders are expected
    // beneath it and must exist as directories after the calls, while SystemFolder returns an
    // empty string.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(!data.isEmpty());
    QCOMPARE(ProgramFolder(), data + "/Varnholt/Pixaro");
    QVERIFY(QFileInfo(ProgramFolder()).isDir());
    QCOMPARE(WindowsFolder(), data + "/backgrounds/");
    QVERIFY(QFileInfo(WindowsFolder()).isDir());
    QCOMPARE(SystemFolder(), QString());
}

void TestPathServices::fileKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");
    // Names are matched ignoring case and surrounding blanks, but not tabs. Most kinds need a dot
    // before the extension ("amkv" and "apng" are Other), yet any name ending in "jpeg" is a
    // Picture, as "image.xjpeg" shows.
    const FileKind picture = FileKind::Picture;
    const FileKind other = FileKind::Other;
    QTest::newRow("jpg") << "a.jpg" << picture;
    QTest::newRow("jpeg") << "photo.jpeg" << picture;
    QTest::newRow("JPEG upper") << "x.JPEG" << picture;
    QTest::newRow("any name ending in jpeg") << "image.xjpeg" << picture;
    QTest::newRow("trailing blanks") << "a.jpg   " << picture;
    QTest::newRow("leading blanks, mixed case") << "  Shot.Bmp" << picture;
    QTest::newRow("trailing tab is not blank") << "a.jpg\t" << other;
    // Each loop adds one row per extension, with the name doubling as the row tag; the mixed case
    // in some names checks that case is ignored.
    for (const char* name : {"a.gif",  "a.ico",  "a.cur",  "a.wmf",  "a.EMF", "a.png", "a.webp", "a.tif",
                             "a.TIFF", "a.heic", "a.heif", "a.avif", "a.jxl", "a.svg", "a.svgz", "a.dng",
                             "a.CR2",  "a.cr3",  "a.nef",  "a.arw",  "a.orf", "a.rw2", "a.raf",  "a.pef"})
        QTest::newRow(name) << name << picture;
    QTest::newRow("avi") << "clip.avi" << FileKind::Movie;
    QTest::newRow("mpg") << "clip.MPG" << FileKind::Movie;
    QTest::newRow("dat") << "vcd.dat" << FileKind::Movie;
    QTest::newRow("mp3") << "song.mp3" << FileKind::Sound;
    QTest::newRow("wav") << "ding.Wav" << FileKind::Sound;
    QTest::newRow("album") << "Summer.m3u" << FileKind::Playlist;
    for (const char* name : {"a.mp4", "a.M4V", "a.mov", "a.mkv", "a.webm", "a.wmv", "a.flv", "a.3gp", "a.ogv"})
        QTest::newRow(name) << name << FileKind::Movie;
    for (const char* name : {"a.flac", "a.ogg", "a.OPUS", "a.m4a", "a.aac", "a.wma"})
        QTest::newRow(name) << name << FileKind::Sound;
    QTest::newRow("m3u8") << "Summer.m3u8" << FileKind::Playlist;
    QTest::newRow("pls") << "radio.PLS" << FileKind::Playlist;
    QTest::newRow("no dot before mkv") << "amkv" << other;
    QTest::newRow("extension alone") << ".jpg" << picture;
    QTest::newRow("no dot") << "xjpg" << other;
    // jpe and mpeg are absent from the table, so these names are Other.
    QTest::newRow("jpe is not known") << "a.jpe" << other;
    QTest::newRow("mpeg is not known") << "a.mpeg" << other;
    QTest::newRow("no dot before png") << "apng" << other;
    QTest::newRow("dot after extension") << "a.jpg." << other;
    QTest::newRow("empty") << "" << other;
}

void TestPathServices::fileKinds()
{
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    // Every predicate must agree with KindOfFile for the same name. Each Is*File answers 1 only
    // for its own kind, and IsListableFile answers 1 for all but Other whatever its second
    // argument. OpensInDesktopProgram holds for movies, sounds and playlists.
    QCOMPARE(KindOfFile(name), kind);
    QCOMPARE(IsPictureFile(name), kind == FileKind::Picture ? 1 : 0);
    QCOMPARE(IsMovieFile(name), kind == FileKind::Movie ? 1 : 0);
    QCOMPARE(IsSoundFile(name), kind == FileKind::Sound ? 1 : 0);
    QCOMPARE(IsPlaylistFile(name), kind == FileKind::Playlist ? 1 : 0);
    QCOMPARE(IsListableFile(name), kind == FileKind::Other ? 0 : 1);
    QCOMPARE(IsListableFile(name, "ignored"), kind == FileKind::Other ? 0 : 1);
    QCOMPARE(OpensInDesktopProgram(name),
             kind == FileKind::Movie || kind == FileKind::Sound || kind == FileKind::Playlist);
}

void TestPathServices::findPatternsFollowTheTable()
{
    const QStringList patterns = ListableFilePatterns();
    // The original fourteen first, in their order; the pictures of today after them.
    QCOMPARE(patterns.mid(0, 14), QStringList({"*.BMP", "*.GIF", "*.JPG", "*.ICO", "*.AVI", "*.MPG", "*.CUR", "*.WMF",
                                               "*.EMF", "*.DAT", "*.MP3", "*.WAV", "*.M3U", "*.JPEG"}));
    // Each pattern, with its '*' replaced by 'x', must be a listable name, which keeps the pattern
    // list consistent with the kind table.
    for (const QString& pattern : patterns)
        QCOMPARE(IsListableFile("x" + pattern.mid(1)), 1);
    QVERIFY(patterns.contains("*.WEBP") && patterns.contains("*.HEIC") && patterns.contains("*.PEF"));
    QVERIFY(patterns.contains("*.MKV") && patterns.contains("*.WEBM") && patterns.contains("*.FLAC") &&
            patterns.contains("*.M3U8"));
}

void TestPathServices::badPaths_data()
{
    QTest::addColumn<QString>("path");
    // The paths are 40001 and 39000 characters long.
    QTest::newRow("huge") << "/" + QString(40000, u'a');
    QTest::newRow("huge with slashes") << QString("/ab").repeated(13000);
    // Both NUL rows place a real folder or file before the NUL, so the 0 results show the helpers
    // do not stop reading at it.
    QTest::newRow("NUL inside an existing folder's path") << "@tree" + QString(QChar(0)) + "/x";
    QTest::newRow("NUL after an existing file") << "@tree/a.jpg" + QString(QChar(0));
    QTest::newRow("non-ASCII, missing") << "@tree/日本/ü.jpg";
    QTest::newRow("lone surrogate") << "@tree/" + QString(QChar(0xDC00));
}

void TestPathServices::badPaths()
{
    QFETCH(QString, path);
    TempTree tree;
    tree.file("a.jpg");
    // "@tree" is replaced only after the tree exists, editing the fetched copy in place.
    path.replace("@tree", tree.root());
    FakeDrives drives({"/", "/mnt/data"});
    drives.setFreeBytes("/", 1000);

    // Every existence check must answer 0. FileNamePart must yield no '/', and AddSlash may only
    // append. Every path, these ones included, resolves to the root's 1000 free bytes, which gives
    // 1.
    QCOMPARE(IsFile(path), 0);
    QCOMPARE(IsFolder(path), 0);
    QCOMPARE(IsDriveReady(path), 0);
    QCOMPARE(IsSubFolder(path, "x"), 0);
    QCOMPARE(IsSubFolder(tree.root(), path), 0);
    QVERIFY(!FileNamePart(path).contains(u'/'));
    QVERIFY(AddSlash(path).startsWith(path));
    QCOMPARE(DriveFreeThousands(path), 1);
}

PIXARO_TEST_MAIN(TestPathServices)
#include "tst_pathservices.moc"
