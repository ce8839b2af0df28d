// The settings file byte for byte, and what a start makes of what it finds there.
#include "browser/BrowserState.h"
#include "platform/Volumes.h"
#include "services/Skins.h"
#include "shell/Settings.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>

// Pins the settings file layout: the folder in bytes 0–249, the thumbnail type in 250–259 and the
// skin number in 260–261, each left-justified with spaces. It also checks how reading and
// validation treat short, NUL-cut or invalid contents.
class TestSettings : public PixaroTest
{
    Q_OBJECT

protected:
    // No settings file at the start, so a size seen after SaveSettings comes from that save alone
    // and not from a longer file left behind.
    void prepare() override { QFile::remove(SettingsFilePath()); }

private slots:
    void savedBytes();
    void longerFileStaysLonger();
    void nonAsciiFolderRoundTrip();
    void readingShortOrBrokenFiles_data();
    void readingShortOrBrokenFiles();
    void validation_data();
    void validation();
    void folderOnAMountThatIsGone();
    void overlongFolderFallsBackNextStart();
    void skinTable();

private:
    static void writeFile(const QByteArray& bytes);
    static QByteArray readFile();
};

void TestSettings::writeFile(const QByteArray& bytes)
{
    QFile file(SettingsFilePath());
    // Truncate, so a shorter byte string fully replaces whatever a test wrote before.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray TestSettings::readFile()
{
    QFile file(SettingsFilePath());
    // A missing file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSettings::savedBytes()
{
    glCurFolderName = "/srv/Pics";
    glCurThumbNailType = "NONE";
    glCurSkinNo = 12;
    SaveSettings();
    const QByteArray bytes = readFile();
    // 250 folder bytes + 10 view bytes + 2 skin bytes.
    QCOMPARE(bytes.size(), 262);
    // "/srv/Pics" is 9 bytes, so 241 spaces pad it to 250.
    QCOMPARE(bytes.left(250), QByteArray("/srv/Pics") + QByteArray(241, ' '));
    QCOMPARE(bytes.mid(250, 10), QByteArray("NONE      "));
    QCOMPARE(bytes.mid(260, 2), QByteArray("12"));
    QCOMPARE(ReadSetting("CURFOLDERNAME"), QString("/srv/Pics"));
    QCOMPARE(ReadSetting("CURTHUMBNAILTYPE"), QString("NONE"));
    QCOMPARE(ReadSetting("CURSKINNO"), QString("12"));
    // A key outside the three fields gives an empty string.
    QCOMPARE(ReadSetting("OTHER"), QString());
}

void TestSettings::longerFileStaysLonger()
{
    writeFile(QByteArray(300, 'x'));
    glCurFolderName = "/a";
    glCurThumbNailType = "LARGE";
    glCurSkinNo = 3;
    // SaveSettings overwrites the first 262 bytes and leaves the file's length alone, so bytes
    // 262–299 keep their 'x'.
    SaveSettings();
    const QByteArray bytes = readFile();
    QCOMPARE(bytes.size(), 300);
    QCOMPARE(bytes.mid(262), QByteArray(38, 'x'));
    // A one-digit skin is left-justified: "3 ", not " 3".
    QCOMPARE(bytes.mid(260, 2), QByteArray("3 "));
}

void TestSettings::nonAsciiFolderRoundTrip()
{
    glCurFolderName = QString::fromUtf8("/home/jörg/Ferien 2009");
    SaveSettings();
    // 22 characters, but ö takes two bytes in UTF-8, so the name is 23 bytes and byte 24 is the
    // first pad space: the padding counts bytes, not characters.
    QCOMPARE(readFile().left(24), QString::fromUtf8("/home/jörg/Ferien 2009").toUtf8() + ' ');
    QCOMPARE(ReadSetting("CURFOLDERNAME"), glCurFolderName);
}

void TestSettings::readingShortOrBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("skin");
    // 2 + 248 + 10 + 1 = 261 bytes, so the skin field holds one byte of its two.
    QByteArray full = QByteArray("/x") + QByteArray(248, ' ') + "CACHED    " + "7";
    QTest::newRow("ends inside the skin field") << full << "/x"
                                                << "CACHED"
                                                << "7";
    // 253 bytes = the 250 folder bytes and "CAC" of the view.
    QTest::newRow("ends inside the view field") << full.left(253) << "/x"
                                                << "CAC"
                                                << "";
    QTest::newRow("only a folder") << QByteArray("/only") << "/only"
                                   << ""
                                   << "";
    QByteArray nul = full;
    // A NUL ends a field: at index 1 it leaves the folder "/".
    nul[1] = '\0';
    // Index 255 is the sixth byte of the view field (250 + 5), so the view reads "CACHE".
    nul[255] = '\0';
    QTest::newRow("NUL cuts a field") << nul << "/"
                                      << "CACHE"
                                      << "7";
    const QByteArray padded = QByteArray("/x") + QByteArray(248, '\0') + "NONE" + QByteArray(6, '\0') + "7" + '\0';
    QTest::newRow("fields padded with NULs") << padded << "/x"
                                             << "NONE"
                                             << "7";
    // 2 + 3 + 2 + 253 = 260, so "12" fills the skin field. The "/y" after the NULs is not part of
    // the folder, and view bytes 250–259 are all NUL, so the view is empty.
    const QByteArray textAfterNuls = QByteArray("/x") + QByteArray(3, '\0') + "/y" + QByteArray(253, '\0') + "12";
    QTest::newRow("text after NULs, a field of NULs only") << textAfterNuls << "/x"
                                                           << ""
                                                           << "12";
    QTest::newRow("empty") << QByteArray() << ""
                           << ""
                           << "";
}

void TestSettings::readingShortOrBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    writeFile(bytes);
    QTEST(ReadSetting("CURFOLDERNAME"), "folder");
    QTEST(ReadSetting("CURTHUMBNAILTYPE"), "view");
    QTEST(ReadSetting("CURSKINNO"), "skin");
}

