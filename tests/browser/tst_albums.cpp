// Albums on the whole main screen: the album files' bytes, the album list pop-up, opening,
// renaming, deleting and editing albums, and writing albums from the basket or checked files.
#include "app/FormProcedureTable.h"
#include "browser/AlbumBasket.h"
#include "browser/AlbumFile.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/MainScreenForms.h"
#include "browser/PlayList.h"
#include "framework/KeyCodes.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "menu/AlbumBasketList.h"
#include "menu/LocalMenu.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <sys/stat.h>

namespace {

// Drives the album features of the main screen through QtTest. Helpers write and read album files
// as raw bytes: a #EXTM3U header, then one UTF-8 path per line, each line ended by CR LF. Other
// helpers click the left bar's album buttons and the local pop-up's cells, and work the modal text
// dialog from a zero-delay timer. Most tests build a BrowserScreen over a TempTree and act by real
// mouse and key events. The generation tests call GeneratePlayList directly after filling
// glAlbumBasketList, and every list they assign ends with an empty string.
constexpr int Enter = 13;
constexpr int Escape = 27;

// Builds the exact bytes the album writer must produce: the header line, then each path in the
// given order, every line ended by CR LF. An empty list gives the header alone.
QByteArray albumBytes(const QStringList& paths)
{
    QByteArray bytes("#EXTM3U\r\n");
    for (const QString& path : paths)
        bytes += path.toUtf8() + "\r\n";
    return bytes;
}

// Makes the parent folders first, so an album can be placed before its folder exists. A failed
// open or a short write fails the current test rather than leaving a partial file unnoticed.
void writeBytes(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        QTest::qFail("the album file could not be written", __FILE__, __LINE__);
}

// Puts an album of the given kind and name where the program looks for it and returns its path, so
// a test can compare its bytes later.
QString writeAlbum(const QString& type, const QString& name, const QStringList& paths)
{
    const QString file = AlbumFilePath(type, name);
    writeBytes(file, albumBytes(paths));
    return file;
}

// Reads the whole file. A missing or unreadable file gives an empty array, so a comparison fails
// instead of the test aborting.
QByteArray bytesOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Clicks the left bar's picture button with that index at a point inside it. In these tests 1
// opens the MP3 album list, 2 the PHOTO list and 3 the MOVIE list.
void clickLeftButton(int index)
{
    QTest::mouseClick(glLeftForm->elementAs<PictureBox>(ArrayId::NGButPicture1, index), Qt::LeftButton, {},
                      QPoint(5, 5));
}

// Cells count from 1 across a row, so with four columns cell 5 starts the second row and cell 6 is
// its second cell.
Label* popupCell(int k)
{
    return glLocalMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, k);
}

// Reads the pop-up's data row by row and field by field, one string list per row. Cells past the
// last album come back as empty strings, as the five-album case shows.
QList<QStringList> popupGrid()
{
    QList<QStringList> grid;
    for (qint32 r = 0; r < glLocalMenu.GetTotRecord(); ++r) {
        QStringList row;
        for (qint16 f = 0; f < glLocalMenu.GetMenuTotHorFld(); ++f)
            row.append(glLocalMenu.GetDataOfRowWithGivenFldNo(f, r));
        grid.append(row);
    }
    return grid;
}

// Text of the file list's caption label, which names either the browsed folder or the album shown.
QString fileListTitle()
{
    return glFileListMenu.GetMenuForm()->elementAs<Label>(ArrayId::ButTextLabel3, 1)->text();
}

// Works the text dialog from inside its own loop once it shows; a dialog the steps leave open is
// cancelled so that a failed step cannot hang the test.
void workTextDialog(std::function<void(TFormModal&, QLineEdit&)> steps)
{
    // A zero-delay timer fires once the event loop turns, and that happens inside the modal
    // dialog's own loop. So the steps act while the caller is still blocked opening the dialog.
    QTimer::singleShot(0, [steps = std::move(steps)] {
        auto* form = qobject_cast<TFormModal*>(QApplication::activeModalWidget());
        // The dialog is found as the active modal widget and recognised by its Tag. Any other
        // modal widget, or none, fails the test.
        if (!form || form->Tag != "GETUSERTEXTTOPFORMPROC") {
            QFAIL("the text dialog is not shown");
            return;
        }
        // The guard turns null if the steps destroy the form, so the close below never touches a
        // deleted widget.
        const QPointer<TFormModal> guard(form);
        steps(*form, *form->elementAs<QLineEdit>(ArrayId::Text1, 1));
        if (guard && guard->isVisible())
            guard->close();
    });
}

// Clicks button label number index of the text dialog. In these tests 2 cancels the edit, 3 asks
// to delete the album and 4 opens the album for editing.
void clickDialogButton(TFormModal& form, int index)
{
    QTest::mouseClick(form.elementAs<QWidget>(ArrayId::ButLabel1, index), Qt::LeftButton, {}, QPoint(5, 5));
}

