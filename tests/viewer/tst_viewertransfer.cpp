// Pictures in and out of the viewer: the wallpaper and the saved view (captures of the full
// screen), copying to and pasting from the clipboard, and the colour picker.
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/PictureBox.h"
#include "platform/Clipboard.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "tests/viewer/ViewerScreen.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerState.h"
#include "widgets/MBIBFormModal.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>

#include <optional>
#include <sys/stat.h>

namespace {

QImage filled(QSize size, QColor colour)
{
    // A solid colour saved as a BMP, so the pixel values checked later come back unchanged.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QStringList savedViews()
{
    // Hidden files are included and names are sorted with case counting, so "Beach.BMP" comes
    // before "beach.BMP". prepare() empties the folder first.
    return QDir(WindowsFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which saveView takes to mean that nothing has been
    // read yet.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString clipboardText()
{
    return QApplication::clipboard()->text();
}

// The viewer back in windowed mode: the frame with its caption, the bar shown above the picture.
bool windowed(const ViewerScreen& viewer)
{
    return glFullScreenYN == 0 && !viewer.frame().isFullScreen() && ViewerScreen::topBar().isVisible() &&
           ViewerScreen::picture().y() == 70;
}

// The colours each message box shows with.
class BoxColours : public QObject
{
public:
    // The filter sees every event of the application while the object lives; the destructor
    // removes it so later tests are not affected.
    BoxColours() { qApp->installEventFilter(this); }
    ~BoxColours() override { qApp->removeEventFilter(this); }
    QList<QPair<qint32, qint32>> foreAndBack;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the Show event of an MBIBFormModal is recorded, once for each box shown, in the
        // order shown.
        if (auto* box = qobject_cast<MBIBFormModal*>(watched); box && event->type() == QEvent::Show)
            foreAndBack.append({box->glForeColor, box->glBackColor});
        // Returning false lets every event go on to its target unchanged.
        return false;
    }
};

// The exact texts the viewer's message boxes are compared against.
const QString Refused = QStringLiteral("Only BMP,GIF,JPG Files Are Allowed.");
const QString Duplicate = QStringLiteral("Duplicate Or Invalid File Name Not Allowed.\rFile Copying Failed!");
const QString Saved = QStringLiteral("WallPaper Successfully Copied.");

} // namespace

class TestViewerTransfer : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void iconsAndCursorsRefused_data();
    void iconsAndCursorsRefused();
    void wallpaper_data();
    void wallpaper();
    void wallpaperWithoutADesktop();
    void saveView_data();
    void saveView();
    void copy_data();
    void copy();
    void pasteText();
    void pastePicture();
    void pasteThatCannotBeWritten_data();
    void pasteThatCannotBeWritten();
    void colourPicker_data();
    void colourPicker();
};

void TestViewerTransfer::prepare()
{
    // Each test starts with no saved views, no pasted file in the program folder and an empty
    // clipboard, so checks for absence cannot be fooled by earlier tests.
    QDir(WindowsFolder()).removeRecursively();
    QFile::remove(AddSlash(ProgramFolder()) + "tmpCB.bmp");
    ClearClipboard();
}

void TestViewerTransfer::iconsAndCursorsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("F4 on an icon") << "sun.ico" << Qt::Key_F4;
    QTest::newRow("F4 on a cursor") << "hand.CUR" << Qt::Key_F4;
    QTest::newRow("F5 on an icon") << "sun.ICO" << Qt::Key_F5;
    QTest::newRow("F5 on a cursor") << "hand.cur" << Qt::Key_F5;
}

void TestViewerTransfer::iconsAndCursorsRefused()
{
    QFETCH(QString, name);
    QFETCH(Qt::Key, key);
    TempTree tree;
    // The extension is compared in upper case, so sun.ico and sun.ICO both get icon bytes. The
    // rows mix cases to show that the refusal ignores case too.
    const QString path =
        tree.file("pics/" + name, name.toUpper().endsWith("ICO") ? PictureBytes::Ico() : PictureBytes::Cur());
    ViewerScreen viewer({path}, path);
    FakeWallpaper wallpaper;
    QApplication::clipboard()->setText("kept");
    BoxAnswerer boxes;
    ViewerScreen::key(key);
    QCOMPARE(boxes.texts, QStringList{Refused});
    QVERIFY(wallpaper.set.isEmpty());
    QCOMPARE(savedViews(), QStringList());
    QCOMPARE(clipboardText(), QString("kept"));
    // The refusal leaves full-screen mode on, unlike an accepted wallpaper.
    QCOMPARE(glFullScreenYN, quint8(1));
}

