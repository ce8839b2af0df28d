/*
 * Shows glFileList in the file-list menu in one of three views, and keeps the current file and the
 * bottom bar in step with the selection. ShowFileList clears the current file and the status
 * labels, falls back from the cached view when the disk is short of room, lays the menu out by the
 * view's columns, then selects the first file. SelectFile is the single way a file becomes
 * current. A first selection only records the path. Selecting the same path again, or clicking a
 * thumbnail's picture, opens it: kinds that OpensInDesktopProgram accepts go to the shell, and all
 * others go to the image viewer. ShowViewerReturn puts the prompt on the picture the viewer ended
 * on and selects it.
 */
#include "browser/FileList.h"

#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/MainScreenForms.h"
#include "browser/OpenWithShell.h"
#include "framework/KeyCodes.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/PictureBox.h"
#include "platform/FileSystem.h"
#include "services/FileKinds.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "services/TextServices.h"
#include "viewer/ImageViewer.h"
#include "viewer/ViewerState.h"
#include "widgets/FlatButtonPainter.h"
#include "widgets/MessageBox.h"

namespace {

// The cached view writes thumbnails into the picture folders: it wants this much room.
constexpr qint32 CachedViewFreeThousands = 4999;

// The cells per row, the width of each cell, and the font size of one view.
struct ViewLayout
{
    qint16 columns;
    qint16 fieldWidth;
    qint16 fontSize;
};

// LARGE gives 2 columns 248 wide with font 130/glScaleX, i.e. 130 at scale 1. CACHED gives 5
// columns 99 wide with font 65/glScaleX. Any other name, "NONE" included, gives the plain list:
// one 248-wide column, font 8, scaled by glScaleX only on screens 800 wide or less.
ViewLayout LayoutOf(const QString& view)
{
    if (view == QLatin1String("LARGE"))
        return {2, 248, static_cast<qint16>(RoundToInt(130 / glScaleX))};
    if (view == QLatin1String("CACHED"))
        return {5, 99, static_cast<qint16>(RoundToInt(65 / glScaleX))};
    return {1, 248, static_cast<qint16>(glScreenWidth <= 800 ? RoundToInt(8 * glScaleX) : 8)};
}

// The view buttons' captions: the current view's in a colour that stands out from the skin.
void MarkActiveView()
{
    // Without the top form there are no view buttons to paint.
    if (!glTopForm)
        return;
    const SkinEntry skin = CurrentSkin();
    int blue = 0, green = 0, red = 0;
    SplitColour(skin.BackColor, blue, green, red);
    // A background with any part below 223 is shifted by +40, and an all-light one by -40. For
    // example, red 200 gives +40, while parts of 240, 240 and 240 give -40. The caption colour is
    // the contrast of the shifted colour.
    const bool anyBelow223 = red < 223 || green < 223 || blue < 223;
    int sb = 0, sg = 0, sr = 0;
    SplitColour(ShiftColour(anyBelow223 ? 40 : -40, blue, green, red), sb, sg, sr);
    const qint32 highlight = ContrastColour(ColourFromParts(sr, sg, sb));
    const struct
    {
        int index;
        const char* view;
    } buttons[] = {{15, "LARGE"}, {16, "CACHED"}, {17, "NONE"}};
    // The face is painted afresh under a caption that changes colour, so no trace of the old one stays.
    for (const auto& button : buttons) {
        // All three buttons are painted up, and only the one whose view equals glCurThumbNailType
        // gets the highlighted caption. With an unknown view, no button is marked.
        PaintSkinButton(*glTopForm, button.index, "UP", "14");
        if (glCurThumbNailType == QLatin1String(button.view))
            DrawButtonCaption(glTopForm->elementAs<PictureBox>(ArrayId::NGButPicture1, button.index), "UP", highlight);
    }
}

// The cached view needs room for its thumbnails; without it the list view stands in.
void FallBackWhenDiskFull()
{
    // Acts only in the cached view, and only when the free amount is 4999 or less. Exactly 4999
    // still falls back.
    if (glCurThumbNailType != QLatin1String("CACHED") || DriveFreeThousands(glCurDrive) > CachedViewFreeThousands)
        return;
    ShowMessageBox("Varnholt Pixaro", 240, 250,
                   QStringLiteral("Not Enough Disk Space.") + QChar(13) + "Switching To File List View.", 0, 0,
                   Colour::Black, Colour::Silver, "ARIAL", 8, "2", "1");
    // Only the setting changes. ShowFileList calls LayoutOf after this, so the list layout is used
    // at once.
    glCurThumbNailType = QStringLiteral("NONE");
}

QString PathOf(const FileEntry& entry)
{
    // ReadFolder stores FolderName with its trailing slash, so plain concatenation gives the full
    // path. The spare entry gives an empty string.
    return entry.FolderName + entry.FileName;
}

// The number of files: the upper index of the list with its spare entry.
qint32 FileCount()
{
    // For example, a list holding only the spare gives 0, and 4 entries give 3 files.
    return static_cast<qint32>(glFileList.size() - 1);
}

bool IsCurrentFile(const QString& path)
{
    // Both sides are trimmed and upper-cased, so paths that differ only in case count as the same
    // file.
    return TrimUpper(path) == TrimUpper(glCurFileName);
}

} // namespace

