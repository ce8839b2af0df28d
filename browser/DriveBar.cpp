/*
 * Builds the drive bar, a five-cell menu of the mounted drives, and the "Drive List" pop-up that
 * lists them, and turns a choice in either into a move to that drive's root. Both get the drives
 * from ListDrives and their colours from the skin, and both move through GoToDrive, which checks
 * that the drive is ready before ShowFolderList reads it. A choice on the bar rebuilds the bar
 * only when the move failed. A choice in the pop-up always rebuilds it, so its prompt follows the
 * current drive. The pop-up sets glLocalMenuOpenYN when it opens, and OnDriveListMenuChoice clears
 * the flag and unloads the menu.
 */
#include "browser/DriveBar.h"

#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FolderList.h"
#include "browser/ListColours.h"
#include "framework/KeyCodes.h"
#include "framework/WheelHook.h"
#include "menu/LocalMenu.h"
#include "platform/Keys.h"
#include "platform/Screen.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"
#include "widgets/MessageBox.h"

namespace {

// The number of drive cells the bar shows at once. It is used as the bar's column count, as the
// number of fields set up, and as the limit on cells the prompt can be put on.
constexpr int VisibleDrives = 5;

void ShowNotReadyMessage(const QString& drive)
{
    // QChar(13), a carriage return, separates the drive from the message text.
    ShowMessageBox("Varnholt Pixaro", 240, 250, drive + QChar(13) + "Not a Valid Drive Or No Disk Present.", 0, 0,
                   Colour::Black, Colour::Silver, "ARIAL", 8, "2", "1");
}

// Makes a ready drive's root the current folder; otherwise says so. True when it moved.
bool GoToDrive(const QString& drive)
{
    // Only a return of 1 counts as ready. On any other value the current drive and folder are left
    // as they were.
    if (IsDriveReady(drive) != 1) {
        ShowNotReadyMessage(drive);
        return false;
    }
    glCurDrive = drive;
    // The folder gets AddSlash's form of the drive, so a root is held the same way other folders
    // are held, e.g. "/media/usb/".
    glCurFolderName = AddSlash(drive);
    // Empty search text and rebuild flag 1: the folder is read afresh, which also rebuilds the
    // file list.
    ShowFolderList(QString(), 1);
    return true;
}

// Every mount path begins with '/', so the search for the current drive stops at the first drive
// that it begins: the prompt is put on the current drive's own cell.
void PutPromptOnDrive(const QStringList& drives, const QString& drive)
{
    // indexOf needs an exact match. After ShowDriveBar has copied a later current drive into cell
    // 0, the match is found there first, at index 0.
    const qsizetype cell = drives.indexOf(drive);
    // A drive outside the visible cells, or one not in the list, leaves the prompt where GetMenu
    // put it.
    if (cell < 0 || cell >= VisibleDrives)
        return;
    // Moves the prompt one cell per simulated arrow key until it sits on the drive's cell. For
    // example, with the prompt on 3 and the drive on 1, two Left presses are sent.
    while (glDriveBarMenu.GetMenuLastFldNo() > cell)
        glDriveBarMenu.GetMenu_KeyDown(0, MappedKey::Left, 0);
    while (glDriveBarMenu.GetMenuLastFldNo() < cell)
        glDriveBarMenu.GetMenu_KeyDown(0, MappedKey::Right, 0);
}

} // namespace