void TestViewerTransfer::wallpaper_data()
{
    QTest::addColumn<bool>("windowedFirst");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("setterResult");
    QTest::addColumn<QString>("message");
    // "answer" is the key the box answerer presses. "setterResult" is what the fake setter
    // returns; with 0 the viewer shows the setter's problem after its own message.
    QTest::newRow("set") << false << int('Y') << 1 << "Successfully Set As a Wallpaper.";
    QTest::newRow("set from windowed mode") << true << int('Y') << 1 << "Successfully Set As a Wallpaper.";
    QTest::newRow("the desktop refuses, saying why")
        << false << int('Y') << 0 << "Couldn't Set As a WallPaper!\rgsettings did not set the wallpaper.";
    QTest::newRow("No") << false << int('N') << 1 << "";
}

void TestViewerTransfer::wallpaper()
{
    QFETCH(bool, windowedFirst);
    QFETCH(int, answer);
    QFETCH(QString, message);
    TempTree tree;
    const QString path = tree.file("pics/red.bmp", BmpBytes(filled(QSize(100, 50), Qt::red)));
    ViewerScreen viewer({path}, path);
    if (windowedFirst)
        ViewerScreen::key(Qt::Key_Return);
    FakeWallpaper wallpaper;
    QFETCH(int, setterResult);
    wallpaper.result = setterResult;
    wallpaper.problem = "gsettings did not set the wallpaper.";
    QApplication::clipboard()->setText("lost");
    BoxAnswerer boxes(answer);
    ViewerScreen::key(Qt::Key_F4);
    // The question names the picture file; the second box, if there is one, gives the outcome.
    QStringList expected{"Do You Want To Set File\r" + path + "\rAs a Current DeskTop Wallpaper?"};
    if (!message.isEmpty())
        expected.append(message);
    QCOMPARE(boxes.texts, expected);
    // A No changes nothing: no wallpaper, no capture file, and the clipboard text is kept.
    if (answer == 'N') {
        QVERIFY(wallpaper.set.isEmpty());
        QCOMPARE(savedViews(), QStringList());
        QCOMPARE(clipboardText(), QString("lost"));
        return;
    }
    // The wallpaper set is a full-screen capture written to WindowsFolder, not the picture file
    // itself.
    const QString capture = WindowsFolder() + "PixaroWP.BMP";
    QCOMPARE(wallpaper.set, QStringList{capture});
    // The whole screen as full-screen mode shows it: the picture in the middle, no bar at the top.
    const QImage saved(capture, "BMP");
    QCOMPARE(saved.size(), QSize(1024, 768));
    // (512, 384) is the middle of the 1024x768 capture, where the red picture sits; the alpha byte
    // is masked off before comparing.
    QCOMPARE(saved.pixel(512, 384) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(saved.pixel(5, 5) & 0xFFFFFF, 0u);
    QVERIFY(windowed(viewer));
    // After the capture both the clipboard picture and its text are empty, so the earlier "lost"
    // text is gone.
    QVERIFY(ClipboardPicture().isNull());
    QVERIFY(clipboardText().isEmpty());
}

void TestViewerTransfer::wallpaperWithoutADesktop()
{
    TempTree tree;
    const QString path = tree.file("pics/red.bmp", BmpBytes(filled(QSize(100, 50), Qt::red)));
    ViewerScreen viewer({path}, path);
    // Tests run with no desktop named: the system's own setter finds none to ask.
    QVERIFY(qEnvironmentVariable("XDG_CURRENT_DESKTOP").isEmpty());
    BoxAnswerer boxes('Y');
    ViewerScreen::key(Qt::Key_F4);
    QCOMPARE(boxes.texts.value(1), QString("Couldn't Set As a WallPaper!\rThe wallpaper of this desktop (none named) "
                                           "cannot be set."));
    // The capture is written even though setting it failed, and the viewer still returns to
    // windowed mode.
    QVERIFY(QFile::exists(WindowsFolder() + "PixaroWP.BMP"));
    QVERIFY(windowed(viewer));
}

void TestViewerTransfer::saveView_data()
{
    // Each answer is a save of its own; "<Esc>" cancels and "<default>" takes the proposed name.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("messages");
    // "files" is the folder's content after all the answers, in the sorted order savedViews()
    // returns.
    QTest::newRow("beach twice") << QStringList{"beach", "beach"} << QStringList{"beach.BMP"}
                                 << QStringList{Saved, Duplicate};
    QTest::newRow("letter case counts") << QStringList{"beach", "Beach"} << QStringList{"Beach.BMP", "beach.BMP"}
                                        << QStringList{Saved, Saved};
    // Forbidden characters are dropped from the name: "a:b" becomes "ab", and a name made only of
    // them leaves just ".BMP".
    QTest::newRow("a:b") << QStringList{"a:b"} << QStringList{"ab.BMP"} << QStringList{Saved};
    // The proposed name is the picture's file name, red.bmp, with .BMP added.
    QTest::newRow("the proposed name") << QStringList{"<default>"} << QStringList{"red.bmp.BMP"} << QStringList{Saved};
    QTest::newRow("only forbidden characters")
        << QStringList{"/\\:*?\"<>|"} << QStringList{".BMP"} << QStringList{Saved};
    QTest::newRow("cancelled") << QStringList{"<Esc>"} << QStringList() << QStringList();
    // A capture that cannot be written is no success.
    QTest::newRow("a folder of that name") << QStringList{"taken"} << QStringList() << QStringList{Duplicate};
}

void TestViewerTransfer::saveView()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, messages);
    TempTree tree;
    const QString path = tree.file("pics/red.bmp", BmpBytes(filled(QSize(100, 50), Qt::red)));
    ViewerScreen viewer({path}, path);
    // A folder named taken.BMP makes the "taken" save fail with the Duplicate message.
    QDir().mkpath(WindowsFolder() + "taken.BMP");
    QStringList shown;
    QByteArray first;
    for (const QString& answer : answers) {
        // Esc (27) cancels the name box. Enter (13) accepts it, with the typed text or, for
        // "<default>", the proposed name.
        BoxAnswerer boxes(answer == "<Esc>" ? 27 : 13);
        if (!answer.startsWith('<'))
            boxes.typed = answer;
        // The bar is shown again before each click so that the Save button can receive it.
        ViewerScreen::topBar().show();
        QTest::mouseClick(ViewerScreen::button(ViewerButton::Save), Qt::LeftButton);
        QCOMPARE(boxes.titles.value(0), QString("Save File(WallPaper) To Disk As"));
        // The first text is the name prompt; only the outcome messages after it are collected.
        shown += boxes.texts.mid(1);
        // The bytes of the first saved file, taken once, for comparison after a second save under
        // the same name.
        if (first.isEmpty() && !savedViews().isEmpty())
            first = bytesOf(WindowsFolder() + savedViews().first());
        // The next capture would differ: the picture is zoomed.
        ViewerScreen::key(Qt::Key_Plus);
        QVERIFY(windowed(viewer) || answer == "<Esc>");
    }
    QCOMPARE(shown, messages);
    QTEST(savedViews(), "files");
    // The zoomed second capture would differ, so equal bytes prove that a duplicate name leaves
    // the earlier file untouched.
    if (answers == QStringList{"beach", "beach"})
        QCOMPARE(bytesOf(WindowsFolder() + "beach.BMP"), first);
    for (const QString& name : savedViews())
        QCOMPARE(QImage(WindowsFolder() + name, "BMP").size(), QSize(1024, 768));
}

