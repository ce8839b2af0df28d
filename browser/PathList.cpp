/*
 * Keeps glPathList, the saved folders followed by the folders noted in this run, and drives its
 * pop-up. LoadPathList fills and sorts the list from the file. NoteFolderInPathList adds the
 * current folder, optionally saving it to the file. ShowPathListMenu shows the list through
 * glLocalMenu under PathListProc, and OnPathListMenuChoice and DeletePathListEntry act on the
 * chosen text and close the pop-up. An empty first entry stands for an empty list.
 */
#include "browser/PathList.h"

#include "browser/BrowserState.h"
#include "browser/DriveBar.h"
#include "browser/FolderList.h"
#include "browser/ListColours.h"
#include "browser/MainScreenForms.h"
#include "browser/PathListFile.h"
#include "framework/WheelHook.h"
#include "menu/LocalMenu.h"
#include "platform/Application.h"
#include "platform/Keys.h"
#include "platform/SafeFile.h"
#include "platform/Volumes.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "services/TextServices.h"
#include "widgets/MessageBox.h"

#include <algorithm>

namespace {

// OnLocalMenuChoice matches this same text to route a choice here.
const QString PathListProc = QStringLiteral("PIXAROPATHLISTLOCALMENUCLASSPROC");
// Lists of tens of thousands open at once.
constexpr qsizetype MostShownPaths = 50000;

void ShowPathListMessage(const QString& text)
{
    // Every message ends with the current folder on its own line.
    ShowMessageBox("Varnholt Pixaro", 190, 250, text + QChar(13) + glCurFolderName, 0, 0, Colour::Black, Colour::Silver,
                   "ARIAL", 8, "2", "1");
}

// Creates the file empty when it is missing; never opens what is there (a FIFO would block).
void CreateMissingFile(const QString& file)
{
    // Any answer but 1 from IsFile counts as missing.
    if (IsFile(file) != 1)
        SafeFile::WriteFile(file, {}, SafeFile::Existing::Keep);
}

// Writes the folder to the file, saying how that went; false when it could not be written.
bool SaveFolder(const QString& folder)
{
    const QString file = PathListFileName();
    // The file must exist first, because AppendPathListRecord writes nothing to a missing file.
    CreateMissingFile(file);
    if (!AppendPathListRecord(file, folder)) {
        ShowPathListMessage(QStringLiteral("Folder Name Could Not Be Added To List."));
        return false;
    }
    return true;
}

// TrimUpper(entry) == upperFolder, without an upper-cased copy of each of a long list's entries.
bool IsFolderOf(const QString& entry, const QString& upperFolder)
{
    // Only spaces are trimmed, from both ends, by moving the bounds instead of copying: "  /home "
    // compares as "/home".
    qsizetype first = 0;
    qsizetype last = entry.size();
    while (first < last && entry.at(first) == u' ')
        ++first;
    while (last > first && entry.at(last - 1) == u' ')
        --last;
    for (qsizetype i = first; i < last; ++i) {
        // Upper case can change the length of other letters.
        if (entry.at(i).unicode() >= 128)
            return TrimUpper(entry) == upperFolder;
    }
    // Once trimmed, a length difference already rules out a match.
    if (last - first != upperFolder.size())
        return false;
    for (qsizetype i = first; i < last; ++i) {
        const char16_t c = entry.at(i).unicode();
        // ASCII upper-casing: 'a' to 'z' lose 32, so 'm' (109) becomes 'M' (77). The folder side
        // is already upper-case.
        if ((c >= u'a' && c <= u'z' ? c - 32 : c) != upperFolder.at(i - first).unicode())
            return false;
    }
    return true;
}

void ClosePathListMenu()
{
    glLocalMenuOpenYN = 0;
    glLocalMenu.UnLoadMenuClass();
}

} // namespace

void LoadPathList()
{
    // Starts as one empty entry so that ReadPathListFile puts the first record into it. A missing
    // or empty file leaves just that entry, which ShowPathListMenu treats as no list.
    QStringList paths{QString()};
    ReadPathListFile(PathListFileName(), paths);
    // Ignoring case, on keys upper-cased once: millions of saved folders sort in a moment. An end
    // signal that stopped the reading leaves the sorting too.
    QList<std::pair<QString, QString>> keyed;
    // A single record, or a termination request, leaves the read order unsorted.
    if (paths.size() > 1 && !TerminationRequested()) {
        keyed.reserve(paths.size());
        for (const QString& path : std::as_const(paths))
            keyed.append({path.toUpper(), path});
        // Sorting on the upper-cased key orders "/b" and "/A" as "/A", "/b". std::sort is not
        // stable, so entries with equal keys may come out in either order.
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            paths[i] = keyed.at(i).second;
    }
    glPathList.clear();
    glPathList.reserve(paths.size());
    for (const QString& path : std::as_const(paths))
        glPathList.append(PathEntry{path, static_cast<quint8>(path.isEmpty() ? 0 : 1)});
}

