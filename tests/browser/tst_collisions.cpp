// Every collision the file operations can meet, on real folders: each file of the tree is hashed
// before and after, and the only changes allowed are those the row names. No byte may be lost.
#include "app/FormProcedureTable.h"
#include "browser/AlbumFile.h"
#include "browser/MainScreenForms.h"
#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "menu/LocalMenu.h"
#include "services/ScreenMetrics.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/ShownDialog.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "widgets/SkinnedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// The answers BoxAnswerer gives to the message boxes in turn; each row lists them in its answers
// column, and they are compared with nothing else.
constexpr int Yes = 13;
constexpr int No = 27;

// One entry of a tree as the checks compare it, described for a failure message.
struct Entry
{
    QString kind; // "file", "folder" or "link"
    QByteArray sha;
    QString linkTarget;

    // The defaulted comparison takes kind, hash and link target together, so a file whose bytes
    // changed or a link that points elsewhere counts as a change even if its path stays.
    bool operator==(const Entry& other) const = default;
    // Builds the text of a failure line: files show the first 12 hex digits of their hash, which
    // is enough to tell two contents apart in a message.
    QString describe() const
    {
        if (kind == QLatin1String("link"))
            return "link to " + linkTarget;
        if (kind == QLatin1String("folder"))
            return kind;
        return "file " + QString::fromLatin1(sha.toHex().left(12));
    }
};

using Snapshot = QMap<QString, Entry>;

// Hashes the whole file through the device; a file that cannot be opened or read gets the marker
// bytes "unreadable" in place of a hash, so it still has an entry in the snapshot.
QByteArray Sha256Of(const QString& file)
{
    QFile in(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in))
        return "unreadable";
    return hash.result();
}

// Every entry under the roots, by full path; links are not followed.
Snapshot Take(const QStringList& roots)
{
    Snapshot snapshot;
    for (const QString& root : roots) {
        // Hidden and system entries are listed too, so a stray dot file written by the operation
        // shows up as "appeared"; no FollowSymlinks flag is given, so a link to a folder is not
        // walked into.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            // The link test comes first because QFileInfo reports a link to a folder as a folder
            // as well.
            if (info.isSymLink())
                snapshot.insert(path, {"link", {}, info.symLinkTarget()});
            else if (info.isDir())
                snapshot.insert(path, {"folder", {}, {}});
            else
                snapshot.insert(path, {"file", Sha256Of(path), {}});
        }
    }
    return snapshot;
}

// Each expected path missing from the found snapshot is "lost", each one whose entry differs
// "became", and then each found path not expected "appeared"; an empty list means the tree matches
// exactly.
QStringList Differences(const Snapshot& expected, const Snapshot& found)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!found.contains(it.key()))
            lines.append(it.key() + ": lost (" + it->describe() + ")");
        else if (found.value(it.key()) != *it)
            lines.append(it.key() + ": " + it->describe() + " became " + found.value(it.key()).describe());
    }
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!expected.contains(it.key()))
            lines.append(it.key() + ": appeared (" + it->describe() + ")");
    }
    return lines;
}

QString TrashFiles()
{
    // The files folder of the freedesktop trash under the generic data location, where a delete is
    // expected to put what it removes.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
}

// The contents in the trash, sorted: names there are the trash's own.
QList<QByteArray> TrashedContents()
{
    QList<QByteArray> contents;
    const Snapshot trash = Take({TrashFiles()});
    for (const Entry& entry : trash)
        contents.append(entry.sha);
    // Sorted hashes make the comparison blind to the order and to the names the trash gives, so
    // two deleted files both called a.jpg still match by their bytes.
    std::sort(contents.begin(), contents.end());
    return contents;
}

