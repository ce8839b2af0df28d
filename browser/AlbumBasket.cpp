/*
 * Keeps the album basket: glAlbumBasketList holds the basket's paths, and every change made here
 * leaves one empty entry at its end. glAlbumBasketMenu draws that list on a panel form that is
 * created when first needed. OpenAlbumBasket saves its arguments in globals, so RemoveFromBasket
 * can rebuild the panel with the same colours and names; each opening reloads the menu from the
 * list and places the buttons. AlbumBasketTOPFORMPROC sends button clicks to remove, move,
 * generate or close, hides the panel on a right click and passes all other events to the list
 * engine.
 */
#include "browser/AlbumBasket.h"

#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/ListColours.h"
#include "browser/ListEvents.h"
#include "browser/PlayList.h"
#include "framework/FormProcedure.h"
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "menu/AlbumBasketList.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "services/TextServices.h"
#include "widgets/SkinnedButton.h"

#include <algorithm>

namespace {

const QString ProcName = QStringLiteral("AlbumBasketTOPFORMPROC");
constexpr int RightButton = 2;

// The number of real paths is the list's size minus the trailing empty entry, so {a, b, ""} gives
// 2.
qint32 PathCount()
{
    return static_cast<qint32>(glAlbumBasketList.size() - 1);
}

// The form is built on first use, inside the main frame's client area when there is one, and is
// then reused until it is unloaded.
TForm& Panel()
{
    if (!glAlbumBasketForm)
        glAlbumBasketForm = new TForm(glMainFrame ? glMainFrame->clientArea() : nullptr);
    return *glAlbumBasketForm;
}

// The menu is unloaded before its data is set, so each opening rebuilds it from the current list;
// the title font is 10 on screens 800 or fewer wide and 8 otherwise.
void ShowBasketList(TForm& panel, const QString& albumType)
{
    const ListColours colours = GetSkinListColours();
    glAlbumBasketMenu.UnLoadMenuClass();
    glAlbumBasketMenu.SetMenuCommonData("MENU", 1, PathCount(), 0, colours.MenuFore, colours.MenuBack, colours.FldFore,
                                        colours.FldBack, colours.PromptFore, colours.PromptBack, "ARIAL",
                                        glScreenWidth <= 800 ? 10 : 8, "ARIAL", 8, "1", "1", 2, "TYPED");
    glAlbumBasketMenu.SetMenuFldData(0, 100, albumType + QStringLiteral(" Album Basket (RightClick To Hide)"), 0,
                                     "STRING", "", 1, 0);
    glAlbumBasketMenu.SetMenuFldRowData(glAlbumBasketList);
    glAlbumBasketMenu.GetMenu({.rfProcName = ProcName,
                               .rfMenuLeft = 290,
                               .rfMenuTop = 170,
                               .rfMenuWidth = 340,
                               .rfMenuHeight = 225,
                               .rfWantUserGetInputYN = 0,
                               .rfUserGILeft = 1,
                               .rfUserGITop = 14,
                               .rfUserGIWidth = 112,
                               .rfUserGIHeight = 20,
                               .rfWantBorderYN = 1,
                               .rfShowFldOrTitleYN = 1,
                               .rfMenuBorderColor = colours.Border,
                               .rfScrollBarColor = Colour::PaleGrey,
                               .rfScrollBarButColor = CurrentSkin().BackColor,
                               .rfScrollBarSize = 20,
                               .rfWantHorLinesYN = 1,
                               .rfTreatFldAsTitleYN = 1,
                               .rfRemoveFolderNameFromFileNameYN = 1,
                               .rfUseAnotherBaseFormYN = 1,
                               .rfBaseForm = &panel});
}

// The buttons sit side by side on one row at top 227: lefts and widths 1+99, 100+50, 150+50,
// 200+100 and 300+39 end at 339, just inside the panel's width of 340.
void PlaceBasketButtons(TForm& panel, qint32 backColour)
{
    const struct
    {
        int index;
        double left, width;
        const char* caption;
    } buttons[] = {{RemoveButton, 1, 99, "Remove From List"},
                   {MoveUpButton, 100, 50, "MoveUp"},
                   {MoveDownButton, 150, 50, "MoveDn"},
                   {GenerateButton, 200, 100, "Generate Album"},
                   {CloseButton, 300, 39, "Close"}};
    for (const auto& button : buttons)
        PlaceButton(panel, button.index, "BUTTON1", button.left, 227, button.width, 20, button.caption, Colour::Black,
                    backColour, "ARIAL", 8, 2, "1", 0, 0, 0, 0, 0);
}

// A blank first entry means the basket holds no path, because only the trailing empty entry is
// left, so nothing is written. Otherwise the album is written with the saved name and type, and
// the basket is closed and emptied.
void GenerateAlbum()
{
    if (TrimSpaces(glAlbumBasketList.first()).isEmpty())
        return;
    GeneratePlayList(glFileListMenu, glBasketAlbumName, glBasketAlbumType);
    CloseAlbumBasket();
}

// Remove takes its path from the list's last prompt, not from a stored row.
void BasketButtonClick(int Index)
{
    switch (Index) {
    case RemoveButton: RemoveFromBasket(glAlbumBasketMenu.GetMenuLastPrompt()); break;
    case MoveUpButton: MoveBasketEntry(QStringLiteral("UP")); break;
    case MoveDownButton: MoveBasketEntry(QStringLiteral("DOWN")); break;
    case GenerateButton: GenerateAlbum(); break;
    case CloseButton: CloseAlbumBasket(); break;
    default: break;
    }
}

// Hides the panel without unloading it, so glBasketLoadedYN stays 1 and the list survives for
// RaiseAlbumBasket.
void HidePanel()
{
    if (glAlbumBasketForm)
        glAlbumBasketForm->hide();
}

} // namespace