void ShowFileList()
{
    MarkActiveView();
    glShowingFindResultYN = 0;
    for (int index : {FileLabelIndex, SizeLabelIndex, DateLabelIndex})
        SetBarCaption(glBottomForm, index, QString());
    // The current file is emptied before the list is built. The SelectFile call below then only
    // records the first file instead of opening it.
    glCurFileName.clear();
    // Must come before LayoutOf, so that a fall back to "NONE" gets the list layout.
    FallBackWhenDiskFull();
    const ViewLayout layout = LayoutOf(glCurThumbNailType);
    const bool thumbnails = glCurThumbNailType != QLatin1String("NONE");

    glFileListMenu.UnLoadMenuClass();
    const qint32 files = FileCount();
    // The rows are rounded up: 7 files in CACHED's 5 columns give 2 rows, and 0 files give 0 rows.
    const qint32 rows = files < 1 ? 0 : RoundUp(static_cast<double>(files) / layout.columns);
    const qint32 skinColour = CurrentSkin().BackColor;
    glFileListMenu.SetMenuCommonData("MENU", layout.columns, rows, 0, Colour::Black, Colour::Silver,
                                     ContrastColour(skinColour), skinColour, Colour::White, Colour::DarkBlue, "ARIAL",
                                     layout.fontSize, "ARIAL", 8, "1", "1", 2, "TYPED");
    // Only the first field has the caption naming the folder. The thumbnail flag is 1 for every
    // view except "NONE".
    glFileListMenu.SetMenuFldData(0, layout.fieldWidth, "File List of " + glCurFolderName, thumbnails ? 1 : 0, "STRING",
                                  "", 1, 0);
    for (qint16 f = 1; f < layout.columns; ++f)
        glFileListMenu.SetMenuFldData(f, layout.fieldWidth, "", 1, "STRING", "", 0, 0);
    // Every entry becomes one cell holding its full path, the spare included.
    QStringList cells;
    cells.reserve(glFileList.size());
    for (const FileEntry& entry : glFileList)
        cells.append(PathOf(entry));
    glFileListMenu.SetMenuFldRowData(cells);
    glFileListMenu.GetMenu({.rfProcName = "PixaroMENUCLASS1PROC",
                            .rfMenuLeft = 124,
                            .rfMenuTop = 40,
                            .rfMenuWidth = 516,
                            .rfMenuHeight = 384,
                            .rfWantBorderYN = 1,
                            .rfShowFldOrTitleYN = 1,
                            .rfMenuBorderColor = 8816520,
                            .rfScrollBarColor = Colour::PaleGrey,
                            .rfScrollBarButColor = skinColour,
                            .rfScrollBarSize = 20,
                            .rfWantVertiLinesYN = 1,
                            .rfWantHorLinesYN = 1,
                            .rfPromptOnSingleFldYN = 1,
                            .rfTreatFldAsTitleYN = 1,
                            .rfPromptIconDataType = "CHECKBOX",
                            .rfCurThumbNailType = glCurThumbNailType,
                            .rfRemoveFolderNameFromFileNameYN = 1,
                            .rfBaseForm = glListBaseForm});
    // Only when there is at least one file. The empty mode makes this a plain selection that
    // records the file.
    if (files >= 1)
        SelectFile(PathOf(glFileList.first()), QString());
    // Focus goes back to the folder list after each rebuild.
    glFolderListMenu.SetFocus();
}

