// Pasting, renaming and deleting checked files, on real folders: what is on the disk afterwards.
#include "dialogs/BatchRename.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "pictures/Thumbnails.h"
#include "services/ScreenMetrics.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/ShownDialog.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "widgets/ProgressBar.h"
#include "widgets/SkinnedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>

namespace {

// The two answers BoxAnswerer gives to the engine's questions; each test lists them in the order
// its questions are expected to come.
constexpr int Yes = 13;
constexpr int No = 27;

// Sorted by name and including hidden and system files, so a comparison with a literal list
// catches any stray or leftover file; folders are left out, so a subfolder such as STNF never
// shows up here.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// What the batch rename dialog is given, typed into it by real keys.
struct BatchAnswer
{
    // The first three text boxes of the dialog get prefix, number and suffix in this order; an
    // empty string types nothing.
    QString prefix;
    QString number;
    QString suffix;
    // useOld clicks the dialog's first check box; cancel clicks the second button instead of the
    // first.
    bool useOld = false;
    bool cancel = false;
};

// The file's mode, without what the running user may do (root may write anything).
QFileDevice::Permissions modeOf(const QString& path)
{
    // Masking the user bits leaves the owner, group and other bits: a file set to ReadOwner |
    // ReadGroup still compares equal to exactly that when the test runs as root, where ReadUser
    // and WriteUser would also be reported.
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// The zero-delay timer can only fire once an event loop runs, which is while the modal dialog is
// up, so this must be armed just before RenameChkBoxValues is called, not after it returns.
void AnswerBatchRenameSoon(const BatchAnswer& answer)
{
    QTimer::singleShot(0, [answer] {
        // Found by the procedure name registered in prepare; the QPointer reads as null if no such
        // dialog is shown.
        const QPointer<TFormModal> form = ShownDialog("BATCHRENAMEFORMPROC");
        if (!form) {
            QFAIL("the batch rename dialog is not shown");
            return;
        }
        QTest::keyClicks(form->elementAs<QLineEdit>(ArrayId::GIText1, 1), answer.prefix);
        QTest::keyClicks(form->elementAs<QLineEdit>(ArrayId::GIText1, 2), answer.number);
        QTest::keyClicks(form->elementAs<QLineEdit>(ArrayId::GIText1, 3), answer.suffix);
        if (answer.useOld)
            QTest::mouseClick(form->elementAs<QCheckBox>(ArrayId::Check1, 1), Qt::LeftButton, {}, QPoint(5, 5));
        // Button 1 is clicked to go ahead and button 2 when the row asks for a cancel; the click
        // lands at 5,5 inside the widget.
        QTest::mouseClick(form->elementAs<QWidget>(ArrayId::ButLabel1, answer.cancel ? 2 : 1), Qt::LeftButton, {},
                          QPoint(5, 5));
    });
}

} // namespace

// Registered so BatchAnswer can be a QTest data column in batchRename_data.
Q_DECLARE_METATYPE(BatchAnswer)

class TestFileOperations : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    // Qt calls this after every test function: it unloads the list and deletes the frame, so no
    // screen is left over for the next test.
    void cleanup();
    void pasteIntoTheSourceFolder_data();
    void pasteIntoTheSourceFolder();
    void pasteTenWithTheThirdDeclined();
    void stopOnADeclinedOverwrite_data();
    void stopOnADeclinedOverwrite();
    void cutAcrossFolders();
    void collectionOutlivesTheList();
    void pasteSkipsWhatItCannotCopy();
    void oddNamesArePasted();
    void deleteFiles_data();
    void deleteFiles();
    void deleteDeclined();
    void cancelHalfWay_data();
    void cancelHalfWay();
    void batchRename_data();
    void batchRename();
    void singleRename_data();
    void singleRename();

private:
    // Shows the files as a one-column check-box list and checks those given by index.
    void showAndCheck(const QStringList& paths, const QList<int>& checked);
    void showAndCheckAll(const QStringList& paths);
    static QStringList makeFiles(TempTree& tree, const QString& folder, int count);

    // Deleted in cleanup.
    MDITForm* m_frame = nullptr;
    // One object is reused across the showAndCheck calls of a test; collectionOutlivesTheList
    // relies on the collected paths staying in it while lists come and go.
    MenuClass m_menu;
};

