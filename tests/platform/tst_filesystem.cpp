/*
 * Tests the FileSystem helpers, each inside a fresh TempTree: folder listing, copy, overwrite,
 * rename, trash, folder creation, path identity, and size and date lookups. Each test builds the
 * files it needs, calls one FileSystem function, and then checks both the returned flag and what
 * is left on disk. A refused operation must therefore leave both the source and the target as they
 * were. Each `_data` slot supplies rows, and QtTest runs the slot of the same name once for each
 * row.
 */
#include "platform/FileSystem.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <sys/stat.h>

class TestFileSystem : public PixaroTest
{
    Q_OBJECT

private slots:
    void listEntries();
    void copyFileKeepsModificationTime();
    void copyFileRefusesExistingTarget();
    void copyFileRefusesAFifo();
    void overwriteFileReplacesTheTarget();
    void overwriteFileRefuses_data();
    void overwriteFileRefuses();
    void renameRefusesExistingTarget();
    void moveToTrash();
    void makeFolderIsSingleLevel();
    void isSameFile_data();
    void isSameFile();
    void missingFileGivesNeutralValues();
};

// Hidden entries, folders and names without a dot must all be listed. Collecting names into a set
// makes the check independent of the order ListEntries returns them in.
void TestFileSystem::listEntries()
{
    TempTree tree;
    tree.file(".hidden");
    tree.file("xjpeg");
    tree.file("a.jpg");
    tree.folder("sub");

    QSet<QString> names;
    for (const QFileInfo& entry : FileSystem::ListEntries(tree.root()))
        names.insert(entry.fileName());
    QCOMPARE(names, QSet<QString>({".hidden", "xjpeg", "a.jpg", "sub"}));

    // A missing folder and an empty path both yield an empty list rather than an error.
    QVERIFY(FileSystem::ListEntries(tree.path("missing")).isEmpty());
    QVERIFY(FileSystem::ListEntries("").isEmpty());
}

void TestFileSystem::copyFileKeepsModificationTime()
{
    TempTree tree;
    // The explicit length 16 keeps the embedded NUL and the two bytes after it (13 text bytes +
    // 3), so the copy has to be byte-exact and cannot stop at the first zero byte.
    const QByteArray bytes("picture bytes\0\x01\x02", 16);
    const QString source = tree.file("from/a.jpg", bytes);
    const QDateTime old(QDate(2009, 4, 5), QTime(10, 20, 30));
    tree.setDate("from/a.jpg", old);
    tree.folder("to");

    QVERIFY(FileSystem::CopyFile(source, tree.path("to/a.jpg")));
    QCOMPARE(tree.read("to/a.jpg"), bytes);
    // The copy carries the source's modification time, and the source's own time stays unchanged.
    QCOMPARE(FileSystem::LocalDate(tree.path("to/a.jpg")), old);
    QCOMPARE(FileSystem::LocalDate(source), old);
}

void TestFileSystem::copyFileRefusesExistingTarget()
{
    TempTree tree;
    const QString source = tree.file("a.jpg", "new bytes");
    const QString target = tree.file("b.jpg", "old bytes");

    // CopyFile fails rather than replacing an existing file, and neither file's content changes.
    QVERIFY(!FileSystem::CopyFile(source, target));
    QCOMPARE(tree.read("b.jpg"), QByteArray("old bytes"));
    QCOMPARE(tree.read("a.jpg"), QByteArray("new bytes"));

    // A missing source fails without creating the target.
    QVERIFY(!FileSystem::CopyFile(tree.path("missing.jpg"), tree.path("c.jpg")));
    QVERIFY(!QFileInfo::exists(tree.path("c.jpg")));
}

void TestFileSystem::copyFileRefusesAFifo()
{
    TempTree tree;
    const QString fifo = tree.path("song.mp3");
    // mkfifo returns 0 on success, and 0600 lets only the owner read and write, so the test really
    // has a FIFO in place of song.mp3.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening the FIFO to read would block the test until a writer comes.
    QVERIFY(!FileSystem::CopyFile(fifo, tree.path("copy.mp3")));
    QVERIFY(!QFileInfo::exists(tree.path("copy.mp3")));
}

