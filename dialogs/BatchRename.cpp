/*
 * Runs the batch rename dialog, which asks for a prefix, a starting number and a suffix and shows,
 * while the user types, the name BatchNewName makes for the first file. OpenBatchRename resets the
 * global Dialog record, splits the old name into base and extension, builds the form and runs it
 * with exec. BATCHRENAMEFORMPROC turns key and button events into RefreshPreview or CloseDialog.
 * CloseDialog writes the results into the record and unloads the form, and OpenBatchRename copies
 * them into its out parameters once exec returns.
 */
#include "dialogs/BatchRename.h"

#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "platform/Keys.h"
#include "platform/Screen.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "services/TextServices.h"
#include "widgets/SkinnedButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

namespace {

const QString ProcName = QStringLiteral("BATCHRENAMEFORMPROC");
constexpr int PrefixBox = 1;
constexpr int NumberBox = 2;
constexpr int SuffixBox = 3;
constexpr int UseOldBox = 1;
constexpr int PreviewLabel = 7;
constexpr int RenameButton = 1;
constexpr int CancelButton = 2;

// The dialog while it is open, the old name's parts and the results.
struct Dialog
{
    // A QPointer turns null when the form is destroyed; every helper checks it before reaching a
    // control.
    QPointer<TFormModal> form;
    QString base;
    QString extension;
    QString prefix;
    // Stays 0 on cancel, which is how the caller tells a cancel from an accept.
    qint32 startingNo = 0;
    QString suffix;
    quint8 useOldYN = 0;
};

Dialog dialog;

// Gives an empty string when the form or the box is gone; otherwise the box's text trimmed of
// spaces.
QString boxText(int index)
{
    const auto* box = dialog.form ? dialog.form->elementAs<QLineEdit>(ArrayId::GIText1, index) : nullptr;
    return box ? TrimSpaces(box->text()) : QString();
}

quint8 useOldChecked()
{
    const auto* box = dialog.form ? dialog.form->elementAs<QCheckBox>(ArrayId::Check1, UseOldBox) : nullptr;
    return box && box->isChecked() ? 1 : 0;
}

// Shows the characters that accepting removes: the user sees what was typed.
void RefreshPreview()
{
    auto* preview = dialog.form ? dialog.form->elementAs<Label>(ArrayId::Label1, PreviewLabel) : nullptr;
    if (!preview)
        return;
    // The number box goes through NumberOrZero, and a number of 0 leaves the number out of the
    // preview altogether.
    preview->setText(BatchNewName(boxText(PrefixBox), NumberOrZero(boxText(NumberBox)), dialog.base, useOldChecked(),
                                  boxText(SuffixBox), dialog.extension));
    preview->repaint();
}

void CloseDialog(bool accept)
{
    if (!dialog.form)
        return;
    // Only an accept reads the boxes, and prefix and suffix pass through CleanFileName here, so
    // the stored parts may differ from what the preview showed.
    if (accept) {
        dialog.prefix = CleanFileName(boxText(PrefixBox));
        dialog.startingNo = NumberOrZero(boxText(NumberBox));
        dialog.suffix = CleanFileName(boxText(SuffixBox));
        dialog.useOldYN = useOldChecked();
    } else {
        // A cancel leaves prefix, suffix and useOldYN as the fresh record set them and zeroes the
        // number.
        dialog.startingNo = 0;
    }
    ShowDefaultPointer();
    dialog.form->Unload();
    // With the pointer cleared, the CloseDialog that OpenBatchRename makes after exec returns at
    // once and does not overwrite an accept.
    dialog.form = nullptr;
}

void placeLabel(TFormModal& form, int index, double left, double top, double width, double height,
                const QString& caption, qint32 foreColour = Colour::Black)
{
    PlaceControl(form, index, "LABEL1", left, top, width, height, caption, foreColour, Colour::Silver, "ARIAL", 8, 0,
                 "1");
}

void placeBox(TFormModal& form, int index, double left, int maxLength)
{
    // Every box sits at top 38; the value in the height slot is maxLength, the most characters the
    // box takes: 10 for prefix and suffix, 9 for the number.
    PlaceControl(form, index, "GITEXT1", left, 38, 70, maxLength, "", Colour::White, Colour::Red, "ARIAL", 10, 0, "1");
}

void placeUseOldBox(TFormModal& form)
{
    // The check box is placed with a height of 10 and gets its caption, font and final size only
    // afterwards.
    PlaceControl(form, UseOldBox, "CHECK1", 275, 47, 120, 10, "", Colour::Black, Colour::Silver, "ARIAL", 8, 0, "1");
    auto* box = form.elementAs<QCheckBox>(ArrayId::Check1, UseOldBox);
    if (!box)
        return;
    box->setFont(FontFor("ARIAL", ScaledFontSize(8), "1"));
    box->setText("Use Old File Name");
    // The caption needs a line of its font: ten pixels would cut it.
    box->resize(RoundToInt(120 * glScaleX), qMax(box->height(), box->sizeHint().height()));
    // The form procedure's mouse-up comes before the box ticks itself; the preview follows the tick.
    QObject::connect(box, &QCheckBox::toggled, &form, [] { RefreshPreview(); });
}

TFormModal* BuildDialog(const QString& oldName)
{
    auto* form = new TFormModal(glMainFrame);
    form->Tag = ProcName;
    form->setWindowTitle("ReName Files");
    form->setBackColor(Colour::Silver);
    PlaceForm(form, 134, 160, 400, 190);

    placeLabel(*form, 1, 40, 22, 80, 20, "Prefix : ");
    placeBox(*form, PrefixBox, 40, 10);
    placeLabel(*form, 4, 120, 22, 80, 20, "Starting No :");
    placeBox(*form, NumberBox, 120, 9);
    placeLabel(*form, 5, 200, 22, 80, 20, "Suffix :");
    placeBox(*form, SuffixBox, 200, 10);
    placeUseOldBox(*form);
    placeLabel(*form, 2, 40, 70, 100, 14, "Old File Name");
    placeLabel(*form, 3, 200, 70, 100, 16, "New File Name");
    placeLabel(*form, 6, 40, 86, 150, 25, oldName);
    placeLabel(*form, PreviewLabel, 200, 86, 150, 25, "", Colour::White);
    // Two rectangles one pixel apart, black under white, frame the controls.
    PlaceControl(*form, 1, "RECT", 11, 10, 370, 145, "", Colour::Black, Colour::Black, "", 1, 0, "");
    PlaceControl(*form, 2, "RECT", 12, 11, 370, 145, "", Colour::White, Colour::White, "", 1, 0, "");
    PlaceButton(*form, RenameButton, "BUTTON1", 100, 120, 60, 20, "ReName", Colour::Black, Colour::Silver, "ARIAL", 8,
                2, "1", 0, 0, 0, 0, 0);
    PlaceButton(*form, CancelButton, "BUTTON1", 220, 120, 60, 20, "Cancel", Colour::Black, Colour::Silver, "ARIAL", 8,
                2, "1", 0, 0, 0, 0, 0);

    // These lookups are not checked for null, so each box must have been placed above with these
    // indices.
    auto* prefix = form->elementAs<QLineEdit>(ArrayId::GIText1, PrefixBox);
    auto* number = form->elementAs<QLineEdit>(ArrayId::GIText1, NumberBox);
    auto* suffix = form->elementAs<QLineEdit>(ArrayId::GIText1, SuffixBox);
    QWidget::setTabOrder(prefix, number);
    QWidget::setTabOrder(number, suffix);
    prefix->setFocus(Qt::OtherFocusReason);
    return form;
}

} // namespace