QByteArray BytesFor(const QString& relative, qint64 size)
{
    // A size of zero or less gives a short text naming the path, so each file's bytes differ from
    // every other file's.
    if (size <= 0)
        return "the bytes of " + relative.toUtf8();
    QByteArray bytes(size, Qt::Uninitialized);
    // Seeding with the hash of the relative path makes the bytes repeatable for a name yet
    // different between names: from/big.jpg and from/new.jpg are both 1,500,000 bytes but never
    // equal.
    QRandomGenerator random(qHash(relative));
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

// "@Name" is a photo album, anything else a path in the tree.
QString Resolve(const TempTree& tree, const QString& relative)
{
    if (relative.startsWith('@'))
        return AlbumFilePath("PHOTO", relative.mid(1));
    return tree.path(relative);
}

// Lays out one line: "a/b.jpg" a file of its own bytes, "a/b.jpg*N" one of N bytes, "a/" a
// folder, "a -> b" a symbolic link to b, "a => b" a hard link of b, "@Name" a photo album.
void Lay(TempTree& tree, const QString& line)
{
    // Only link lines have spaces: "to/a.jpg -> from/a.jpg" splits into three parts; every other
    // line is a single word.
    const QStringList parts = line.split(' ');
    const QString path = parts.first();
    if (parts.size() == 3) {
        const QString target = tree.path(parts.at(2));
        // The link's own folder must exist before the link can be made in it.
        tree.folder(QFileInfo(path).path());
        const bool linked =
            parts.at(1) == QLatin1String("->")
                ? QFile::link(target, tree.path(path))
                : ::link(QFile::encodeName(target).constData(), QFile::encodeName(tree.path(path)).constData()) == 0;
        // A layout that cannot be laid out aborts the run rather than testing a wrong tree.
        if (!linked)
            qFatal("cannot link %s", qPrintable(path));
    } else if (path.startsWith('@')) {
        const QString album = Resolve(tree, path);
        QDir().mkpath(QFileInfo(album).path());
        QFile out(album);
        // The album is an M3U text naming the picture <Name>.jpg in the tree, for "@Holiday" the
        // path of Holiday.jpg; that picture is never written.
        const QByteArray bytes = "#EXTM3U\r\n" + tree.path(path.mid(1) + ".jpg").toUtf8() + "\r\n";
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write the album %s", qPrintable(album));
    } else if (path.endsWith('/')) {
        tree.folder(path.chopped(1));
    } else {
        // "from/big.jpg*1500000" gives the name from/big.jpg and 1,500,000 random bytes; without a
        // star the size is 0 and the file gets its text bytes.
        const qsizetype star = path.indexOf('*');
        const QString name = star < 0 ? path : path.left(star);
        tree.file(name, BytesFor(name, star < 0 ? 0 : path.mid(star + 1).toLongLong()));
    }
}

// What happens to the bytes besides the operation's own work.
enum class Twist
{
    None,
    // The first cell's file is removed after the cut collected it and before the paste.
    RemoveFirstAfterCollecting,
    // A FullDisk of 1 << 20 bytes is in place while the operation runs.
    CopiesFailAfterFirstBlock,
    // The progress watch cancels when the progress reaches "50%".
    CancelAtHalf,
};

QString Overwrite(const QString& target)
{
    // "~/" stands for the tree's root and is replaced by it when the texts are compared.
    return "Do You Want To Overwrite File ? \r~/" + target;
}

QString NotCopied(const QString& target)
{
    return "File Could Not Be Copied.\r~/" + target;
}

// The trailing space belongs to the text the box shows.
const QString StopQuestion = "Do You Want To Stop Current Operation ? ";

// The batch rename dialog's fields, "prefix|number|suffix|keep", typed into it by real keys.
void AnswerBatchRenameSoon(const QString& answer)
{
    // The timer only fires once an event loop runs, so it must be set before the call that shows
    // the modal dialog and then fires inside that dialog's loop.
    QTimer::singleShot(0, [fields = answer.split('|')] {
        const QPointer<TFormModal> form = ShownDialog("BATCHRENAMEFORMPROC");
        if (!form) {
            QFAIL("the batch rename dialog is not shown");
            return;
        }
        // The three text boxes, numbered 1 to 3, get prefix, number and suffix; for "|1||keep"
        // prefix and suffix stay empty and the number is 1.
        for (int i = 0; i < 3; ++i)
            QTest::keyClicks(form->elementAs<QLineEdit>(ArrayId::GIText1, i + 1), fields.value(i));
        // Only the word "keep" in the fourth field ticks the check box; any other value leaves it
        // as the dialog shows it.
        if (fields.value(3) == QLatin1String("keep"))
            QTest::mouseClick(form->elementAs<QCheckBox>(ArrayId::Check1, 1), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(form->elementAs<QWidget>(ArrayId::ButLabel1, 1), Qt::LeftButton, {}, QPoint(5, 5));
    });
}

// Types the new name into the text dialog once it shows and presses Enter.
void AnswerTextDialogSoon(const QString& typed)
{
    QTimer::singleShot(0, [typed] {
        // Only the active modal dialog with this procedure's tag is answered, so a box shown in
        // its place fails the row instead of getting typed into.
        auto* form = qobject_cast<TFormModal*>(QApplication::activeModalWidget());
        if (!form || form->Tag != "GETUSERTEXTTOPFORMPROC") {
            QFAIL("the text dialog is not shown");
            return;
        }
        // Enter can close and destroy the form, so the guard tells whether it still exists before
        // it is touched again.
        const QPointer<TFormModal> guard(form);
        auto* box = form->elementAs<QLineEdit>(ArrayId::Text1, 1);
        // Selecting first makes the typed text replace the current name instead of being added to
        // it.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        if (guard && guard->isVisible())
            guard->close();
    });
}

// The album list of photo albums, by its left bar button, and a right click on the album's cell.
bool EditPhotoAlbum(const QString& name)
{
    // The second picture button of the left bar opens the album list; without its menu form there
    // is no list to search.
    QTest::mouseClick(glLeftForm->elementAs<PictureBox>(ArrayId::NGButPicture1, 2), Qt::LeftButton, {}, QPoint(5, 5));
    if (!glLocalMenu.GetMenuForm())
        return false;
    const qint16 fields = glLocalMenu.GetMenuTotHorFld();
    for (qint32 r = 0; r < glLocalMenu.GetTotRecord(); ++r) {
        for (qint16 f = 0; f < fields; ++f) {
            if (glLocalMenu.GetDataOfRowWithGivenFldNo(f, r) != name)
                continue;
            // Cells are numbered row by row from 1: with 5 fields per row, row 1 field 2 is cell 1
            // * 5 + 2 + 1 = 8.
            const int k = r * fields + f + 1;
            QTest::mouseClick(glLocalMenu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, k), Qt::RightButton, {},
                              QPoint(5, 5));
            return true;
        }
    }
    return false;
}

} // namespace

