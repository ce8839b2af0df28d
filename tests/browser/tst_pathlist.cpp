// The path list: saving, listing, choosing and deleting folders, and the file's bytes.
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FolderList.h"
#include "browser/MainScreenForms.h"
#include "browser/PathList.h"
#include "browser/PathListFile.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "menu/LocalMenu.h"
#include "services/Scramble.h"
#include "services/TextServices.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <optional>

namespace {

// Both prefixes end in a carriage return and are followed by the folder in the box text; the tests
// compare them exactly.
const QString Saved = QStringLiteral("Folder Name Successfullly Added To List.\r");
const QString AlreadySaved = QStringLiteral("Folder Name Already Added To List.\r");

// One record as the file holds it: the stored text scrambled, a space and a NUL.
QByteArray record(const QString& stored)
{
    QString text = stored;
    // The length 2 is needed to keep the NUL in the array, since a plain C-string constructor
    // would stop before it.
    return ScrambleText(text).toLatin1() + QByteArray(" \0", 2);
}

QByteArray fileBytes()
{
    QFile file(PathListFileName());
    // A missing or unopenable file gives an empty array, so tests that must tell a missing file
    // from an empty one use QFile::exists instead.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QByteArray& bytes)
{
    QFile file(PathListFileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail("the path-list file could not be written", __FILE__, __LINE__);
}

// The list is read in glPathList's order. The rows show that with no file it holds a single empty
// string.
QStringList listedPaths()
{
    QStringList paths;
    for (const PathEntry& entry : std::as_const(glPathList))
        paths.append(entry.PathName);
    return paths;
}

QList<quint8> savedFlags()
{
    // SavedYN is 1 for an entry saved to the file and 0 for one that was only visited, as
    // visitedThenSavedIsListedTwice shows.
    QList<quint8> flags;
    for (const PathEntry& entry : std::as_const(glPathList))
        flags.append(entry.SavedYN);
    return flags;
}

QStringList popupRows()
{
    QStringList rows;
    for (qint32 i = 0; i < glLocalMenu.GetTotRecord(); ++i)
        rows.append(glLocalMenu.GetDataOfRowWithGivenFldNo(0, i));
    return rows;
}

// Every byte of a character lies in 128..255; only the space and the deletion mark end a record.
bool storedBytesAreHigh(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<quint8>(bytes.at(i));
        // A low byte is allowed only as a record's last byte before its NUL, and only when it is a
        // space or the 0x03 mark. NUL bytes themselves are skipped, so any other byte below 128
        // anywhere makes the result false.
        const bool ending = i + 1 < bytes.size() && bytes.at(i + 1) == '\0' && (byte == 0x20 || byte == 0x03);
        if (byte != 0 && !ending && byte < 128)
            return false;
    }
    return true;
}

void visit(const QString& folder)
{
    glCurFolderName = folder;
    // Visiting a folder this way is what adds it to the path list as a visited, unsaved entry.
    ShowFolderList(QString(), 1);
}

void pressKey(TForm* form, Qt::Key key)
{
    QTest::keyClick(form->keyboardSink(), key);
}

void clickSaveButton()
{
    // Element 14 of that picture array is the button the tests use to save the current folder.
    QTest::mouseClick(glTopForm->elementAs<PictureBox>(ArrayId::NGButPicture1, 14), Qt::LeftButton);
}

void openPopup()
{
    pressKey(glFolderListMenu.GetMenuForm(), Qt::Key_F4);
}

// Puts the pop-up's prompt on row and presses a key there.
void pressOnRow(int row, Qt::Key key)
{
    TForm* popup = glLocalMenu.GetMenuForm();
    // Home comes first because the pop-up opens with the current folder's row selected, so the
    // Down presses must be counted from the top.
    pressKey(popup, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        pressKey(popup, Qt::Key_Down);
    pressKey(popup, key);
}

} // namespace

class TestPathList : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override { QFile::remove(PathListFileName()); }

private slots:
    void savingTwiceKeepsOneRecord();
    void visitedThenSavedIsListedTwice();
    void savedSortedThenVisitedInOrder();
    void deleting_data();
    void deleting();
    void longPathIsCut_data();
    void longPathIsCut();
    void foreignLettersRoundTrip_data();
    void foreignLettersRoundTrip();
    void missingFileOpensNothing();
    void chosenFolderUnreachable_data();
    void chosenFolderUnreachable();
    void unwritableFileIsNoSuccess();
    void badFiles_data();
    void badFiles();
    void randomBytes();
    void cutOffLastRecord_data();
    void cutOffLastRecord();
    void hugeListShowsItsFirstPart();
};

void TestPathList::savingTwiceKeepsOneRecord()
{
    TempTree tree;
    const QString folder = tree.folder("pics");
    BrowserScreen screen(folder);
    QCOMPARE(BarCaption(glTopForm, PathLabelIndex), folder);
    BoxAnswerer boxes;
    clickSaveButton();
    clickSaveButton();
    // The second click must not append again: the box says "already" and the file still holds a
    // single record.
    QCOMPARE(boxes.texts, QStringList({Saved + folder, AlreadySaved + folder}));
    QCOMPARE(fileBytes(), record(folder));
}

void TestPathList::visitedThenSavedIsListedTwice()
{
    TempTree tree;
    const QString first = tree.folder("first");
    const QString second = tree.folder("second");
    BrowserScreen screen(first);
    visit(second);
    visit(first);
    BoxAnswerer boxes;
    clickSaveButton();
    // The saved entry is added as a new row with flag 1 next to the visited one, so the same
    // folder is listed twice.
    QCOMPARE(listedPaths(), QStringList({first, second, first}));
    QCOMPARE(savedFlags(), QList<quint8>({0, 0, 1}));
    openPopup();
    QCOMPARE(popupRows(), QStringList({first, second, first}));
    // A click on a row chooses it; the first move after a build only arms the pointer.
    auto* cell = glLocalMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 2);
    // Two moves are sent because the first after the pop-up is built only arms the pointer; only
    // the move at x 6 and the click make the row chosen.
    for (int x : {5, 6}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), cell->mapToGlobal(QPointF(x, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(cell, &move);
    }
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(6, 5));
    QCOMPARE(glCurFolderName, second);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    // Loading from the file rebuilds the list from saved records alone, so the two visited entries
    // disappear.
    LoadPathList();
    QCOMPARE(listedPaths(), QStringList{first});
}