// Opens the album list of the kind by its button and right-clicks the album's cell.
void editAlbum(int button, int cell)
{
    clickLeftButton(button);
    // This right click opens the text dialog, so workTextDialog must be armed before editAlbum is
    // called.
    QTest::mouseClick(popupCell(cell), Qt::RightButton, {}, QPoint(5, 5));
}

// Lists only plain files of the kind's album folder, sorted by name, so sub-folders named like
// albums are not counted. A missing folder gives an empty list.
QStringList albumFilesOf(const QString& type)
{
    return QDir(AlbumFolder(type)).entryList(QDir::Files, QDir::Name);
}

// Switches the process's current folder for its lifetime and restores the saved one when
// destroyed, so a relative line in an album resolves inside the temporary tree.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString& folder) : m_saved(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

} // namespace

// Each slot with a _data partner runs once per row added there, and QFETCH in the slot reads that
// row's columns.
class TestAlbums : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void writtenAlbumReadsBack();
    void reader_data();
    void reader();
    void badInput_data();
    void badInput();
    void fiveAlbumsGiveTwoRows();
    void nothingToList_data();
    void nothingToList();
    void photoAlbumByRealEvents();
    void emptyAlbumKeepsTheFileList();
    void playerAlbums_data();
    void playerAlbums();
    void renames_data();
    void renames();
    void escapeAfterACancelledEdit();
    void deleteAlbum_data();
    void deleteAlbum();
    void editAlbumListOfAnMp3Album();
    void generatedNames_data();
    void generatedNames();
    void generateFromTheBasket();
    void generateFromCheckedFiles();
    void lineBreakInANameNamesNoOtherFile();
    void photoAlbumTakesThePicturesOfToday();
    void generateWithNothingToWrite();
    void overwriteNoKeepsTheOldBytes();
    void albumThatCannotBeWritten();
    void cancelledGenerationKeepsLinesSoFar();
};

// Each album kind is cleared whether its folder is a plain file, as albumThatCannotBeWritten
// leaves it, or a folder tree.
void TestAlbums::prepare()
{
    for (const char* type : {"MP3", "PHOTO", "MOVIE"}) {
        const QString folder = AlbumFolder(type);
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    }
}

// Round trip through AlbumWriter. Paths keep their given order rather than being sorted, a
// non-ASCII name is stored as UTF-8, and ReadAlbumFile returns the same list.
void TestAlbums::writtenAlbumReadsBack()
{
    TempTree tree;
    const QStringList paths{tree.file("m/zebra.mp3"), tree.file("m/Jörg song.mp3"), tree.file("m/apple.mp3")};
    const QString file = AlbumFilePath("MP3", "Mix");
    // The folder is made here before the writer opens the album file.
    QDir().mkpath(AlbumFolder("MP3"));
    AlbumWriter writer(file);
    for (const QString& path : paths)
        QVERIFY(writer.AddPath(path));
    QVERIFY(writer.Commit());
    // The album path is the program folder, ALBUM joined to the kind, and the name with an .m3u
    // suffix.
    QCOMPARE(file, ProgramFolder() + "/ALBUMMP3/Mix.m3u");
    QCOMPARE(bytesOf(file), "#EXTM3U\r\n" + paths.join("\r\n").toUtf8() + "\r\n");
    QCOMPARE(ReadAlbumFile(file), paths);
}

void TestAlbums::reader_data()
{
    // Each row holds raw album bytes with placeholders, and the entries ReadAlbumFile must return
    // in file order.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entries");
    // {a} and {b} stand for two existing files, {dir} for a folder.
    QTest::newRow("LF only") << QByteArray("#EXTM3U\n{a}\n{b}\n") << QStringList{"{a}", "{b}"};
    QTest::newRow("no line end at the end") << QByteArray("#EXTM3U\r\n{b}\r\n{a}") << QStringList{"{b}", "{a}"};
    // Spaces around a path are trimmed. A tab is not, as the last row shows, so that line names no
    // file and is dropped.
    QTest::newRow("trailing and leading spaces") << QByteArray("#EXTM3U\r\n  {a}   \r\n") << QStringList{"{a}"};
    // The folder is skipped even though its name ends in .mp3.
    QTest::newRow("a folder") << QByteArray("#EXTM3U\r\n{dir}\r\n{a}\r\n") << QStringList{"{a}"};
    QTest::newRow("a missing file") << QByteArray("#EXTM3U\r\n{a}.gone\r\n{b}\r\n") << QStringList{"{b}"};
    QTest::newRow("comments and empty lines")
        << QByteArray("#EXTM3U\r\n#EXTINF:12,Song\r\n\r\n   \r\n{a}\r\n") << QStringList{"{a}"};
    QTest::newRow("the header only") << QByteArray("#EXTM3U\r\n") << QStringList{};
    // The header is not required for the lines after it to be read.
    QTest::newRow("no header") << QByteArray("{a}\r\n") << QStringList{"{a}"};
    // The reader test makes a.mp3 exist in the current folder, so this row shows that a relative
    // line is dropped rather than resolved.
    QTest::newRow("a relative path") << QByteArray("#EXTM3U\r\na.mp3\r\n") << QStringList{};
    QTest::newRow("a tab is no space") << QByteArray("#EXTM3U\r\n{a}\t\r\n") << QStringList{};
}

