/*
 * Asks for a slide show's start, end, delay and repeat flag in a modal form of four boxes with Run
 * and Cancel buttons. The form's Tag routes its events to SLIDESHOWFORMPROC, which passes them to
 * the box and close handlers. All of these share the one Dialog record, which AskSlideShowSettings
 * resets before building the form. closeWith reads the boxes while the form still exists and then
 * unloads it; the caller gets the values only when the result is Run.
 */
#include "viewer/SlideShowDialog.h"

#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TFormModal.h"
#include "platform/Keys.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"
#include "widgets/SkinnedButton.h"

#include <QLineEdit>
#include <QPointer>

namespace {

constexpr qint16 RunResult = 13;
// Box indices: 1 start, 2 end, 3 delay, 4 repeat; Enter and the arrow keys move between
// neighbouring indices.
constexpr int StartBox = 1;
constexpr int RepeatBox = 4;
constexpr int RunButton = 1;
constexpr int CancelButton = 2;
// The boxes' back colour, 0xFBD79B.
constexpr qint32 BoxColour = 16504731;

// The dialog while it is open, and what it read when it closed.
struct Dialog
{
    QPointer<TFormModal> form;
    // 13 for Run, 0 for Cancel, Esc or the window's close button; start, end, delay and repeat are
    // filled only on Run.
    qint16 result = 0;
    qint32 start = 0;
    qint32 end = 0;
    qint32 delay = 0;
    QString repeat;
    // 1 while the next typed character replaces the box's text.
    quint8 replaceYN = 0;
};

Dialog dialog;

QLineEdit* box(int index)
{
    return dialog.form ? dialog.form->elementAs<QLineEdit>(ArrayId::GIText1, index) : nullptr;
}

// Where typing goes in: the start of the selection, else the cursor.
int caretOf(const QLineEdit& text)
{
    return text.hasSelectedText() ? text.selectionStart() : text.cursorPosition();
}

// Text that does not parse gives 0, which StartSlideShow's range checks then replace, so an empty
// delay box becomes 20 ms.
qint32 numberIn(int index)
{
    QString text = box(index) ? box(index)->text() : QString();
    double value = 0;
    return ParseNumber(FormatNumberText(text), value) ? RoundToInt(value) : 0;
}

void closeWith(qint16 result)
{
    if (!dialog.form)
        return;
    dialog.result = result;
    if (result == RunResult) {
        dialog.start = numberIn(1);
        dialog.end = numberIn(2);
        dialog.delay = numberIn(3);
        // Only Y or 1 repeats once trimmed and upper-cased: " y " gives Y, "yes" gives N.
        const QString repeat = TrimUpper(box(RepeatBox) ? box(RepeatBox)->text() : QString());
        dialog.repeat =
            repeat == QLatin1String("Y") || repeat == QLatin1String("1") ? QStringLiteral("Y") : QStringLiteral("N");
    }
    dialog.form->Unload();
    dialog.form = nullptr;
}

void focusBox(int index)
{
    if (QLineEdit* next = box(index)) {
        // The caret at 0 lets boxGotFocus, on the box's GIText1GotFocus, set the replace flag, so
        // after Enter, Down, Up or Backspace the first typed character replaces the box's text.
        next->setCursorPosition(0);
        next->setFocus(Qt::OtherFocusReason);
    }
}

void boxGotFocus(int index)
{
    QLineEdit* text = box(index);
    // The flag comes from the caret before the selection below moves it, so a box entered with its
    // caret elsewhere keeps its text when typed into.
    dialog.replaceYN = !text || caretOf(*text) == 0 ? 1 : 0;
    // The whole text selected, the caret at its start.
    if (text)
        text->setSelection(text->text().size(), -text->text().size());
}

void boxKey(int index, int keyCode, int shift)
{
    // Space and key codes 47 to 122 count as typing; the first such key after focusing clears the
    // box first.
    const bool typed = keyCode == VirtualKey::Space || (keyCode >= 47 && keyCode <= 122);
    if (typed && dialog.replaceYN == 1) {
        if (QLineEdit* text = box(index))
            text->clear();
    }
    // Any key but a modifier ends the replace state, so only the first key can replace.
    if (!IsModifierKey(keyCode))
        dialog.replaceYN = 0;
    if (keyCode == VirtualKey::Escape) {
        closeWith(0);
        return;
    }
    // Esc closes whatever the Shift state; any other key with a Shift state other than 0 is left
    // to the box.
    if (shift != 0)
        return;
    QLineEdit* text = box(index);
    // Enter on the repeat box, which has no next box, runs the show; Down there does nothing.
    if (keyCode == VirtualKey::Enter || keyCode == VirtualKey::Down) {
        if (box(index + 1))
            focusBox(index + 1);
        else if (keyCode == VirtualKey::Enter)
            closeWith(RunResult);
    } else if (keyCode == VirtualKey::Backspace) {
        // Backspace moves to the previous box only when typing would go in at position 0; on the
        // start box it stays put.
        if (!text || caretOf(*text) > 0)
            return;
        // The key still reaches this box: with its caret at the start it takes nothing away.
        text->setCursorPosition(0);
        focusBox(qMax(StartBox, index - 1));
    } else if (keyCode == VirtualKey::Up && index - 1 >= StartBox) {
        focusBox(index - 1);
    }
}

void placeLabel(TFormModal& form, int index, double top, double width, double height, const QString& caption)
{
    PlaceControl(form, index, "LABEL1", 120, top, width, height, caption, Colour::Black, Colour::Silver, "ARIAL", 8, 0,
                 "1");
}

void placeBox(TFormModal& form, int index, double top, double width, int maxLength, const QString& text)
{
    PlaceControl(form, index, "GITEXT1", 120, top, width, maxLength, text, Colour::Black, BoxColour, "ARIAL", 10, 0,
                 "1");
    // A box starts with its caret at the start, as one that was never entered.
    if (QLineEdit* created = box(index))
        created->setCursorPosition(0);
}

void buildDialog(qint32 start, qint32 end, qint32 delay, const QString& repeat)
{
    auto* form = new TFormModal(glMainFrame);
    dialog.form = form;
    form->Tag = QStringLiteral("SLIDESHOWFORMPROC");
    form->setWindowTitle("Slide Show");
    form->setBackColor(Colour::Silver);
    PlaceForm(form, 134, 80, 400, 280);
    const QString last = QString::number(end);
    placeLabel(*form, 1, 30, 200, 20, "Starting Image No(1-" + last + ")");
    placeBox(*form, 1, 43, 100, 7, QString::number(start));
    placeLabel(*form, 2, 72, 200, 28, "Ending Image No(<=" + last + ")");
    placeBox(*form, 2, 85, 100, 7, last);
    placeLabel(*form, 3, 114, 200, 28, "Delay In MiliSeconds(5-600000)");
    placeBox(*form, 3, 127, 50, 6, QString::number(delay));
    placeLabel(*form, 4, 154, 200, 28, "Repeat Slide Show(YN)");
    placeBox(*form, RepeatBox, 167, 50, 1, repeat);
    PlaceControl(*form, 1, "RECT", 11, 10, 370, 230, "", 0, Colour::Black, "", 1, 0, "");
    PlaceControl(*form, 2, "RECT", 12, 11, 370, 230, "", 0, Colour::White, "", 1, 0, "");
    PlaceControl(*form, 1, "LINE1", 12, 197, 380, 197, "", 0, Colour::Black, "", 1, 0, "");
    PlaceControl(*form, 2, "LINE1", 12, 198, 380, 198, "", 0, Colour::White, "", 1, 0, "");
    PlaceControl(*form, 5, "LABEL1", 1, 241, 400, 15,
                 "Tip:Hold down 'Ctrl' Key To Suspend Slide Show, Release it to Continue.", Colour::Black,
                 Colour::Silver, "ARIAL", 8, 0, "1");
    PlaceButton(*form, RunButton, "BUTTON1", 70, 210, 60, 20, "Run", Colour::Black, Colour::Silver, "ARIAL", 10, 2, "1",
                0, 0, 0, 0, 0);
    PlaceButton(*form, CancelButton, "BUTTON1", 250, 210, 60, 20, "Cancel", Colour::Black, Colour::Silver, "ARIAL", 10,
                2, "1", 0, 0, 0, 0, 0);
    for (int index = StartBox; index < RepeatBox; ++index)
        QWidget::setTabOrder(box(index), box(index + 1));
    box(StartBox)->setFocus(Qt::OtherFocusReason);
}

} // namespace

