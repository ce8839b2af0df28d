/*
 * Shows a small modal dialog in which a drive is chosen from one list and a folder from a folder
 * list below it, and returns the chosen path. PickDriveFolder builds the form, names
 * DriveDirMSFORMPROC in the form's Tag and in glCurFormProc, and blocks in ShowModal. The
 * procedure handles Enter and Escape, the OK and Cancel buttons, and clicks in the drive list.
 * Every way out goes through FinishPicker, which sets PickedPath and unloads the form. PickedPath
 * starts as the path passed in, so Cancel returns that path unchanged. The "All HardDrives" entry
 * can be returned in place of a folder.
 */
#include "widgets/DriveFolderPicker.h"

#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TFormModal.h"
#include "framework/controls/FolderListBox.h"
#include "platform/Keys.h"
#include "platform/Volumes.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "widgets/SkinnedButton.h"

#include <QListWidget>
#include <QPointer>

namespace {

constexpr qint32 Sand = 10138823; // 0x9AB3C7
constexpr qint32 DarkRed = 140;
const QString AllHardDrivesEntry = QStringLiteral("All HardDrives");

// The guarded pointer becomes null when the form is destroyed; FinishPicker also clears it.
QPointer<TFormModal> pickerForm;
// Holds the result across the modal loop until PickDriveFolder returns it.
QString PickedPath;

// The lists are looked up through the form on each call, and the result is null once the form is
// gone.
QListWidget* DriveList()
{
    return pickerForm ? pickerForm->elementAs<QListWidget>(ArrayId::List1, 1) : nullptr;
}

FolderListBox* FolderList()
{
    return pickerForm ? pickerForm->elementAs<FolderListBox>(ArrayId::DirMS1, 1) : nullptr;
}

QString SelectedDrive()
{
    const QListWidget* list = DriveList();
    const QListWidgetItem* item = list ? list->currentItem() : nullptr;
    return item ? item->text() : QString();
}

// A drive's root keeps its trailing '/', every other folder goes without.
QString WithDriveRootSlash(const QString& folder)
{
    QStringList drives;
    ListDrives(drives);
    // A folder that is itself in the drive list gets a trailing slash from AddSlash; "/" is left
    // as it is.
    return drives.contains(folder) && folder != QLatin1String("/") ? AddSlash(folder) : folder;
}

void FinishPicker(int key)
{
    if (key == VirtualKey::Enter) {
        const QListWidget* list = DriveList();
        // With no drive list, or with the special entry selected, the special entry is the result
        // whatever folder is shown.
        if (!list || SelectedDrive() == AllHardDrivesEntry)
            PickedPath = AllHardDrivesEntry;
        else if (const FolderListBox* folders = FolderList())
            // The folder may have gone while the picker was open.
            PickedPath = WithDriveRootSlash(FolderListBox::NearestExistingFolder(folders->path()));
    }
    // The form is unloaded and the pointer cleared, which also ends ShowModal's wait.
    if (pickerForm)
        pickerForm->Unload();
    pickerForm = nullptr;
}

void FillDriveList(QListWidget& list, const QString& path)
{
    QStringList drives;
    ListDrives(drives);
    const QString current = DriveOf(path);
    // The last entry from ListDrives is not listed; the "All HardDrives" entry is added after the
    // others.
    for (qsizetype i = 0; i + 1 < drives.size(); ++i) {
        list.addItem(drives.at(i));
        // The drive of the path is selected; if that drive is not listed, no row is selected.
        if (drives.at(i) == current)
            list.setCurrentRow(static_cast<int>(i));
    }
    list.addItem(AllHardDrivesEntry);
    if (path == AllHardDrivesEntry)
        list.setCurrentRow(list.count() - 1);
}

} // namespace