void TestAlbums::reader()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entries);
    TempTree tree;
    const QString a = tree.file("a.mp3");
    const QString b = tree.file("b.mp3");
    const QString dir = tree.folder("folder.mp3");
    // A relative line would name a file here.
    const CurrentFolder inTree(tree.root());
    // Placeholders become real UTF-8 paths in the bytes and real paths in the expected list, so
    // both sides name the same files.
    content.replace("{a}", a.toUtf8()).replace("{b}", b.toUtf8()).replace("{dir}", dir.toUtf8());
    for (QString& entry : entries)
        entry.replace("{a}", a).replace("{b}", b);
    const QString file = AlbumFilePath("MP3", "Read");
    writeBytes(file, content);
    QCOMPARE(ReadAlbumFile(file), entries);
}

void TestAlbums::badInput_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entries");
    // The 4096 bytes come from a fixed formula, so the binary row is the same on every run.
    QByteArray random(4096, '\0');
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 256);
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("binary") << random << QStringList{};
    // One line of a slash and 2^20 letters, with no header and no line end.
    QTest::newRow("a megabyte on one line") << "/" + QByteArray(1 << 20, 'a') << QStringList{};
    QTest::newRow("full of NUL bytes") << QByteArray(65536, '\0') << QStringList{};
    // Only the second {a} survives. The first line holds a NUL after the path and is dropped whole
    // rather than cut at the NUL.
    QTest::newRow("a path followed by a NUL") << QByteArray("{a}") + '\0' + "x\r\n{a}\r\n" << QStringList{"{a}"};
    // The invalid UTF-8 line is dropped, while the valid line after it is kept.
    QTest::newRow("invalid UTF-8") << QByteArray("#EXTM3U\r\n/\xff\xfe\xc3.mp3\r\n{a}\r\n") << QStringList{"{a}"};
    // The FIFO and the device files exist but are not regular files, so only {a} is kept.
    QTest::newRow("a FIFO and devices") << QByteArray("{fifo}\r\n/dev/null\r\n/dev/zero\r\n{a}\r\n")
                                        << QStringList{"{a}"};
}

void TestAlbums::badInput()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entries);
    TempTree tree;
    const QString a = tree.file("a.mp3");
    const QString fifo = tree.path("fifo.mp3");
    // Every row makes the FIFO, but only the FIFO row names it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    content.replace("{a}", a.toUtf8()).replace("{fifo}", fifo.toUtf8());
    for (QString& entry : entries)
        entry.replace("{a}", a);
    const QString file = AlbumFilePath("MP3", "Bad");
    writeBytes(file, content);
    // Not even handed to the file layer, which would complain of a broken name.
    QTest::failOnWarning(QRegularExpression("Broken filename"));
    QCOMPARE(ReadAlbumFile(file), entries);
    // An album file that is itself a FIFO is never opened.
    const QString fifoAlbum = AlbumFilePath("MP3", "Fifo");
    // Opening a FIFO for reading with no writer blocks, so an open here would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifoAlbum).constData(), 0600), 0);
    QVERIFY(ReadAlbumFile(fifoAlbum).isEmpty());
}

