/*
 * Drives the album-list pop-up held in the shared glLocalMenu. ShowAlbumList fills a four-column
 * grid with the album names of glCurAlbumType. The pop-up procedure then hands a left click or
 * Enter to OnAlbumListChoice and a right click to EditAlbumList. Both read the chosen cell through
 * ChosenAlbum, so they must run while the pop-up still holds that choice. LoadAlbum turns an album
 * into glFileList and then closes the pop-up by planting an Escape and calling OnAlbumListChoice.
 * Renaming and deleting rebuild the list from the folder so it shows the change.
 */
#include "browser/Albums.h"

#include "browser/AlbumBasket.h"
#include "browser/AlbumFile.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserProcedures.h"
#include "browser/BrowserState.h"
#include "browser/FileList.h"
#include "browser/ListColours.h"
#include "browser/MainScreenForms.h"
#include "browser/OpenWithShell.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "menu/LocalMenu.h"
#include "platform/FileSystem.h"
#include "platform/Keys.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "services/TextMeasure.h"
#include "services/TextServices.h"
#include "widgets/FlatButtonPainter.h"
#include "widgets/MessageBox.h"
#include "widgets/UserTextDialog.h"

namespace {

constexpr int Columns = 4;
constexpr qint32 BorderColour = 8816520;

void CloseAlbumList()
{
    // The flag is cleared together with the unload, so the bar and list procedures see no pop-up
    // left to close.
    glLocalMenuOpenYN = 0;
    glLocalMenu.UnLoadMenuClass();
}

qint16 AlbumBox(double top, double width, const QString& text, qint16 buttonStyle, qint16 defButton)
{
    return ShowMessageBox("Varnholt Pixaro", top, width, text, buttonStyle, defButton, Colour::Black, Colour::Silver,
                          "ARIAL", 8, "2", "1");
}

// The album of the pop-up's chosen cell; empty for an empty cell.
QString ChosenAlbum()
{
    return TrimSpaces(glLocalMenu.GetMenuLastPrompt());
}

QString ListTitle()
{
    return glCurAlbumType + QStringLiteral(" Album List ") + QString(40, u' ') +
           QStringLiteral("(LeftClick To Open,  RightClick To Edit-Delete-Rename)");
}

void RenameAlbum(const QString& oldName, const QString& newName)
{
    // An emptied name would hide the album as a dot-file that no list shows.
    if (TrimSpaces(newName).isEmpty() || TrimUpper(newName) == TrimUpper(oldName))
        return;
    const QString newFile = AlbumFilePath(glCurAlbumType, TrimSpaces(newName));
    // A folder of the new name blocks the rename just as a file does. Nothing is renamed and the
    // list is not rebuilt.
    if (IsFile(newFile) == 1 || IsFolder(newFile) == 1) {
        AlbumBox(210, 250, QStringLiteral("File Already Exists.") + QChar(13) + newFile, 0, 0);
        return;
    }
    FileSystem::Rename(AlbumFilePath(glCurAlbumType, oldName), newFile);
    ShowAlbumList();
}

void DeleteAlbum(const QString& name)
{
    // Only a box result of 1 goes on to delete; any other answer leaves the album file in place.
    if (AlbumBox(220, 210, QStringLiteral("Really Want To Delete This Album ?") + QChar(13) + name, 2, 1) != 1)
        return;
    FileSystem::RemoveFile(AlbumFilePath(glCurAlbumType, name));
    ShowAlbumList();
}

// The album's files checked in the file list and gathered in a fresh basket, to be reordered,
// thinned out and written back.
void EditInBasket()
{
    if (LoadAlbum() == 0)
        return;
    // Sends Ctrl+A (key 'A', Shift 2, button 1) through the file-list procedure, which reaches
    // SelectClearAllCheckBoxes in FileListKey. The loaded files are set this way before the basket
    // gathers them.
    PixaroMENUCLASS1PROC("Text1KeyDown", 1, 1, 'A', 2, 0, 0, 0, 0);
    // An open basket is closed first, so the new one starts with this album's name and kind.
    if (glAlbumBasketShownYN == 1)
        CloseAlbumBasket();
    const qint32 skinColour = CurrentSkin().BackColor;
    OpenAlbumBasket(skinColour, skinColour, 1, glCurAlbumName, glCurAlbumType);
}

} // namespace