// Needed so Twist can be a column of the data table and be fetched by QFETCH.
Q_DECLARE_METATYPE(Twist)

class TestCollisions : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();
    void noByteIsLost_data();
    void noByteIsLost();

private:
    // The frame the file list is shown in, owned here and deleted after each row.
    MDITForm* m_frame = nullptr;
    // Only the album rows build a browser screen.
    std::unique_ptr<BrowserScreen> m_screen;
    MenuClass m_list;
};

void TestCollisions::prepare()
{
    InitScreenMetrics();
    InstallSkinnedButtonLook();
    // A fresh list object, so no state of an earlier run is carried into the rows.
    m_list = MenuClass();
    // Removing the three album folders makes the album folder's snapshot start from nothing the
    // test did not lay.
    for (const char* type : {"MP3", "PHOTO", "MOVIE"})
        QDir(AlbumFolder(type)).removeRecursively();
}

void TestCollisions::cleanup()
{
    m_list.UnLoadMenuClass();
    m_screen.reset();
    // The exchange leaves the member null, so a later cleanup deletes nothing twice.
    delete std::exchange(m_frame, nullptr);
}

void TestCollisions::noByteIsLost_data()
{
    // op: copy or cut (then paste into "into"), delete, rename (to "into"), batch (the dialog's
    // fields in "into"), album (the first cell's album renamed to "into"). Every cell is checked.
    // changes: "move a b", "copy a b", "move a over b" (b replaced: only after a Yes), "trash a";
    // every other entry of the tree, of a folder beside it and of the album folders must stay.
    // asked: the texts of the boxes in turn, "~/" the tree. result: -1 for a procedure that
    // returns nothing.
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("into");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<Twist>("twist");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("result");

    // Shorthand lists of source paths, shared by the rows below.
    const QStringList a{"from/a.jpg"};
    const QStringList ab{"from/a.jpg", "from/b.jpg"};
    const QStringList abc{"from/a.jpg", "from/b.jpg", "from/c.jpg"};
    const QStringList none;
    const QList<int> yes{Yes};
    const auto T = Twist::None;
    const QString noLock;

    // Copying a file onto itself still asks about overwriting, and nothing may change whichever
    // way the box is answered; only the result differs.
    QTest::newRow("copy onto itself, Yes")
        << a << "copy" << a << "from" << noLock << T << yes << QStringList{Overwrite("from/a.jpg")} << none << 1;
    QTest::newRow("copy onto itself, No") << a << "copy" << a << "from" << noLock << T << QList<int>{No}
                                          << QStringList{Overwrite("from/a.jpg")} << none << 0;
    QTest::newRow("cut onto itself, Yes")
        << a << "cut" << a << "from" << noLock << T << yes << QStringList{Overwrite("from/a.jpg")} << none << 1;
    QTest::newRow("cut onto itself, No") << a << "cut" << a << "from" << noLock << T << QList<int>{No}
                                         << QStringList{Overwrite("from/a.jpg")} << none << 0;

    // The sources plus a file already at to/a.jpg, which makes the first paste collide.
    const QStringList abOld = ab + QStringList{"to/a.jpg"};
    QTest::newRow("existing target, cut, Yes")
        << abOld << "cut" << ab << "to" << noLock << T << yes << QStringList{Overwrite("to/a.jpg")}
        << QStringList{"move from/a.jpg over to/a.jpg", "move from/b.jpg to/b.jpg"} << 1;
    QTest::newRow("existing target, copy, Yes")
        << abOld << "copy" << ab << "to" << noLock << T << yes << QStringList{Overwrite("to/a.jpg")}
        << QStringList{"copy from/a.jpg over to/a.jpg", "copy from/b.jpg to/b.jpg"} << 1;
    QTest::newRow("existing target, pictures of today, copy, Yes")
        << QStringList{"from/a.heic", "from/b.webp", "from/c.CR2", "to/a.heic"} << "copy"
        << QStringList{"from/a.heic", "from/b.webp", "from/c.CR2"} << "to" << noLock << T << yes
        << QStringList{Overwrite("to/a.heic")}
        << QStringList{"copy from/a.heic over to/a.heic", "copy from/b.webp to/b.webp", "copy from/c.CR2 to/c.CR2"}
        << 1;
    // The first No refuses the overwrite, the second refuses to stop, so b.jpg still moves while
    // both a.jpg files keep their bytes.
    QTest::newRow("existing target, No, go on")
        << abOld << "cut" << ab << "to" << noLock << T << QList<int>{No, No}
        << QStringList{Overwrite("to/a.jpg"), StopQuestion} << QStringList{"move from/b.jpg to/b.jpg"} << 1;
    // a.jpg is moved before b.jpg collides; Yes to stopping then leaves c.jpg where it is, and the
    // paste returns 0.
    QTest::newRow("existing target, No, then stop")
        << abc + QStringList{"to/b.jpg"} << "cut" << abc << "to" << noLock << T << QList<int>{No, Yes}
        << QStringList{Overwrite("to/b.jpg"), StopQuestion} << QStringList{"move from/a.jpg to/a.jpg"} << 0;

    // A cell whose file does not exist is passed over without a box, and the rest of the paste
    // goes on.
    QTest::newRow("missing source") << a + QStringList{"to/"} << "cut" << QStringList{"from/ghost.jpg", "from/a.jpg"}
                                    << "to" << noLock << T << yes << none << QStringList{"move from/a.jpg to/a.jpg"}
                                    << 1;
    // The snapshot is taken after the removal, so the removed from/a.jpg is not counted as lost,
    // and to/a.jpg must keep its old bytes.
    QTest::newRow("source removed after it was collected")
        << abOld << "cut" << ab << "to" << noLock << Twist::RemoveFirstAfterCollecting << yes << none
        << QStringList{"move from/b.jpg to/b.jpg"} << 1;

    // With the target folder locked the overwrite is answered Yes but fails; no file may move, yet
    // the paste still returns 1.
    QTest::newRow("read-only target folder")
        << QStringList{"from/a.jpg", "from/b.jpg", "to/b.jpg"} << "cut" << ab << "to"
        << "to" << T << yes << QStringList{Overwrite("to/b.jpg"), NotCopied("to/b.jpg")} << none << 1;
    QTest::newRow("read-only target file")
        << abOld << "cut" << ab << "to"
        << "to/a.jpg" << T << yes << QStringList{Overwrite("to/a.jpg"), NotCopied("to/a.jpg")}
        << QStringList{"move from/b.jpg to/b.jpg"} << 1;
    // A folder in the target's place gets no box and must be left as it is, inner file included.
    QTest::newRow("target is a folder of that name") << QStringList{"from/a.jpg", "to/a.jpg/inner.jpg"} << "cut" << a
                                                     << "to" << noLock << T << yes << none << none << 1;
    // Both links make the target look like the source itself; Yes must not destroy the one copy of
    // the bytes.
    QTest::newRow("target is a symbolic link to the source")
        << QStringList{"from/a.jpg", "to/a.jpg -> from/a.jpg"} << "cut" << a << "to" << noLock << T << yes
        << QStringList{Overwrite("to/a.jpg")} << none << 1;
    QTest::newRow("target is a hard link of the source")
        << QStringList{"from/a.jpg", "to/a.jpg => from/a.jpg"} << "cut" << a << "to" << noLock << T << yes
        << QStringList{Overwrite("to/a.jpg")} << none << 1;
    // The cut compares paths without regard to letter case, so here it keeps its source.
    QTest::newRow("folders differing only in letter case")
        << QStringList{"pics/a.jpg", "PICS/"} << "cut" << QStringList{"pics/a.jpg"} << "PICS" << noLock << T << yes
        << none << QStringList{"copy pics/a.jpg PICS/a.jpg"} << 1;

    const QStringList bigOnes{"from/big.jpg", "from/new.jpg", "from/small.jpg"};
    // Two large sources of 1,500,000 bytes each, more than the 1,048,576 bytes of room; both stay
    // and to/big.jpg keeps its bytes, and only small.jpg moves.
    QTest::newRow("copies that fail half-way")
        << QStringList{"from/big.jpg*1500000", "from/new.jpg*1500000", "from/small.jpg", "to/big.jpg"} << "cut"
        << bigOnes << "to" << noLock << Twist::CopiesFailAfterFirstBlock << yes
        << QStringList{Overwrite("to/big.jpg"), NotCopied("to/big.jpg")}
        << QStringList{"move from/small.jpg to/small.jpg"} << 1;

    QStringList thirty, firstHalf;
    for (int i = 0; i < 30; ++i) {
        // Padded to two digits, 7 becomes f07, so the names sort in the order they are made.
        thirty.append(QStringLiteral("from/f%1.jpg").arg(i, 2, 10, QChar('0')));
        // The first 15 of the 30 files, f00 to f14, are the ones expected moved when the cancel
        // comes at half.
        if (i < 15)
            firstHalf.append(QStringLiteral("move %1 to/f%2.jpg").arg(thirty.last()).arg(i, 2, 10, QChar('0')));
    }
    QTest::newRow("Cancel half-way, Yes to stopping")
        << thirty + QStringList{"to/"} << "cut" << thirty << "to" << noLock << Twist::CancelAtHalf << yes
        << QStringList{"Really Want To Stop ?"} << firstHalf << 1;

    // 0a gets 10a, which a.jpg would get too; x would get 2x, the name 2x.jpg had; c4 would get
    // 5c4, which is there already.
    const QStringList batch{"pics/0a.jpg", "pics/x.jpg",  "pics/2x.jpg", "pics/c3.jpg", "pics/c4.jpg",
                            "pics/c5.jpg", "pics/c6.jpg", "pics/c7.jpg", "pics/c8.jpg", "pics/a.jpg"};
    // Only the seven names that cannot clash are renamed; x.jpg, c4.jpg and a.jpg stay, and
    // 2x.jpg's new name 32x.jpg is free because x.jpg keeps its name.
    QTest::newRow("batch rename onto each other and existing names")
        << batch + QStringList{"pics/5c4.jpg"} << "batch" << batch << "|1||keep" << noLock << T << yes << none
        << QStringList{"move pics/0a.jpg pics/10a.jpg", "move pics/2x.jpg pics/32x.jpg",
                       "move pics/c3.jpg pics/4c3.jpg", "move pics/c5.jpg pics/6c5.jpg",
                       "move pics/c6.jpg pics/7c6.jpg", "move pics/c7.jpg pics/8c7.jpg",
                       "move pics/c8.jpg pics/9c8.jpg"}
        << 1;
    // The rename's text box gets "b.jpg" typed by BoxAnswerer; the existing b.jpg must survive and
    // the rename returns 0.
    QTest::newRow("single rename onto an existing name")
        << QStringList{"pics/a.jpg", "pics/b.jpg"} << "rename" << QStringList{"pics/a.jpg"} << "b.jpg" << noLock << T
        << yes << QStringList{"New File Name"} << none << 0;
    // "work" differs from "Work" only in letter case and is refused with a box naming the Work
    // album; the result is -1 because the album operation returns no result of its own.
    QTest::newRow("album renamed onto another")
        << QStringList{"@Holiday", "@Work", "here/"} << "album" << QStringList{"@Holiday"} << "work" << noLock << T
        << yes << QStringList{"File Already Exists.\r@Work"} << none << -1;
    // Both files must reach the trash; their equal names are why the trash is compared by
    // contents.
    QTest::newRow("two files of one name from two folders deleted")
        << QStringList{"one/a.jpg", "two/a.jpg"} << "delete" << QStringList{"one/a.jpg", "two/a.jpg"} << QString()
        << noLock << T << yes << QStringList{"Do You Really Want To Delete 2 File(s) ? "}
        << QStringList{"trash one/a.jpg", "trash two/a.jpg"} << 1;
}

