/*
 * Shows the file list's right-click "File Menu" and runs its commands on the checked cells.
 * ShowFileMenu checks the cell under the pointer if it is not checked, builds a seven-row pop-up
 * in glLocalMenu at the place FileMenuPlace gives, and marks the pop-up open. DoFileMenuCommand
 * runs either a command passed in from a key or the row chosen with Enter, then closes the pop-up.
 * Cut, copy, paste, rename and delete go to glFileListMenu's check-box methods, and a paste,
 * rename or delete that returns 1 reads the folder again. Select All and Clear All go through the
 * file list's own Ctrl+A handling and refresh the album basket.
 */
#include "browser/FileMenu.h"

#include "browser/AlbumBasket.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserProcedures.h"
#include "browser/BrowserState.h"
#include "browser/FolderList.h"
#include "browser/ListColours.h"
#include "framework/WheelHook.h"
#include "menu/AlbumBasketList.h"
#include "menu/LocalMenu.h"
#include "platform/CursorPosition.h"
#include "platform/Keys.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "services/TextServices.h"
#include "widgets/FlatButtonPainter.h"
#include "widgets/MessageBox.h"

namespace {

constexpr qint32 ScrollBarButtonColour = 7054988;

// After a paste or delete the folder is read again; a find result shown until then goes.
void ShowFolderAgain()
{
    // The box appears only when a find result is on screen, since reading the folder replaces that
    // result.
    if (glShowingFindResultYN == 1)
        ShowMessageBox("Varnholt Pixaro", 170, 250,
                       QStringLiteral("This Will Clear Current File List.") + QChar(13) + "Now Showing List Of Folder" +
                           QChar(13) + glCurFolderName,
                       0, 0, Colour::Black, Colour::Silver, "ARIAL", 8, "2", "1");
    ShowFolderList(QString(), 1);
}

// Ctrl+A to the file list checks every cell, or clears them, as moAllChkBoxesSelectedYN says.
void SelectOrClearAll(quint8 allSelectedYN)
{
    // Set before the simulated key, because the key handler takes its choice from this flag.
    // Passing 1 clears every cell, and passing 0 checks every cell.
    glFileListMenu.moAllChkBoxesSelectedYN = allSelectedYN;
    PixaroMENUCLASS1PROC("Text1KeyDown", 1, 1, 'A', 2, 0, 0, 0, 0);
}

void ClearAll()
{
    SelectOrClearAll(1);
    // The basket list always keeps one spare entry, so a size - 1 of 0 or less means it is empty
    // and no question is asked.
    if (glAlbumBasketList.size() - 1 <= 0)
        return;
    // Any answer other than 1 keeps the album list.
    if (ShowMessageBox("Varnholt Pixaro", 200, 250, "Do You Want To Clear Album List Also ? ", 2, 1, Colour::Black,
                       Colour::Silver, "ARIAL", 8, "2", "1") != 1)
        return;
    // Reset to the single spare entry, then the shown basket is refreshed.
    glAlbumBasketList = QStringList{QString()};
    RefreshShownAlbumBasket(1);
}

void RunCommand(const QString& command)
{
    if (command == QLatin1String("CUT") || command == QLatin1String("COPY")) {
        // Cut and copy only record the checked cells, so nothing is read again.
        glFileListMenu.CutCopyChkBoxValues(command);
    } else if (command.left(5) == QLatin1String("PASTE")) {
        glLocalMenu.UnLoadMenuClass();
        // Pastes into the current folder. Only a return of 1 reads the folder again.
        if (glFileListMenu.PasteChkBoxValues(glCurFolderName) == 1)
            ShowFolderAgain();
    } else if (command == QLatin1String("RENAME")) {
        glLocalMenu.UnLoadMenuClass();
        if (glFileListMenu.RenameChkBoxValues() == 1)
            ShowFolderList(QString(), 1);
    } else if (command == QLatin1String("DELETE")) {
        glLocalMenu.UnLoadMenuClass();
        if (glFileListMenu.DeleteChkBoxValues() == 1)
            ShowFolderAgain();
    } else if (command == QLatin1String("SELECT ALL")) {
        SelectOrClearAll(0);
        RefreshShownAlbumBasket(1);
    } else if (command == QLatin1String("CLEAR ALL")) {
        ClearAll();
    }
}

} // namespace