void TestSettings::validation_data()
{
    QTest::addColumn<QString>("storedFolder");
    QTest::addColumn<QString>("storedView");
    QTest::addColumn<QString>("storedSkin");
    QTest::addColumn<bool>("folderKept");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("skin");
    QTest::newRow("all valid") << "tree"
                               << "NONE"
                               << "12" << true << "NONE" << 12;
    // The view name is compared case-sensitively. Lower case, like an unknown name, falls back to
    // LARGE.
    QTest::newRow("view in lower case") << "tree"
                                        << "cached"
                                        << "4" << true << "LARGE" << 4;
    QTest::newRow("unknown view") << "tree"
                                  << "SMALL"
                                  << "4" << true << "LARGE" << 4;
    // The skin table has 15 entries (see skinTable), so 15 is one past the last index and falls
    // back to 0.
    QTest::newRow("skin 15") << "tree"
                             << "CACHED"
                             << "15" << true << "CACHED" << 0;
    QTest::newRow("skin -3") << "tree"
                             << "CACHED"
                             << "-3" << true << "CACHED" << 0;
    QTest::newRow("skin a letter") << "tree"
                                   << "CACHED"
                                   << "A" << true << "CACHED" << 0;
    // A leading zero is accepted: "07" gives 7.
    QTest::newRow("skin 07") << "tree"
                             << "CACHED"
                             << "07" << true << "CACHED" << 7;
    QTest::newRow("skin 7") << "tree"
                            << "CACHED"
                            << "7" << true << "CACHED" << 7;
    QTest::newRow("folder no longer exists") << "gone"
                                             << "LARGE"
                                             << "1" << false << "LARGE" << 1;
    QTest::newRow("a file, not a folder") << "file"
                                          << "LARGE"
                                          << "1" << false << "LARGE" << 1;
    // All fields empty: the folder goes home, the view becomes LARGE and the skin 0.
    QTest::newRow("no folder") << ""
                               << ""
                               << "" << false << "LARGE" << 0;
}

