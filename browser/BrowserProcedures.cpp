/*
 * Routes every event of the main screen's forms by its event name. Each procedure first closes an
 * open pop-up according to its button rule, then dispatches to the action for the bar, list or
 * pop-up. Keys typed in the file or folder list that belong to the top bar are forwarded to
 * PixaroFORMTOPPROC as Text1KeyDown events, so the top bar's hot keys work from either list.
 * Events that no branch handles go to RouteListEngineEvent together with the list they came from.
 * State is shared through globals such as glLocalMenuOpenYN, glFileList, glCurFileName,
 * glEnterOpensYN and the current album kind and name.
 */
#include "browser/BrowserProcedures.h"

#include "browser/AlbumBasket.h"
#include "browser/Albums.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/DriveBar.h"
#include "browser/FileList.h"
#include "browser/FileMenu.h"
#include "browser/FolderList.h"
#include "browser/ListEvents.h"
#include "browser/LocalMenuChoice.h"
#include "browser/MainScreenForms.h"
#include "browser/OpenWithShell.h"
#include "browser/PathList.h"
#include "dialogs/AboutBox.h"
#include "dialogs/FindImages.h"
#include "framework/FormProcedure.h"
#include "framework/KeyCodes.h"
#include "framework/TForm.h"
#include "menu/LocalMenu.h"
#include "services/Numbers.h"
#include "services/Skins.h"
#include "services/TextServices.h"
#include "widgets/FlatButtonPainter.h"
#include "widgets/MessageBox.h"

