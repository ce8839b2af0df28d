// The find dialog: patterns, the walk over a tree, stopping and viewing, and what it hands over.
#include "dialogs/FindImages.h"
#include "dialogs/FindPatterns.h"
#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "services/ScreenMetrics.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/ShownDialog.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "tests/support/Typing.h"
#include "widgets/DriveFolderPicker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// Null while no dialog with this tag is shown; the tests use that to check that a search closed
// the dialog.
TFormModal* findDialog()
{
    return ShownDialog("FINDIMAGEFORMPROC");
}

// Index 1 is the folder to search and 2 the patterns, as the tests fill them.
QLineEdit* box(TFormModal& form, int index)
{
    return form.elementAs<QLineEdit>(ArrayId::GIText1, index);
}

void clickButton(TFormModal& form, int index)
{
    // In these tests button 1 starts the search, button 2 stops a running search or else closes
    // the dialog, and button 4 loads what was found so far.
    QTest::mouseClick(form.elementAs<Label>(ArrayId::ButLabel1, index), Qt::LeftButton, {}, QPoint(5, 5));
}

// Types into a box as the user does: the box gets the focus, then the keys.
void typeInto(TFormModal& form, int index, const QString& text)
{
    QLineEdit* field = box(form, index);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, text);
}

// The texts a label showed, each time it was drawn.
class PaintedTexts : public QObject
{
public:
    // One entry per paint event, so a text kept through several paints appears several times, and
    // a text replaced before any repaint is never recorded.
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts.append(static_cast<Label*>(watched)->text());
        // Returning false lets the label paint as usual.
        return false;
    }
};

QStringList names(const QList<FileEntry>& list)
{
    QStringList result;
    // The last entry is left out: each list ends with a default FileEntry after the found ones; an
    // empty list yields nothing rather than a negative bound. Each name is the folder, which ends
    // in a slash, followed by the file name.
    for (qsizetype i = 0; i + 1 < list.size(); ++i)
        result.append(list.at(i).FolderName + list.at(i).FileName);
    return result;
}

} // namespace

class TestFindImages : public PixaroTest
{
    Q_OBJECT

private slots:
    void patterns_data();
    void patterns();
    void matcher_data();
    void matcher();
    void searchOrderAndWhatIsAdded();
    void linksAreNeverFollowed();
    void fifoIsNoPicture();
    void stopThenView();
    void stopThenEscapeThenNo();
    void allHardDrivesSearchesFixedDrivesOnly();
    void invalidFolderAndNothingFound();
    void capitalisedFolderOnlyWhenItExists_data();
    void capitalisedFolderOnlyWhenItExists();
    void typingReplacesAfterFocusButNotAfterAClick();
    void fastTypingKeepsItsOrder_data();
    void fastTypingKeepsItsOrder();

protected:
    void prepare() override
    {
        InitScreenMetrics();
        // Both procedures are registered under the exact tags the dialogs carry, since dispatch
        // matches tags case and all.
        FormRegistry::Register(FormType::TFormModal, {"FINDIMAGEFORMPROC"}, FINDIMAGEFORMPROC);
        FormRegistry::Register(FormType::TFormModal, {"DriveDirMSFORMPROC"}, DriveDirMSFORMPROC);
        // reset deletes any frame an earlier prepare left, and the unique_ptr deletes the last one
        // with the test object.
        m_frame.reset(ShowTestFrame());
    }

private:
    // Opens the dialog and runs act inside it once it shows; act must end with the dialog closed.
    static void runFind(QString& folder, QList<FileEntry>& list, std::function<void(TFormModal&)> act)
    {
        // act runs only once the dialog is on screen; when no dialog shows or it is never exposed,
        // act is skipped.
        QTimer::singleShot(0, [act = std::move(act)] {
            TFormModal* form = findDialog();
            if (form && QTest::qWaitForWindowExposed(form))
                act(*form);
        });
        // Blocks in the dialog's loop; folder and list are read back after it returns.
        OpenFindImages(folder, list);
    }

    std::unique_ptr<MDITForm> m_frame;
};

void TestFindImages::patterns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("patterns");
    // Words are split on spaces or semicolons; a word with neither a star nor a dot is wrapped in
    // stars, so jpg becomes *jpg*, while *.gif and .png stay as typed.
    QTest::newRow("two words") << "jpg bmp" << QStringList{"*jpg*", "*bmp*"};
    QTest::newRow("a wildcard and a word") << "*.gif;photo" << QStringList{"*.gif", "*photo*"};
    QTest::newRow("a dot keeps it as it is") << ".png" << QStringList{".png"};
    // A trailing separator leaves one empty pattern after the word, and a text of only separators
    // gives a single empty pattern, not one per gap.
    QTest::newRow("a trailing separator") << "jpg;" << QStringList{"*jpg*", ""};
    QTest::newRow("only separators") << ";;" << QStringList{""};
}

