/*
 * Runs the Find Images dialog: a folder box, a pattern box and buttons on a modal form whose
 * events reach FINDIMAGEFORMPROC. OpenFindImages sets the globals from FindImages.h, builds the
 * form and runs exec. StartSearch parses the patterns and drives a FindWalk whose keepGoing
 * callback processes pending events, so key and button handlers run during the walk and stop it by
 * clearing glFindingYN. Hits go into glFindResult ahead of its spare last entry, and
 * OpenFindImages hands them to the caller once the form has closed holding more than that entry.
 */
#include "dialogs/FindImages.h"

#include "dialogs/FindPatterns.h"
#include "dialogs/FindWalk.h"
#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "platform/Keys.h"
#include "platform/Screen.h"
#include "platform/StockPictures.h"
#include "platform/Timing.h"
#include "platform/Volumes.h"
#include "services/FileKinds.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"
#include "widgets/DriveFolderPicker.h"
#include "widgets/MessageBox.h"
#include "widgets/SkinnedButton.h"

#include <QLineEdit>
#include <QPointer>

namespace {

QPointer<TFormModal> findForm;

// Text boxes, labels and buttons are numbered separately, so equal values such as FolderBox and
// FolderTitle name different controls.
enum FindControl
{
    FolderBox = 1,
    PatternBox = 2,
    FolderTitle = 1,
    ExaminedLabel = 2,
    CountLabel = 3,
    PatternTitle = 4,
    FindButton = 1,
    CloseButton = 2,
    PickerButton = 3,
    ViewButton = 4,
};

// Built once at static initialisation; each OpenFindImages starts its patterns from this list.
const QStringList DefaultPatterns = ListableFilePatterns();

QLineEdit* Box(int index)
{
    return findForm ? findForm->elementAs<QLineEdit>(ArrayId::GIText1, index) : nullptr;
}

Label* FindLabel(int index)
{
    return findForm ? findForm->elementAs<Label>(ArrayId::Label1, index) : nullptr;
}

void ShowNow(int index, const QString& text)
{
    if (Label* label = FindLabel(index)) {
        label->setText(text);
        // repaint draws at once, so the label changes during a walk that reaches the event loop
        // only through keepGoing.
        label->repaint();
    }
}

qint16 Ask(const QString& text, qint16 style, qint16 defaultButton)
{
    return ShowMessageBox("Varnholt Pixaro", 240, 250, text, style, defaultButton, Colour::Black, Colour::Silver,
                          "ARIAL", 8, "2", "1");
}

void CloseFind()
{
    ShowDefaultPointer();
    glFindingYN = 0;
    if (findForm)
        findForm->Unload();
    // Cleared in every case, so later Box and FindLabel calls return null instead of reaching a
    // closed form.
    findForm = nullptr;
}

// Puts the controls back to idle: the Stop button reads Close again, both boxes are enabled and
// the folder box gets the focus.
void EndSearch(bool withResult)
{
    glFindingYN = 0;
    ShowNow(ExaminedLabel, QString());
    if (Label* count = FindLabel(CountLabel))
        count->repaint();
    if (findForm)
        SetButtonCaption(*findForm, CloseButton, "BUTTON1", "Close", 0);
    for (int index : {FolderBox, PatternBox}) {
        if (QLineEdit* box = Box(index))
            box->setEnabled(true);
    }
    if (QLineEdit* box = Box(FolderBox))
        box->setFocus(Qt::OtherFocusReason);
    ShowDefaultPointer();
    // withResult is false when the user stopped the search; the dialog then stays open with what
    // was found so far.
    if (!withResult)
        return;
    // A search that ran to its end closes the dialog when it found files, so the caller gets them;
    // with none it only tells the user.
    if (glFindCount == 0)
        Ask("No File Found.", 0, 0);
    else
        CloseFind();
}

void StartSearch()
{
    QLineEdit* folderBox = Box(FolderBox);
    QLineEdit* patternBox = Box(PatternBox);
    if (!folderBox || !patternBox)
        return;
    const QString where = folderBox->text();
    // The untrimmed text is compared with AllHardDrives, while a folder is checked and stored
    // trimmed.
    if (where != AllHardDrives && IsFolder(TrimSpaces(where)) != 1) {
        Ask("Invalid Folder Name.", 0, 0);
        return;
    }
    ShowNow(CountLabel, QString());
    glFindFolder = TrimSpaces(where);
    SetButtonCaption(*findForm, CloseButton, "BUTTON1", "Stop", 0);
    folderBox->setEnabled(false);
    patternBox->setEnabled(false);
    glFindCount = 0;
    ShowHourglassPointer();
    glFindResult = QList<FileEntry>{FileEntry{}};
    glFindingYN = 1;
    // A blank pattern box keeps whatever glFindPatterns already holds, the defaults on the first
    // search.
    if (!TrimSpaces(patternBox->text()).isEmpty())
        glFindPatterns = ParseFindPatterns(TrimSpaces(patternBox->text()));

    // A text of only separators searches nothing.
    const QStringList patterns = glFindPatterns.value(0).isEmpty() ? QStringList() : glFindPatterns;
    // The callbacks hold a QPointer because events processed inside keepGoing can destroy the
    // form.
    const QPointer<TFormModal> dialog = findForm;
    FindWalk walk(patterns, {.keepGoing =
                                 [dialog] {
                                     ProcessPendingEvents();
                                     return glFindingYN == 1 && dialog && dialog->isVisible();
                                 },
                             .matched = [](const QString& path) { ShowNow(ExaminedLabel, path); },
                             .found =
                                 [](const QString& name, const QString& folder, qint64 length) {
                                     // Each hit goes before the spare last entry, so the number of
                                     // real entries stays size() - 1; a negative length adds
                                     // nothing to the byte total.
                                     glFindResult.insert(glFindResult.size() - 1, FileEntry{name, folder});
                                     glFindTotFileSize += static_cast<float>(qMax<qint64>(0, length));
                                     ++glFindCount;
                                     ShowNow(CountLabel, QString::number(glFindCount) + " Files Found.");
                                 }});
    if (patterns.isEmpty()) {
        // Nothing to look for.
    } else if (glFindFolder == AllHardDrives) {
        QStringList drives;
        ListDrives(drives);
        // The loop tests the same stop conditions as keepGoing, so a stopped search skips the
        // remaining drives; only fixed drives are walked, with the walk's second argument true.
        for (qsizetype i = 0; i + 1 < drives.size() && glFindingYN == 1 && dialog && dialog->isVisible(); ++i) {
            if (Drives().isFixed(drives.at(i)))
                walk.walk(AddSlash(drives.at(i)), true);
        }
    } else {
        walk.walk(glFindFolder, false);
    }
    // The dialog may have gone while its events ran (View, or the window's close button).
    if (!dialog || !dialog->isVisible()) {
        ShowDefaultPointer();
        glFindingYN = 0;
        return;
    }
    // When the user stopped the search, glFindingYN is already 0 and EndSearch has run, so only a
    // walk that reached its end reports here.
    if (glFindingYN == 1)
        EndSearch(true);
}

void FindKey(int Index, int KeyCode, int Shift)
{
    // Space and key codes 47 to 122 count as typing for the replace rule below.
    const bool printable = KeyCode == VirtualKey::Space || (KeyCode >= 47 && KeyCode <= 122);
    // After a box gains the focus, the first typed key empties it so typing replaces the old text,
    // unless a mouse press in a box came in between.
    if (printable && glFindReplaceYN == 1) {
        if (QLineEdit* box = Box(Index))
            box->clear();
    }
    // Any key that is not a modifier ends the replace state, so only the first key can empty the
    // box.
    if (!IsModifierKey(KeyCode))
        glFindReplaceYN = 0;
    if (KeyCode == VirtualKey::Escape) {
        // While searching, Escape only stops: this handler runs inside keepGoing, and clearing
        // glFindingYN ends the walk.
        if (glFindingYN == 1) {
            EndSearch(false);
            return;
        }
        // More than the spare entry means files were found; unless the answer is 1 they are
        // dropped and the caller gets nothing.
        if (glFindResult.size() > 1) {
            const QString question =
                QString::number(glFindResult.size() - 1) + " Files Found." + QChar(13) + "Do You Want To Load Them?";
            if (Ask(question, 2, 1) != 1)
                glFindResult = QList<FileEntry>{FileEntry{}};
        }
        CloseFind();
    } else if (KeyCode == VirtualKey::Enter && Shift == 0 && glFindingYN == 0) {
        // Enter starts a search only without Shift and while none is running.
        StartSearch();
    }
}

void ButtonClick(int Index)
{
    switch (Index) {
    case FindButton:
        if (glFindingYN == 0)
            StartSearch();
        break;
    case CloseButton:
        if (glFindingYN == 1) {
            EndSearch(false);
        } else {
            // Close when idle discards the results, while View, and Escape answered with 1, close
            // the dialog keeping them.
            glFindResult = QList<FileEntry>{FileEntry{}};
            CloseFind();
        }
        break;
    case PickerButton:
        // The picker opens at the box's current text, and its answer replaces that text.
        if (QLineEdit* box = Box(FolderBox))
            box->setText(PickDriveFolder(findForm, "Find In", box->text(), 220, 150));
        break;
    case ViewButton: CloseFind(); break;
    default: break;
    }
}

void BuildFindForm(const QString& folder)
{
    findForm = new TFormModal(glMainFrame);
    findForm->Tag = QStringLiteral("FINDIMAGEFORMPROC");
    glCurFormProc = findForm->Tag;
    findForm->setWindowTitle(QStringLiteral("Find Images"));
    findForm->setBackColor(Colour::Silver);
    TFormModal& form = *findForm;
    PlaceControl(form, FolderTitle, "LABEL1", 40, 24, 200, 20, "Find In :", Colour::Black, Colour::Silver, "ARIAL", 8,
                 0, "1");
    // A typed-input box's height argument is the most characters it takes.
    PlaceControl(form, FolderBox, "GITEXT1", 40, 38, 300, 200, folder, Colour::Black, Colour::PaleGrey, "ARIAL", 10, 0,
                 "1");
    PlaceControl(form, PatternTitle, "LABEL1", 40, 67, 300, 20, "File Name : (Use ; Or Space To Seperate File Types)",
                 Colour::Black, Colour::Silver, "ARIAL", 8, 0, "1");
    PlaceControl(form, PatternBox, "GITEXT1", 40, 80, 300, 200, "", Colour::Black, Colour::Silver, "ARIAL", 10, 0, "1");
    PlaceControl(form, ExaminedLabel, "LABEL1", 40, 110, 300, 14, "", Colour::Black, Colour::Silver, "ARIAL", 8, 0,
                 "1");
    PlaceControl(form, CountLabel, "LABEL1", 40, 130, 300, 20, "", Colour::Black, Colour::Silver, "ARIAL", 10, 2, "1");
    PlaceControl(form, 1, "LINE1", 14, 160, 380, 160, "", 0, Colour::Black, "", 1, 0, "");
    PlaceControl(form, 2, "LINE1", 14, 161, 380, 161, "", 0, Colour::PaleGrey, "", 1, 0, "");
    PlaceControl(form, 1, "RECT", 11, 10, 370, 185, "", 0, Colour::Black, "", 1, 0, "");
    PlaceControl(form, 2, "RECT", 12, 11, 370, 185, "", 0, Colour::White, "", 1, 0, "");
    const struct
    {
        int index;
        double left;
        const char* caption;
    } buttons[] = {{FindButton, 60, "Find"}, {CloseButton, 160, "Close"}, {ViewButton, 260, "View"}};
    for (const auto& button : buttons)
        PlaceButton(form, button.index, "BUTTON1", button.left, 168, 60, 20, button.caption, Colour::Black,
                    Colour::Silver, "ARIAL", 10, 2, "1", 0, 0, 0, 0, 0);
    PlaceButton(form, PickerButton, "BUTTON1", 340, 38, 20, 20, "", Colour::Black, Colour::Silver, "ARIAL", 8, 2, "1",
                StockIconNo::ArrowDown, 0, 0, 16, 16);
    // The pattern box comes first in the tab order and has the focus at the start.
    if (QLineEdit* patternBox = Box(PatternBox)) {
        if (QLineEdit* folderBox = Box(FolderBox))
            QWidget::setTabOrder(patternBox, folderBox);
        patternBox->setFocus(Qt::OtherFocusReason);
    }
    // Placed after every control has been created.
    PlaceForm(findForm, 134, 125, 400, 234);
}

} // namespace