namespace {

constexpr int LeftButton = 1;
constexpr int RightButton = 2;
// Shift is compared with ==, so Ctrl held together with any other modifier does not match.
constexpr int CtrlShift = 2;

// Top bar buttons, and the two indexes that only keys reach.
enum TopBarIndex
{
    // Indexes left out of the enum (2, 5, 9 and 12) fall to TopBarClick's default and do nothing.
    DriveListKey = 1,
    PathListKey = 3,
    HelpButton = 4,
    RefreshButton = 6,
    BackButton = 7,
    FindButton = 8,
    AboutButton = 10,
    VolumeButton = 11,
    SkinButton = 13,
    SaveFolderButton = 14,
    LargeViewButton = 15,
    CachedViewButton = 16,
    ListViewButton = 17,
};

void ClosePopup()
{
    glLocalMenuOpenYN = 0;
    glLocalMenu.UnLoadMenuClass();
}

// The bars close an open pop-up on a press of the left button anywhere but a move over a label.
void ClosePopupFromBar(const QString& EventName, int Button)
{
    if (glLocalMenuOpenYN == 1 && Button == LeftButton && EventName != QLatin1String("Label1MouseMove"))
        ClosePopup();
}

// The lists close it on every event of the left button; keys come with button 1 too.
void ClosePopupFromList(int Button)
{
    if (glLocalMenuOpenYN == 1 && Button == LeftButton)
        ClosePopup();
}

void ShowHiddenKeys()
{
    // Each line starts with a CR and five spaces, so every entry sits indented on a line of its
    // own in the box.
    const QString line = QChar(13) + QStringLiteral("     ");
    ShowMessageBox("Hidden Keys", 170, 250,
                   line + "Right Click (In Folder List) : Back" + line + "Insert : Root Dir" + line +
                       "Right Click (In File List) : File Menu" + QChar(13),
                   0, 0, Colour::Black, Colour::Silver, "ARIAL", 8, "0", "1");
}

void ShowView(const char* view)
{
    glCurThumbNailType = QString::fromLatin1(view);
    ShowFileList();
}

QString PathOfEntry(qsizetype i)
{
    return glFileList.at(i).FolderName + glFileList.at(i).FileName;
}

// Shows what a find handed over: the files found, in the folder searched.
void FindImages()
{
    // glFileList ends in an empty entry, so size minus 1 is the file count. The first and last
    // paths are kept only when there are two or more files. They are used afterwards to tell
    // whether the find returned the same list.
    qint32 files = static_cast<qint32>(glFileList.size() - 1);
    const QString first = files >= 2 ? PathOfEntry(0) : QString();
    const QString last = files >= 2 ? PathOfEntry(files - 1) : QString();
    const QString folderBefore = glCurFolderName;
    // glFileList and glCurFolderName are read again after this call, because the find can replace
    // them. glFindResult and glFindTotFileSize carry its outcome.
    OpenFindImages(glCurFolderName, glFileList);
    // Cancelled, or nothing found: the list, its total and what it shows stay as they were.
    if (glFindResult.size() <= 1)
        return;
    files = static_cast<qint32>(glFileList.size() - 1);
    const bool folderChanged = TrimUpper(glCurFolderName) != TrimUpper(folderBefore);
    // With one file found, the total is taken over. The folder list and drive bar are rebuilt only
    // when the find moved to another folder; otherwise only the file list is redrawn.
    if (files == 1) {
        glTotFileSize = glFindTotFileSize;
        if (folderChanged) {
            ShowFolderList(QString(), 0);
            ShowDriveBar();
        } else {
            ShowFileList();
        }
    } else if (files > 1) {
        glTotFileSize = glFindTotFileSize;
        // The same first and last path as before is taken to mean an unchanged list. Only the flag
        // is set, and nothing is sorted, redrawn or focused.
        if (PathOfEntry(0) == first && PathOfEntry(files - 1) == last) {
            glShowingFindResultYN = 1;
            return;
        }
        if (folderChanged) {
            ShowFolderList(QString(), 0);
            ShowDriveBar();
        } else {
            // Sorts every file but the trailing empty entry: for 5 files, indexes 0 to 4.
            SortEntries(glFileList, 0, files - 1);
            ShowFileList();
        }
        glFileListMenu.SetFocus();
    }
    // This is also reached when the result had more than one entry but the list now holds no file.
    // The flag is then set with no redraw.
    glShowingFindResultYN = 1;
}

void TopBarClick(int Index)
{
    switch (Index) {
    case DriveListKey: ShowDriveListMenu(); break;
    case FindButton: FindImages(); break;
    case PathListKey: ShowPathListMenu(); break;
    case HelpButton: ShowHelpFile(); break;
    case RefreshButton:
        // Refresh passes 1 where FindImages passes 0, then redraws the drive bar.
        ShowFolderList(QString(), 1);
        ShowDriveBar();
        break;
    case BackButton: GoToParentFolder(); break;
    case AboutButton: ShowAboutBox(); break;
    case VolumeButton: ShowVolumeControl(); break;
    case SkinButton: ShowSkinMenu(); break;
    case SaveFolderButton: NoteFolderInPathList(1); break;
    case LargeViewButton: ShowView("LARGE"); break;
    case CachedViewButton: ShowView("CACHED"); break;
    case ListViewButton: ShowView("NONE"); break;
    default: break;
    }
}

void TopBarHotKey(int KeyCode, int Shift)
{
    // F1 acts only while bit 1 of Shift is clear.
    if (KeyCode == MappedKey::F(1) && (Shift & 1) == 0)
        ShowHiddenKeys();
    else if (KeyCode == MappedKey::F(2))
        TopBarClick(DriveListKey);
    else if (KeyCode == MappedKey::F(3))
        TopBarClick(FindButton);
    else if (KeyCode == MappedKey::F(4))
        TopBarClick(PathListKey);
    else if (KeyCode == MappedKey::F(5))
        glFolderListMenu.SetFocus();
    else if (KeyCode == MappedKey::F(6))
        glFileListMenu.SetFocus();
    else if (KeyCode == VirtualKey::Backspace && Shift == 0)
        TopBarClick(BackButton);
    else if (KeyCode == MappedKey::Insert)
        TopBarClick(RefreshButton);
}

// The keys a list passes on to the top bar.
bool IsTopBarHotKey(int KeyCode, int Shift)
{
    // F1 to F6 are tested as one range of codes. So F1 with Shift is still forwarded, though
    // TopBarHotKey then does nothing with it.
    return (KeyCode >= MappedKey::F(1) && KeyCode <= MappedKey::F(6)) ||
           (KeyCode == VirtualKey::Backspace && Shift == 0) || KeyCode == MappedKey::Insert;
}

// Makes the file under the file list's cursor current.
void SelectFileUnderCursor(const QString& mode = QString())
{
    // The name in the current cell goes to SelectFile. mode is empty except for a left press on a
    // thumbnail, which passes "IMAGECLICKED".
    SelectFile(glFileListMenu.GetMenuLastPrompt(), mode);
}

// The file commands of Ctrl with a letter; nullptr for other letters.
const char* FileCommandKey(int KeyCode)
{
    switch (KeyCode) {
    case 'X': return "CUT";
    case 'C': return "COPY";
    case 'V': return "PASTE";
    case 'R': return "RENAME";
    default: return nullptr;
    }
}

// A click on a cell's box checks it, or a Shift range up to it; the cell becomes current.
void FileListCheckBox(int Index, int Button, int Shift, double X, double Y)
{
    // The press is sent before the box is set, so GetCurIndexOfLabel1 names the clicked cell.
    // Shift is passed to the box unchanged. The press is then sent again after the box changes.
    glFileListMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
    glFileListMenu.SetMenuCheckBoxValue("Check1", glFileListMenu.GetCurIndexOfLabel1(), static_cast<qint16>(Shift),
                                        "FLD1");
    glFileListMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
    // Only while the basket is shown does the file go to the basket with its box value. The basket
    // is then redrawn and raised.
    if (glAlbumBasketShownYN != 1)
        return;
    SetBasketFile(glFileListMenu.GetMenuLastPrompt(),
                  glFileListMenu.GetMenuCheckBoxValue(glFileListMenu.GetCurIndexOfLabel1()));
    RefreshShownAlbumBasket(0);
    RaiseAlbumBasket();
}

void FileListKey(int Index, int KeyCode, int Shift)
{
    // Top-bar keys are tested first, so F1 to F6, a plain Backspace and Insert never reach the
    // list.
    if (IsTopBarHotKey(KeyCode, Shift)) {
        PixaroFORMTOPPROC("Text1KeyDown", Index, LeftButton, KeyCode, Shift, 0, 0, 0, 0);
    } else if (KeyCode >= MappedKey::PageUp && KeyCode <= MappedKey::Down) {
        glFileListMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
        // glCurFileName is cleared before SelectFile runs. By contrast, Enter with glEnterOpensYN
        // set stores the cell's name there first.
        glCurFileName.clear();
        SelectFileUnderCursor();
    } else if (Shift == CtrlShift && KeyCode == 'A') {
        glFileListMenu.SelectClearAllCheckBoxes();
    } else if (Shift == CtrlShift && FileCommandKey(KeyCode)) {
        DoFileMenuCommand(QString::fromLatin1(FileCommandKey(KeyCode)));
    } else if (KeyCode == MappedKey::Delete) {
        // Delete with bit 1 of Shift set does nothing. Without it, the file menu's DELETE command
        // runs.
        if ((Shift & 1) == 0)
            DoFileMenuCommand(QStringLiteral("DELETE"));
    } else if (KeyCode >= VirtualKey::Space && KeyCode <= 127) {
        glFileListMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
        glCurFileName.clear();
        SelectFileUnderCursor();
    } else if (KeyCode == VirtualKey::Enter) {
        glFileListMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
        if (glEnterOpensYN == 1)
            glCurFileName = glFileListMenu.GetMenuLastPrompt();
        SelectFileUnderCursor();
    }
}

// The album kinds of the left bar's buttons 1 to 3, and of the plus buttons 4 to 6 beside them.
QString AlbumKindOfButton(int Index)
{
    static const char* const kinds[] = {"MP3", "PHOTO", "MOVIE"};
    // (Index - 1) % 3 folds the plus buttons onto the same kinds: 1 and 4 give MP3, 2 and 5 PHOTO,
    // 3 and 6 MOVIE. Index must stay within 1 to 6, as LeftBarClick checks before calling.
    return QString::fromLatin1(kinds[(Index - 1) % 3]);
}

void LeftBarClick(int Index)
{
    if (Index < 1 || Index > 6)
        return;
    if (Index <= 3) {
        glCurAlbumType = AlbumKindOfButton(Index);
        ShowAlbumList();
        return;
    }
    // A basket already shown keeps the album it collects for.
    if (glAlbumBasketShownYN != 1)
        glCurAlbumName.clear();
    glCurAlbumType = AlbumKindOfButton(Index);
    const qint32 skinColour = CurrentSkin().BackColor;
    // Opening the basket uses the kind just set and either the kept album name or the cleared one.
    OpenAlbumBasket(skinColour, skinColour, 1, glCurAlbumName, glCurAlbumType);
}

void FolderListKey(int Index, int KeyCode, int Shift)
{
    // Enter opens the folder under the cursor. Other keys from Space up go to the list, and keys
    // below Space are dropped.
    if (IsTopBarHotKey(KeyCode, Shift))
        PixaroFORMTOPPROC("Text1KeyDown", Index, LeftButton, KeyCode, Shift, 0, 0, 0, 0);
    else if (KeyCode == VirtualKey::Enter)
        EnterFolder(glFolderListMenu.GetMenuLastPrompt());
    else if (KeyCode >= VirtualKey::Space)
        glFolderListMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
}

} // namespace

void PixaroFORMTOPPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double,
                       qint32, qint32)
{
    ClosePopupFromBar(EventName, Button);
    // Press and release only repaint the button; the action itself runs on the click.
    if (EventName == QLatin1String("NGBUTPICTURE1MouseDown") && glTopForm)
        PaintSkinButton(*glTopForm, Index, "DOWN", "14");
    else if (EventName == QLatin1String("NGBUTPICTURE1MouseUp") && glTopForm)
        PaintSkinButton(*glTopForm, Index, "UP", "14");
    else if (EventName == QLatin1String("NGBUTPICTURE1MouseClick"))
        TopBarClick(Index);
    else if (EventName == QLatin1String("Label1MouseClick") && Index == PathLabelIndex)
        GoToPathLabelSegment(X);
    else if (EventName == QLatin1String("Button1MouseClick") && Index == PathLabelIndex) // the path field's button
        ShowPathListMenu();
    else if (EventName == QLatin1String("Text1KeyDown"))
        TopBarHotKey(KeyCode, Shift);
}

void PixaroDRVLISTFORMPROC(const QString& EventName, int Index, int Button, int, int, double, double, qint32, qint32)
{
    ClosePopupFromBar(EventName, Button);
    if (EventName == QLatin1String("Button1MouseClick") && Index == 1)
        ShowDriveListMenu();
}