void TestPathList::savedSortedThenVisitedInOrder()
{
    TempTree tree;
    BrowserScreen screen(tree.folder("start"));
    BoxAnswerer boxes;
    // The folders are saved out of order and with mixed case, to check that loading sorts them
    // without regard to case: "A", "b", "c".
    for (const char* name : {"c", "A", "b"}) {
        visit(tree.folder(name));
        clickSaveButton();
    }
    LoadPathList();
    QCOMPARE(listedPaths(), QStringList({tree.path("A"), tree.path("b"), tree.path("c")}));
    visit(tree.folder("z"));
    visit(tree.folder("y"));
    visit(tree.path("b"));
    openPopup();
    // Visited folders follow the saved ones in the order they were visited. "b" is not added again
    // because it is already a saved entry.
    QCOMPARE(popupRows(),
             QStringList({tree.path("A"), tree.path("b"), tree.path("c"), tree.path("z"), tree.path("y")}));
    // The current folder is the current row.
    QCOMPARE(glLocalMenu.GetMenuLastCi(), 1);
}

void TestPathList::deleting_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QStringList>("left");
    // An answer of 13 deletes and 27 declines. Only a saved folder is marked in the file; deleting
    // a visited one leaves the file alone and, after the reload, v is gone as well.
    QTest::newRow("a saved folder") << "b" << 13 << true << QStringList{"a"};
    QTest::newRow("a visited folder") << "v" << 13 << false << QStringList{"a", "b"};
    QTest::newRow("answered no") << "b" << 27 << false << QStringList{"a", "b", "v"};
}