void TestFindImages::patterns()
{
    QFETCH(QString, text);
    QTEST(ParseFindPatterns(text), "patterns");
}

void TestFindImages::matcher_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    // Matching ignores case and must cover the whole name; ? is exactly one character, * any run,
    // and brackets are plain characters, never a class.
    QTest::newRow("case ignored") << "HOLIDAY.JPG"
                                  << "*.jpg" << true;
    QTest::newRow("question mark is one character") << "a1.jpg"
                                                    << "a?.jpg" << true;
    QTest::newRow("question mark is not none") << "a.jpg"
                                               << "a?.jpg" << false;
    QTest::newRow("bracket is a plain character") << "[a].jpg"
                                                  << "[a].jpg" << true;
    QTest::newRow("bracket is no character class") << "a.jpg"
                                                   << "[a].jpg" << false;
    QTest::newRow("stars around") << "jpgscan.bmp"
                                  << "*jpg*" << true;
    // Without stars, .png must equal the whole name, so xpng fails.
    QTest::newRow("the whole name") << "xpng"
                                    << ".png" << false;
    QTest::newRow("empty pattern matches nothing") << "a.jpg"
                                                   << "" << false;
    // The name ends in b, not c, so this fails; the many stars give a backtracking matcher a great
    // many splits to try before it can say so.
    QTest::newRow("many stars") << "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab"
                                << "*a*a*a*a*a*a*a*a*c" << false;
}

void TestFindImages::matcher()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QTEST(MatchesFindPattern(name, pattern), "matches");
}

void TestFindImages::searchOrderAndWhatIsAdded()
{
    TempTree tree;
    tree.file("t/holiday.jpg");
    tree.file("t/jpgscan.bmp");
    tree.file("t/jpgnotes.txt");
    tree.file("t/Beta/b.jpg");
    tree.file("t/alpha/a.jpg");
    tree.file("t/alpha/deeper/d.jpg");
    tree.file("t/twice.jpg.jpg");
    QString folder = tree.path("t");
    // The list starts as one default entry, which names leaves out.
    QList<FileEntry> list{FileEntry{}};
    PaintedTexts examined;
    runFind(folder, list, [&examined](TFormModal& form) {
        form.elementAs<Label>(ArrayId::Label1, 2)->installEventFilter(&examined);
        // Two patterns: jpg becomes *jpg* and *.jpg stays, so a file matching both is listed once
        // per pattern.
        typeInto(form, 2, "jpg;*.jpg");
        clickButton(form, 1);
    });
    // Worked through t: holiday.jpg and twice.jpg.jpg match both patterns and jpgscan.bmp only
    // *jpg*, giving three entries, then two; jpgnotes.txt matches *jpg* yet is not added. alpha
    // comes before Beta, so the name order ignores case, and alpha/deeper follows alpha's own
    // files.
    const QString t = tree.path("t") + '/';
    // The folder's own matches for each pattern in turn, then each sub-folder, in name order.
    QCOMPARE(names(list),
             QStringList({t + "holiday.jpg", t + "jpgscan.bmp", t + "twice.jpg.jpg", t + "holiday.jpg",
                          t + "twice.jpg.jpg", t + "alpha/a.jpg", t + "alpha/a.jpg", t + "alpha/deeper/d.jpg",
                          t + "alpha/deeper/d.jpg", t + "Beta/b.jpg", t + "Beta/b.jpg"}));
    QCOMPARE(glFindTotFileSize, 11.0f);
    // A successful search closes the dialog by itself and keeps the folder searched.
    QCOMPARE(folder, tree.path("t"));
    QVERIFY(!findDialog());
    // Label 2 showed every match as it was found, listable or not.
    QVERIFY(examined.texts.contains(t + "jpgnotes.txt"));
    QVERIFY(!examined.texts.contains(t + "alpha"));
}

void TestFindImages::linksAreNeverFollowed()
{
    TempTree tree;
    tree.file("t/real/a.jpg");
    // loop points from inside real back up to t, a cycle a walk that follows links would never
    // leave.
    QVERIFY(QFile::link(tree.path("t"), tree.path("t/real/loop")));
    // linked is a second path to real; a.jpg must still appear once, under real.
    QVERIFY(QFile::link(tree.path("t/real"), tree.path("t/linked")));
    QString folder = tree.path("t");
    QList<FileEntry> list{FileEntry{}};
    runFind(folder, list, [](TFormModal& form) { clickButton(form, 1); });
    QCOMPARE(names(list), QStringList{tree.path("t/real/a.jpg")});
}

