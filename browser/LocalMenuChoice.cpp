/*
 * Shows the skin pop-up through the shared glLocalMenu and, when any browser pop-up ends, routes
 * to its handler by the procedure name it was opened with. ShowSkinMenu opens the menu under the
 * skin procedure name and sets glLocalMenuOpenYN. OnLocalMenuChoice later compares glCurFormProc
 * with that same name and calls the step stored by SetChangeSkinProcedure. Until that step is set,
 * a skin choice does nothing.
 */
#include "browser/LocalMenuChoice.h"

#include "browser/Albums.h"
#include "browser/BrowserState.h"
#include "browser/DriveBar.h"
#include "browser/FileMenu.h"
#include "browser/ListColours.h"
#include "browser/PathList.h"
#include "framework/FormProcedure.h"
#include "framework/WheelHook.h"
#include "menu/LocalMenu.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"

namespace {

// Empty until SetChangeSkinProcedure is called; OnLocalMenuChoice tests it before calling.
std::function<void()> changeSkinProcedure;

// Skin k is counted from 0 and padded to two digits: k 0 gives "SkinNo 01" and k 11 gives "SkinNo
// 12".
QString SkinRowText(int k)
{
    return QStringLiteral("SkinNo %1").arg(k + 1, 2, 10, QChar('0'));
}

} // namespace

void SetChangeSkinProcedure(std::function<void()> changeSkin)
{
    changeSkinProcedure = std::move(changeSkin);
}

void ShowSkinMenu()
{
    const ListColours colours = GetSkinListColours();
    // On screens 800 wide or narrower the font scales with glScaleX, so 8 × 0.8 = 6.4 rounds to 6;
    // wider screens keep 8.
    const qint16 fontSize = glScreenWidth <= 800 ? static_cast<qint16>(RoundToInt(8 * glScaleX)) : 8;
    // The skin table is built on the first opening only.
    if (glSkinTable.isEmpty())
        BuildSkinTable();
    const int skins = static_cast<int>(glSkinTable.size());
    glLocalMenu.SetMenuCommonData("MENU", 1, skins, 0, colours.MenuFore, colours.MenuBack, colours.FldFore,
                                  colours.FldBack, colours.PromptFore, colours.PromptBack, "ARIAL", fontSize, "ARIAL",
                                  8, "", "1", 3, "TYPED");
    glLocalMenu.SetMenuFldData(0, 60, "Skin", 0, "STRING", "", 1, 0);
    QStringList rows;
    for (int k = 0; k < skins; ++k)
        rows.append(SkinRowText(k));
    rows.append(QString());
    glLocalMenu.SetMenuFldRowData(rows);
    // The current skin's row is the default search text, so the list opens on it.
    glLocalMenu.GetMenu({.rfProcName = "PIXAROSKINMENULOCALMENUCLASSPROC",
                         .rfMenuLeft = 557,
                         .rfMenuTop = 41,
                         .rfMenuWidth = 80,
                         .rfMenuHeight = 340,
                         .rfWantUserGetInputYN = 0,
                         .rfUserGILeft = 194,
                         .rfUserGITop = 3,
                         .rfUserGIWidth = 100,
                         .rfUserGIHeight = 20,
                         .rfWantBorderYN = 1,
                         .rfShowFldOrTitleYN = 1,
                         .rfMenuBorderColor = Colour::DarkBlue,
                         .rfScrollBarColor = Colour::PaleGrey,
                         .rfScrollBarButColor = CurrentSkin().BackColor,
                         .rfScrollBarSize = 20,
                         .rfExitOnExitButYN = 1,
                         .rfTreatFldAsTitleYN = 1,
                         .rfDefSearchStr = SkinRowText(glCurSkinNo),
                         .rfBaseForm = glListBaseForm});
    // Set only after GetMenu has been given all the data, so the flag marks a pop-up that is built
    // and shown.
    glLocalMenuOpenYN = 1;
}

void OnLocalMenuChoice()
{
    // A name that matches none of these, or the skin name while no change step is set, does
    // nothing.
    if (glCurFormProc == QLatin1String("PIXARODRIVELISTLOCALMENUCLASSPROC"))
        OnDriveListMenuChoice();
    else if (glCurFormProc == QLatin1String("PIXAROPATHLISTLOCALMENUCLASSPROC"))
        OnPathListMenuChoice();
    else if (glCurFormProc == QLatin1String("PIXAROCopyPasteLOCALMENUCLASSPROC"))
        DoFileMenuCommand(QString());
    else if (glCurFormProc == QLatin1String("PIXAROSKINMENULOCALMENUCLASSPROC") && changeSkinProcedure)
        changeSkinProcedure();
    else if (glCurFormProc == QLatin1String("PIXAROMP3ALBUMMENULOCALMENUCLASSPROC"))
        OnAlbumListChoice();
}