void TestPathList::deleting()
{
    QFETCH(QString, deleted);
    QFETCH(int, answer);
    QFETCH(bool, marked);
    QFETCH(QStringList, left);
    TempTree tree;
    BrowserScreen screen(tree.folder("start"));
    {
        // This answerer is scoped so that it is gone before the one with the row's answer is made
        // for the delete question.
        BoxAnswerer boxes;
        for (const char* name : {"a", "b"}) {
            visit(tree.folder(name));
            clickSaveButton();
        }
    }
    LoadPathList();
    visit(tree.folder("v"));
    const QByteArray before = fileBytes();
    // Before the delete, the file holds exactly the two saved records, "a" then "b", with nothing
    // written for the visited "v".
    QCOMPARE(before, record(tree.path("a")) + record(tree.path("b")));

    // The button at the end of the path field opens the pop-up too.
    QTest::mouseClick(glTopForm->elementAs<Label>(ArrayId::ButLabel1, PathLabelIndex), Qt::LeftButton);
    QCOMPARE(glLocalMenuOpenYN, quint8(1));
    BoxAnswerer boxes(answer);
    const QStringList rows = {tree.path("a"), tree.path("b"), tree.path("v")};
    pressOnRow(static_cast<int>(rows.indexOf(tree.path(deleted))), Qt::Key_Delete);
    QCOMPARE(boxes.texts, QStringList{"Really Want To Delete Path ?\r" + tree.path(deleted)});

    QByteArray expected = before;
    // Marking a record changes only its space before the NUL into 0x03. The byte at size − 2 is
    // that space in "b"'s record, which is last in the file.
    if (marked)
        expected[before.size() - 2] = '\x03';
    QCOMPARE(fileBytes(), expected);
    QStringList expectedRows;
    for (const QString& name : left)
        expectedRows.append(tree.path(name));
    // The reloaded list has dropped the visited folders; the pop-up is open again.
    QCOMPARE(glLocalMenuOpenYN, quint8(1));
    QCOMPARE(popupRows(), expectedRows);
}

void TestPathList::longPathIsCut_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored"); // the text before scrambling
    QTest::addColumn<QString>("readBack");
    // With the slash, each base path is 996 characters against a limit of 1000 stored characters.
    const QString x995 = '/' + QString(995, 'x');
    const QString x1199 = '/' + QString(1199, 'x');
    QTest::newRow("1200 plain characters") << x1199 << x1199.left(1000) << x1199.left(1000);
    // 996 + "x" + "%25" is exactly 1000 characters, so the escape is kept.
    QTest::newRow("an escape that just fits") << x995 + "x%" << x995 + "x%25" << x995 + "x%";
    // 996 + "xx" is 998 characters; adding "%25" would make 1001, so the whole escape is dropped
    // rather than split.
    QTest::newRow("an escape past the limit") << x995 + "xx%" << x995 + "xx" << x995 + "xx";
    // The two-byte letter would need "%C3%B6", reaching 1002 characters, so it is dropped whole
    // and the stored text ends at the slash part.
    QTest::newRow("a letter of two bytes past the limit") << x995 + "\u00f6" << x995 << x995;
}

void TestPathList::longPathIsCut()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    QFETCH(QString, readBack);
    BoxAnswerer boxes;
    glCurFolderName = path;
    NoteFolderInPathList(1);
    QCOMPARE(fileBytes(), record(stored));
    // The limit is 1000 stored characters plus the space and the NUL, which gives at most 1002
    // bytes.
    QVERIFY(fileBytes().size() <= 1002);
    LoadPathList();
    QCOMPARE(listedPaths(), QStringList{readBack});
}