void OpenAlbumBasket(qint32 backColour, qint32 secondColour, quint8 addFlag, const QString& albumName,
                     const QString& albumType)
{
    glBasketBackColor = backColour;
    glBasketSecondColor = secondColour;
    glBasketAlbumName = albumName;
    glBasketAlbumType = albumType;
    // An already loaded basket keeps its entries, so rebuilds from RemoveFromBasket or
    // RefreshShownAlbumBasket do not lose them.
    if (glBasketLoadedYN != 1)
        glAlbumBasketList = QStringList{QString()};
    glBasketLoadedYN = 1;
    glAlbumBasketShownYN = 1;
    TForm& panel = Panel();
    // ProcName is the same name given to the menu in ShowBasketList.
    glCurFormProc = ProcName;
    panel.Tag = ProcName;
    panel.setWindowTitle(QString());
    // Files are added before the list is drawn, so the new entries appear at once.
    if (addFlag == 1)
        glFileListMenu.AddToAlbumList();
    ShowBasketList(panel, albumType);
    PlaceBasketButtons(panel, backColour);
    panel.setBackColor(backColour);
    // The height of 250 holds the list's 225 plus the button row, which ends at 247.
    PlaceForm(&panel, 290, 170, 340, 250);
    panel.show();
    panel.raise();
}

void CloseAlbumBasket()
{
    // Resetting to one empty entry, not an empty list, keeps PathCount at zero.
    glAlbumBasketList = QStringList{QString()};
    glBasketLoadedYN = 0;
    glAlbumBasketShownYN = 0;
    glAlbumBasketMenu.UnLoadMenuClass();
    if (glAlbumBasketForm)
        glAlbumBasketForm->Unload();
    glAlbumBasketForm = nullptr;
}

void RaiseAlbumBasket()
{
    if (!glAlbumBasketForm)
        return;
    glAlbumBasketForm->raise();
    glAlbumBasketForm->show();
    glAlbumBasketMenu.SetFocus();
}

void SetBasketFile(const QString& path, quint8 checked)
{
    if (path.isEmpty())
        return;
    const QString wanted = TrimUpper(path);
    // The search skips the trailing empty entry and compares trimmed upper-case text, so " a.jpg"
    // matches "A.JPG".
    const bool held = std::any_of(glAlbumBasketList.cbegin(), glAlbumBasketList.cend() - 1,
                                  [&wanted](const QString& entry) { return TrimUpper(entry) == wanted; });
    // Checking a path that is already held, or clearing one that is not, does nothing.
    if (held && checked == 0) {
        RemoveFromBasket(path);
    } else if (!held && checked == 1) {
        // The empty tail takes the path and a new empty tail is added: {a, ""} becomes {a, b, ""}.
        glAlbumBasketList.last() = path;
        glAlbumBasketList.append(QString());
    }
}

