// Every writer of the program on a disk that fills up at its first byte, half-way and at its last
// byte: the old file keeps every byte, no temporary file is left, the user is told as the writer
// says; with room again the same write goes through.
#include "app/FormProcedureTable.h"
#include "browser/AlbumFile.h"
#include "browser/BrowserState.h"
#include "browser/PathList.h"
#include "browser/PathListFile.h"
#include "browser/PlayList.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/PictureBox.h"
#include "menu/AlbumBasketList.h"
#include "menu/MenuClass.h"
#include "pictures/Thumbnails.h"
#include "platform/Clipboard.h"
#include "platform/StockPictures.h"
#include "services/PathServices.h"
#include "shell/Settings.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "tests/viewer/ViewerScreen.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <functional>
#include <memory>
#include <optional>

namespace {

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "absent";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

qint64 lengthOf(const QString& path)
{
    return QFileInfo(path).size();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A picture with detail in every pixel, so that its bitmap is far above the cached view's limit.
QByteArray noisyBmp(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// One writer as the user meets it: the file it writes, the old bytes there (none: no file), the
// write itself, the boxes it shows after a failure and after a success, and what else must hold
// after a failure.
struct Writer
{
    QString target;
    std::optional<QByteArray> old;
    std::function<void()> write;
    QStringList failed;
    QStringList done;
    std::function<bool()> keptAfterFailure = [] { return true; };
    // What the user sees besides the file, the same before and after a failed write.
    std::function<QString()> shown = [] { return QString(); };
    // Puts back what a write with room changed besides the file.
    std::function<void()> undo = [] {};
    // The bytes a write with room leaves, where they are known beforehand.
    std::optional<QByteArray> written;
};

enum class Point
{
    FirstByte,
    Middle,
    LastByte,
};

} // namespace

Q_DECLARE_METATYPE(Point)

class TestSafeWrites : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();
    void everyWriterOnAFullDisk_data();
    void everyWriterOnAFullDisk();

private:
    Writer writerFor(const QString& name, TempTree& tree);

    std::unique_ptr<ViewerScreen> m_viewer;
    std::unique_ptr<MDITForm> m_frame;
    std::unique_ptr<FakeWallpaper> m_wallpaper;
    MenuClass m_list;
};

void TestSafeWrites::prepare()
{
    QDir(WindowsFolder()).removeRecursively();
    QDir(AlbumFolder("PHOTO")).removeRecursively();
    for (const char* name : {"PX.CFG", "PLD.PXF", "tmpCB.bmp"})
        QFile::remove(AddSlash(ProgramFolder()) + name);
    ClearClipboard();
}

void TestSafeWrites::cleanup()
{
    m_list.UnLoadMenuClass();
    m_viewer.reset();
    m_frame.reset();
    m_wallpaper.reset();
}

Writer TestSafeWrites::writerFor(const QString& name, TempTree& tree)
{
    if (name == "settings") {
        QByteArray old = QFile::encodeName(tree.folder("old")).leftJustified(250, ' ') + "CACHED    3 ";
        return {SettingsFilePath(), old, [&tree] {
                    glCurFolderName = tree.folder("new");
                    SaveSettings();
                }};
    }
    if (name == "album") {
        QDir().mkpath(AlbumFolder("PHOTO"));
        const QString picture = tree.file("pics/a.jpg", "jpeg");
        const QString question = "Album Already Exists.\rTrip\rDo You Want To Overwrite ?";
        const QString title = "PHOTO Album %1 Generated.\rTrip";
        return {AlbumFilePath("PHOTO", "Trip"),
                QByteArray("#EXTM3U\r\n/old/b.jpg\r\n"),
                [this, picture] {
                    glAlbumBasketList = QStringList{picture, QString()};
                    GeneratePlayList(m_list, "Trip", "PHOTO");
                },
                {question, title.arg("Could Not Be")},
                {question, title.arg("Successfully")}};
    }
    if (name.startsWith("overwrite of a")) {
        // Three blocks of a copy read through memory and a bit; the large one is two pieces of a copy
        // (32 MiB each) and a bit, so that the disk fills in a later piece than the first.
        const qint64 length = name.contains("large") ? 2 * (qint64(32) << 20) + 5000 : 3 * (1 << 20) + 5000;
        QByteArray bytes(length, '\0');
        QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        const QString source = tree.file("from/a.jpg", bytes);
        const QString target = tree.folder("to") + "/a.jpg";
        m_frame.reset(ShowTestFrame());
        ListOptions options;
        options.iconType = "CHECKBOX";
        ShowTestList(m_list, {source}, options);
        const QString question = "Do You Want To Overwrite File ? \r" + target;
        Writer writer{target,
                      QByteArray("the old picture"),
                      [this, folder = tree.path("to")] {
                          ChkBoxValues[0][0] = 1;
                          m_list.CutCopyChkBoxValues("COPY");
                          m_list.PasteChkBoxValues(folder);
                      },
                      {question, "File Could Not Be Copied.\r" + target},
                      {question}};
        writer.written = bytes;
        return writer;
    }
    if (name == "cached thumbnail") {
        const QString picture = tree.file("pics/big.bmp", noisyBmp(300, 200));
        tree.folder("pics/STNF");
        Writer writer{CachedThumbnailPath(picture), std::nullopt, {}};
        // Shown from memory when it cannot be stored.
        auto shown = std::make_shared<QImage>();
        writer.write = [picture, shown] { *shown = CachedThumbnailPicture(picture).image(); };
        writer.keptAfterFailure = [shown] {
            return !shown->isNull() && *shown != StockIcon(StockIconNo::Failed) && shown->width() > 50;
        };
        return writer;
    }
    const QString shownPath = tree.file("pics/red.bmp", BmpBytes(QuarteredPicture(100, 50)));
    m_viewer = std::make_unique<ViewerScreen>(QStringList{shownPath}, shownPath);
    if (name == "saved view") {
        QDir().mkpath(WindowsFolder());
        return {WindowsFolder() + "beach.BMP",
                std::nullopt,
                [] {
                    ViewerScreen::topBar().show();
                    QTest::mouseClick(ViewerScreen::button(ViewerButton::Save), Qt::LeftButton);
                },
                {"Duplicate Or Invalid File Name Not Allowed.\rFile Copying Failed!"},
                {"WallPaper Successfully Copied."}};
    }
    if (name == "wallpaper capture") {
        m_wallpaper = std::make_unique<FakeWallpaper>();
        QDir().mkpath(WindowsFolder());
        const QString question = "Do You Want To Set File\r" + shownPath + "\rAs a Current DeskTop Wallpaper?";
        Writer writer{WindowsFolder() + "PixaroWP.BMP",
                      BmpBytes(QuarteredPicture(8, 8)),
                      [] { ViewerScreen::key(Qt::Key_F4); },
                      {question, "Couldn't Set As a WallPaper!\rThe view was not saved."},
                      {question, "Successfully Set As a Wallpaper."}};
        // An older capture is never handed to the desktop.
        writer.shown = [this] { return m_wallpaper->set.join('|'); };
        return writer;
    }
    if (name == "pasted picture") {
        Writer writer{AddSlash(ProgramFolder()) + "tmpCB.bmp", BmpBytes(QuarteredPicture(8, 8)), [] {
                          PutClipboardPicture(QuarteredPicture(30, 20));
                          ViewerScreen::key(Qt::Key_V, Qt::ControlModifier);
                      }};
        writer.shown = [] { return glViewCurFile + '|' + ViewerScreen::fileNameBox(); };
        writer.undo = [shownPath] {
            glViewCurFile = shownPath;
            ShowViewerPicture(glViewCurFile, 0);
        };
        return writer;
    }
    // The plus button beside the path field, with one folder saved before.
    const QString folder = tree.folder("saved");
    const QString said = "Folder Name %1 To List.\r" + folder;
    const QString scratch = tree.file("scratch.PXF", "");
    AppendPathListRecord(scratch, tree.folder("older"));
    return {PathListFileName(),
            tree.read("scratch.PXF"),
            [folder] {
                LoadPathList();
                glCurFolderName = folder;
                NoteFolderInPathList(1);
            },
            {said.arg("Could Not Be Added")},
            {said.arg("Successfullly Added")}};
}

void TestSafeWrites::everyWriterOnAFullDisk_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<Point>("point");
    for (const char* writer : {"settings", "album", "overwrite of a paste", "overwrite of a large paste",
                               "cached thumbnail", "saved view", "wallpaper capture", "pasted picture", "path list"}) {
        QTest::addRow("%s, first byte", writer) << QString(writer) << Point::FirstByte;
        QTest::addRow("%s, half-way", writer) << QString(writer) << Point::Middle;
        QTest::addRow("%s, last byte", writer) << QString(writer) << Point::LastByte;
    }
}