// The stored text percent-escapes each UTF-8 byte of a non-ASCII letter and turns "%" into "%25".
// Because of that, "a%41" reads back as "a%41" and not as "aA".
void TestPathList::foreignLettersRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("umlaut") << QString::fromUtf8("j\u00f6rg") << "j%C3%B6rg";
    QTest::newRow("CJK") << QString::fromUtf8("\u65e5\u672c") << "%E6%97%A5%E6%9C%AC";
    QTest::newRow("per cent") << "100%"
                              << "100%25";
    QTest::newRow("what looks like an escape") << "a%41"
                                               << "a%2541";
    QTest::newRow("outside the BMP") << QString::fromUtf8("\U0001F600") << "%F0%9F%98%80";
}

void TestPathList::foreignLettersRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    TempTree tree;
    const QString folder = tree.folder(name);
    tree.file(name + "/inside.mp3");
    BrowserScreen screen(folder);
    {
        BoxAnswerer boxes;
        clickSaveButton();
        QCOMPARE(boxes.texts, QStringList{Saved + folder});
    }
    const QByteArray bytes = fileBytes();
    QCOMPARE(bytes, record(tree.root() + '/' + stored));
    // After scrambling, every byte of every stored character is 128 or above, including the
    // escaped forms.
    QVERIFY(storedBytesAreHigh(bytes));

    LoadPathList();
    QCOMPARE(listedPaths(), QStringList{folder});
    visit(tree.folder("elsewhere"));
    openPopup();
    // Return on the saved row moves to the folder, fills the file list from it and closes the
    // pop-up.
    pressOnRow(0, Qt::Key_Return);
    QCOMPARE(glCurFolderName, folder);
    QCOMPARE(FileListNames(), QStringList{"inside.mp3"});
    QCOMPARE(glLocalMenuOpenYN, quint8(0));

    // Deleting finds it again by its letters; the mark keeps every byte of a character high.
    openPopup();
    BoxAnswerer boxes;
    pressOnRow(0, Qt::Key_Delete);
    // Deleting marks the record in place at its space byte, size − 2, and the file keeps its
    // length.
    QCOMPARE(fileBytes().at(bytes.size() - 2), '\x03');
    QVERIFY(storedBytesAreHigh(fileBytes()));
    // Nothing is left to list, so the pop-up stays closed.
    QCOMPARE(listedPaths(), QStringList{QString()});
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
}

void TestPathList::missingFileOpensNothing()
{
    TempTree tree;
    BrowserScreen screen(tree.folder("pics"));
    // With no file, the list holds one empty entry.
    LoadPathList();
    QCOMPARE(listedPaths(), QStringList{QString()});
    // Neither F4 nor the path-field button opens the pop-up, and neither of them creates the file.
    openPopup();
    QTest::mouseClick(glTopForm->elementAs<Label>(ArrayId::ButLabel1, PathLabelIndex), Qt::LeftButton);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
    QVERIFY(!QFile::exists(PathListFileName()));
}

void TestPathList::chosenFolderUnreachable_data()
{
    QTest::addColumn<bool>("driveReady");
    QTest::newRow("folder removed since") << true;
    QTest::newRow("drive not ready") << false;
}

void TestPathList::chosenFolderUnreachable()
{
    QFETCH(bool, driveReady);
    TempTree tree;
    const QString usb = tree.folder("usb");
    // The fake drive list holds "/" and the "usb" folder, so "gone" lies on the usb drive and
    // "start" on "/".
    FakeDrives drives({"/", usb});
    const QString gone = tree.folder("usb/gone");
    tree.file("usb/gone/a.mp3");
    const QString start = tree.folder("start");
    tree.file("start/b.mp3");
    BrowserScreen screen(gone);
    visit(start);
    if (driveReady)
        QVERIFY(QDir(gone).removeRecursively());
    else
        drives.setNotReady(usb);
    BoxAnswerer boxes;
    openPopup();
    pressOnRow(0, Qt::Key_Return);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
    QVERIFY(boxes.texts.isEmpty());
    // Neither case shows a box. A removed folder is still entered, on its drive, with an empty
    // file list, while a drive that is not ready leaves the browser at "start" on "/".
    QCOMPARE(glCurFolderName, driveReady ? gone : start);
    QCOMPARE(glCurDrive, driveReady ? usb : QString("/"));
    QCOMPARE(FileListNames(), driveReady ? QStringList() : QStringList{"b.mp3"});
}

