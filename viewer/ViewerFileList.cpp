/*
 * Builds a local-menu panel holding every entry of the view file list in four columns of cached
 * thumbnails, and passes the panel's form events to the shared glLocalMenu. Enter or a click ends
 * in OnViewerFileListChoice, which shows the chosen path and closes the panel. glFileListShownYN
 * records that the panel is open, so closing gives keyboard focus back only when the panel had it.
 * Choices act only while glCurFormProc still names the panel's procedure.
 */
#include "viewer/ViewerFileList.h"

#include "framework/FormProcedure.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "menu/LocalMenu.h"
#include "platform/Keys.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"

namespace {

const QString PanelProcedure = QStringLiteral("VIEWIMAGEFILELISTLOCALMENUCLASSPROC");
constexpr qint16 PanelColumns = 4;
constexpr double PanelHeight = 305;
constexpr double PanelTopUnderBar = 42;
constexpr qint32 PanelBorderColour = 9151329;

// Under the top bar; in full-screen mode above it when the bar shows at the bottom of the screen.
double panelTop()
{
    if (glFullScreenYN != 1 || !glViewTopForm)
        return PanelTopUnderBar;
    // The bar's pixel position is turned back into design units by dividing by the vertical scale.
    const double barTop = glViewTopForm->y() / glScaleY;
    // A bar at 10 or above counts as the top bar, and the panel sits under it at 42. Example with
    // glScaleY 1 and the bar at y 700: the panel top is 700 - 305 = 395, so the panel ends where
    // the bar starts.
    return barTop <= 10 ? PanelTopUnderBar : barTop - PanelHeight;
}

// The picture's name as the file-name box shows it, without the size; none on the first picture.
QString searchText()
{
    // Entry 0 gives no search text, so the panel opens with no default search.
    if (glViewCurNo <= 0)
        return {};
    const QString text = ViewerFileNameText();
    // The box holds "name(WxH)" as ShowViewerPicture writes it. Cutting at the first '(' turns
    // "cat.jpg(640x480)" into "cat.jpg"; a name that has its own '(' is cut there as well.
    const qsizetype bracket = text.indexOf(u'(');
    return bracket < 0 ? text : text.left(bracket);
}

// The choice is the panel's only while no other list took over the current procedure meanwhile.
void choiceStep()
{
    if (glCurFormProc == PanelProcedure)
        OnViewerFileListChoice();
}

} // namespace

void ShowViewerFileList()
{
    const QString search = searchText();
    // Only an Enter choice in OnViewerFileListChoice sets the current path again.
    glViewCurFile.clear();
    const qint32 n = ViewFileCount();
    // Rows are the counted entries over four, rounded up: 10 entries give 2.5, so 3 rows.
    const qint32 rows = RoundUp(static_cast<double>(n) / PanelColumns);
    const qint32 skin = CurrentSkin().BackColor;
    glLocalMenu.UnLoadMenuClass();
    // The first font size is 90 divided by glScaleX and rounded, so it shrinks as the horizontal
    // scale grows.
    glLocalMenu.SetMenuCommonData("MENU", PanelColumns, rows, 0, Colour::Black, Colour::Silver, ContrastColour(skin),
                                  skin, Colour::White, Colour::DarkBlue, "ARIAL",
                                  static_cast<qint16>(RoundToInt(90 / glScaleX)), "ARIAL", 8, "", "1", 2, "TYPED");
    // All four fields get the same width of 121 and the same title.
    for (qint16 f = 0; f < PanelColumns; ++f)
        glLocalMenu.SetMenuFldData(f, 121, "File List", 1, "STRING", "", 1, 0);
    QStringList cells;
    cells.reserve(n + 1);
    // Runs up to index n inclusive, so the last element of glViewFileList, which ViewFileCount
    // leaves out, is a cell too; that makes n + 1 cells, as reserved.
    for (qint32 i = 0; i <= n; ++i)
        cells.append(ViewEntryPath(i));
    glLocalMenu.SetMenuFldRowData(cells);
    glLocalMenu.GetMenu({.rfProcName = PanelProcedure,
                         .rfMenuLeft = 1,
                         .rfMenuTop = panelTop(),
                         .rfMenuWidth = 510,
                         .rfMenuHeight = PanelHeight,
                         .rfWantBorderYN = 1,
                         .rfShowFldOrTitleYN = 1,
                         .rfMenuBorderColor = PanelBorderColour,
                         .rfScrollBarColor = Colour::PaleGrey,
                         .rfScrollBarButColor = skin,
                         .rfScrollBarSize = 20,
                         .rfWantVertiLinesYN = 1,
                         .rfWantHorLinesYN = 1,
                         .rfPromptOnSingleFldYN = 1,
                         .rfTreatFldAsTitleYN = 1,
                         .rfDefSearchStr = search,
                         .rfPromptIconDataType = QString(),
                         .rfCurThumbNailType = "CACHED",
                         .rfRemoveFolderNameFromFileNameYN = 1,
                         .rfBaseForm = glListBaseForm});
    // Shown, the panel takes the keys.
    glLocalMenu.SetFocus();
    // Set only once the menu is built and focused, so a close before this point does not move
    // focus.
    glFileListShownYN = 1;
}