void OpenFindImages(QString& folder, QList<FileEntry>& fileList)
{
    // Each open starts from the default patterns and an empty result, whatever an earlier search
    // left behind.
    glFindPatterns = DefaultPatterns;
    glFindTotFileSize = 0;
    glFindResult = QList<FileEntry>{FileEntry{}};
    glFindFolder = folder;
    BuildFindForm(folder);
    ShowDefaultPointer();
    glFindingYN = 0;
    const QPointer<TFormModal> dialog = findForm;
    dialog->exec();
    // Closed by the window manager: as Close.
    if (dialog)
        CloseFind();
    // Only the spare entry left means nothing was found or the results were discarded; fileList
    // and folder then stay as they were.
    if (glFindResult.size() <= 1)
        return;
    // fileList receives the spare last entry too.
    fileList = glFindResult;
    // The folder follows the search only when it changed and still exists; the capitalised
    // spelling is used when it also names an existing folder.
    if (glFindFolder != folder && IsFolder(glFindFolder) == 1) {
        const QString capitalised = CapitaliseWords(glFindFolder);
        folder = IsFolder(capitalised) == 1 ? capitalised : glFindFolder;
    }
}

void FINDIMAGEFORMPROC(const QString& EventName, int Index, int, int KeyCode, int Shift, double, double, qint32, qint32)
{
    // GotFocus and MouseDown set and clear the replace flag that FindKey reads.
    if (EventName == QLatin1String("GIText1GotFocus"))
        glFindReplaceYN = 1;
    else if (EventName == QLatin1String("GIText1MouseDown"))
        glFindReplaceYN = 0;
    else if (EventName == QLatin1String("GIText1KeyDown") || EventName == QLatin1String("Text1KeyDown"))
        FindKey(Index, KeyCode, Shift);
    else if (EventName == QLatin1String("Button1MouseClick"))
        ButtonClick(Index);
}