void TestFileOperations::prepare()
{
    InitScreenMetrics();
    InstallSkinnedButtonLook();
    // The progress bar and the batch rename dialog are opened by these procedure names during
    // delete and rename, which the tests then watch and answer.
    FormRegistry::Register(FormType::TForm, {"PROGBARFORMPROC"}, PROGBARFORMPROC);
    FormRegistry::Register(FormType::TFormModal, {"BATCHRENAMEFORMPROC"}, BATCHRENAMEFORMPROC);
    m_frame = ShowTestFrame();
    // A fresh MenuClass: UnLoadMenuClass keeps the cut or copy collection, so only this reset
    // stops one test's collection reaching the next.
    m_menu = MenuClass();
}

void TestFileOperations::cleanup()
{
    m_menu.UnLoadMenuClass();
    delete m_frame;
}

void TestFileOperations::showAndCheck(const QStringList& paths, const QList<int>& checked)
{
    ListOptions options;
    options.iconType = "CHECKBOX";
    ShowTestList(m_menu, paths, options);
    // Checks are written straight into the shared ChkBoxValues store, indexed by record then
    // field; with one column only field 0 is used.
    for (int record : checked)
        ChkBoxValues[record][0] = 1;
}

void TestFileOperations::showAndCheckAll(const QStringList& paths)
{
    // For four paths this checks records 0, 1, 2 and 3.
    QList<int> all;
    for (int i = 0; i < paths.size(); ++i)
        all.append(i);
    showAndCheck(paths, all);
}

QStringList TestFileOperations::makeFiles(TempTree& tree, const QString& folder, int count)
{
    // Names are padded to two digits, f00.jpg to f09.jpg for count 10, so name order equals
    // creation order; file i holds "picture i", which later checks read back.
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(tree.file(QStringLiteral("%1/f%2.jpg").arg(folder).arg(i, 2, 10, QChar('0')),
                               QByteArray("picture ") + QByteArray::number(i)));
    return paths;
}

void TestFileOperations::pasteIntoTheSourceFolder_data()
{
    // Every target leads back to pics, the folder the file already sits in, each spelled in a
    // different way.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("target");
    QTest::newRow("cut, the folder itself") << "CUT"
                                            << "pics";
    QTest::newRow("cut, the folder with a trailing slash") << "CUT"
                                                           << "pics/";
    QTest::newRow("cut, the folder through a link") << "CUT"
                                                    << "link";
    QTest::newRow("cut, the folder by another spelling") << "CUT"
                                                         << "pics/../pics";
    QTest::newRow("copy, the folder itself") << "COPY"
                                             << "pics";
}

// Pasting a file onto itself must leave the one file untouched: the engine asks once whether to
// overwrite, and even a Yes keeps the bytes and the folder as they were.
void TestFileOperations::pasteIntoTheSourceFolder()
{
    QFETCH(QString, mode);
    QFETCH(QString, target);
    TempTree tree;
    const QByteArray bytes("the only copy of a picture");
    const QString path = tree.file("pics/a.jpg", bytes);
    // link is a symbolic link to pics, used by the "through a link" row.
    QVERIFY(QFile::link(tree.path("pics"), tree.path("link")));
    showAndCheck({path}, {0});
    m_menu.CutCopyChkBoxValues(mode);

    BoxAnswerer boxes(Yes);
    // The paste reports 1 although nothing moved.
    QCOMPARE(m_menu.PasteChkBoxValues(tree.path(target)), quint8(1));
    QCOMPARE(boxes.texts.size(), 1);
    // Only the start of the question and its carriage return are checked; the path after it is
    // not.
    QVERIFY(boxes.texts.first().startsWith("Do You Want To Overwrite File ? \r"));
    QCOMPARE(tree.read("pics/a.jpg"), bytes);
    QCOMPARE(namesIn(tree.path("pics")), QStringList{"a.jpg"});
}

// f02.jpg already exists in the target; declining the overwrite and then declining to stop lets
// the other nine move, leaves the declined source where it was and empties the collection.
void TestFileOperations::pasteTenWithTheThirdDeclined()
{
    TempTree tree;
    const QStringList sources = makeFiles(tree, "from", 10);
    tree.file("to/f02.jpg", "was there before");
    showAndCheckAll(sources);
    m_menu.CutCopyChkBoxValues("CUT");

    // No to the overwrite, No to stopping.
    BoxAnswerer boxes({No, No});
    QCOMPARE(m_menu.PasteChkBoxValues(tree.path("to")), quint8(1));
    QCOMPARE(boxes.texts, QStringList({"Do You Want To Overwrite File ? \r" + tree.path("to/f02.jpg"),
                                       "Do You Want To Stop Current Operation ? "}));
    QCOMPARE(tree.read("to/f02.jpg"), QByteArray("was there before"));
    QCOMPARE(namesIn(tree.path("from")), QStringList{"f02.jpg"});
    // Nine moved files plus the one that was there before.
    QCOMPARE(namesIn(tree.path("to")).size(), 10);
    QCOMPARE(tree.read("to/f09.jpg"), QByteArray("picture 9"));
    QVERIFY(m_menu.GetNoOfFilesToCutCopy().isEmpty());
}

