// The drive and folder picker of the find dialog.
#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/FolderListBox.h"
#include "framework/controls/Label.h"
#include "services/ScreenMetrics.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "widgets/DriveFolderPicker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <memory>

class TestDriveFolderPicker : public PixaroTest
{
    Q_OBJECT

private slots:
    void opensOnTheDriveOfThePath();
    void answers_data();
    void answers();
    void lookInPathThatIsNoFolder_data();
    void lookInPathThatIsNoFolder();
    void linksToFoldersAreListed();

protected:
    // Registers the modal picker's form procedure under its name and shows a test frame that
    // m_frame owns for the rest of the test.
    void prepare() override
    {
        InitScreenMetrics();
        FormRegistry::Register(FormType::TFormModal, {"DriveDirMSFORMPROC"}, DriveDirMSFORMPROC);
        m_frame.reset(ShowTestFrame());
    }

private:
    // Opens the picker and runs act inside it once it shows.
    static QString pick(const QString& path, std::function<void(TFormModal&)> act)
    {
        // The act is queued before the call because the call returns the picked value only once
        // the modal picker has closed. The zero timer fires inside its event loop. If no modal
        // TFormModal is active, or it is never exposed, act does not run.
        QTimer::singleShot(0, [act = std::move(act)] {
            auto* form = qobject_cast<TFormModal*>(QApplication::activeModalWidget());
            if (form && QTest::qWaitForWindowExposed(form))
                act(*form);
        });
        // Each act ends by closing the picker with a button, a key or a double click; otherwise
        // this call would not return.
        return PickDriveFolder(nullptr, "Find In", path, 220, 150);
    }
    // A press, a release and the double click the window system makes of a second press.
    static void doubleClick(QWidget* target, QPoint at)
    {
        // Four events go straight to the target: press, release, double click, release. Releases
        // carry no held buttons, and the others carry the left button.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const bool released = type == QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                              released ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
    }
    // Both lookups fetch element 1 of their array from the form on every call.
    static QListWidget* drives(TFormModal& form) { return form.elementAs<QListWidget>(ArrayId::List1, 1); }
    static FolderListBox* folders(TFormModal& form) { return form.elementAs<FolderListBox>(ArrayId::DirMS1, 1); }

    std::unique_ptr<MDITForm> m_frame;
};

void TestDriveFolderPicker::opensOnTheDriveOfThePath()
{
    TempTree tree;
    const QString photos = tree.folder("mnt/data/Photos");
    FakeDrives fake({"/", tree.path("mnt/data")});
    QString selected, folderPath, title;
    QStringList entries;
    QRect listGeometry;
    // Values are gathered inside the act and compared only after the picker has closed.
    const QString picked = pick(photos, [&](TFormModal& form) {
        selected = drives(form)->currentItem()->text();
        for (int i = 0; i < drives(form)->count(); ++i)
            entries.append(drives(form)->item(i)->text());
        folderPath = folders(form)->path();
        title = form.elementAs<Label>(ArrayId::Label1, 1)->text();
        listGeometry = drives(form)->geometry();
        // ButLabel1 element 1 accepts: here it returns the folder the list shows.
        QTest::mouseClick(form.elementAs<Label>(ArrayId::ButLabel1, 1), Qt::LeftButton, {}, QPoint(5, 5));
    });
    QCOMPARE(selected, tree.path("mnt/data"));
    // FakeDrives supplies "/" and the tree's mnt/data in that order, and "All HardDrives" comes
    // last.
    QCOMPARE(entries, QStringList({"/", tree.path("mnt/data"), "All HardDrives"}));
    // The folder list opens on the given folder itself, not on the drive's root.
    QCOMPARE(folderPath, photos);
    QCOMPARE(title, QString("Find In"));
    QCOMPARE(listGeometry, QRect(30, 30, 224, 160));
    QCOMPARE(picked, photos);
}

void TestDriveFolderPicker::answers_data()
{
    QTest::addColumn<QString>("answer");
    // The answer keyword picks what the act does inside the picker.
    QTest::addColumn<QString>("expected"); // relative to the tree, or as it stands
    QTest::newRow("All HardDrives and OK") << "all"
                                           << "All HardDrives";
    QTest::newRow("Cancel") << "cancel"
                            << "start";
    QTest::newRow("Escape") << "escape"
                            << "start";
    QTest::newRow("double click on a drive") << "double"
                                             << "usb/";
    QTest::newRow("double click on All HardDrives") << "double all"
                                                    << "All HardDrives";
    QTest::newRow("a click on a sub-folder, then Enter") << "folder"
                                                         << "start/inner";
}

