/*
 * Reads the current folder into glFolderNames and glFileList, shows the folder-list menu, and
 * moves between folders. ShowFolderList is the common path. It puts the held folder and drive into
 * their held form, empties the lists (the file list only when rebuilding), reads the folder, and
 * sorts each list with its spare entry kept last. It then shows the folder menu, the file list and
 * the album basket, and notes the folder in the path list. EnterFolder, GoToParentFolder and
 * GoToPathLabelSegment each set glCurFolderName and call it with rebuild 1, passing the folder
 * name to search for in the folder menu.
 */
#include "browser/FolderList.h"

#include "browser/AlbumBasket.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FileList.h"
#include "browser/ListColours.h"
#include "browser/MainScreenForms.h"
#include "browser/PathList.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/Label.h"
#include "platform/FileSystem.h"
#include "platform/Screen.h"
#include "platform/Volumes.h"
#include "services/FileKinds.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "services/TextMeasure.h"
#include "services/TextServices.h"
#include "widgets/FlatButtonPainter.h"
#include "widgets/MessageBox.h"

#include <QFontMetricsF>

namespace {

// The thumbnail cache's own folder, never listed.
const QString CacheFolderName = QStringLiteral("STNF");

// The name as the folder read takes it: cut at the first NUL, without surrounding spaces.
QString ListedName(const QString& raw)
{
    const qsizetype nul = raw.indexOf(QChar(0));
    // For example, "pics" followed by a NUL and more characters comes out as "pics".
    return TrimSpaces(nul < 0 ? raw : raw.left(nul));
}

bool HasWildcard(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// Reads the folder into glFolderNames and, when rebuilding, glFileList: one stat per entry.
void ReadFolder(const QString& folder, bool rebuild)
{
    // File entries keep this slashed form as their FolderName.
    const QString withSlash = AddSlash(folder);
    for (const QFileInfo& info : FileSystem::ListEntries(withSlash)) {
        const QString raw = info.fileName();
        const QString name = ListedName(raw);
        // The cache folder is skipped only when the name matches exactly, case included.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name == CacheFolderName)
            continue;
        // A trimmed name is another path: it is asked for by that path, as the folder test says.
        const bool sameName = name == raw;
        // For an unchanged name, the entry's own folder flag decides, except that a name with '*'
        // or '?' is never a folder.
        const bool isFolder = sameName ? !HasWildcard(name) && info.isDir() : IsSubFolder(folder, name) == 1;
        if (isFolder) {
            // Inserted before the spare entry, which stays last.
            glFolderNames.insert(glFolderNames.size() - 1, name);
            continue;
        }
        // FIFOs and devices named like pictures would block a read: only regular files are listed.
        if (!rebuild || IsListableFile(name) != 1 || !info.isFile())
            continue;
        // Inserted before the spare entry, with the name and the slashed folder.
        glFileList.insert(glFileList.size() - 1, FileEntry{name, withSlash});
        const qint64 length = sameName ? info.size() : FileSystem::Length(withSlash + name);
        // Only positive lengths are added to the float total shown in the bottom bar.
        if (length > 0)
            glTotFileSize += static_cast<float>(length);
    }
}

void ShowFolderListMenu(const ListColours& colours, const QString& searchText)
{
    const qint16 fontSize = glScreenWidth <= 800 ? static_cast<qint16>(RoundToInt(8 * glScaleX)) : 8;
    // The folder count leaves out the spare entry.
    const qint32 folders = static_cast<qint32>(glFolderNames.size() - 1);
    glFolderListMenu.UnLoadMenuClass();
    glFolderListMenu.SetMenuCommonData("MENU", 1, folders, 0, colours.MenuFore, colours.MenuBack, colours.FldFore,
                                       colours.FldBack, colours.PromptFore, colours.PromptBack, "ARIAL", fontSize,
                                       "ARIAL", 8, "1", "", 2, "TYPED");
    glFolderListMenu.SetMenuFldData(0, 100, "Folders (RightClick Back)", 0, "STRING", "", 1, 0);
    glFolderListMenu.SetMenuFldRowData(glFolderNames);
    glFolderListMenu.SetPromptIconDataArrayValues(1, 16, {1});
    glFolderListMenu.GetMenu({.rfProcName = "PixaroMENUCLASS2PROC",
                              .rfMenuLeft = 0,
                              .rfMenuTop = 62,
                              .rfMenuWidth = 124,
                              .rfMenuHeight = 293,
                              .rfWantUserGetInputYN = 1,
                              .rfUserGILeft = 1,
                              .rfUserGITop = 11425,
                              .rfUserGIWidth = 11122,
                              .rfUserGIHeight = 20,
                              .rfWantBorderYN = 1,
                              .rfShowFldOrTitleYN = 1,
                              .rfMenuBorderColor = colours.Border,
                              .rfScrollBarColor = Colour::PaleGrey,
                              .rfScrollBarButColor = CurrentSkin().BackColor,
                              .rfScrollBarSize = 20,
                              .rfWantVertiLinesYN = 0,
                              .rfUseMnemonicYN = 0,
                              .rfExitOnExitButYN = 0,
                              .rfWantHorLinesYN = 1,
                              .rfPromptOnSingleFldYN = 0,
                              .rfTreatFldAsTitleYN = 1,
                              .rfDefSearchStr = searchText,
                              .rfMoveMouseOnSingleFldYN = 1,
                              .rfBaseForm = glListBaseForm});
    PaintFormBackground(glFolderListMenu.GetMenuForm(), CurrentSkin().BackColor);
}

void ShowRootMessage()
{
    ShowMessageBox("Varnholt Pixaro", 140, 250, "You Are At Root Directory", 0, 0, Colour::Black, Colour::Silver,
                   "ARIAL", 8, "2", "1");
}

} // namespace

QString HeldFolderName(const QString& folder)
{
    const QString trimmed = TrimSpaces(folder);
    QStringList drives;
    ListDrives(drives);
    // For example, " /media/usb " trims to a listed drive and becomes "/media/usb/". A name that
    // is not a drive is returned untrimmed, and an empty name is never taken as a drive.
    return drives.contains(trimmed) && !trimmed.isEmpty() ? AddSlash(trimmed) : folder;
}

void ShowFolderList(const QString& searchText, quint8 rebuildFlag)
{
    const ListColours colours = GetSkinListColours();
    ShowHourglassPointer();
    glShowingFindResultYN = 0;
    glCurFileName.clear();
    glCurFolderName = HeldFolderName(glCurFolderName);
    // The drive is worked out from the held form, after it has been set.
    glCurDrive = DriveOf(glCurFolderName);

    const bool rebuild = rebuildFlag == 1;
    // The folder names are always reset. The file list, its totals and the spare label are reset
    // only on rebuild, so with flag 0 the file list keeps its entries.
    glFolderNames = QStringList{QString()};
    if (rebuild) {
        glFileList = QList<FileEntry>{FileEntry{}};
        SetBarCaption(glBottomForm, TotalsLabelIndex, QString());
        SetBarCaption(glBottomForm, SpareLabelIndex, QString());
        glTotFileSize = 0;
    }
    ReadFolder(glCurFolderName, rebuild);
    if (glFolderNames.size() > 1)
        SortTexts(glFolderNames, 0, static_cast<qint32>(glFolderNames.size() - 2));

    ShowFolderListMenu(colours, searchText);
    if (glFileList.size() > 1)
        SortEntries(glFileList, 0, static_cast<qint32>(glFileList.size() - 2));
    ShowFileList();
    // The basket is refreshed, and the folder noted in the path list, after the file list is
    // shown.
    RefreshShownAlbumBasket(0);
    NoteFolderInPathList(0);
    ShowDefaultPointer();
}

void EnterFolder(const QString& name)
{
    // An empty name does nothing.
    if (name.isEmpty())
        return;
    glCurFolderName = AddSlash(glCurFolderName) + name;
    ShowFolderList(QString(), 1);
}

void GoToParentFolder()
{
    QString folder = TrimSpaces(glCurFolderName);
    if (folder == QLatin1String("/")) {
        ShowRootMessage();
        return;
    }
    // A mount point is held as "/media/usb/": its parent is "/media".
    if (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (slash < 0)
        return;
    const QString parent = slash == 0 ? QStringLiteral("/") : folder.left(slash);
    if (IsFolder(parent) != 1)
        return;
    const QString child = folder.mid(slash + 1);
    glCurFolderName = HeldFolderName(parent);
    // The child is passed as search text, so the folder menu can find the folder just left.
    ShowFolderList(child, 1);
}

void GoToPathLabelSegment(double x)
{
    const Label* label = glTopForm ? glTopForm->elementAs<Label>(ArrayId::Label1, PathLabelIndex) : nullptr;
    if (!label)
        return;
    const QString caption = label->text();
    // The click's x arrives in twips and is turned into pixels.
    const double clickX = x / glTwipsPerPixelX;
    const QFontMetricsF metrics(label->font());
    QString prefix;
    bool passed = false;
    bool passedOnFirst = false;
    // Grows the prefix one character at a time. Once its width reaches the click, it goes on to
    // the next '/', so the prefix ends at the end of the clicked segment. For example, in
    // "/media/usb/photos", a click inside "usb" gives "/media/usb".
    for (const QChar character : caption) {
        if (character == u'/' && passed)
            break;
        prefix += character;
        if (!passed && metrics.horizontalAdvance(prefix) >= clickX) {
            passed = true;
            passedOnFirst = prefix.size() == 1;
        }
    }
    // The leading '/' is the root itself.
    if (passedOnFirst && caption.startsWith(u'/'))
        prefix = QStringLiteral("/");
    // A click on the last segment (the folder already shown), a click past the end, or a prefix
    // that is not a folder does nothing.
    if (prefix == caption || IsFolder(prefix) != 1)
        return;
    glCurFolderName = HeldFolderName(prefix);
    ShowFolderList(prefix, 1);
}