QString PickDriveFolder(QWidget*, const QString& title, const QString& path, double left, double top)
{
    pickerForm = new TFormModal(glMainFrame);
    pickerForm->Tag = QStringLiteral("DriveDirMSFORMPROC");
    // glCurFormProc is set to the same procedure name as the Tag.
    glCurFormProc = pickerForm->Tag;
    pickerForm->setWindowTitle(QString());
    PickedPath = path;
    TFormModal& form = *pickerForm;
    PlaceControl(form, 1, "LABEL1", 1, 1, 192, 14, title, Colour::White, DarkRed, "ARIAL", 8, 2, "");
    auto* drives = static_cast<QListWidget*>(form.load(ArrayId::List1, 1));
    auto* folders = static_cast<FolderListBox*>(form.load(ArrayId::DirMS1, 1));
    if (drives && folders) {
        // The folder list is set first, so that the selected drive follows the path it actually
        // shows. The special path is passed straight through so that its own entry is selected.
        folders->setPath(path);
        FillDriveList(*drives, path == AllHardDrivesEntry ? path : folders->path());
        drives->setGeometry(30, 30, RoundToInt(140 * glScaleX), RoundToInt(100 * glScaleX));
        drives->setFont(FontFor("ARIAL", 12, "1"));
        QPalette palette = drives->palette();
        palette.setColor(QPalette::Base, ColourToQColor(Sand));
        drives->setPalette(palette);
        // The folder list stops short of the buttons, which its full height would cover.
        const int foldersTop = 30 + drives->height() + 2;
        // Example: with glScaleY 1 and a drive list 100 high, foldersTop is 132, buttonsTop is
        // 242, and the folder list's height is min(127, 242 − 4 − 132) = 106.
        const int buttonsTop = RoundToInt(242 * glScaleY);
        folders->setGeometry(30, foldersTop, RoundToInt(140 * glScaleX),
                             qMin(RoundToInt(127 * glScaleY), buttonsTop - 4 - foldersTop));
        drives->show();
        folders->show();
    }
    PlaceButton(form, 1, "BUTTON1", 24, 242, 60, 20, "OK", Colour::Black, Sand, "ARIAL", 8, 2, "1", 0, 0, 0, 0, 0);
    PlaceButton(form, 2, "BUTTON1", 100, 242, 64, 20, "Cancel", Colour::Black, Sand, "ARIAL", 8, 2, "1", 0, 0, 0, 0, 0);
    form.setBackColor(Sand);
    PlaceForm(pickerForm, left, top, 192, 270);
    // The form may be unloaded during ShowModal, and the guarded copy shows whether it is still
    // there afterwards.
    const QPointer<TFormModal> dialog = pickerForm;
    form.ShowModal();
    // Closed by the window manager: as Cancel.
    if (dialog)
        FinishPicker(VirtualKey::Escape);
    return PickedPath;
}

void DriveDirMSFORMPROC(const QString& EventName, int Index, int, int KeyCode, int, double, double, qint32, qint32)
{
    if (EventName == QLatin1String("Text1KeyDown") && (KeyCode == VirtualKey::Enter || KeyCode == VirtualKey::Escape)) {
        FinishPicker(KeyCode);
    } else if (EventName == QLatin1String("Button1MouseClick")) {
        // Index 1 is OK and accepts the selection; Index 2 is Cancel.
        if (Index == 1)
            FinishPicker(VirtualKey::Enter);
        else if (Index == 2)
            FinishPicker(VirtualKey::Escape);
    } else if (EventName == QLatin1String("List1Click") || EventName == QLatin1String("List1DblClick")) {
        const QString drive = SelectedDrive();
        if (drive.isEmpty())
            return;
        // Choosing a drive moves the folder list to that drive's root; choosing the special entry
        // leaves the folder list where it is.
        if (drive != AllHardDrivesEntry) {
            if (FolderListBox* folders = FolderList())
                folders->setPath(AddSlash(drive));
        }
        // A double-click also accepts, as OK does.
        if (EventName == QLatin1String("List1DblClick"))
            FinishPicker(VirtualKey::Enter);
    }
}