void RemoveFromBasket(const QString& path)
{
    if (PathCount() <= 0 || path.isEmpty())
        return;
    const QString gone = TrimUpper(path);
    // Every entry matching the path is dropped, case and spaces ignored, and the empty tail is
    // added back.
    QStringList kept;
    for (qint32 i = 0; i < PathCount(); ++i) {
        if (TrimUpper(glAlbumBasketList.at(i)) != gone)
            kept.append(glAlbumBasketList.at(i));
    }
    kept.append(QString());
    glAlbumBasketList = kept;
    // The row is read before reopening because the reopening unloads and reloads the menu.
    const qint32 row = glAlbumBasketMenu.GetMenuLastCi();
    OpenAlbumBasket(glBasketBackColor, glBasketSecondColor, 0, glBasketAlbumName, glBasketAlbumType);
    if (PathCount() > 0)
        glAlbumBasketMenu.GoToCiAndShowMenuPage(row);
}

void MoveBasketEntry(const QString& direction)
{
    const qint32 n = glAlbumBasketMenu.GetTotRecord();
    const qint32 c = glAlbumBasketMenu.GetMenuLastCi();
    const bool up = direction == QLatin1String("UP");
    // Nothing moves on an empty list, upward from the first row or downward from the last row.
    if (n == 0 || (up && c == 0) || (!up && c == n - 1))
        return;
    const int toward = up ? MappedKey::Up : MappedKey::Down;
    const int back = up ? MappedKey::Down : MappedKey::Up;
    // The swap runs through the menu's cursor: read this row, step to the neighbour, write this
    // row's text there, step back, write the neighbour's text, then step again. With c = 3 and
    // "UP", rows 3 and 2 trade text and the cursor ends on 2.
    const QString s1 = glAlbumBasketMenu.GetDataOfRowWithGivenFldNo(0, c);
    glAlbumBasketMenu.GetMenu_KeyDown(1, toward, 0);
    const qint32 neighbour = glAlbumBasketMenu.GetMenuLastCi();
    const QString s2 = glAlbumBasketMenu.GetDataOfRowWithGivenFldNo(0, neighbour);
    glAlbumBasketMenu.SetDataOfRowWithGivenFldNo(0, s1);
    glAlbumBasketMenu.GetMenu_KeyDown(1, back, 0);
    glAlbumBasketMenu.SetDataOfRowWithGivenFldNo(0, s2);
    glAlbumBasketMenu.GetMenu_KeyDown(1, toward, 0);
    glAlbumBasketMenu.RefreshCurrentMenuPage();
    // The list is swapped only when both rows are real paths, never the trailing empty entry.
    if (c < PathCount() && neighbour < PathCount())
        glAlbumBasketList.swapItemsAt(c, neighbour);
}

void RefreshShownAlbumBasket(quint8 addFlag)
{
    if (glAlbumBasketShownYN != 1)
        return;
    const qint32 skinColour = CurrentSkin().BackColor;
    // Unlike a reopening from RemoveFromBasket, the refresh uses the skin's back colour for both
    // colours and the current album's name and type.
    OpenAlbumBasket(skinColour, skinColour, addFlag, glCurAlbumName, glCurAlbumType);
}

void ResetAlbumBasketState()
{
    glBasketLoadedYN = 0;
    glBasketBackColor = 0;
    glBasketSecondColor = 0;
    glBasketAlbumName.clear();
    glBasketAlbumType.clear();
    glAlbumBasketMenu.UnLoadMenuClass();
    // The menu is also replaced by a fresh MenuClass, so none of its settings carry over.
    glAlbumBasketMenu = MenuClass();
    if (glAlbumBasketForm)
        glAlbumBasketForm->Unload();
    glAlbumBasketForm = nullptr;
}

void AlbumBasketTOPFORMPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                            qint32, qint32)
{
    // A right click on a button is ignored; any other button runs the click.
    if (EventName == QLatin1String("Button1MouseClick")) {
        if (Button != RightButton)
            BasketButtonClick(Index);
    } else if (EventName == QLatin1String("Text1KeyDown")) {
        // Escape closes the basket; keys from Space upward go to the list, and lower codes are
        // dropped.
        if (KeyCode == VirtualKey::Escape)
            CloseAlbumBasket();
        else if (KeyCode >= VirtualKey::Space)
            glAlbumBasketMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
    } else if (EventName == QLatin1String("FormMouseDown")) {
        if (Button == RightButton)
            HidePanel();
    } else if (EventName == QLatin1String("Label1MouseDown")) {
        if (Button == RightButton)
            HidePanel();
        else
            glAlbumBasketMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Button2MouseClick")) {
        // A click on Button2 only gives the keys back to the list.
        glAlbumBasketMenu.SetFocus();
    } else {
        RouteListEngineEvent(glAlbumBasketMenu, EventName, Index, Button, Shift, X, Y);
    }
}