void TestCollisions::noByteIsLost()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, op);
    QFETCH(QStringList, cells);
    QFETCH(QString, into);
    QFETCH(QString, lock);
    QFETCH(Twist, twist);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, changes);
    QFETCH(int, result);

    TempTree tree;
    TempTree beside;
    // Only plain files are copied beside the tree, without any "*N" size and with the same text in
    // each.
    for (const QString& line : layout) {
        Lay(tree, line);
        // The same names beside the tree catch a write that went astray.
        if (!line.contains(' ') && !line.startsWith('@') && !line.endsWith('/'))
            beside.file(line.section('*', 0, 0), "beside");
    }
    // Root writes whatever the mode says; the lock adds the immutable flag then, and a machine
    // that allows neither cannot show this row.
    if (!lock.isEmpty() && !tree.tryLock(lock))
        QSKIP("this file system lets the test write a read-only file or folder anyway");

    QStringList paths;
    for (const QString& cell : cells)
        paths.append(Resolve(tree, cell));
    std::function<quint8()> operation;
    // Albums are edited from a full browser screen on the "here" folder; the operation only
    // answers the dialog and opens the album's menu.
    if (op == QLatin1String("album")) {
        m_screen = std::make_unique<BrowserScreen>(tree.path("here"));
        operation = [this, into, name = cells.first().mid(1)] {
            AnswerTextDialogSoon(into);
            if (!EditPhotoAlbum(name))
                QTest::qFail("the album is not in the album list", __FILE__, __LINE__);
            return quint8(0);
        };
    } else {
        // Every other operation works on a checkbox list of the resolved paths, each record ticked
        // through the shared ChkBoxValues table.
        RegisterFormProcedures();
        m_frame = ShowTestFrame();
        ListOptions options;
        options.iconType = "CHECKBOX";
        ShowTestList(m_list, paths, options);
        for (int record = 0; record < paths.size(); ++record)
            ChkBoxValues[record][0] = 1;
        if (op == QLatin1String("copy") || op == QLatin1String("cut")) {
            // Cut and copy collect the ticked paths here, before any twist and before the first
            // snapshot, so only the paste is measured.
            m_list.CutCopyChkBoxValues(op.toUpper());
            operation = [this, folder = tree.path(into)] { return m_list.PasteChkBoxValues(folder); };
        } else if (op == QLatin1String("delete")) {
            operation = [this] { return m_list.DeleteChkBoxValues(); };
        } else if (op == QLatin1String("rename")) {
            operation = [this] { return m_list.RenameChkBoxValues(); };
        } else {
            operation = [this, into] {
                AnswerBatchRenameSoon(into);
                return m_list.RenameChkBoxValues();
            };
        }
    }
    // The removal comes after collecting and before the snapshot, so the paste meets a path that
    // is gone.
    if (twist == Twist::RemoveFirstAfterCollecting)
        QVERIFY(QFile::remove(paths.first()));

    const QStringList roots{tree.root(), beside.root(), AlbumFolder("PHOTO")};
    const Snapshot before = Take(roots);
    const QList<QByteArray> trashBefore = TrashedContents();

    // BoxAnswerer answers boxes in the row's order and records each text it was shown.
    BoxAnswerer boxes(answers);
    if (op == QLatin1String("rename"))
        boxes.typed = into;
    ProgressWatch progress;
    if (twist == Twist::CancelAtHalf)
        progress.cancelAt = "50%";
    // Room for one block of a copy.
    std::optional<FullDisk> disk;
    if (twist == Twist::CopiesFailAfterFirstBlock)
        disk.emplace(1 << 20);
    const quint8 done = operation();
    // The disk limit ends as soon as the operation returns, so the snapshot after it is taken on
    // an unlimited disk.
    disk.reset();

    const Snapshot after = Take(roots);
    // The expected tree starts as the one before and is changed by the row's words: "move
    // from/a.jpg over to/a.jpg" gives to/a.jpg the entry of from/a.jpg and then drops from/a.jpg.
    Snapshot expected = before;
    QList<QByteArray> trashExpected = trashBefore;
    for (const QString& change : changes) {
        const QStringList words = change.split(' ');
        const QString from = Resolve(tree, words.at(1));
        // A change naming a file that was not there is an error of the row, not of the operation.
        QVERIFY2(before.contains(from), qPrintable(change + ": no such file before"));
        if (words.first() == QLatin1String("trash")) {
            // A trashed file leaves the tree and adds its hash to the trash's expected contents.
            trashExpected.append(before.value(from).sha);
            expected.remove(from);
            continue;
        }
        const bool over = words.at(2) == QLatin1String("over");
        const QString to = Resolve(tree, words.last());
        // "over" is allowed only where the target existed before, and a plain move or copy only
        // where it did not.
        QVERIFY2(before.contains(to) == over, qPrintable(change + ": the target's presence before"));
        expected.insert(to, before.value(from));
        if (words.first() == QLatin1String("move"))
            expected.remove(from);
    }
    // Sorted like TrashedContents so the two lists compare element by element.
    std::sort(trashExpected.begin(), trashExpected.end());

    const QStringList differences = Differences(expected, after);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
    QCOMPARE(TrashedContents(), trashExpected);
    QStringList expectedTexts;
    // Each text is a copy, so replacing "~/" with the tree's root and "@Work" with the album's
    // path leaves the row's list untouched.
    for (QString text : asked)
        expectedTexts.append(text.replace("~/", tree.root() + '/').replace("@Work", AlbumFilePath("PHOTO", "Work")));
    QCOMPARE(boxes.texts, expectedTexts);
    if (twist == Twist::CancelAtHalf)
        QCOMPARE(progress.shown, 1);
    // A result of -1 skips the check.
    if (result >= 0)
        QCOMPARE(int(done), result);
}

PIXARO_TEST_MAIN(TestCollisions)
#include "tst_collisions.moc"