void TestFindImages::fifoIsNoPicture()
{
    TempTree tree;
    const QString a = tree.file("t/a.jpg");
    // pipe.jpg has a picture's name but is a named pipe; opening one for reading waits for a
    // writer, and the search must not list it.
    QCOMPARE(::mkfifo(QFile::encodeName(tree.path("t/pipe.jpg")).constData(), 0600), 0);
    QString folder = tree.path("t");
    QList<FileEntry> list{FileEntry{}};
    runFind(folder, list, [](TFormModal& form) { clickButton(form, 1); });
    QCOMPARE(names(list), QStringList{a});
    // a.jpg was found, so the dialog closed by itself.
    QVERIFY(!findDialog());
}

void TestFindImages::stopThenView()
{
    TempTree tree;
    for (int i = 0; i < 30; ++i)
        tree.file(QStringLiteral("t/f%1/p.jpg").arg(i, 2, 10, QChar('0')));
    // The folder handed in is another path; box 1 is set to t inside the dialog.
    QString folder = tree.path("other");
    // kept.jpg stands for an earlier list that viewing the results replaces.
    QList<FileEntry> list{FileEntry{"kept.jpg", "/x/"}, FileEntry{}};
    runFind(folder, list, [&tree](TFormModal& form) {
        box(form, 1)->setText(tree.path("t"));
        QTimer stopper;
        // The zero-interval timer can only fire while the search keeps handing control to the
        // event loop; it clicks Stop once ten files are counted.
        QObject::connect(&stopper, &QTimer::timeout, &form, [&form, &stopper] {
            if (glFindCount >= 10) {
                stopper.stop();
                clickButton(form, 2);
            }
        });
        stopper.start(0);
        clickButton(form, 1);
        // The click on Search returned only after Stop ended the walk, with exactly ten found, the
        // searching flag cleared and the dialog still open.
        QCOMPARE(glFindCount, 10);
        QCOMPARE(glFindingYN, quint8(0));
        QVERIFY(findDialog());
        // Viewing replaces the list with the ten found plus the trailing entry, 11 in all, f00
        // first.
        clickButton(form, 4);
    });
    QCOMPARE(list.size(), 11);
    QCOMPARE(list.first().FolderName, tree.path("t/f00/"));
}

void TestFindImages::stopThenEscapeThenNo()
{
    TempTree tree;
    for (int i = 0; i < 30; ++i)
        tree.file(QStringLiteral("t/f%1/p.jpg").arg(i, 2, 10, QChar('0')));
    QString folder = tree.path("t");
    const QList<FileEntry> before{FileEntry{"kept.jpg", "/x/"}, FileEntry{}};
    QList<FileEntry> list = before;
    // no collects the text of each message box it answers while it lives.
    BoxAnswerer no(27);
    runFind(folder, list, [](TFormModal& form) {
        QTimer stopper;
        QObject::connect(&stopper, &QTimer::timeout, &form, [&form, &stopper] {
            if (glFindCount >= 10) {
                stopper.stop();
                // Escape in the pattern box while the search runs.
                QTest::keyClick(box(form, 2), Qt::Key_Escape);
            }
        });
        stopper.start(0);
        clickButton(form, 1);
        // Escape during the search only stopped it; Escape again asks.
        QTest::keyClick(box(form, 1), Qt::Key_Escape);
    });
    // The one box asked whether to load the 10 files; the list left as it was before shows they
    // were not loaded.
    QCOMPARE(no.texts, QStringList{QStringLiteral("10 Files Found.\rDo You Want To Load Them?")});
    QCOMPARE(names(list), names(before));
}

void TestFindImages::allHardDrivesSearchesFixedDrivesOnly()
{
    TempTree tree;
    tree.file("fixed/a.jpg");
    tree.file("removable/b.jpg");
    // Three drives are listed, and only fixed is marked fixed below.
    FakeDrives drives({"/", tree.path("fixed"), tree.path("removable")});
    drives.setFixed(tree.path("fixed"));
    QString folder = tree.path("fixed");
    QList<FileEntry> list{FileEntry{}};
    runFind(folder, list, [](TFormModal& form) {
        // With this text in box 1 the dialog searches the fixed drives rather than a folder.
        box(form, 1)->setText(AllHardDrives);
        clickButton(form, 1);
    });
    // b.jpg on the removable drive is left out, and so is anything on /.
    QCOMPARE(names(list), QStringList{tree.path("fixed/a.jpg")});
    // "All HardDrives" is no folder: the browser's folder stays.
    QCOMPARE(folder, tree.path("fixed"));
}

void TestFindImages::invalidFolderAndNothingFound()
{
    TempTree tree;
    tree.file("t/notes.txt");
    QString folder = tree.path("t");
    QList<FileEntry> list{FileEntry{}};
    // ok collects the text of each message box it answers.
    BoxAnswerer ok;
    runFind(folder, list, [&tree](TFormModal& form) {
        // A missing folder brings up a box but leaves the dialog open, so a second search can
        // follow.
        box(form, 1)->setText(tree.path("missing"));
        clickButton(form, 1);
        box(form, 1)->setText(tree.path("t"));
        clickButton(form, 1);
        // Nothing found leaves the dialog open.
        QVERIFY(findDialog());
        clickButton(form, 2);
    });
    QCOMPARE(ok.texts, QStringList({"Invalid Folder Name.", "No File Found."}));
    // list still holds only its starting entry.
    QCOMPARE(list.size(), 1);
}