void TestFileOperations::stopOnADeclinedOverwrite_data()
{
    // questions counts the boxes expected: one file brings only the overwrite question; with three
    // files a stop question follows the No, and Yes to it ends the paste.
    QTest::addColumn<int>("files");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::newRow("one file, No") << 1 << QList<int>{No} << 1;
    QTest::newRow("three files, No, then Yes to stopping") << 3 << QList<int>{No, Yes} << 2;
}

// f00.jpg clashes and comes first, so stopping there returns 0 with nothing moved, not even the
// files after it, and keeps the collection whole for another paste.
void TestFileOperations::stopOnADeclinedOverwrite()
{
    QFETCH(int, files);
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    TempTree tree;
    const QStringList sources = makeFiles(tree, "from", files);
    tree.file("to/f00.jpg", "was there before");
    showAndCheckAll(sources);
    m_menu.CutCopyChkBoxValues("CUT");

    BoxAnswerer boxes(answers);
    QCOMPARE(m_menu.PasteChkBoxValues(tree.path("to")), quint8(0));
    QCOMPARE(boxes.texts.size(), questions);
    QCOMPARE(namesIn(tree.path("to")), QStringList{"f00.jpg"});
    QCOMPARE(namesIn(tree.path("from")).size(), files);
    // Given up early, the files can be pasted again.
    QCOMPARE(m_menu.GetNoOfFilesToCutCopy(), QStringLiteral("(%1)").arg(files));
}

void TestFileOperations::cutAcrossFolders()
{
    TempTree tree;
    // The length 22 is given so the embedded zero byte and the 0xff after it are kept instead of
    // ending the string at the zero.
    const QByteArray bytes("a photograph's bytes\0\xff", 22);
    const QString source = tree.file("from/a.jpg", bytes);
    const QDateTime taken(QDate(2009, 4, 5), QTime(15, 7, 9));
    tree.setDate("from/a.jpg", taken);
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    // The source is read-only; the move must still succeed and carry this mode to the new file.
    QVERIFY(QFile::setPermissions(source, readOnly));
    tree.folder("to");
    showAndCheck({source}, {0});
    m_menu.CutCopyChkBoxValues("CUT");

    // No is what any unexpected question would get; the checks below require that none was asked.
    BoxAnswerer boxes(No);
    QCOMPARE(m_menu.PasteChkBoxValues(tree.path("to")), quint8(1));
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(!QFileInfo::exists(source));
    QCOMPARE(tree.read("to/a.jpg"), bytes);
    QCOMPARE(QFileInfo(tree.path("to/a.jpg")).lastModified(), taken);
    QCOMPARE(modeOf(tree.path("to/a.jpg")), readOnly);
}

// The collected paths live in the menu object, not in the list shown: they survive another list
// being shown and unloaded, and a later paste copies records 0 and 2 into to.
void TestFileOperations::collectionOutlivesTheList()
{
    TempTree tree;
    const QStringList sources = makeFiles(tree, "from", 3);
    showAndCheck(sources, {0, 2});
    m_menu.CutCopyChkBoxValues("COPY");
    // Another folder's list is shown, then closed.
    showAndCheck({tree.file("to/other.jpg")}, {});
    m_menu.UnLoadMenuClass();
    // Only the checked records 0 and 2 were collected.
    QCOMPARE(m_menu.GetNoOfFilesToCutCopy(), QString("(2)"));

    BoxAnswerer boxes(No);
    QCOMPARE(m_menu.PasteChkBoxValues(tree.path("to")), quint8(1));
    // other.jpg was created in to before the paste; a copy leaves all three sources in from.
    QCOMPARE(namesIn(tree.path("to")), QStringList({"f00.jpg", "f02.jpg", "other.jpg"}));
    QCOMPARE(namesIn(tree.path("from")).size(), 3);
    QVERIFY(m_menu.GetNoOfFilesToCutCopy().isEmpty());
}