void TestViewerTransfer::copy_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<QList<Qt::Key>>("before");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QSize>("copied");
    QTest::addColumn<QStringList>("messages");
    const QString question = "Do You Want To Copy File\r%1\rto ClipBoard?";
    const QString done = "Successfully Copied File to ClipBoard.";
    QTest::newRow("at 100 %") << 0 << QList<Qt::Key>() << int('Y') << QSize(100, 50) << QStringList{question, done};
    QTest::newRow("No") << 0 << QList<Qt::Key>() << int('N') << QSize() << QStringList{question};
    // Each Plus adds 25 %: 13 presses give 425 %, which still copies the 100x50 picture at natural
    // size, while 14 give 450 % and copy nothing, with no message after the question.
    QTest::newRow("at 425 %, natural size")
        << 13 << QList<Qt::Key>() << int('Y') << QSize(100, 50) << QStringList{question, done};
    QTest::newRow("at 450 % nothing") << 14 << QList<Qt::Key>() << int('Y') << QSize() << QStringList{question};
    QTest::newRow("mirrored, copied as it is")
        << 0 << QList<Qt::Key>{Qt::Key_F7} << int('Y') << QSize(100, 50) << QStringList{question, done};
    // A rotation by 0 degrees still enlarges the result to 150x75, and that result is what gets
    // copied.
    QTest::newRow("after a rotation, the result") << 0 << QList<Qt::Key>{Qt::Key_F6} << int('Y') << QSize(150, 75)
                                                  << QStringList{"Enter Rotation Angle(0-360)", question, done};
}