void ShowAlbumList()
{
    const ListColours colours = GetSkinListColours();
    CloseAlbumList();
    QStringList names = AlbumNames(glCurAlbumType);
    if (names.isEmpty())
        return;
    // For example, 9 albums over 4 columns give 9 / 4 = 2.25, which RoundUp lifts to 3 rows.
    const qint32 rows = RoundUp(static_cast<double>(names.size()) / Columns);
    // On screens up to 800 wide the cell font follows glScaleX: 8 × 0.8 = 6.4 rounds to 6. Wider
    // screens keep 8.
    const qint16 fontSize = glScreenWidth <= 800 ? static_cast<qint16>(RoundToInt(8 * glScaleX)) : 8;
    glLocalMenu.SetMenuCommonData("MENU", Columns, rows, 0, colours.MenuFore, colours.MenuBack, colours.FldFore,
                                  colours.FldBack, colours.PromptFore, colours.PromptBack, "ARIAL", fontSize, "ARIAL",
                                  8, "1", "1", 3, "TYPED");
    glLocalMenu.SetMenuFldData(0, 125, ListTitle(), 0, "STRING", "", 1, 0);
    glLocalMenu.SetMenuFldData(1, 125, "", 0, "STRING", "", 1, 0);
    glLocalMenu.SetMenuFldData(2, 125, "", 0, "STRING", "", 1, 0);
    glLocalMenu.SetMenuFldData(3, 130, "", 0, "STRING", "", 1, 0);
    // This entry is appended only after rows was computed, so the trailing empty entry does not
    // add to the grid height.
    names.append(QString());
    glLocalMenu.SetMenuFldRowData(names);

    // The pop-up grows upwards from just above the bottom bar.
    const double height = qMin(390.0, MeasureLineHeight(glBottomForm, "ARIAL", 9, "") * rows + 56 * glScaleY);
    const qint32 skinColour = CurrentSkin().BackColor;
    // PixaroLOCALMENUCLASSPROC compares glCurFormProc against this procedure name before a right
    // click edits an album.
    glLocalMenu.GetMenu({.rfProcName = "PIXAROMP3ALBUMMENULOCALMENUCLASSPROC",
                         .rfMenuLeft = 102,
                         .rfMenuTop = 425 - height,
                         .rfMenuWidth = 530,
                         .rfMenuHeight = height,
                         .rfWantUserGetInputYN = 1,
                         .rfUserGILeft = 11565,
                         .rfUserGITop = 11112,
                         .rfUserGIWidth = 70,
                         .rfUserGIHeight = 20,
                         .rfWantBorderYN = 1,
                         .rfShowFldOrTitleYN = 1,
                         .rfMenuBorderColor = BorderColour,
                         .rfScrollBarColor = Colour::PaleGrey,
                         .rfScrollBarButColor = skinColour,
                         .rfScrollBarSize = 20,
                         .rfWantVertiLinesYN = 1,
                         .rfUseMnemonicYN = 0,
                         .rfExitOnExitButYN = 1,
                         .rfWantHorLinesYN = 1,
                         .rfPromptOnSingleFldYN = 1,
                         .rfTreatFldAsTitleYN = 1,
                         .rfBaseForm = glListBaseForm});
    PaintFormBackground(glLocalMenu.GetMenuForm(), skinColour);
    // The flag is set only once the menu exists. When there are no albums, the early return leaves
    // it at the 0 that CloseAlbumList set.
    glLocalMenuOpenYN = 1;
}

void OnAlbumListChoice()
{
    // Any last key but Enter only closes the pop-up. That includes the Escape that LoadAlbum
    // plants.
    if (glLocalMenu.MenuLastKey != VirtualKey::Enter) {
        CloseAlbumList();
        return;
    }
    const QString name = ChosenAlbum();
    if (name.isEmpty())
        return;
    if (glCurAlbumType == QLatin1String("PHOTO")) {
        // A photo album needs thumbnails, so the list view switches to cached before loading.
        // LoadAlbum turns thumbnails off for the other kinds.
        if (glCurThumbNailType == QLatin1String("NONE"))
            glCurThumbNailType = QStringLiteral("CACHED");
        LoadAlbum();
    } else {
        // MP3 and movie albums are not loaded into the list; the playlist file itself goes to the
        // shell.
        OpenWithShell(AlbumFilePath(glCurAlbumType, name));
    }
    // This also runs after LoadAlbum, which has already closed the pop-up on its own.
    CloseAlbumList();
}

qint32 LoadAlbum()
{
    // The name is taken before anything closes the pop-up, because it comes from the pop-up's
    // chosen cell.
    const QString name = ChosenAlbum();
    // Read aside: an empty album leaves the list shown and glFileList as they are.
    QList<FileEntry> entries;
    float totalSize = 0;
    for (const QString& path : ReadAlbumFile(AlbumFilePath(glCurAlbumType, name))) {
        // Splits at the last separator: "/a/b.mp3" gives file "b.mp3" and folder "/a/". Keeping
        // the trailing separator lets FolderName + FileName rebuild the path. ReadAlbumFile only
        // returns paths that start with the separator, so slash is never -1.
        const qsizetype slash = path.lastIndexOf(FileSystem::Separator);
        entries.append(FileEntry{path.mid(slash + 1), path.left(slash + 1)});
        const qint64 length = FileSystem::Length(path);
        // Lengths of zero or below add nothing to the total.
        if (length > 0)
            totalSize += static_cast<float>(length);
    }
    if (entries.isEmpty()) {
        AlbumBox(270, 250, glCurAlbumType + QStringLiteral(" Album is Empty.") + QChar(13) + name, 0, 0);
        return 0;
    }
    const auto files = static_cast<qint32>(entries.size());
    glFileList = entries;
    // glFileList always ends in one empty entry, as ResetBrowserState leaves it. Callers such as
    // FindImages count its files as size minus 1.
    glFileList.append(FileEntry{});
    glTotFileSize = totalSize;
    if (glCurAlbumType != QLatin1String("PHOTO") && glCurThumbNailType != QLatin1String("NONE"))
        glCurThumbNailType = QStringLiteral("NONE");
    ShowFileList();
    glCurAlbumName = name;
    glFileListMenu.SetMenuClassTitle(glCurAlbumType + QStringLiteral(" Album : ") + name);
    // The planted Escape makes OnAlbumListChoice only close the pop-up, instead of loading the
    // album a second time.
    glLocalMenu.MenuLastKey = VirtualKey::Escape;
    OnAlbumListChoice();
    return files;
}

void EditAlbumList()
{
    const QString oldName = ChosenAlbum();
    if (oldName.isEmpty())
        return;
    QString newName = oldName;
    QString result;
    QString title;
    // newName goes in as the text shown and comes back edited. result names the chosen button. Any
    // result other than OK, DELETE or EDITALBUMLIST does nothing.
    AskUserText(newName, result, title, QStringLiteral("EDIT"), glCurAlbumType);
    if (result == QLatin1String("OK"))
        RenameAlbum(oldName, newName);
    else if (result == QLatin1String("DELETE"))
        DeleteAlbum(oldName);
    else if (result == QLatin1String("EDITALBUMLIST"))
        EditInBasket();
}