void TestAlbums::fiveAlbumsGiveTwoRows()
{
    TempTree tree;
    tree.file("pics/a.jpg");
    BrowserScreen screen(tree.path("pics"));
    // The names are written unsorted and in mixed case. The list sorts them regardless of case,
    // which puts walk between Cats and zoo.
    for (const QString& name : {"walk", "Beach", "zoo", "Alps", "Cats"})
        writeAlbum("PHOTO", name, {});
    // A folder named like an album and a file without the .m3u suffix must not be listed.
    QDir().mkpath(AlbumFolder("PHOTO") + "/Sub.m3u");
    writeBytes(AlbumFolder("PHOTO") + "/STNF", "x");
    clickLeftButton(2);
    QCOMPARE(glCurAlbumType, QString("PHOTO"));
    QCOMPARE(glLocalMenuOpenYN, quint8(1));
    TForm* popup = glLocalMenu.GetMenuForm();
    QCOMPARE(popup->Tag, QString("PIXAROMP3ALBUMMENULOCALMENUCLASSPROC"));
    // Five names in four columns fill one row and leave zoo alone on the second, padded with empty
    // cells.
    QCOMPARE(popupGrid(), QList<QStringList>({{"Alps", "Beach", "Cats", "walk"}, {"zoo", "", "", ""}}));
    QCOMPARE(glLocalMenu.GetMenuFldTitle(0),
             "PHOTO Album List " + QString(40, ' ') + "(LeftClick To Open,  RightClick To Edit-Delete-Rename)");
    // Two rows of ARIAL 9 and the title's room, grown upwards from the bottom bar's top.
    const double height = MeasureLineHeight(nullptr, "ARIAL", 9, "") * 2 + 56 * glScaleY;
    // Expected top: 425 less the height, the result scaled by glScaleY and rounded. The left edge
    // is 102 scaled by glScaleX.
    QCOMPARE(popup->y(), RoundToInt((425 - height) * glScaleY));
    QCOMPARE(popup->x(), RoundToInt(102 * glScaleX));

    // An empty cell of the last row does nothing and leaves the pop-up open.
    const QStringList files = FileListNames();
    QTest::mouseClick(popupCell(6), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(glLocalMenuOpenYN, quint8(1));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(1));
    QCOMPARE(FileListNames(), files);
    // The thumbnail type staying NONE shows that no album was opened.
    QCOMPARE(glCurThumbNailType, QString("NONE"));
    // Escape then only closes it.
    QTest::keyClick(glLocalMenu.GetMenuForm()->keyboardSink(), Qt::Key_Escape);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
    QCOMPARE(FileListNames(), files);
}

void TestAlbums::nothingToList_data()
{
    // In both rows there is no album file to list: either folders only, or no album folder at all.
    QTest::addColumn<bool>("subFolders");
    QTest::newRow("only sub-folders") << true;
    QTest::newRow("no album folder") << false;
}

void TestAlbums::nothingToList()
{
    QFETCH(bool, subFolders);
    TempTree tree;
    tree.folder("pics");
    BrowserScreen screen(tree.path("pics"));
    if (subFolders) {
        QDir().mkpath(AlbumFolder("MP3") + "/Old.m3u");
        QDir().mkpath(AlbumFolder("MP3") + "/Other");
    }
    // With nothing to list, the MP3 button still sets the current kind but opens no pop-up.
    clickLeftButton(1);
    QCOMPARE(glCurAlbumType, QString("MP3"));
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
}

void TestAlbums::photoAlbumByRealEvents()
{
    TempTree tree;
    tree.file("here/x.jpg");
    const QString b = tree.file("there/b.jpg", QByteArray(1000, 'b'));
    const QString a = tree.file("there/a.jpg", QByteArray(500, 'a'));
    // Holiday lists b, a missing file and a. Opening it must drop the missing file and keep file
    // order, not name order.
    writeAlbum("PHOTO", "Holiday", {b, tree.path("there/gone.jpg"), a});
    writeAlbum("PHOTO", "Work", {a});
    BrowserScreen screen(tree.path("here"));
    QCOMPARE(glFileListMenu.GetMenuForm()->elementAs<Label>(ArrayId::ButTextLabel3, 1)->text(),
             "File List of " + tree.path("here"));
    clickLeftButton(2);
    // Cell 1 is Holiday, the first name in sorted order.
    QTest::mouseClick(popupCell(1), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(glCurThumbNailType, QString("CACHED"));
    QCOMPARE(FileListNames(), QStringList({"b.jpg", "a.jpg"}));
    // The rows take their folder from the album's paths, with a trailing slash, while
    // glCurFolderName below keeps the browsed folder.
    QCOMPARE(glFileList.first().FolderName, tree.path("there/"));
    QCOMPARE(glFileListMenu.GetDataOfRowWithGivenFldNo(1, 0), a);
    // 1000 plus 500 bytes; the missing file adds nothing.
    QCOMPARE(glTotFileSize, 1500.0f);
    QCOMPARE(glCurAlbumName, QString("Holiday"));
    QCOMPARE(fileListTitle(), QString("PHOTO Album : Holiday"));
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(glLocalMenu.MenuIsLoadedYN, quint8(0));
    QCOMPARE(glCurFolderName, tree.path("here"));
}

void TestAlbums::emptyAlbumKeepsTheFileList()
{
    TempTree tree;
    tree.file("here/x.jpg", QByteArray(300, 'x'));
    // Its only entry is missing, so the album reads as empty.
    writeAlbum("PHOTO", "Gone", {tree.path("there/gone.jpg")});
    BrowserScreen screen(tree.path("here"), "LARGE");
    BoxAnswerer boxes;
    clickLeftButton(2);
    QTest::mouseClick(popupCell(1), Qt::LeftButton, {}, QPoint(5, 5));
    // The box text joins the message and the album name with CR.
    QCOMPARE(boxes.texts, QStringList{"PHOTO Album is Empty.\rGone"});
    // The folder's list and its size stay, and no album name is set.
    QCOMPARE(FileListNames(), QStringList{"x.jpg"});
    QCOMPARE(glTotFileSize, 300.0f);
    QCOMPARE(glCurAlbumName, QString());
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
}

void TestAlbums::playerAlbums_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("frontWindowActions");
    // Each row gives the left button, the album kind and the front-window actions expected when
    // the album opens.
    QTest::newRow("MP3 album") << 1 << "MP3" << QStringList{"minimise"};
    QTest::newRow("movie album") << 3 << "MOVIE" << QStringList{"show normally"};
}