void TestViewerTransfer::copy()
{
    QFETCH(int, zoomSteps);
    QFETCH(QList<Qt::Key>, before);
    QFETCH(int, answer);
    QFETCH(QSize, copied);
    QFETCH(QStringList, messages);
    TempTree tree;
    const QImage picture = QuarteredPicture(100, 50);
    const QString path = tree.file("pics/quarters.bmp", BmpBytes(picture));
    ViewerScreen viewer({path}, path);
    for (int i = 0; i < zoomSteps; ++i)
        ViewerScreen::key(Qt::Key_Plus);
    // The rotation's angle box takes 0 with Enter; the copy's question gets the answer.
    BoxAnswerer boxes(before.contains(Qt::Key_F6) ? QList<int>{13, answer} : QList<int>{answer});
    boxes.typed = "0";
    for (Qt::Key key : before)
        ViewerScreen::key(key);
    // "kept" lets the rows that copy nothing prove the clipboard was left alone.
    QApplication::clipboard()->setText("kept");
    ViewerScreen::key(Qt::Key_F5);
    // Puts the picture's path into each row's question template.
    messages.replaceInStrings("%1", path);
    QCOMPARE(boxes.texts, messages);
    if (!copied.isValid()) {
        QCOMPARE(clipboardText(), QString("kept"));
        return;
    }
    const QImage onClipboard = ClipboardPicture();
    QCOMPARE(onClipboard.size(), copied);
    // Unzoomed and unmirrored: red at the top left.
    const int left = (copied.width() - picture.width()) / 2;
    const int top = (copied.height() - picture.height()) / 2;
    QCOMPARE(onClipboard.pixel(left + 2, top + 2) & 0xFFFFFF, 0xFF0000u);
}

void TestViewerTransfer::pasteText()
{
    TempTree tree;
    const QStringList paths{tree.file("pics/a.jpg", PictureBytes::Jpeg()),
                            tree.file("pics/b.jpg", PictureBytes::Jpeg())};
    ViewerScreen viewer(paths, paths.first());
    QApplication::clipboard()->setText("no picture");
    ViewerScreen::key(Qt::Key_V, Qt::ControlModifier);
    // Text on the clipboard is no picture: the viewer keeps its picture and writes no tmpCB.bmp.
    QCOMPARE(glViewCurFile, paths.first());
    QCOMPARE(ViewerScreen::fileNameBox(), QString("a.jpg(8x6)"));
    QVERIFY(!QFile::exists(AddSlash(ProgramFolder()) + "tmpCB.bmp"));
}