// Worked case at scale 1: for x 600, 600 + 120 is over 640, so left is 470, while x 300 stays 300.
// For y 300, 300 + 185 is over 470, so top is 115, while y 100 gives 85. The result is divided by
// the scales to give design pixels.
QPointF FileMenuPlace(QPoint pointer)
{
    const double x = pointer.x();
    const double y = pointer.y();
    const double left = x + 120 * glScaleX <= 640 * glScaleX ? x : x - 130 * glScaleX;
    const double top = y + 185 * glScaleY > 470 * glScaleY ? y - 185 * glScaleY : y - 15 * glScaleY;
    return {left / glScaleX, top / glScaleY};
}

void ShowFileMenu(int index)
{
    const ListColours colours = GetSkinListColours();
    // A right-click on an unchecked cell first checks it through a simulated check-box mouse-up,
    // so the commands include it. An index of -1 skips this.
    if (index >= 0 && glFileListMenu.GetMenuCheckBoxValue(static_cast<qint16>(index)) == 0)
        PixaroMENUCLASS1PROC("Check1MouseUp", index, 1, 0, 0, 0, 0, 0, 0);

    glLocalMenu.UnLoadMenuClass();
    const qint16 fontSize = glScreenWidth <= 800 ? static_cast<qint16>(RoundToInt(8 * glScaleX)) : 8;
    // One column and seven rows.
    glLocalMenu.SetMenuCommonData("MENU", 1, 7, 0, colours.MenuFore, colours.MenuBack, colours.FldFore, colours.FldBack,
                                  colours.PromptFore, colours.PromptBack, "ARIAL", fontSize, "ARIAL", 8, "1", "1", 3,
                                  "TYPED");
    glLocalMenu.SetMenuFldData(0, 109, "File Menu", 0, "STRING", "", 1, 0);
    // Seven command rows plus an empty last entry. The Paste row carries the text of
    // GetNoOfFilesToCutCopy.
    glLocalMenu.SetMenuFldRowData({"Cut", "Copy", "Paste" + glFileListMenu.GetNoOfFilesToCutCopy(), "Rename", "Delete",
                                   "Select All", "Clear All", QString()});
    const QPointF at = FileMenuPlace(CursorPosition());
    glLocalMenu.GetMenu({.rfProcName = "PIXAROCopyPasteLOCALMENUCLASSPROC",
                         .rfMenuLeft = at.x(),
                         .rfMenuTop = at.y(),
                         .rfMenuWidth = 129,
                         .rfMenuHeight = 180,
                         .rfWantUserGetInputYN = 0,
                         .rfUserGILeft = 532,
                         .rfUserGITop = 100,
                         .rfUserGIWidth = 107,
                         .rfUserGIHeight = 20,
                         .rfWantBorderYN = 1,
                         .rfShowFldOrTitleYN = 1,
                         .rfMenuBorderColor = Colour::DarkBlue,
                         .rfScrollBarColor = Colour::PaleGrey,
                         .rfScrollBarButColor = ScrollBarButtonColour,
                         .rfScrollBarSize = 20,
                         .rfExitOnExitButYN = 1,
                         .rfWantHorLinesYN = 1,
                         .rfTreatFldAsTitleYN = 1,
                         .rfMoveMouseOnSingleFldYN = 1,
                         .rfBaseForm = glListBaseForm});
    // The pop-up's background is painted in the skin colour after GetMenu has shown it.
    PaintFormBackground(glLocalMenu.GetMenuForm(), CurrentSkin().BackColor);
    // Stays 1 until DoFileMenuCommand closes the pop-up.
    glLocalMenuOpenYN = 1;
}

void DoFileMenuCommand(const QString& command)
{
    // A command from a key runs as given. Otherwise only Enter runs the chosen row, trimmed and
    // upper-cased, e.g. "Select All" becomes "SELECT ALL".
    if (!command.isEmpty())
        RunCommand(command);
    else if (glLocalMenu.MenuLastKey == VirtualKey::Enter)
        RunCommand(TrimUpper(glLocalMenu.GetMenuLastPrompt()));
    // The pop-up is closed and unloaded in every case, even when nothing ran.
    glLocalMenuOpenYN = 0;
    glLocalMenu.UnLoadMenuClass();
}