void TestAlbums::playerAlbums()
{
    QFETCH(int, button);
    QFETCH(QString, type);
    QFETCH(QStringList, frontWindowActions);
    TempTree tree;
    tree.file("here/x.jpg");
    const QString album = writeAlbum(type, "Party", {tree.file("song.mp3"), tree.file("clip.avi")});
    BrowserScreen screen(tree.path("here"));
    FakeShell shell;
    FakeWindowSystem windows;
    // With no window reported in front, the recorded actions show how each kind treats the front
    // window.
    windows.inFront = false;
    clickLeftButton(button);
    QTest::mouseClick(popupCell(1), Qt::LeftButton, {}, QPoint(5, 5));
    // An MP3 or movie album is handed whole to the shell, even though it holds both a song and a
    // clip. The file list and thumbnail type stay as they were.
    QCOMPARE(shell.opened, QStringList{album});
    QCOMPARE(windows.frontWindowActions, frontWindowActions);
    QCOMPARE(FileListNames(), QStringList{"x.jpg"});
    QCOMPARE(glCurThumbNailType, QString("NONE"));
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
}

void TestAlbums::renames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("messages");
    const QStringList both{"Holiday.m3u", "Work.m3u"};
    // A typed name is title-cased into the file name.
    QTest::newRow("a new name") << "summer trip" << QStringList{"Summer Trip.m3u", "Work.m3u"} << QStringList{};
    // A change of letter case alone is no rename, so the file keeps its name.
    QTest::newRow("the same name in other letter case") << "HOLIDAY" << both << QStringList{};
    // Renaming onto another album is refused, regardless of letter case, with a box naming the
    // existing file.
    QTest::newRow("onto an existing album")
        << "work" << both << QStringList{"File Already Exists.\r" + AlbumFolder("PHOTO") + "/Work.m3u"};
    // An empty name, or one that is empty once characters a file name cannot hold are gone,
    // changes nothing and shows no box.
    QTest::newRow("emptied") << "" << both << QStringList{};
    QTest::newRow("only characters a name cannot hold") << "::" << both << QStringList{};
}

void TestAlbums::renames()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, files);
    QFETCH(QStringList, messages);
    TempTree tree;
    tree.folder("here");
    const QString holiday = writeAlbum("PHOTO", "Holiday", {tree.file("a.jpg")});
    const QString work = writeAlbum("PHOTO", "Work", {tree.file("b.jpg"), tree.file("c.jpg")});
    const QByteArray holidayBytes = bytesOf(holiday);
    const QByteArray workBytes = bytesOf(work);
    BrowserScreen screen(tree.path("here"));
    BoxAnswerer boxes;
    // Typing happens inside the dialog the right click in editAlbum opens: one Backspace, then the
    // name, then Return.
    workTextDialog([typed](TFormModal&, QLineEdit& box) {
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, typed);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    editAlbum(2, 1);
    QCOMPARE(albumFilesOf("PHOTO"), files);
    QCOMPARE(boxes.texts, messages);
    // Whatever its new name, the first file still holds Holiday's bytes, and Work is untouched.
    QCOMPARE(bytesOf(AlbumFolder("PHOTO") + '/' + files.first()), holidayBytes);
    QCOMPARE(bytesOf(work), workBytes);
    // Only the new-name row renames, because files.first() is Holiday.m3u in every other row.
    if (files.first() != "Holiday.m3u") {
        // Renamed, the list shows again with the new name.
        QCOMPARE(glLocalMenuOpenYN, quint8(1));
        QCOMPARE(popupGrid().first().first(), QString("Summer Trip"));
    }
}

void TestAlbums::escapeAfterACancelledEdit()
{
    TempTree tree;
    tree.file("here/x.jpg");
    writeAlbum("PHOTO", "Holiday", {tree.file("a.jpg")});
    BrowserScreen screen(tree.path("here"));
    // Button 2 leaves the dialog without a change.
    workTextDialog([](TFormModal& form, QLineEdit&) { clickDialogButton(form, 2); });
    editAlbum(2, 1);
    // After the cancel the album list is still open, and only Escape closes it.
    QCOMPARE(glLocalMenuOpenYN, quint8(1));
    QTest::keyClick(glLocalMenu.GetMenuForm()->keyboardSink(), Qt::Key_Escape);
    QCOMPARE(glLocalMenuOpenYN, quint8(0));
    QCOMPARE(FileListNames(), QStringList{"x.jpg"});
    QCOMPARE(albumFilesOf("PHOTO"), QStringList{"Holiday.m3u"});
}