// Example: ("img", 5, "beach", 1, "_x", "jpg") gives "img5beach_x.jpg"; with number 0 and useOldYN
// 0 it gives "img_x.jpg"; an extension of only spaces adds no dot, while a non-blank one is added
// untrimmed.
QString BatchNewName(const QString& prefix, qint32 number, const QString& base, quint8 useOldYN, const QString& suffix,
                     const QString& extension)
{
    return prefix + (number != 0 ? QString::number(number) : QString()) + (useOldYN == 1 ? base : QString()) + suffix +
           (TrimSpaces(extension).isEmpty() ? QString() : u'.' + extension);
}

void SplitOldName(const QString& name, QString& base, QString& extension)
{
    extension = ExtensionPart(name);
    // For "a.b.jpg" the base is "a.b"; a name with no dot gets an empty base.
    const qsizetype dot = name.lastIndexOf(u'.');
    base = dot < 0 ? QString() : name.left(dot);
}

void OpenBatchRename(const QString& oldName, QString& prefix, qint32& startingNo, QString& suffix, quint8& useOldYN)
{
    ShowDefaultPointer();
    // A fresh record, so parts from an earlier rename never reach this one's results.
    dialog = Dialog{};
    SplitOldName(oldName, dialog.base, dialog.extension);
    dialog.form = BuildDialog(oldName);
    // A local copy, because CloseDialog clears dialog.form while exec is still running.
    const QPointer<TFormModal> form = dialog.form;
    // Not ShowModal, which gives the keyboard sink the focus: the user types into the prefix at once.
    form->exec();
    // Closed by the window's own close button: that cancels.
    if (form)
        CloseDialog(false);
    // The out parameters are written on accept and on cancel alike.
    prefix = dialog.prefix;
    startingNo = dialog.startingNo;
    suffix = dialog.suffix;
    useOldYN = dialog.useOldYN;
}

void BATCHRENAMEFORMPROC(const QString& EventName, int Index, int, int KeyCode, int, double, double, qint32, qint32)
{
    if (EventName == QLatin1String("GIText1KeyDown") || EventName == QLatin1String("Text1KeyDown")) {
        if (KeyCode == VirtualKey::Escape) {
            CloseDialog(false);
        } else {
            // Enter only refreshes; only the ReName button accepts.
            RefreshPreview();
        }
    } else if (EventName == QLatin1String("GIText1KeyChange")) {
        // A box takes a typed key only after its key event is over, so the preview follows its
        // change. Letting events run inside the key event instead let the next key in first.
        RefreshPreview();
    } else if (EventName == QLatin1String("Button1MouseClick")) {
        // Button indices other than these two are ignored.
        if (Index == RenameButton)
            CloseDialog(true);
        else if (Index == CancelButton)
            CloseDialog(false);
    }
}