void PixaroFORMLEFTPROC(const QString& EventName, int Index, int Button, int, int, double, double, qint32, qint32)
{
    ClosePopupFromBar(EventName, Button);
    if (EventName == QLatin1String("NGBUTPICTURE1MouseDown") && glLeftForm)
        PaintSkinButton(*glLeftForm, Index, "DOWN", "040506");
    else if (EventName == QLatin1String("NGBUTPICTURE1MouseUp") && glLeftForm)
        PaintSkinButton(*glLeftForm, Index, "UP", "040506");
    else if (EventName == QLatin1String("NGBUTPICTURE1MouseClick"))
        LeftBarClick(Index);
}

void PixaroFORMBOTPROC(const QString& EventName, int Index, int Button, int, int, double, double, qint32, qint32)
{
    ClosePopupFromBar(EventName, Button);
    // Over the status bar the wheel scrolls the file list.
    if (EventName.contains(QLatin1String("MouseMove")) || EventName.contains(QLatin1String("KeyDown")))
        glCurFormProc = QStringLiteral("PixaroMENUCLASS1PROC");
    else if (EventName == QLatin1String("Label1MouseClick") && Index == FileLabelIndex)
        ShowFolderOfFile(BarCaption(glBottomForm, FileLabelIndex));
}

void PixaroMENUCLASS1PROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                          qint32, qint32)
{
    // This runs before the event is handled, so a left press in the list both closes a pop-up and
    // still acts.
    ClosePopupFromList(Button);
    ShowViewerReturn();
    if (EventName == QLatin1String("Text1KeyDown")) {
        FileListKey(Index, KeyCode, Shift);
    } else if (EventName == QLatin1String("FormMouseDown")) {
        // A press on the list's empty area: the right button opens the file menu with no cell
        // (-1), and the left button only takes focus.
        if (Button == RightButton)
            ShowFileMenu(-1);
        else
            glFileListMenu.SetFocus();
    } else if (EventName == QLatin1String("Label1MouseDown")) {
        if (Button == RightButton) {
            ShowFileMenu(Index);
        } else {
            // A click on a control activates its form: the keys follow the click.
            glFileListMenu.SetFocus();
            glFileListMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
            SelectFileUnderCursor();
        }
    } else if (EventName == QLatin1String("Image1MouseDown")) {
        if (Button == RightButton) {
            ShowFileMenu(Index);
        } else if (Button == LeftButton) {
            glFileListMenu.SetFocus();
            glFileListMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
            SelectFileUnderCursor("IMAGECLICKED");
        }
    } else if (EventName == QLatin1String("Check1MouseUp")) {
        FileListCheckBox(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label1DblClick") || EventName == QLatin1String("Image1DblClick")) {
        SelectFileUnderCursor();
    } else if (EventName == QLatin1String("Image3MouseDown")) {
        // Presses on Image3 go to the engine's Label2 handler. Their releases, and those of Label2
        // and Label3, go to the engine and then select the cell under the cursor afresh.
        glFileListMenu.GetMenuProc_LABEL2_MouseDown(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label2MouseUp") || EventName == QLatin1String("Image3MouseUp") ||
               EventName == QLatin1String("Label3MouseUp")) {
        RouteListEngineEvent(glFileListMenu, EventName, Index, Button, Shift, X, Y);
        glCurFileName.clear();
        SelectFileUnderCursor();
    } else if (EventName == QLatin1String("Button2MouseClick") && Index == 3) {
        // Flips glEnterOpensYN between 0 and 1. FileListKey reads it when Enter is pressed.
        glEnterOpensYN = glEnterOpensYN == 1 ? 0 : 1;
    } else {
        RouteListEngineEvent(glFileListMenu, EventName, Index, Button, Shift, X, Y);
    }
}

void PixaroMENUCLASS2PROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X, double Y,
                          qint32, qint32)
{
    ClosePopupFromList(Button);
    if (EventName == QLatin1String("Label1MouseDown")) {
        // In the folder list, a right press on a cell or on the empty area goes back one folder,
        // as the Back button does.
        if (Button == RightButton) {
            TopBarClick(BackButton);
        } else {
            glFolderListMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
            EnterFolder(glFolderListMenu.GetMenuLastPrompt());
        }
    } else if (EventName == QLatin1String("FormMouseDown")) {
        if (Button == RightButton)
            TopBarClick(BackButton);
        else
            glFolderListMenu.SetFocus();
    } else if (EventName == QLatin1String("Text1KeyDown")) {
        FolderListKey(Index, KeyCode, Shift);
    } else if (EventName == QLatin1String("Button2MouseClick")) {
        glFolderListMenu.SetFocus();
    } else {
        RouteListEngineEvent(glFolderListMenu, EventName, Index, Button, Shift, X, Y);
    }
}

void PixaroMenuClass3PROC(const QString& EventName, int Index, int Button, int, int Shift, double X, double Y, qint32,
                          qint32)
{
    ClosePopupFromList(Button);
    // Any button but the right one, pressed on a drive cell, picks that drive; every other event
    // is ignored.
    if (EventName != QLatin1String("Label1MouseDown") || Button == RightButton)
        return;
    glDriveBarMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
    OnDriveBarChoice();
}

void PixaroLOCALMENUCLASSPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double X,
                              double Y, qint32, qint32)
{
    if (EventName == QLatin1String("Text1KeyDown")) {
        // Delete removes a path-list entry only while the path-list pop-up is the current
        // procedure.
        if (KeyCode == MappedKey::Delete && glCurFormProc == QLatin1String("PIXAROPATHLISTLOCALMENUCLASSPROC")) {
            DeletePathListEntry();
        } else if (KeyCode == VirtualKey::Enter) {
            // The menu registers the Enter key first, so OnLocalMenuChoice sees it as the last key
            // and acts on the chosen row.
            glLocalMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
            OnLocalMenuChoice();
        } else if (KeyCode == VirtualKey::Escape) {
            // A press on a row left without a choice (an empty album cell, a cancelled album edit)
            // must not make the Escape a choice.
            glLocalMenu.MenuLastKey = VirtualKey::Escape;
            OnLocalMenuChoice();
        } else if (KeyCode >= VirtualKey::Space) {
            glLocalMenu.GetMenu_KeyDown(Index, KeyCode, Shift);
        }
    } else if (EventName == QLatin1String("Label1MouseDown")) {
        glLocalMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
    } else if (EventName == QLatin1String("Label1MouseClick")) {
        // A left click both selects and chooses. A right click acts only in the album list, where
        // it selects the cell and opens the album edit.
        if (Button != RightButton) {
            glLocalMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
            OnLocalMenuChoice();
        } else if (glCurFormProc == QLatin1String("PIXAROMP3ALBUMMENULOCALMENUCLASSPROC")) {
            glLocalMenu.GetMenuProc_Label1_MouseDown(Index, Button, Shift, X, Y);
            EditAlbumList();
        }
    } else {
        RouteListEngineEvent(glLocalMenu, EventName, Index, Button, Shift, X, Y);
    }
}