void TestPathList::unwritableFileIsNoSuccess()
{
    TempTree tree;
    const QString folder = tree.folder("pics");
    // A folder is made at the list file's path so that opening it for writing fails.
    QVERIFY(QDir().mkpath(PathListFileName()));
    BrowserScreen screen(folder);
    BoxAnswerer boxes;
    clickSaveButton();
    QCOMPARE(boxes.texts, QStringList{"Folder Name Could Not Be Added To List.\r" + folder});
    // A failed save must not set the entry's saved flag; that is why the later click appends
    // instead of saying "already".
    QCOMPARE(savedFlags(), QList<quint8>{0});
    QVERIFY(QDir().rmdir(PathListFileName()));
    clickSaveButton();
    QCOMPARE(boxes.texts.last(), Saved + folder);
    QCOMPARE(fileBytes(), record(folder));
}

void TestPathList::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("listed");
    QByteArray deleted = record("/deleted");
    deleted[deleted.size() - 2] = '\x03';
    QString unterminated = "/tail";
    QTest::newRow("empty") << QByteArray() << QStringList{QString()};
    QTest::newRow("one NUL") << QByteArray(1, '\0') << QStringList{QString()};
    // The bytes after the last space-NUL pair have no terminator and are ignored; the records
    // before them are still read.
    QTest::newRow("no terminator at the end")
        << record("/kept") + ScrambleText(unterminated).toLatin1() << QStringList{"/kept"};
    // Records whose bytes do not unscramble to acceptable text are skipped, not read as paths.
    QTest::newRow("below the offsets") << QByteArray("\x05\x41 ", 3) + QByteArray(1, '\0') << QStringList{QString()};
    QTest::newRow("unscrambles to a control character")
        << QByteArray("\x80\x80 ", 3) + QByteArray(1, '\0') + record("/ok") << QStringList{"/ok"};
    QTest::newRow("deleted record") << deleted + record("/ok") << QStringList{"/ok"};
    // Escapes that cannot be decoded, or that decode to invalid UTF-8, leave the whole text as
    // written, "%" included.
    QTest::newRow("escape with bad hex") << record("/x/%G1") << QStringList{"/x/%G1"};
    QTest::newRow("escape cut short") << record("/x/%4") << QStringList{"/x/%4"};
    QTest::newRow("escapes of invalid UTF-8") << record("/x/%FF%C3") << QStringList{"/x/%FF%C3"};
    QTest::newRow("written before escapes") << record("/x/100%") << QStringList{"/x/100%"};
}

void TestPathList::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, listed);
    writeFile(bytes);
    LoadPathList();
    QCOMPARE(listedPaths(), listed);
    // Marking a path that is not in the file must leave every byte unchanged, even in a malformed
    // file.
    MarkPathListRecordDeleted(PathListFileName(), "/not/there");
    QCOMPARE(fileBytes(), bytes);
}

void TestPathList::randomBytes()
{
    QByteArray bytes(10 * 1024 * 1024, '\0');
    // The fixed seed makes the random content the same on every run.
    QRandomGenerator random(16);
    // The generator fills whole 32-bit words: 10 MiB / 4 words cover the array exactly.
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    writeFile(bytes);
    QStringList listed{QString()};
    // Whatever is read from random bytes must be non-empty text that IsPlainText accepts.
    ReadPathListFile(PathListFileName(), listed);
    for (const QString& path : std::as_const(listed)) {
        QVERIFY(!path.isEmpty());
        QVERIFY(IsPlainText(path) == 1);
    }
    // As with the bad files, marking an absent path must not rewrite any byte.
    MarkPathListRecordDeleted(PathListFileName(), "/not/there");
    QCOMPARE(fileBytes(), bytes);
}