void OnViewerFileListChoice()
{
    // Only Enter as the menu's last key shows a picture; any other ending just closes the panel.
    if (glLocalMenu.MenuLastKey == VirtualKey::Enter) {
        glViewCurFile = glLocalMenu.GetMenuLastPrompt();
        // A path not found in the counted entries puts glViewCurNo back to 0.
        FindViewFileNo();
        ShowViewerPicture(glViewCurFile, 0);
    }
    CloseViewerFileList();
}

void CloseViewerFileList()
{
    // Read before clearing, so a second close does nothing to focus.
    const bool shown = glFileListShownYN == 1;
    glFileListShownYN = 0;
    // The menu is unloaded whether or not the panel was shown.
    glLocalMenu.UnLoadMenuClass();
    // The panel had the keys; they go back to the picture.
    if (shown)
        FocusViewerKeyBox();
}

void VIEWIMAGEFILELISTLOCALMENUCLASSPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift,
                                         double X, double Y, qint32, qint32)
{
    if (EventName == QLatin1String("Text1KeyDown")) {
        // Enter goes to the menu first so it records the choice before choiceStep reads it. Escape
        // goes straight to choiceStep, which closes the panel.
        if (KeyCode == VirtualKey::Enter) {
            glLocalMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
            choiceStep();
        } else if (KeyCode == VirtualKey::Escape) {
            choiceStep();
        } else if (KeyCode >= VirtualKey::Space) {
            glLocalMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
        }
    } else if (EventName == QLatin1String("Label1MouseDown")) {
        glLocalMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label1MouseClick") || EventName == QLatin1String("Image1MouseClick")) {
        // A click runs the mouse-down handler before choiceStep, so the menu holds the clicked
        // cell when the choice is read.
        glLocalMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
        choiceStep();
    } else if (EventName == QLatin1String("Text1KeyChange")) {
        glLocalMenu.GetMenu_KeyChange(Index);
    } else if (EventName == QLatin1String("Label1MouseMove")) {
        glLocalMenu.GetMenuProc_Label1_MouseMove(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label2MouseDown") || EventName == QLatin1String("Image3MouseDown")) {
        glLocalMenu.GetMenuProc_LABEL2_MouseDown(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label2MouseUp") || EventName == QLatin1String("Image3MouseUp")) {
        glLocalMenu.GetMenuProc_LABEL2_MouseUp(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Button1MouseUp")) {
        glLocalMenu.GetMenuProc_Button1_MouseUp(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label3MouseDown")) {
        glLocalMenu.GetMenuProc_LABEL3_MouseDown(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label3MouseMove")) {
        glLocalMenu.GetMenuProc_LABEL3_MouseMove(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label3MouseUp")) {
        glLocalMenu.GetMenuProc_LABEL3_MouseUp(Index, Button, Shift, X, Y);
    }
}