void TestFileSystem::overwriteFileReplacesTheTarget()
{
    TempTree tree;
    // This is 17 bytes with a NUL inside, while the target below holds 27 bytes. Any leftover tail
    // from the longer old content would make the read-back comparison fail.
    const QByteArray bytes("new picture\0bytes", 17);
    const QString source = tree.file("from/a.jpg", bytes);
    const QDateTime old(QDate(2009, 4, 5), QTime(10, 20, 30));
    tree.setDate("from/a.jpg", old);
    const QString target = tree.file("to/a.jpg", "an older and longer picture");

    // OverwriteFile copies the contents and the modification time onto the existing target and
    // leaves the source as it was.
    QVERIFY(FileSystem::OverwriteFile(source, target));
    QCOMPARE(tree.read("to/a.jpg"), bytes);
    QCOMPARE(FileSystem::LocalDate(target), old);
    QCOMPARE(tree.read("from/a.jpg"), bytes);
    // Nothing is left behind beside the target.
    QCOMPARE(QDir(tree.path("to")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
}

// Each row names a source and a target relative to the tree built in overwriteFileRefuses. Every
// row must be refused.
void TestFileSystem::overwriteFileRefuses_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("itself") << "to/a.jpg"
                            << "to/a.jpg";
    QTest::newRow("itself by another spelling") << "to/a.jpg"
                                                << "to/./a.jpg";
    // link.jpg is a symbolic link to to/a.jpg, so overwriting to/a.jpg from it means copying a
    // file onto itself.
    QTest::newRow("itself through a link") << "link.jpg"
                                           << "to/a.jpg";
    QTest::newRow("a missing source") << "from/missing.jpg"
                                      << "to/a.jpg";
    QTest::newRow("a missing target") << "from/a.jpg"
                                      << "to/missing.jpg";
    QTest::newRow("a folder as the target") << "from/a.jpg"
                                            << "to/folder.jpg";
    QTest::newRow("a target in a locked folder") << "from/a.jpg"
                                                 << "locked/a.jpg";
}

// Fixtures are rebuilt for every row. After each refusal, to/a.jpg and locked/a.jpg must still
// read "old", and the folder passed to lockFolder must hold nothing but a.jpg.
void TestFileSystem::overwriteFileRefuses()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    TempTree tree;
    tree.file("from/a.jpg", "new");
    tree.file("to/a.jpg", "old");
    tree.folder("to/folder.jpg");
    tree.file("locked/a.jpg", "old");
    tree.lockFolder("locked");
    // QFile::link(target, name) creates name as a symbolic link pointing at target.
    QVERIFY(QFile::link(tree.path("to/a.jpg"), tree.path("link.jpg")));

    QVERIFY(!FileSystem::OverwriteFile(tree.path(source), tree.path(target)));
    QCOMPARE(tree.read("to/a.jpg"), QByteArray("old"));
    QCOMPARE(tree.read("locked/a.jpg"), QByteArray("old"));
    QCOMPARE(QDir(tree.path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
}

void TestFileSystem::renameRefusesExistingTarget()
{
    TempTree tree;
    const QString source = tree.file("a.jpg", "a");
    const QString target = tree.file("b.jpg", "b");

    // Rename fails when the target exists, and both files keep their contents.
    QVERIFY(!FileSystem::Rename(source, target));
    QCOMPARE(tree.read("a.jpg"), QByteArray("a"));
    QCOMPARE(tree.read("b.jpg"), QByteArray("b"));

    // A link that points nowhere is an entry all the same.
    QVERIFY(QFile::link(tree.path("nowhere"), tree.path("dangling.jpg")));
    // QFileInfo::exists follows links and reports false for a dangling one, yet Rename must still
    // refuse. The link itself has to remain afterwards.
    QVERIFY(!FileSystem::Rename(source, tree.path("dangling.jpg")));
    QVERIFY(QFileInfo(tree.path("dangling.jpg")).isSymLink());

    // With a free name the rename succeeds: the old path is gone and the content moves with it.
    QVERIFY(FileSystem::Rename(source, tree.path("c.jpg")));
    QVERIFY(!QFileInfo::exists(source));
    QCOMPARE(tree.read("c.jpg"), QByteArray("a"));
}

void TestFileSystem::moveToTrash()
{
    // A data folder that does not exist yet, as on a fresh account.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    // The folder is removed first, so MoveToTrash has to create the Trash folders itself. The
    // scope guard restores the caller's XDG_DATA_HOME even when a check fails and the test returns
    // early.
    const QString dataHome = QDir::homePath() + "/fresh-data";
    QDir(dataHome).removeRecursively();
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedDataHome); });

    TempTree tree;
    const QByteArray bytes("to be restored", 14);
    const QString victim = tree.file("pics/victim.jpg", bytes);

    QVERIFY(FileSystem::MoveToTrash(victim));
    QVERIFY(!QFileInfo::exists(victim));
    // The file is expected under Trash/files with its own name, and its bytes must be unchanged.
    QFile trashed(dataHome + "/Trash/files/victim.jpg");
    QVERIFY(trashed.open(QIODevice::ReadOnly));
    QCOMPARE(trashed.readAll(), bytes);
    // The desktop's trash can only restore the file when it knows where it came from.
    QFile info(dataHome + "/Trash/info/victim.jpg.trashinfo");
    QVERIFY(info.open(QIODevice::ReadOnly));
    // The info record holds the original absolute path, percent-encoded with '/' left as is.
    QVERIFY(info.readAll().contains("Path=" + QUrl::toPercentEncoding(victim, "/")));

    // Trashing a missing file or an empty path fails.
    QVERIFY(!FileSystem::MoveToTrash(tree.path("pics/missing.jpg")));
    QVERIFY(!FileSystem::MoveToTrash(""));
}