void TestPathList::cutOffLastRecord_data()
{
    // A crash or an older version cut the last record part-way; then a folder is saved, on a disk
    // with room or on one that fills up at the first byte, half-way or at the last byte.
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("full");
    const QString longName = "/a/long/folder/name/cut/off";
    QTest::newRow("a long record cut, a short one saved") << longName << "/d"
                                                          << "";
    QTest::newRow("a short record cut, a long one saved") << "/c" << longName << "";
    QTest::newRow("full at the first byte") << longName << "/saved"
                                            << "first";
    QTest::newRow("full half-way") << longName << "/saved"
                                   << "half";
    QTest::newRow("full at the last byte") << "/c" << longName << "last";
}

void TestPathList::cutOffLastRecord()
{
    QFETCH(QString, cut);
    QFETCH(QString, saved);
    QFETCH(QString, full);
    const QByteArray whole = record("/a") + record("/b");
    // The last record is cut to half its length plus one byte, so it never ends in its space-NUL
    // pair.
    const QByteArray bytes = whole + record(cut).left(record(cut).size() / 2 + 1);
    writeFile(bytes);
    LoadPathList();
    // Only the two whole records are listed; the cut tail is not.
    QCOMPARE(listedPaths(), (QStringList{"/a", "/b"}));

    const qint64 size = record(saved).size();
    std::optional<FullDisk> disk;
    // The number passed to FullDisk is how many bytes of the new record fit: none, half of them,
    // or all but the last.
    if (!full.isEmpty())
        disk.emplace(full == "first" ? 0 : full == "half" ? size / 2 : size - 1);
    // The append reports success only when the whole record fits.
    QCOMPARE(AppendPathListRecord(PathListFileName(), saved), full.isEmpty());
    disk.reset();
    // A successful save leaves `whole` followed by the new record, so the cut tail has been
    // replaced. A failed one leaves the file as it was, cut tail included.
    QCOMPARE(fileBytes().size(), full.isEmpty() ? whole.size() + size : bytes.size());
    QCOMPARE(fileBytes().left(whole.size()), whole);
    LoadPathList();
    // Listed sorted.
    QStringList listed = full.isEmpty() ? QStringList{"/a", "/b", saved} : QStringList{"/a", "/b"};
    listed.sort(Qt::CaseInsensitive);
    QCOMPARE(listedPaths(), listed);
}

void TestPathList::hugeListShowsItsFirstPart()
{
    TempTree tree;
    const QString folder = tree.folder("pics");
    QByteArray bytes;
    // Names are zero-padded to five digits, so they run from /f00000 to /f50000 and sort in their
    // numeric order.
    for (int i = 0; i < 50001; ++i)
        bytes += record(QStringLiteral("/f%1").arg(i, 5, 10, QChar('0')));
    writeFile(bytes);
    BrowserScreen screen(folder);
    LoadPathList();
    QCOMPARE(glPathList.size(), 50001);
    openPopup();
    // The list keeps all 50001 entries, but the pop-up shows only the first 50000, and its title
    // gives both counts.
    QCOMPARE(glLocalMenu.GetTotRecord(), 50000);
    QCOMPARE(popupRows().first(), QString("/f00000"));
    QCOMPARE(popupRows().last(), QString("/f49999"));
    QCOMPARE(glLocalMenu.GetMenuFldTitle(0), QString("Path List (First 50000 Of 50001)"));
}

PIXARO_TEST_MAIN(TestPathList)
#include "tst_pathlist.moc"