// Three sources that cannot be moved sit beside one that can: a file removed after it was
// collected, a name taken by a folder in the target and a FIFO. The paste asks nothing, leaves
// each of them in place and still moves fine.jpg.
void TestFileOperations::pasteSkipsWhatItCannotCopy()
{
    TempTree tree;
    const QString gone = tree.file("from/gone.jpg");
    const QString intoFolder = tree.file("from/folder.jpg", "kept");
    const QString intoLocked = tree.file("from/locked.jpg", "kept too");
    const QString fifo = tree.path("from/pipe.mp3");
    // mkfifo returns 0 on success; 0600 gives only the owner read and write.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString fine = tree.file("from/fine.jpg", "moved");
    // A folder with the same name as folder.jpg stands in the target, so that file has nowhere to
    // go and its source must stay.
    tree.folder("to/folder.jpg");
    tree.lockFolder("locked");
    showAndCheckAll({gone, intoFolder, fifo, fine});
    m_menu.CutCopyChkBoxValues("CUT");
    // Removed after the collection is taken, so the engine holds a path that no longer exists.
    QFile::remove(gone);

    BoxAnswerer boxes(Yes);
    QCOMPARE(m_menu.PasteChkBoxValues(tree.path("to")), quint8(1));
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(tree.read("from/folder.jpg"), QByteArray("kept"));
    QVERIFY(QFileInfo(tree.path("to/folder.jpg")).isDir());
    QVERIFY(QFileInfo::exists(fifo));
    QVERIFY(!QFileInfo::exists(tree.path("to/pipe.mp3")));
    QCOMPARE(tree.read("to/fine.jpg"), QByteArray("moved"));
    QVERIFY(!QFileInfo::exists(fine));

    // A folder that takes no new files: the cut keeps its source.
    showAndCheck({intoLocked}, {0});
    m_menu.CutCopyChkBoxValues("CUT");
    QCOMPARE(m_menu.PasteChkBoxValues(tree.path("locked")), quint8(1));
    QCOMPARE(tree.read("from/locked.jpg"), QByteArray("kept too"));
    QVERIFY(namesIn(tree.path("locked")).isEmpty());
}

void TestFileOperations::oddNamesArePasted()
{
    TempTree tree;
    // Spaces, quotes, a leading dash, a newline and a backslash; each file's content is its own
    // name in UTF-8, which the loop below reads back.
    const QStringList names{"two words.jpg", "it's \"quoted\".jpg", "-rf.jpg", "line\nbreak.jpg", "back\\slash.jpg"};
    QStringList sources;
    for (const QString& name : names)
        sources.append(tree.file("from/" + name, name.toUtf8()));
    tree.folder("to");
    showAndCheckAll(sources);
    m_menu.CutCopyChkBoxValues("CUT");

    BoxAnswerer boxes(No);
    QCOMPARE(m_menu.PasteChkBoxValues(tree.path("to")), quint8(1));
    QVERIFY(namesIn(tree.path("from")).isEmpty());
    for (const QString& name : names)
        QCOMPARE(tree.read("to/" + name), name.toUtf8());
}

void TestFileOperations::deleteFiles_data()
{
    // dialogs is how many progress dialogs appear: none for 20 files and one for 30.
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("20 files") << 20 << 0;
    QTest::newRow("30 files") << 30 << 1;
}