void ShowDriveBar()
{
    const ListColours colours = GetSkinListColours();
    QStringList drives;
    // Worked case: with 8 entries, last is 7, so only indices 5 and 6 are compared. The entry at
    // index last is never compared, and with fewer than 7 entries nothing is moved. The test
    // compares trimmed, upper-cased text, so case does not matter.
    ListDrives(drives);
    // A sixth or later current drive takes the first cell, so that it shows.
    const qsizetype last = drives.size() - 1;
    if (last >= 6) {
        for (qsizetype i = VisibleDrives; i < last; ++i) {
            if (TrimUpper(drives.at(i)) == TrimUpper(glCurDrive)) {
                drives[0] = glCurDrive;
                break;
            }
        }
    }
    // The hourglass stays up while the bar is built and the prompt is placed, until
    // ShowDefaultPointer below.
    ShowHourglassPointer();
    // The old bar is unloaded first, so each call builds the menu again from its common data.
    glDriveBarMenu.UnLoadMenuClass();
    // VisibleDrives columns and one row. The font is 12 on screens 800 wide or less, and 10
    // otherwise.
    glDriveBarMenu.SetMenuCommonData("MENU", VisibleDrives, 1, 0, colours.MenuFore, colours.MenuBack, colours.FldFore,
                                     colours.FldBack, colours.PromptFore, colours.PromptBack, "ARIAL",
                                     glScreenWidth <= 800 ? 12 : 10, "ARIAL", 8, "1", "", 0, "TYPED");
    // Each of the five cells is a 20-wide STRING field with no caption.
    for (qint16 f = 0; f < VisibleDrives; ++f)
        glDriveBarMenu.SetMenuFldData(f, 20, "", 0, "STRING", "", 1, 0);
    glDriveBarMenu.SetMenuFldRowData(drives);
    glDriveBarMenu.GetMenu({.rfProcName = "PixaroMenuClass3PROC",
                            .rfMenuLeft = 1,
                            .rfMenuTop = 42,
                            .rfMenuWidth = 102,
                            .rfMenuHeight = 19,
                            .rfWantUserGetInputYN = 1,
                            .rfUserGILeft = 1,
                            .rfUserGITop = 11425,
                            .rfUserGIWidth = 11122,
                            .rfUserGIHeight = 20,
                            .rfWantBorderYN = 0,
                            .rfShowFldOrTitleYN = 0,
                            .rfMenuBorderColor = Colour::Black,
                            .rfScrollBarColor = Colour::PaleGrey,
                            .rfScrollBarButColor = 7054988,
                            .rfScrollBarSize = 20,
                            .rfPromptOnSingleFldYN = 1,
                            .rfTreatFldAsTitleYN = 1,
                            .rfDefSearchStr = TrimUpper(glCurDrive),
                            .rfBaseForm = glListBaseForm});
    // Runs after GetMenu, because it moves the prompt by sending keys to the menu that is now
    // shown.
    PutPromptOnDrive(drives, glCurDrive);
    ShowDefaultPointer();
}

void OnDriveBarChoice()
{
    // The bar's last prompt is the text of the chosen drive. When the move fails, the bar is
    // rebuilt.
    if (!GoToDrive(glDriveBarMenu.GetMenuLastPrompt()))
        ShowDriveBar();
}

void ShowDriveListMenu()
{
    const ListColours colours = GetSkinListColours();
    QStringList drives;
    ListDrives(drives);
    // One column and drives.size() - 1 rows, so the last entry of the list is not counted as a
    // row.
    glLocalMenu.SetMenuCommonData("MENU", 1, static_cast<qint32>(drives.size() - 1), 0, colours.MenuFore,
                                  colours.MenuBack, colours.FldFore, colours.FldBack, colours.PromptFore,
                                  colours.PromptBack, "ARIAL", 10, "ARIAL", 7, "", "1", 3, "TYPED");
    // A single 50-wide field titled "Drive List".
    glLocalMenu.SetMenuFldData(0, 50, "Drive List", 0, "STRING", "", 1, 0);
    glLocalMenu.SetMenuFldRowData(drives);
    glLocalMenu.GetMenu({.rfProcName = "PIXARODRIVELISTLOCALMENUCLASSPROC",
                         .rfMenuLeft = 1,
                         .rfMenuTop = 61,
                         .rfMenuWidth = 122,
                         .rfMenuHeight = 150,
                         .rfWantUserGetInputYN = 0,
                         .rfUserGILeft = 1,
                         .rfUserGITop = 1,
                         .rfUserGIWidth = 20,
                         .rfUserGIHeight = 20,
                         .rfWantBorderYN = 1,
                         .rfShowFldOrTitleYN = 1,
                         .rfMenuBorderColor = Colour::DarkBlue,
                         .rfScrollBarColor = 12695720,
                         .rfScrollBarButColor = Colour::DarkBlue,
                         .rfScrollBarSize = 20,
                         .rfExitOnExitButYN = 1,
                         .rfTreatFldAsTitleYN = 1,
                         .rfDefSearchStr = glCurDrive,
                         .rfMoveMouseOnSingleFldYN = 1,
                         .rfBaseForm = glListBaseForm});
    // Stays 1 until OnDriveListMenuChoice closes the pop-up.
    glLocalMenuOpenYN = 1;
}

void OnDriveListMenuChoice()
{
    // Only Enter acts on the prompt. Any other closing key just closes the pop-up.
    if (glLocalMenu.MenuLastKey == VirtualKey::Enter) {
        GoToDrive(glLocalMenu.GetMenuLastPrompt());
        // The bar is rebuilt whether or not the drive was ready.
        ShowDriveBar();
    }
    glLocalMenuOpenYN = 0;
    glLocalMenu.UnLoadMenuClass();
}
