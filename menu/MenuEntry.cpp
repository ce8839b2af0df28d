// The one-cell edit box of data-entry lists.
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "menu/MenuClass.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"

#include <QLineEdit>

// Lays the data-entry box over the current cell, whose label index comes from GetCurIndexOfLabel1,
// leaves room for the field's add and list buttons, then gives the box focus. It does nothing when
// the box or the label is absent.
void MenuClass::PlaceDataEntryInput()
{
    QLineEdit* box = dataEntryBox();
    const Label* label = cellLabel(GetCurIndexOfLabel1());
    if (!box || !label)
        return;
    // Example at glScaleX 1: a 100-pixel label with both buttons gives 98 - 39 = 59 pixels, and
    // with one button 98 - 19 = 79.
    int width = label->width() - 2;
    // A CurFldNo outside FldDefs counts as a field with neither button.
    const bool add =
        static_cast<size_t>(CurFldNo) < FldDefs.size() && FldDefs[static_cast<size_t>(CurFldNo)].WantAddButYN != 0;
    const bool list =
        static_cast<size_t>(CurFldNo) < FldDefs.size() && FldDefs[static_cast<size_t>(CurFldNo)].WantListButYN != 0;
    if (add && list)
        width -= RoundToInt(39 * glScaleX);
    else if (add || list)
        width -= RoundToInt(19 * glScaleX);
    // qMax keeps a cell narrower than its buttons from giving a negative width.
    box->setGeometry(label->x(), label->y(), qMax(0, width), label->height());
    const int align = label->alignment();
    // Label alignment 1 maps to right, 2 to centre and any other value to left, always vertically
    // centred.
    box->setAlignment((align == 1 ? Qt::AlignRight : align == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    // The prompt overlay may hold the caption, so the cell's own text is taken.
    box->setText(TrimSpaces(CellText(CurFldNo)));
    ClearInputOnKeyYN = 1;
    box->show();
    box->raise();
    box->setFocus(Qt::OtherFocusReason);
    if (PromptOnYN == 0)
        DrawRow(1);
}

// Returns early when the state already matches PromptOnYN. Otherwise it redraws the row with the
// new state, then shows and re-places the box for 1 or hides it for any other value.
void MenuClass::SetMenuPromptOnOrOff(quint8 rfOnOrOff)
{
    if (PromptOnYN == rfOnOrOff)
        return;
    DrawRow(rfOnOrOff);
    if (QLineEdit* box = dataEntryBox()) {
        if (rfOnOrOff == 1) {
            box->show();
            PlaceDataEntryInput();
        } else {
            box->hide();
        }
    }
}

// ClampFldNo runs before placing, so PlaceDataEntryInput gets an in-range field.
void MenuClass::MoveToSpecifyFldNoForDataEntryInput(qint16 rfFldNo)
{
    CurFldNo = rfFldNo;
    ClampFldNo();
    PlaceDataEntryInput();
}

// Turns a 1-based cell index into a page row and a field. With TotHorFld 3, index 5 gives row
// RoundUp(5/3) = 2 and field 5 % 3 - 1 = 1; index 6 gives -1, which becomes the last field, 2.
void MenuClass::SetCurFldNoOnLabel1MouseDown(int Index, int, int, double, double, const QString&)
{
    // Guards the division and modulo below against zero fields.
    if (TotHorFld <= 0)
        return;
    int row = 1;
    if (Index > TotHorFld || TRec > 0) {
        row = RoundUp(static_cast<double>(Index) / TotHorFld);
        int field = Index % TotHorFld - 1;
        CurFldNo = static_cast<qint16>(field < 0 ? TotHorFld - 1 : field);
    } else {
        CurFldNo = static_cast<qint16>(Index - 1);
    }
    // The old row is drawn off before CurRow changes; the new row is drawn on after the move.
    DrawRow(0);
    CurRow = static_cast<qint16>(qBound(1, row, qMax(1, static_cast<int>(RowsPerPage))));
    ClampFldNo();
    // The record under the click is TopRec plus the row's offset, and 0 when the list has no
    // records.
    Ci = TRec > 0 ? TopRec + CurRow - 1 : 0;
    MoveCurrent("");
    DrawRow(1);
    PlaceDataEntryInput();
}

QString MenuClass::GetTextOfDataEntryInput() const
{
    const QLineEdit* box = dataEntryBox();
    return box ? box->text() : QString();
}

void MenuClass::SetTextOfDataEntryInput(const QString& rftxt)
{
    if (QLineEdit* box = dataEntryBox())
        box->setText(rftxt);
}

qint16 MenuClass::GetSelStartOfText1OfDataEntryInput() const
{
    const QLineEdit* box = dataEntryBox();
    return box ? static_cast<qint16>(box->cursorPosition()) : 0;
}