void NoteFolderInPathList(quint8 saveFlag)
{
    // The path label changes even when the folder is empty or already listed.
    SetBarCaption(glTopForm, PathLabelIndex, glCurFolderName);
    const QString folder = TrimUpper(glCurFolderName);
    if (folder.isEmpty())
        return;
    // With saveFlag 0, any match means the folder is listed already. With saveFlag 1, a saved
    // match stops with a message. A match noted earlier in this run lets the loop go on, so the
    // folder is saved and added as a further entry.
    for (const PathEntry& entry : std::as_const(glPathList)) {
        if (!IsFolderOf(entry.PathName, folder))
            continue;
        if (saveFlag == 0)
            return;
        if (entry.SavedYN == 1) {
            ShowPathListMessage(QStringLiteral("Folder Name Already Added To List."));
            return;
        }
    }
    // A failed save has already shown its message and leaves the list untouched.
    if (saveFlag == 1 && !SaveFolder(glCurFolderName))
        return;
    // An empty last entry, as in a list of one empty entry, is filled instead of a new one being
    // appended.
    if (!glPathList.last().PathName.isEmpty())
        glPathList.append(PathEntry{});
    glPathList.last() = PathEntry{glCurFolderName, saveFlag};
    if (saveFlag == 1)
        ShowPathListMessage(QStringLiteral("Folder Name Successfullly Added To List."));
}

void ShowPathListMenu()
{
    // An empty first entry means nothing was read or noted.
    if (glPathList.first().PathName.isEmpty())
        return;
    const ListColours colours = GetSkinListColours();
    const qint16 fontSize = glScreenWidth <= 800 ? static_cast<qint16>(RoundToInt(8 * glScaleX)) : 8;
    // A list of millions would keep the pop-up from opening at all; its title says what is left out.
    const qsizetype shown = qMin(glPathList.size(), MostShownPaths);
    QStringList rows;
    rows.reserve(shown + 1);
    for (qsizetype i = 0; i < shown; ++i)
        rows.append(glPathList.at(i).PathName);
    // The rows end with one empty entry beyond the count given to SetMenuCommonData.
    rows.append(QString());
    const QString title = shown < glPathList.size()
                              ? QStringLiteral("Path List (First %1 Of %2)").arg(shown).arg(glPathList.size())
                              : QStringLiteral("Path List");
    glLocalMenu.SetMenuCommonData("MENU", 1, static_cast<qint32>(shown), 0, colours.MenuFore, colours.MenuBack,
                                  colours.FldFore, colours.FldBack, colours.PromptFore, colours.PromptBack, "ARIAL",
                                  fontSize, "ARIAL", 8, "", "1", 3, "TYPED");
    glLocalMenu.SetMenuFldData(0, 380, title, 0, "STRING", "", 1, 0);
    glLocalMenu.SetMenuFldRowData(rows);
    // Opens on the current folder as search text, with an input field where a path can be typed.
    glLocalMenu.GetMenu({.rfProcName = PathListProc,
                         .rfMenuLeft = 1,
                         .rfMenuTop = 40,
                         .rfMenuWidth = 524,
                         .rfMenuHeight = 355,
                         .rfWantUserGetInputYN = 1,
                         .rfUserGILeft = 2,
                         .rfUserGITop = 23,
                         .rfUserGIWidth = 500,
                         .rfUserGIHeight = 20,
                         .rfWantBorderYN = 1,
                         .rfShowFldOrTitleYN = 1,
                         .rfMenuBorderColor = colours.Border,
                         .rfScrollBarColor = Colour::PaleGrey,
                         .rfScrollBarButColor = CurrentSkin().BackColor,
                         .rfScrollBarSize = 20,
                         .rfExitOnExitButYN = 1,
                         .rfTreatFldAsTitleYN = 1,
                         .rfDefSearchStr = glCurFolderName,
                         .rfMoveMouseOnSingleFldYN = 1,
                         .rfBaseForm = glListBaseForm});
    glLocalMenuOpenYN = 1;
}

void OnPathListMenuChoice()
{
    // The last prompt is the typed or chosen text, so it may name a folder that is not in the
    // list.
    const QString path = glLocalMenu.GetMenuLastPrompt();
    // A path that is not absolute lies on no drive.
    if (glLocalMenu.MenuLastKey == VirtualKey::Enter && path.startsWith(u'/') && IsDriveReady(DriveOf(path)) == 1) {
        glCurDrive = DriveOf(path);
        glCurFolderName = path;
        // Rebuild flag 1 refills the file list from the new folder before the drive bar is
        // redrawn.
        ShowFolderList(QString(), 1);
        ShowDriveBar();
    }
    // The pop-up is closed on every path through this handler.
    ClosePathListMenu();
}

void DeletePathListEntry()
{
    const QString path = glLocalMenu.GetMenuLastPrompt();
    // Only an answer of 1 deletes; any other answer leaves the file and the pop-up as they are.
    const qint16 answer =
        ShowMessageBox("Varnholt Pixaro", 200, 200, QStringLiteral("Really Want To Delete Path ?") + QChar(13) + path,
                       2, 1, Colour::White, Colour::Red, "ARIAL", 8, "2", "1");
    if (answer != 1)
        return;
    // Only the first matching record is marked. LoadPathList then rereads the file, which drops
    // the folders noted in this run.
    MarkPathListRecordDeleted(PathListFileName(), path);
    LoadPathList();
    // Closed and reopened so that the pop-up shows the reloaded list.
    ClosePathListMenu();
    ShowPathListMenu();
}