void TestFindImages::capitalisedFolderOnlyWhenItExists_data()
{
    QTest::addColumn<bool>("capitalisedExists");
    QTest::newRow("capitalised form missing: kept as typed") << false;
    QTest::newRow("capitalised form exists: taken") << true;
}

void TestFindImages::capitalisedFolderOnlyWhenItExists()
{
    QFETCH(bool, capitalisedExists);
    // Every word of the path is capitalised: the tree lies where no other word would change.
    QTemporaryDir root("/tmp/findcapsXXXXXX");
    QVERIFY(root.isValid());
    // Only photos follows a space, so the capitalised candidate is root plus /my Photos, as the
    // expected folder at the end shows.
    const QString typed = root.path() + "/my photos";
    QVERIFY(QDir().mkpath(typed));
    QFile picture(typed + "/a.jpg");
    // a.jpg lies in the folder as typed.
    QVERIFY(picture.open(QIODevice::WriteOnly) && picture.write("x") == 1);
    picture.close();
    if (capitalisedExists)
        QVERIFY(QDir().mkpath(root.path() + "/my Photos"));
    QString folder = root.path();
    QList<FileEntry> list{FileEntry{}};
    runFind(folder, list, [&typed](TFormModal& form) {
        box(form, 1)->setText(typed);
        clickButton(form, 1);
    });
    // The capitalised folder is handed back only when it exists; otherwise the path as typed is
    // kept.
    QCOMPARE(folder, root.path() + (capitalisedExists ? "/my Photos" : "/my photos"));
}

void TestFindImages::typingReplacesAfterFocusButNotAfterAClick()
{
    TempTree tree;
    QString folder = tree.folder("t");
    QList<FileEntry> list{FileEntry{}};
    QString afterFocus, afterClick;
    runFind(folder, list, [&](TFormModal& form) {
        // The pattern box has the focus at the start: typing replaces.
        box(form, 2)->setText("old");
        // With glFindReplaceYN set, the first key typed into the focused pattern box replaces its
        // whole text: old becomes new.
        glFindReplaceYN = 1;
        QTest::keyClicks(box(form, 2), "new");
        afterFocus = box(form, 2)->text();
        // A click puts the caret into the folder box without replacing, so End then x appends x to
        // the folder path.
        QTest::mouseClick(box(form, 1), Qt::LeftButton);
        QTest::keyClick(box(form, 1), Qt::Key_End);
        QTest::keyClicks(box(form, 1), "x");
        afterClick = box(form, 1)->text();
        // Button 2 closes the dialog with nothing searched.
        clickButton(form, 2);
    });
    QCOMPARE(afterFocus, QString("new"));
    QCOMPARE(afterClick, tree.path("t") + "x");
}

void TestFindImages::fastTypingKeepsItsOrder_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("QTest key clicks") << false;
    QTest::newRow("keys waiting in the queue") << true;
}

void TestFindImages::fastTypingKeepsItsOrder()
{
    QFETCH(bool, queued);
    TempTree tree;
    QString folder = tree.folder("t");
    QList<FileEntry> list{FileEntry{}};
    QString pattern, where, replaced;
    runFind(folder, list, [&](TFormModal& form) {
        const auto type = queued ? QueueTypedText : TypeText;
        // The pattern box has the focus at the start.
        QTRY_COMPARE(QApplication::focusWidget(), box(form, 2));
        type(box(form, 2), TypedSample);
        pattern = box(form, 2)->text();
        QTest::keyClick(box(form, 2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(form, 1));
        type(box(form, 1), TypedSample);
        where = box(form, 1)->text();
        // Given the focus as the dialog gives it, nothing selected: the first key still replaces
        // the text, a capital too, whose Shift comes first.
        box(form, 2)->setFocus(Qt::OtherFocusReason);
        // Shift comes before K, and that first key must still replace the whole pattern; the keys
        // after it, the non-ASCII ä too, are appended.
        QTest::keyClick(box(form, 2), 'K', Qt::ShiftModifier);
        type(box(form, 2), "äfer");
        replaced = box(form, 2)->text();
        // Button 2 closes the dialog; the texts were saved above, before it closed.
        clickButton(form, 2);
    });
    QCOMPARE(pattern, TypedSample);
    QCOMPARE(where, TypedSample);
    QCOMPARE(replaced, QString("Käfer"));
}

PIXARO_TEST_MAIN(TestFindImages)
#include "tst_findimages.moc"