void TestSettings::validation()
{
    QFETCH(QString, storedFolder);
    QFETCH(QString, storedView);
    QFETCH(QString, storedSkin);
    QFETCH(bool, folderKept);
    TempTree tree;
    const QString existing = tree.folder("photos");
    tree.file("a.txt");
    QString folder;
    if (storedFolder == "tree")
        folder = existing;
    else if (storedFolder == "gone")
        folder = tree.path("gone");
    else if (storedFolder == "file")
        folder = tree.path("a.txt");
    // Builds the file in the same 250/10/2 layout that SaveSettings writes.
    writeFile(QFile::encodeName(folder).leftJustified(250, ' ') + storedView.toLatin1().leftJustified(10, ' ') +
              storedSkin.toLatin1().leftJustified(2, ' '));
    LoadSettings();
    ValidateSettings();
    // A folder that is missing, not a folder, or empty is replaced by the home folder.
    QCOMPARE(glCurFolderName, folderKept ? existing : QDir::homePath());
    // The drive is taken from the folder as it stands after validation, kept or replaced.
    QCOMPARE(glCurDrive, DriveOf(glCurFolderName));
    QTEST(glCurThumbNailType, "view");
    QTEST(int(glCurSkinNo), "skin");
}

void TestSettings::folderOnAMountThatIsGone()
{
    TempTree tree;
    const QString mount = tree.folder("media/usb");
    const QString photos = tree.folder("media/usb/photos");
    FakeDrives drives({"/", mount});
    glCurFolderName = photos;
    glCurThumbNailType = "LARGE";
    glCurSkinNo = 0;
    ValidateSettings();
    QCOMPARE(glCurFolderName, photos);
    // The folder lies under the mount, so its drive is the mount and not "/".
    QCOMPARE(glCurDrive, mount);
    // The folder still exists on disk. Only its drive is no longer ready, and that alone sends it
    // home.
    drives.setNotReady(mount);
    ValidateSettings();
    QCOMPARE(glCurFolderName, QDir::homePath());
}

void TestSettings::overlongFolderFallsBackNextStart()
{
    TempTree tree;
    // Names of ten letters after a first one whose length puts byte 250 in the middle of a name,
    // wherever the test's folder lies: the path cut there names no folder.
    const qsizetype start = QFile::encodeName(tree.root()).size() + 1;
    QVERIFY2(start < 240, "the test's folder leaves no room below the cut at 250");
    // Example: a root of 20 bytes gives start 21 and first = 1 + 223 % 11 = 4. "abcd" fills bytes
    // 21–24 and each "/abcdefghij" adds 11, so a slash always lands at byte 245. The first 250
    // bytes then end in "/abcd", which is no folder.
    const qsizetype first = 1 + (244 - start) % 11;
    QString relative = QString("abcdefghijk").left(first);
    // Until the path is at least 300 characters, well past the 262-byte layout.
    while (tree.path(relative).size() < 300)
        relative += "/abcdefghij";
    const QString deep = tree.folder(relative);
    glCurFolderName = deep;
    glCurThumbNailType = "CACHED";
    glCurSkinNo = 5;
    SaveSettings();
    // The whole path is written, so the file is as long as the path.
    QCOMPARE(readFile().size(), qsizetype(deep.size()));
    LoadSettings();
    ValidateSettings();
    // The first 250 bytes name no folder, so it falls back to home. The view and skin keep their
    // values.
    QCOMPARE(glCurFolderName, QDir::homePath());
    QCOMPARE(glCurThumbNailType, QString("CACHED"));
    QCOMPARE(int(glCurSkinNo), 5);
}

void TestSettings::skinTable()
{
    BuildSkinTable();
    // The expected colours and row counts are fixed table values.
    QCOMPARE(glSkinTable.size(), 15);
    QCOMPARE(glSkinTable[0].BackColor, 11316476);
    QCOMPARE(int(glSkinTable[4].ShadeRows), 22);
    QCOMPARE(glSkinTable[4].TextColor, 16777188);
    // Skins 2 and 11 share a background colour.
    QCOMPARE(glSkinTable[2].BackColor, glSkinTable[11].BackColor);
    QCOMPARE(glSkinTable[14].BackColor, 4247700);
    glCurSkinNo = 13;
    // CurrentSkin picks the entry at glCurSkinNo.
    QCOMPARE(CurrentSkin().TextColor, 7864319);
}

PIXARO_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