void SelectFile(const QString& path, const QString& mode)
{
    // The status is shown before the empty test, so an empty path also blanks the bar.
    ShowFileStatus(path);
    if (path.isEmpty()) {
        glCurFileName.clear();
        return;
    }
    const bool clicked = mode == QLatin1String("IMAGECLICKED");
    // For shell-opened kinds, a picture click opens the file and records it, a first selection
    // records it, and selecting the current file again opens it.
    if (OpensInDesktopProgram(path)) {
        if (clicked) {
            OpenWithShell(path);
            glCurFileName = path;
        } else if (!IsCurrentFile(path)) {
            glCurFileName = path;
        } else {
            OpenWithShell(path);
        }
        return;
    }
    const bool thumbnails =
        glCurThumbNailType == QLatin1String("LARGE") || glCurThumbNailType == QLatin1String("CACHED");
    // A click opens the viewer at once only in the LARGE and CACHED views. In the plain list a
    // click is handled like any other selection.
    if (thumbnails && clicked) {
        OpenImageViewer(glFileList, glCurFolderName, path);
        glCurFileName = path;
    } else if (!IsCurrentFile(path)) {
        glCurFileName = path;
    } else {
        // The viewer gets the whole list and the current folder, and starts at the current file.
        OpenImageViewer(glFileList, glCurFolderName, glCurFileName);
    }
}

void ShowFileStatus(const QString& path)
{
    if (path.isEmpty()) {
        for (int index : {FileLabelIndex, SizeLabelIndex, DateLabelIndex})
            SetBarCaption(glBottomForm, index, QString());
        return;
    }
    SetBarCaption(glBottomForm, FileLabelIndex, path);
    const qint64 length = FileSystem::Length(path);
    // A length of 0 or less leaves the size label blank.
    SetBarCaption(glBottomForm, SizeLabelIndex, length > 0 ? FormatFileSize(static_cast<double>(length)) : QString());
    SetBarCaption(glBottomForm, DateLabelIndex, FormatDateTimeText(FileSystem::LocalDate(path), 1, 1));
    const qint32 files = FileCount();
    // The count is formatted with the regional locale, and the size is glTotFileSize from the last
    // read. The label is blank when there are no files.
    SetBarCaption(glBottomForm, TotalsLabelIndex,
                  files <= 0
                      ? QString()
                      : "Total " + RegionalLocale().toString(files) + " Files of " + FormatFileSize(glTotFileSize));
}

void ShowViewerReturn()
{
    // Acts only when the viewer reports that it moved (1) and gives a file number other than -1.
    if (glViewerMovedYN != 1 || glViewerFileNo == -1)
        return;
    // At least 1, so that the division and remainder below never divide by zero.
    const qint16 columns = qMax<qint16>(1, glFileListMenu.GetMenuTotHorFld());
    // The row is the file number divided by the columns. For example, file 12 in 5 columns is row
    // 2, field 2.
    glFileListMenu.ShowMenuPopuRecordOnFound(glViewerFileNo / columns);
    // In the thumbnail views the row holds other pictures too: the prompt goes to this one's cell.
    const qint16 field = static_cast<qint16>(glViewerFileNo % columns);
    // The loop is bounded by the column count, so it ends even if the prompt never reaches the
    // field.
    for (qint16 step = 0; step < columns && glFileListMenu.GetMenuLastFldNo() != field; ++step)
        glFileListMenu.GetMenu_KeyDown(
            0, glFileListMenu.GetMenuLastFldNo() < field ? MappedKey::Right : MappedKey::Left, 0);
    // Clearing the current file first makes SelectFile record the file under the prompt rather
    // than open it again.
    glCurFileName.clear();
    SelectFile(glFileListMenu.GetMenuLastPrompt(), QString());
    // Reset, so that a later call does nothing until the viewer moves again.
    glViewerMovedYN = 0;
}