qint16 AskSlideShowSettings(qint32& start, qint32& end, qint32& delay, QString& repeat)
{
    dialog = Dialog{};
    buildDialog(start, end, delay, repeat);
    // A guarded pointer, since closeWith unloads the form during exec and the check after it must
    // see that; Cancel leaves the caller's values as they were.
    const QPointer<TFormModal> form = dialog.form;
    // Not ShowModal, which gives the keyboard sink the focus: typing goes into the first box.
    form->exec();
    // Closed by the window's own close button: as Cancel.
    if (form)
        closeWith(0);
    if (dialog.result == RunResult) {
        start = dialog.start;
        end = dialog.end;
        delay = dialog.delay;
        repeat = dialog.repeat;
    }
    return dialog.result;
}

void SLIDESHOWFORMPROC(const QString& EventName, int Index, int, int KeyCode, int Shift, double, double, qint32, qint32)
{
    // A mouse press in a box ends the replace state, so typing goes in where the click puts the
    // caret; Run reads the boxes, Cancel closes with 0.
    if (EventName == QLatin1String("GIText1GotFocus"))
        boxGotFocus(Index);
    else if (EventName == QLatin1String("GIText1MouseDown"))
        dialog.replaceYN = 0;
    else if (EventName == QLatin1String("GIText1KeyDown"))
        boxKey(Index, KeyCode, Shift);
    else if (EventName == QLatin1String("Button1MouseClick") && Index == RunButton)
        closeWith(RunResult);
    else if (EventName == QLatin1String("Button1MouseClick") && Index == CancelButton)
        closeWith(0);
}