// Deleting moves the checked files to the trash under XDG_DATA_HOME after one question naming the
// count, removes their thumbnails in the STNF subfolder for good and leaves unchecked files alone.
void TestFileOperations::deleteFiles()
{
    QFETCH(int, files);
    QFETCH(int, dialogs);
    TempTree tree;
    const QStringList paths = makeFiles(tree, "pics", files);
    // A thumbnail is named after its picture plus .STNF; only the first two pictures have one.
    tree.file("pics/STNF/f00.jpg.STNF", "thumbnail");
    tree.file("pics/STNF/f01.jpg.STNF", "thumbnail");
    tree.file("pics/kept.jpg");
    // Moving to the trash needs the folder's permission, not the file's: its mode stays.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(paths.first(), readOnly));
    showAndCheckAll(paths);
    // A trash of its own, on the same file system as the files.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    // Points into the temporary tree, so the trash is data/Trash there; the scope guard puts the
    // old value back even when a failed check returns early.
    qputenv("XDG_DATA_HOME", QFile::encodeName(tree.path("data")));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedDataHome); });
    const QString trash = tree.path("data/Trash");

    BoxAnswerer boxes(Yes);
    // Counts the progress dialogs shown while the delete runs.
    const ProgressWatch progress;
    QCOMPARE(m_menu.DeleteChkBoxValues(), quint8(1));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Do You Really Want To Delete %1 File(s) ? ").arg(files)});
    QCOMPARE(progress.shown, dialogs);
    // No progress form is left once the delete returns.
    QVERIFY(!ProgBarForm);
    QCOMPARE(namesIn(tree.path("pics")), QStringList{"kept.jpg"});
    QVERIFY(namesIn(tree.path("pics/STNF")).isEmpty());
    // The files can be restored from the desktop's trash; their thumbnails are gone for good.
    QCOMPARE(namesIn(trash + "/files").size(), files);
    for (int i = 0; i < files; ++i) {
        const QString name = QFileInfo(paths.at(i)).fileName();
        QFile trashed(trash + "/files/" + name);
        QVERIFY(trashed.open(QIODevice::ReadOnly));
        // File i must still hold "picture i", so each trashed file kept its bytes.
        QCOMPARE(trashed.readAll(), QByteArray("picture ") + QByteArray::number(i));
        QVERIFY(QFileInfo::exists(trash + "/info/" + name + ".trashinfo"));
    }
    QVERIFY(!QFileInfo::exists(trash + "/files/f00.jpg.STNF"));
    QCOMPARE(modeOf(trash + "/files/" + QFileInfo(paths.first()).fileName()), readOnly);
}

// Answering No to the delete question returns 0 and removes nothing; the collection stays empty.
void TestFileOperations::deleteDeclined()
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, "pics", 2);
    showAndCheckAll(paths);
    BoxAnswerer boxes(No);
    QCOMPARE(m_menu.DeleteChkBoxValues(), quint8(0));
    QCOMPARE(namesIn(tree.path("pics")).size(), 2);
    QVERIFY(m_menu.GetNoOfFilesToCutCopy().isEmpty());
}

void TestFileOperations::cancelHalfWay_data()
{
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("dialogs");
    // stop answers "Really Want To Stop ?": Yes leaves 15 of the 30 files with one progress dialog
    // shown, No deletes them all with two shown.
    QTest::newRow("Yes, stop") << Yes << 15 << 1;
    QTest::newRow("No, go on") << No << 0 << 2;
}

// The first Yes confirms the delete; the watch cancels the progress bar when it reads 50%, which
// raises the stop question that the row's answer settles.
void TestFileOperations::cancelHalfWay()
{
    QFETCH(int, stop);
    QFETCH(int, left);
    QFETCH(int, dialogs);
    TempTree tree;
    showAndCheckAll(makeFiles(tree, "pics", 30));

    BoxAnswerer boxes({Yes, stop});
    ProgressWatch progress;
    progress.cancelAt = "50%";
    QCOMPARE(m_menu.DeleteChkBoxValues(), quint8(1));
    QCOMPARE(boxes.texts.last(), QString("Really Want To Stop ?"));
    QCOMPARE(namesIn(tree.path("pics")).size(), left);
    QCOMPARE(progress.shown, dialogs);
    QVERIFY(!ProgBarForm);
    QVERIFY(m_menu.GetNoOfFilesToCutCopy().isEmpty());
}