void TestFileSystem::makeFolderIsSingleLevel()
{
    TempTree tree;
    QVERIFY(FileSystem::MakeFolder(tree.path("new")));
    QVERIFY(QFileInfo(tree.path("new")).isDir());

    // MakeFolder creates one level only. A path with missing parents fails and leaves no partial
    // folder behind.
    QVERIFY(!FileSystem::MakeFolder(tree.path("a/b/c")));
    QVERIFY(!QFileInfo::exists(tree.path("a")));

    // An existing folder counts as failure, as does an empty path.
    QVERIFY(!FileSystem::MakeFolder(tree.path("new")));
    QVERIFY(!FileSystem::MakeFolder(""));
}

// Paths are relative to the tree in isSameFile. In that tree a/x and a/y have the same bytes,
// link-to-x points at a/x, and link-to-a points at the folder a.
void TestFileSystem::isSameFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("same spelling") << "a/x"
                                   << "a/x" << true;
    QTest::newRow("dot segment") << "a/x"
                                 << "a/./x" << true;
    QTest::newRow("dot-dot segment") << "a/x"
                                     << "a/../a/x" << true;
    QTest::newRow("doubled slash") << "a/x"
                                   << "a//x" << true;
    QTest::newRow("symlink to it") << "link-to-x"
                                   << "a/x" << true;
    QTest::newRow("symlinked folder") << "link-to-a/x"
                                      << "a/x" << true;
    QTest::newRow("symlink to another file") << "link-to-x"
                                             << "a/y" << false;
    QTest::newRow("different file, same bytes") << "a/x"
                                                << "a/y" << false;
    // Different letter case is expected to name different files.
    QTest::newRow("other letter case") << "a/x"
                                       << "A/X" << false;
    // A missing file is not the same as itself, even with an identical spelling.
    QTest::newRow("missing file") << "a/missing"
                                  << "a/missing" << false;
}

void TestFileSystem::isSameFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    TempTree tree;
    tree.file("a/x", "same");
    tree.file("a/y", "same");
    QVERIFY(QFile::link(tree.path("a/x"), tree.path("link-to-x")));
    QVERIFY(QFile::link(tree.path("a"), tree.path("link-to-a")));

    QCOMPARE(FileSystem::IsSameFile(tree.path(first), tree.path(second)), same);
    // Each row is checked both ways round, so IsSameFile must be symmetric.
    QCOMPARE(FileSystem::IsSameFile(tree.path(second), tree.path(first)), same);
}

// An existing five-byte file gives length 5 and a valid date. A missing path and a null QString
// give -1, an invalid date, and false for both type checks.
void TestFileSystem::missingFileGivesNeutralValues()
{
    TempTree tree;
    tree.file("five.bin", "12345");
    QCOMPARE(FileSystem::Length(tree.path("five.bin")), qint64(5));
    QVERIFY(FileSystem::LocalDate(tree.path("five.bin")).isValid());

    for (const QString& path : {tree.path("missing.bin"), QString()}) {
        QCOMPARE(FileSystem::Length(path), qint64(-1));
        QVERIFY(!FileSystem::LocalDate(path).isValid());
        QVERIFY(!FileSystem::IsRegularFile(path));
        QVERIFY(!FileSystem::IsDirectory(path));
    }
}

PIXARO_TEST_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