void TestSafeWrites::everyWriterOnAFullDisk()
{
    QFETCH(QString, writer);
    QFETCH(Point, point);
    RegisterFormProcedures();
    TempTree tree;
    Writer w = writerFor(writer, tree);
    const QString folder = QFileInfo(w.target).absolutePath();
    const auto putOld = [&w] {
        w.undo();
        QFile::remove(w.target);
        if (w.old) {
            QFile file(w.target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*w.old) == w.old->size());
        }
    };
    const auto writeAnswered = [&w](std::optional<qint64> room) {
        std::optional<FullDisk> disk;
        if (room)
            disk.emplace(*room, w.target);
        BoxAnswerer boxes(13);
        boxes.typed = "Trip";
        if (w.target.endsWith("beach.BMP"))
            boxes.typed = "beach";
        w.write();
        // The name asked for first is no message of the write.
        return boxes.titles.value(0).contains("Album") || boxes.titles.value(0).startsWith("Save File")
                   ? boxes.texts.mid(1)
                   : boxes.texts;
    };

    // How many bytes the write takes, from a write with room.
    putOld();
    const qint64 before = w.old ? w.old->size() : 0;
    QCOMPARE(writeAnswered(std::nullopt), w.done);
    const qint64 size = lengthOf(w.target) - (writer == "path list" ? before : 0);
    QVERIFY2(size > 1, qPrintable(QString::number(size)));

    putOld();
    const QByteArray hash = hashOf(w.target);
    const QStringList entries = entriesOf(folder);
    const QString shown = w.shown();
    const qint64 room = point == Point::FirstByte ? 0 : point == Point::Middle ? size / 2 : size - 1;
    QCOMPARE(writeAnswered(room), w.failed);
    QCOMPARE(hashOf(w.target), hash);
    QCOMPARE(entriesOf(folder), entries);
    QVERIFY(w.keptAfterFailure());
    QCOMPARE(w.shown(), shown);

    QCOMPARE(writeAnswered(std::nullopt), w.done);
    QCOMPARE(lengthOf(w.target), size + (writer == "path list" ? before : 0));
    if (w.written)
        QCOMPARE(hashOf(w.target), QCryptographicHash::hash(*w.written, QCryptographicHash::Sha256));
}

PIXARO_TEST_MAIN(TestSafeWrites)
#include "tst_safewrites.moc"