void TestDriveFolderPicker::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    TempTree tree;
    tree.folder("start/inner");
    tree.folder("usb");
    FakeDrives fake({"/", tree.path("usb")});
    const QString start = tree.path("start");
    const QString picked = pick(start, [&](TFormModal& form) {
        if (answer == "all") {
            // Row 2 is "All HardDrives". Clicking it must leave the folder list unchanged, and OK
            // then returns that text rather than a path.
            drives(form)->setCurrentRow(2);
            const QString before = folders(form)->path();
            QTest::mouseClick(drives(form)->viewport(), Qt::LeftButton, {},
                              drives(form)->visualItemRect(drives(form)->item(2)).center());
            QCOMPARE(folders(form)->path(), before);
            QTest::mouseClick(form.elementAs<Label>(ArrayId::ButLabel1, 1), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (answer == "cancel") {
            // Element 2 of ButLabel1 cancels, which returns the starting folder unchanged, as
            // Escape does.
            QTest::mouseClick(form.elementAs<Label>(ArrayId::ButLabel1, 2), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (answer == "escape") {
            QTest::keyClick(form.keyboardSink(), Qt::Key_Escape);
        } else if (answer.startsWith("double")) {
            // "double" hits row 1, the usb drive, and "double all" hits row 2. A double click
            // closes the picker with that entry.
            QListWidgetItem* drive = drives(form)->item(answer == "double" ? 1 : 2);
            doubleClick(drives(form)->viewport(), drives(form)->visualItemRect(drive).center());
        } else {
            QListWidget* list = folders(form);
            // The last folder-list entry is the start folder's only sub-folder, inner. A click
            // selects it and Return accepts it.
            QListWidgetItem* inner = list->item(list->count() - 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(inner).center());
            QTest::keyClick(form.keyboardSink(), Qt::Key_Return);
        }
    });
    // Only the "All HardDrives" answer is compared as it stands; every other answer is resolved
    // under the tree.
    QCOMPARE(picked, expected == "All HardDrives" ? expected : tree.path(expected));
}

void TestDriveFolderPicker::lookInPathThatIsNoFolder_data()
{
    // mid(5) strips the five characters of "tree:".
    QTest::addColumn<QString>("lookIn"); // relative to the tree when it starts with "tree:"
    QTest::addColumn<QString>("shown");  // relative to the tree; "home" for the home folder
    // A missing path falls back to its nearest existing parent, and a file to its folder. A bare
    // name or an empty path falls back to the home folder.
    QTest::newRow("a folder that is gone") << "tree:start/gone/deeper"
                                           << "start";
    QTest::newRow("a file") << "tree:start/a.jpg"
                            << "start";
    QTest::newRow("a name without a folder") << "holiday"
                                             << "home";
    QTest::newRow("nothing") << ""
                             << "home";
}

void TestDriveFolderPicker::lookInPathThatIsNoFolder()
{
    QFETCH(QString, lookIn);
    QFETCH(QString, shown);
    TempTree tree;
    tree.folder("start/inner");
    tree.file("start/a.jpg");
    FakeDrives fake({"/"});
    const QString path = lookIn.startsWith("tree:") ? tree.path(lookIn.mid(5)) : lookIn;
    const QString expected = shown == "home" ? QDir::homePath() : tree.path(shown);
    QString folderPath;
    int entries = 0;
    const QString picked = pick(path, [&](TFormModal& form) {
        folderPath = folders(form)->path();
        entries = folders(form)->count();
        QTest::mouseClick(form.elementAs<Label>(ArrayId::ButLabel1, 1), Qt::LeftButton, {}, QPoint(5, 5));
    });
    QCOMPARE(folderPath, expected);
    // More than one entry shows that the fallback folder's contents were actually listed.
    QVERIFY(entries > 1);
    QCOMPARE(picked, expected);
}

void TestDriveFolderPicker::linksToFoldersAreListed()
{
    TempTree tree;
    tree.folder("start/inner");
    const QString elsewhere = tree.folder("elsewhere");
    // QFile::link makes a symbolic link named shortcut inside start that points to elsewhere.
    QVERIFY(QFile::link(elsewhere, tree.path("start/shortcut")));
    FakeDrives fake({"/"});
    QStringList names;
    const QString picked = pick(tree.path("start"), [&](TFormModal& form) {
        QListWidget* list = folders(form);
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text().trimmed());
        QListWidgetItem* link = list->item(list->count() - 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(link).center());
        QTest::keyClick(form.keyboardSink(), Qt::Key_Return);
    });
    QCOMPARE(names.mid(names.size() - 2), QStringList({"inner", "shortcut"}));
    // Picking the link returns the link's own path, not the folder it points to.
    QCOMPARE(picked, tree.path("start/shortcut"));
}

PIXARO_TEST_MAIN(TestDriveFolderPicker)
#include "tst_drivefolderpicker.moc"