void TestFileOperations::batchRename_data()
{
    // Each file holds its first name; "after" lists name=first name, sorted.
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("bystanders");
    QTest::addColumn<BatchAnswer>("answer");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("result");
    // Trip from 1 gives Trip1.jpg and Trip2.jpg, each keeping its old extension.
    const QStringList ab{"a.jpg", "b.jpg"};
    QTest::newRow("Trip from 1") << ab << QStringList{} << BatchAnswer{"Trip", "1"}
                                 << QStringList{"Trip1.jpg=a.jpg", "Trip2.jpg=b.jpg"} << 1;
    // Trip2.jpg is already taken, so b.jpg keeps its name and the numbering goes on with c.jpg as
    // Trip3.jpg.
    QTest::newRow("the second new name exists")
        << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QStringList{"Trip2.jpg"} << BatchAnswer{"Trip", "1"}
        << QStringList{"Trip1.jpg=a.jpg", "Trip2.jpg=Trip2.jpg", "Trip3.jpg=c.jpg", "b.jpg=b.jpg"} << 1;
    // A start of -9 loses its sign, giving 9, 10 and 11 with no padding; each file keeps its own
    // extension.
    QTest::newRow("no leading zeros, no sign")
        << QStringList{"a.jpg", "b.png", "c.gif"} << QStringList{} << BatchAnswer{"", "-9"}
        << QStringList{"10.png=b.png", "11.gif=c.gif", "9.jpg=a.jpg"} << 1;
    // With the old name kept, a.jpg becomes prefix, number, old base name, suffix and extension:
    // x1a_s.jpg.
    QTest::newRow("the old name kept") << ab << QStringList{} << BatchAnswer{"x", "1", "_s", true}
                                       << QStringList{"x1a_s.jpg=a.jpg", "x2b_s.jpg=b.jpg"} << 1;
    // README has no dot, so its whole name ends up after the dot: x1.README.
    QTest::newRow("a name without a dot")
        << QStringList{"README", "b.jpg"} << QStringList{} << BatchAnswer{"x", "1", "", true}
        << QStringList{"x1.README=README", "x2b.jpg=b.jpg"} << 1;
    // Without a starting number nothing is renamed and the call returns 0.
    QTest::newRow("no starting number") << ab << QStringList{} << BatchAnswer{"Trip", ""}
                                        << QStringList{"a.jpg=a.jpg", "b.jpg=b.jpg"} << 0;
    QTest::newRow("cancelled") << ab << QStringList{} << BatchAnswer{"Trip", "1", "", false, true}
                               << QStringList{"a.jpg=a.jpg", "b.jpg=b.jpg"} << 0;
}

void TestFileOperations::batchRename()
{
    QFETCH(QStringList, checked);
    QFETCH(QStringList, bystanders);
    QFETCH(BatchAnswer, answer);
    QFETCH(QStringList, after);
    QFETCH(int, result);
    TempTree tree;
    QStringList paths;
    // A dot in the folder's name is no extension.
    for (const QString& name : checked)
        paths.append(tree.file("pics.d/" + name, name.toUtf8()));
    for (const QString& name : bystanders)
        tree.file("pics.d/" + name, name.toUtf8());
    showAndCheckAll(paths);

    // Armed before the rename call, so the answer is typed while the dialog waits.
    AnswerBatchRenameSoon(answer);
    QCOMPARE(m_menu.RenameChkBoxValues(), quint8(result));
    QStringList found;
    // Each entry is the new name with the old name as content, e.g. Trip1.jpg=a.jpg, sorted by new
    // name.
    for (const QString& name : namesIn(tree.path("pics.d")))
        found.append(name + '=' + QString::fromUtf8(tree.read("pics.d/" + name)));
    QCOMPARE(found, after);
    QVERIFY(m_menu.GetNoOfFilesToCutCopy().isEmpty());
}

void TestFileOperations::singleRename_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("result");
    QTest::newRow("a new name") << "new name.jpg" << Yes << QStringList{"b.jpg", "new name.jpg"} << 1;
    QTest::newRow("an existing name") << "b.jpg" << Yes << QStringList{"a.jpg", "b.jpg"} << 0;
    QTest::newRow("a blank name") << "  " << Yes << QStringList{"a.jpg", "b.jpg"} << 0;
    QTest::newRow("cancelled") << "c.jpg" << No << QStringList{"a.jpg", "b.jpg"} << 0;
}

// With one record checked, rename asks for the new name in a box titled with the file's path; an
// existing name, a blank name or No leave both files as they were and return 0.
void TestFileOperations::singleRename()
{
    QFETCH(QString, answer);
    QFETCH(int, key);
    QFETCH(QStringList, after);
    QFETCH(int, result);
    TempTree tree;
    const QString path = tree.file("pics/a.jpg", "a");
    tree.file("pics/b.jpg", "b");
    // Only a.jpg is checked; b.jpg is there for the existing-name row to clash with.
    showAndCheck({path, tree.path("pics/b.jpg")}, {0});

    BoxAnswerer boxes(key);
    boxes.typed = answer;
    QCOMPARE(m_menu.RenameChkBoxValues(), quint8(result));
    QCOMPARE(boxes.titles, QStringList{"Rename File " + path});
    QCOMPARE(namesIn(tree.path("pics")), after);
    // b.jpg keeps its content in every row, so a clash never overwrites it.
    QCOMPARE(tree.read("pics/b.jpg"), QByteArray("b"));
}

PIXARO_TEST_MAIN(TestFileOperations)
#include "tst_fileoperations.moc"