// The answer is the key given to the confirmation box: Enter deletes Holiday, Escape keeps both
// albums.
void TestAlbums::deleteAlbum_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("Yes") << Enter << QStringList{"Work.m3u"};
    QTest::newRow("No") << Escape << QStringList{"Holiday.m3u", "Work.m3u"};
}

void TestAlbums::deleteAlbum()
{
    QFETCH(int, answer);
    QFETCH(QStringList, files);
    TempTree tree;
    tree.folder("here");
    writeAlbum("MOVIE", "Holiday", {});
    writeAlbum("MOVIE", "Work", {});
    BrowserScreen screen(tree.path("here"));
    BoxAnswerer boxes(answer);
    workTextDialog([](TFormModal& form, QLineEdit&) { clickDialogButton(form, 3); });
    editAlbum(3, 1);
    QCOMPARE(boxes.texts, QStringList{"Really Want To Delete This Album ?\rHoliday"});
    QCOMPARE(albumFilesOf("MOVIE"), files);
    // The list shows again afterwards. Its first cell is the first remaining file name with .m3u
    // cut off.
    QCOMPARE(popupGrid().first().first(), files.first().chopped(4));
}

void TestAlbums::editAlbumListOfAnMp3Album()
{
    TempTree tree;
    tree.file("here/x.jpg");
    const QStringList songs{tree.file("m/c.mp3"), tree.file("m/a.mp3"), tree.file("m/b.mp3")};
    const QString party = writeAlbum("MP3", "Party", songs);
    BrowserScreen screen(tree.path("here"), "LARGE");
    workTextDialog([](TFormModal& form, QLineEdit&) { clickDialogButton(form, 4); });
    editAlbum(1, 1);
    // Editing an MP3 album loads its songs into the file list in album order, all checked. It also
    // fills the basket with them plus the closing empty entry.
    QCOMPARE(glCurThumbNailType, QString("NONE"));
    QCOMPARE(FileListNames(), QStringList({"c.mp3", "a.mp3", "b.mp3"}));
    QCOMPARE(fileListTitle(), QString("MP3 Album : Party"));
    for (int r = 0; r < 3; ++r)
        QCOMPARE(ChkBoxValues[r][0], quint8(1));
    QCOMPARE(glAlbumBasketShownYN, quint8(1));
    QCOMPARE(glAlbumBasketList, songs + QStringList{""});
    QCOMPARE(glBasketAlbumName, QString("Party"));
    QCOMPARE(glAlbumBasketMenu.GetMenuFldTitle(0), QString("MP3 Album Basket (RightClick To Hide)"));
    QCOMPARE(glLocalMenuOpenYN, quint8(0));

    // Written back in a new order under its own name, after the overwrite question.
    glAlbumBasketMenu.GetMenu_KeyDown(1, MappedKey::Down, 0);
    BoxAnswerer boxes;
    // Clicks on the basket form's button labels 6 and then 3 write the basket under its album
    // name.
    QTest::mouseClick(glAlbumBasketForm->elementAs<QWidget>(ArrayId::ButLabel1, 6), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(glAlbumBasketForm->elementAs<QWidget>(ArrayId::ButLabel1, 3), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(boxes.titles.first(), QString("Generate MP3 Album"));
    // mid(1) skips the first box, leaving the overwrite question and the success message.
    QCOMPARE(boxes.texts.mid(1), QStringList({"Album Already Exists.\rParty\rDo You Want To Overwrite ?",
                                              "MP3 Album Successfully Generated.\rParty"}));
    QCOMPARE(bytesOf(party), albumBytes({songs[0], songs[2], songs[1]}));
    // After writing, the basket is hidden and holds only the empty entry.
    QCOMPARE(glAlbumBasketShownYN, quint8(0));
    QCOMPARE(glAlbumBasketList, QStringList{""});
}

void TestAlbums::generatedNames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("file");
    // Characters a file name cannot hold are removed.
    QTest::newRow("colon and question mark") << "My:Trip?"
                                             << "MyTrip.m3u";
    // Outer spaces are trimmed, and each word starts with a capital, also after a hyphen or a
    // bracket.
    QTest::newRow("spaces and word starts") << "  my photo-album (new) "
                                            << "My Photo-Album (New).m3u";
    // 49 letters, two spaces and b make 51 characters. Cutting to 50 keeps the letters and one
    // space, trimming drops the space, and the first letter is capitalised.
    QTest::newRow("cut to 50, then trimmed") << QString(49, 'a') + "  b"
                                             << "A" + QString(48, 'a') + ".m3u";
}

void TestAlbums::generatedNames()
{
    QFETCH(QString, answer);
    QFETCH(QString, file);
    TempTree tree;
    const QString song = tree.file("s.mp3");
    glAlbumBasketList = {song, ""};
    MenuClass list;
    BoxAnswerer boxes;
    // The typed text answers the name prompt, and GeneratePlayList returns 1 once the album is
    // written.
    boxes.typed = answer;
    QCOMPARE(GeneratePlayList(list, "", "MP3"), quint8(1));
    QCOMPARE(albumFilesOf("MP3"), QStringList{file});
    QCOMPARE(bytesOf(AlbumFolder("MP3") + '/' + file), albumBytes({song}));
}

void TestAlbums::generateFromTheBasket()
{
    TempTree tree;
    const QStringList songs{tree.file("m/one.mp3"), tree.file("m/two.WAV"), tree.file("m/three.mp3")};
    const QString picture = tree.file("m/pic.jpg");
    // The picture and the missing song are left out of an MP3 album. The WAV is kept despite its
    // upper-case suffix.
    glAlbumBasketList = {songs[0], picture, songs[1], tree.path("m/gone.mp3"), songs[2], ""};
    MenuClass list;
    BoxAnswerer boxes;
    boxes.typed = "Mix";
    QCOMPARE(GeneratePlayList(list, "Default", "MP3"), quint8(1));
    QCOMPARE(boxes.titles.first(), QString("Generate MP3 Album"));
    // First the name prompt, then the success message naming the album.
    QCOMPARE(boxes.texts, QStringList({"Enter Album Name(MP3)", "MP3 Album Successfully Generated.\rMix"}));
    QCOMPARE(bytesOf(AlbumFilePath("MP3", "Mix")), albumBytes(songs));
    // A written basket is emptied down to its closing entry.
    QCOMPARE(glAlbumBasketList, QStringList{""});
}

void TestAlbums::generateFromCheckedFiles()
{
    TempTree tree;
    const QString a = tree.file("m/a.mp3");
    tree.file("m/b.mp3");
    tree.file("m/c.jpg");
    BrowserScreen screen(tree.path("m"));
    const auto box = [](int k) { return glFileListMenu.GetMenuForm()->elementAs<QCheckBox>(ArrayId::Check1, k); };
    // Check boxes 1 and 3 belong to a.mp3 and c.jpg. Only a.mp3 is a song, so it is the only path
    // written.
    QTest::mouseClick(box(1), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(box(3), Qt::LeftButton, {}, QPoint(4, 4));
    // Ctrl+C leaves a copy waiting, which generation is expected to drop.
    QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_C, Qt::ControlModifier);
    BoxAnswerer boxes;
    boxes.typed = "Checked";
    QCOMPARE(GeneratePlayList(glFileListMenu, "", "MP3"), quint8(1));
    QCOMPARE(bytesOf(AlbumFilePath("MP3", "Checked")), albumBytes({a}));
    // The check boxes stay; the copy waiting to be pasted is gone.
    QCOMPARE(ChkBoxValues[0][0], quint8(1));
    QCOMPARE(ChkBoxValues[2][0], quint8(1));
    QVERIFY(glFileListMenu.GetNoOfFilesToCutCopy().isEmpty());
}

void TestAlbums::lineBreakInANameNamesNoOtherFile()
{
    TempTree tree;
    // Files named a and a, line feed, b.jpg. Written as a line, the second name would split off a
    // line naming a.
    const QString a = tree.file("p/a");
    tree.file("p/a\nb.jpg");
    const QString c = tree.file("p/c.jpg");
    BrowserScreen screen(tree.path("p"));
    QTest::keyClick(glFileListMenu.GetMenuForm()->keyboardSink(), Qt::Key_A, Qt::ControlModifier);
    BoxAnswerer boxes;
    boxes.typed = "Split";
    QCOMPARE(GeneratePlayList(glFileListMenu, "", "PHOTO"), quint8(1));
    const QByteArray bytes = bytesOf(AlbumFilePath("PHOTO", "Split"));
    // Each line, with CR removed, must differ from a's encoded name. The album bytes are printed
    // if one matches.
    for (QByteArray line : bytes.split('\n'))
        QVERIFY2(line.replace('\r', "") != QFile::encodeName(a), bytes.constData());
    // Only c.jpg is written: a has no picture suffix, and the name holding a line feed is left
    // out.
    QCOMPARE(bytes, albumBytes({c}));
}

void TestAlbums::photoAlbumTakesThePicturesOfToday()
{
    TempTree tree;
    const QStringList pictures{tree.file("p/a.heic"), tree.file("p/b.PNG"), tree.file("p/c.dng"), tree.file("p/d.svg"),
                               tree.file("p/e.webp")};
    // HEIC, upper-case PNG, DNG, SVG and WebP count as pictures. The song and the .jpe file are
    // left out.
    glAlbumBasketList = {
        pictures[0], tree.file("p/song.mp3"), pictures[1], pictures[2], tree.file("p/x.jpe"), pictures[3], pictures[4],
        ""};
    MenuClass list;
    BoxAnswerer boxes;
    boxes.typed = "Today";
    QCOMPARE(GeneratePlayList(list, "Default", "PHOTO"), quint8(1));
    QCOMPARE(bytesOf(AlbumFilePath("PHOTO", "Today")), albumBytes(pictures));
}

void TestAlbums::generateWithNothingToWrite()
{
    MenuClass list;
    BoxAnswerer boxes;
    boxes.typed = "Nothing";
    // With no basket entries and an empty menu, GeneratePlayList returns 0 and makes no album
    // file.
    QCOMPARE(GeneratePlayList(list, "", "PHOTO"), quint8(0));
    // The name is asked first.
    QCOMPARE(boxes.titles, QStringList{"Generate PHOTO Album"});
    QVERIFY(albumFilesOf("PHOTO").isEmpty());
}

void TestAlbums::overwriteNoKeepsTheOldBytes()
{
    TempTree tree;
    const QString song = tree.file("s.mp3");
    const QString file = AlbumFilePath("MP3", "Old");
    writeBytes(file, "old bytes");
    glAlbumBasketList = {song, ""};
    MenuClass list;
    // Enter accepts the name prompt, and Escape answers No to the overwrite question.
    BoxAnswerer boxes({Enter, Escape});
    // Lower-case old is title-cased to Old and so meets the existing file.
    boxes.typed = "old";
    QCOMPARE(GeneratePlayList(list, "", "MP3"), quint8(0));
    QCOMPARE(boxes.texts.last(), QString("Album Already Exists.\rOld\rDo You Want To Overwrite ?"));
    QCOMPARE(bytesOf(file), QByteArray("old bytes"));
    // A refused overwrite leaves the basket as it was.
    QCOMPARE(glAlbumBasketList, QStringList({song, ""}));
}

void TestAlbums::albumThatCannotBeWritten()
{
    TempTree tree;
    const QString song = tree.file("s.mp3");
    // A file where the album folder should be: neither the folder nor the album can be made.
    writeBytes(AlbumFolder("MP3"), "in the way");
    glAlbumBasketList = {song, ""};
    MenuClass list;
    BoxAnswerer boxes;
    boxes.typed = "Mix";
    // The failure gives 0 and a box naming the album, and the file in the way keeps its bytes.
    QCOMPARE(GeneratePlayList(list, "", "MP3"), quint8(0));
    QCOMPARE(boxes.texts.last(), QString("MP3 Album Could Not Be Generated.\rMix"));
    QCOMPARE(bytesOf(AlbumFolder("MP3")), QByteArray("in the way"));
}

void TestAlbums::cancelledGenerationKeepsLinesSoFar()
{
    TempTree tree;
    QStringList songs;
    // Thirty songs, s00 to s29, zero-padded so their names sort in list order.
    for (int i = 0; i < 30; ++i)
        songs.append(tree.file(QStringLiteral("m/s%1.mp3").arg(i, 2, 10, QChar('0'))));
    glAlbumBasketList = songs + QStringList{""};
    MenuClass list;
    // The progress dialog's Cancel reaches its form procedure only through the table.
    RegisterFormProcedures();
    BoxAnswerer boxes;
    boxes.typed = "Long";
    ProgressWatch progress;
    // Cancel is pressed once the progress reaches 10%, and the stop question that follows is
    // recorded in boxes.
    progress.cancelAt = "10%";
    // A stopped run still returns 1 and keeps the file written so far.
    QCOMPARE(GeneratePlayList(list, "", "MP3"), quint8(1));
    QCOMPARE(progress.shown, 1);
    QVERIFY(boxes.texts.contains("Really Want To Stop ?"));
    const QList<QByteArray> lines = bytesOf(AlbumFilePath("MP3", "Long")).split('\n');
    // The header, some of the songs in order, each line ended by CR LF.
    QVERIFY(lines.size() > 2 && lines.size() < 31);
    QCOMPARE(lines.first(), QByteArray("#EXTM3U\r"));
    QCOMPARE(lines.last(), QByteArray());
    // Line i holds song i-1, so the written songs are a prefix of the list in order.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        QCOMPARE(lines.at(i), songs.at(i - 1).toUtf8() + "\r");
}

PIXARO_TEST_MAIN(TestAlbums)
#include "tst_albums.moc"
