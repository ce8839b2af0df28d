/*
 * Runs a modal one-line text dialog whose events arrive at GETUSERTEXTTOPFORMPROC, the name kept
 * in the form's Tag and glCurFormProc. AskUserText resets the file-scope state, builds the form
 * and blocks in exec. Enter, Escape, a button click or a window-manager close ends it through
 * EndDialog, which records the result and, for OK only, the typed text, then unloads the form.
 * After exec the form is deleted and the typed text is cleaned into a file name with capitalised
 * words.
 */
#include "widgets/UserTextDialog.h"

#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TFormModal.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"
#include "widgets/SkinnedButton.h"

#include <QLineEdit>
#include <QPointer>

namespace {

const QString ProcName = QStringLiteral("GETUSERTEXTTOPFORMPROC");
constexpr int InputBox = 1;
constexpr int MaxTyped = 50;
constexpr qint32 LightGrey = Colour::PaleGrey;
constexpr qint32 FormBack = 7054988;
constexpr qint32 BoxBack = 6011103;

// Button indices double as the click event's Index, so ResultOf maps a click straight to a result;
// 3 and 4 exist only in mode "EDIT".
enum ButtonIndex
{
    OkButton = 1,
    CancelButton,
    DeleteButton,
    EditListButton
};

// The dialog while it is open, and how it ended.
struct Dialog
{
    QPointer<TFormModal> form;
    QString result;
    QString typed;
};

Dialog dialog;

// Empty for any index outside 1 to 4, which the click handler uses to ignore other buttons.
QString ResultOf(int button)
{
    switch (button) {
    case OkButton: return QStringLiteral("OK");
    case CancelButton: return QStringLiteral("CANCEL");
    case DeleteButton: return QStringLiteral("DELETE");
    case EditListButton: return QStringLiteral("EDITALBUMLIST");
    default: return {};
    }
}

void EndDialog(int button)
{
    // Returns once the dialog has ended, so a later key, click or close does nothing.
    if (!dialog.form)
        return;
    dialog.result = ResultOf(button);
    // Only OK reads the box; typed otherwise stays as reset in AskUserText.
    if (button == OkButton) {
        if (const auto* box = dialog.form->elementAs<QLineEdit>(ArrayId::Text1, InputBox))
            dialog.typed = box->text();
    }
    dialog.form->Unload();
    // Cleared so the cancel call after exec returns at once when a button or key already ended the
    // dialog.
    dialog.form = nullptr;
}

void placeButton(TFormModal& form, int index, double left, double top, double width, const QString& caption)
{
    PlaceButton(form, index, "BUTTON1", left, top, width, 20, caption, Colour::Black, Colour::Silver, "ARIAL", 8, 2,
                "1", 0, 0, 0, 0, 0);
}

TFormModal* BuildDialog(const QString& text, const QString& title, bool editMode)
{
    auto* form = new TFormModal(glMainFrame);
    form->Tag = ProcName;
    form->setWindowTitle(QString());
    PlaceControl(*form, 1, "LABEL1", 0, 0, 500, 14, title, LightGrey, Colour::DarkBlue, "ARIAL", 10, 2, "1");
    PlaceControl(*form, 2, "LABEL1", 10, 45, 200, 18, "Enter Album Name(Rename)", LightGrey, FormBack, "ARIAL", 8, 0,
                 "1");
    PlaceControl(*form, InputBox, "TEXT", 10, 60, 360, 24, QString(), Colour::DarkBlue, BoxBack, "ARIAL", 10, 0, "1");
    if (auto* box = form->elementAs<QLineEdit>(ArrayId::Text1, InputBox)) {
        // Text1 boxes are made for one key; this one takes a name, inside a thin border.
        box->setMaxLength(MaxTyped);
        box->setStyleSheet(TypedInputStyleSheet(Colour::DarkBlue, BoxBack));
        box->setCursor(Qt::IBeamCursor);
        box->setText(text);
        box->selectAll();
        box->setFocus(Qt::OtherFocusReason);
    }
    placeButton(*form, OkButton, 370, 60, 50, "OK");
    placeButton(*form, CancelButton, 420, 60, 50, "Cancel");
    if (editMode) {
        placeButton(*form, DeleteButton, 10, 110, 120, "Delete");
        placeButton(*form, EditListButton, 130, 110, 170, "Edit Album List");
    }
    form->setBackColor(FormBack);
    // 500 by 150 design pixels at 70, 240; the title strip spans the full width.
    PlaceForm(form, 70, 240, 500, 150);
    return form;
}

} // namespace

void AskUserText(QString& text, QString& result, QString& title, const QString& mode, const QString& albumType)
{
    // Fresh state each call, so no earlier result or text carries over.
    dialog = Dialog{};
    glCurFormProc = ProcName;
    const bool editMode = mode == QLatin1String("EDIT");
    // The caller's title is overwritten, e.g. mode "EDIT" with albumType "Photo" gives "Photo
    // Album ", otherwise title "X" gives "Add Link To X".
    title = editMode ? albumType + QStringLiteral(" Album ") : QStringLiteral("Add Link To ") + title;
    dialog.form = BuildDialog(text, title, editMode);
    const QPointer<TFormModal> form = dialog.form;
    // Not ShowModal, which gives the keyboard sink the focus: the user types into the box at once.
    form->exec();
    // Closed by the window manager: that cancels.
    if (form)
        EndDialog(CancelButton);
    // Gone now, not later: a box opened next would take the dialog, still the active window, as
    // its parent and go with it.
    delete form.data();
    result = dialog.result;
    // typed is filled only by OK, so text means something only after "OK".
    text = CapitaliseWords(CleanFileName(dialog.typed));
}

void GETUSERTEXTTOPFORMPROC(const QString& EventName, int Index, int, int KeyCode, int, double, double, qint32, qint32)
{
    if (EventName == QLatin1String("Text1KeyDown")) {
        // Codes above MappedKey::NavigationRaise and below 400 are shifted down by it before
        // comparing with Enter and Escape; others pass unchanged.
        const int key =
            KeyCode > MappedKey::NavigationRaise && KeyCode < 400 ? KeyCode - MappedKey::NavigationRaise : KeyCode;
        if (key == VirtualKey::Enter)
            EndDialog(OkButton);
        else if (key == VirtualKey::Escape)
            EndDialog(CancelButton);
    } else if (EventName == QLatin1String("Button1MouseClick") && !ResultOf(Index).isEmpty()) {
        EndDialog(Index);
    }
}