void TestViewerTransfer::pastePicture()
{
    TempTree tree;
    const QStringList paths{tree.file("pics/a.jpg", PictureBytes::Jpeg()),
                            tree.file("pics/b.jpg", PictureBytes::Jpeg()),
                            tree.file("pics/c.jpg", PictureBytes::Jpeg())};
    ViewerScreen viewer(paths, paths.at(1));
    const QImage pasted = QuarteredPicture(30, 20);
    PutClipboardPicture(pasted);
    ViewerScreen::key(Qt::Key_V, Qt::ControlModifier);
    // A pasted picture is saved as tmpCB.bmp in the program folder and shown from there.
    const QString file = AddSlash(ProgramFolder()) + "tmpCB.bmp";
    QCOMPARE(glViewCurFile, file);
    QCOMPARE(ViewerScreen::fileNameBox(), QString("tmpCB.bmp(30x20)"));
    QCOMPARE(QImage(file, "BMP").convertToFormat(QImage::Format_RGB32), pasted);
    // The current number is unchanged, so the place in the list is kept even though the file shown
    // is not in it.
    QCOMPARE(glViewCurNo, 1);
    // The list goes on from where it was.
    ViewerScreen::key(Qt::Key_PageDown);
    QCOMPARE(glViewCurFile, paths.at(2));
}

void TestViewerTransfer::pasteThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a full disk") << "full";
    QTest::newRow("a FIFO in the file's place") << "fifo";
    QTest::newRow("a folder in the file's place") << "folder";
}

void TestViewerTransfer::pasteThatCannotBeWritten()
{
    QFETCH(QString, obstacle);
    TempTree tree;
    const QStringList paths{tree.file("pics/a.jpg", PictureBytes::Jpeg()),
                            tree.file("pics/b.jpg", PictureBytes::Jpeg())};
    ViewerScreen viewer(paths, paths.at(1));
    const QString file = AddSlash(ProgramFolder()) + "tmpCB.bmp";
    // Optional, so a FullDisk exists only for the "full" row and ends with the test.
    std::optional<FullDisk> disk;
    if (obstacle == "full")
        disk.emplace(100);
    else if (obstacle == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(file));
    PutClipboardPicture(QuarteredPicture(30, 20));
    ViewerScreen::key(Qt::Key_V, Qt::ControlModifier);
    // After the failed write the viewer still shows b.jpg at index 1.
    QCOMPARE(glViewCurFile, paths.at(1));
    QCOMPARE(ViewerScreen::fileNameBox(), QString("b.jpg(8x6)"));
    QCOMPARE(glViewCurNo, 1);
    QCOMPARE(QFileInfo(file).isFile(), false);
    // The FIFO and the folder remain; with a full disk nothing is left behind.
    QCOMPARE(QFileInfo::exists(file), obstacle != "full");
    // Removes whichever obstacle is left; prepare() removes only a file at this path, not a
    // folder.
    QFile::remove(file);
    QDir().rmdir(file);
}

void TestViewerTransfer::colourPicker_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("back");
    QTest::newRow("the black around the picture")
        << QColor(Qt::white) << QPoint(3, 3) << "RGB Color Constant : 0\rRed : 0\rGreen : 0\rBlue : 0" << 0;
    QTest::newRow("white") << QColor(Qt::white) << QPoint(512, 384)
                           << "RGB Color Constant : 16777215\rRed : 255\rGreen : 255\rBlue : 255" << 16777215;
    // The constant puts red in the low byte: 200 + 100 * 256 + 50 * 65536 = 3302600.
    QTest::newRow("red 200, green 100, blue 50")
        << QColor(200, 100, 50) << QPoint(512, 384) << "RGB Color Constant : 3302600\rRed : 200\rGreen : 100\rBlue : 50"
        << 3302600;
}

void TestViewerTransfer::colourPicker()
{
    QFETCH(QColor, colour);
    QFETCH(QPoint, at);
    QFETCH(qint32, back);
    TempTree tree;
    const QString path = tree.file("pics/plain.bmp", BmpBytes(filled(QSize(200, 100), colour)));
    ViewerScreen viewer({path}, path);
    BoxColours colours;
    BoxAnswerer boxes;
    // Alt with a left click picks the colour under the pointer.
    QTest::mouseClick(&ViewerScreen::picture(), Qt::LeftButton, Qt::AltModifier, at);
    QCOMPARE(boxes.titles, QStringList{"Color Picker"});
    QTEST(boxes.texts.value(0), "text");
    // The box's background is the picked colour and its text colour is the contrast of it.
    QCOMPARE(colours.foreAndBack.value(0), qMakePair(ContrastColour(back), back));
    // Picking moves nothing.
    QCOMPARE(glDraggingYN, quint8(0));
}

PIXARO_TEST_MAIN(TestViewerTransfer)
#include "tst_viewertransfer.moc"
