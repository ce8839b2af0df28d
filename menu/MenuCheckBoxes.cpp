// Checking cells one by one, in a Shift range from the first cell checked, or all at once.
#include "menu/MenuClass.h"

#include <QCheckBox>

namespace {

// Writes one cell of ChkBoxValues; a record or field outside the grid is ignored.
void setValue(qint32 record, int field, quint8 value)
{
    if (record < 0 || static_cast<size_t>(record) >= ChkBoxValues.size())
        return;
    auto& row = ChkBoxValues[static_cast<size_t>(record)];
    if (field >= 0 && static_cast<size_t>(field) < row.size())
        row[static_cast<size_t>(field)] = value;
}

// Reads one cell; outside the grid it gives 0.
quint8 valueAt(qint32 record, int field)
{
    if (record < 0 || static_cast<size_t>(record) >= ChkBoxValues.size())
        return 0;
    const auto& row = ChkBoxValues[static_cast<size_t>(record)];
    return field >= 0 && static_cast<size_t>(field) < row.size() ? row[static_cast<size_t>(field)] : 0;
}

} // namespace

void MenuClass::SetMenuCheckBoxValue(const QString&, qint16 rfIndex, qint16 rfShift, const QString&)
{
    // With no anchor yet (ChkLowCi below 0), this click's cell becomes the anchor. ChkHighCi then
    // follows the highest record clicked, and ChkLowCi drops to any record clicked above the
    // anchor.
    const bool firstClick = ChkLowCi < 0;
    if (firstClick) {
        ChkAnchorCi = Ci;
        ChkAnchorFldNo = CurFldNo;
        ChkLowCi = Ci;
    }
    if (Ci >= ChkHighCi)
        ChkHighCi = Ci;
    if (Ci < ChkAnchorCi)
        ChkLowCi = Ci;

    auto* clicked = qobject_cast<QCheckBox*>(control(ArrayId::Check1, rfIndex));
    // With bit 0 of rfShift clear, only the current cell is toggled.
    if ((rfShift & 1) == 0) {
        setValue(Ci, CurFldNo, valueAt(Ci, CurFldNo) == 1 ? 0 : 1);
        DrawRow(1);
        // The prompt cell's box is not drawn with its row.
        if (clicked)
            clicked->setChecked(valueAt(Ci, CurFldNo) == 1);
        return;
    }
    // A Shift click that has only just set the anchor changes nothing.
    if (firstClick)
        return;

    const qint32 low = qMin(ChkLowCi, ChkHighCi);
    const qint32 high = qMax(ChkLowCi, ChkHighCi);
    for (qint32 j = low; j <= high; ++j) {
        // Rows between the anchor and the current record are checked, and the rest of the
        // low-to-high span is cleared. For an anchor at 3, reached again after row 1 and now at
        // row 6, rows 3 to 6 end up checked, and the next test clears rows 1 and 2.
        quint8 value = (j <= Ci && ChkAnchorCi < Ci) || (j <= ChkAnchorCi && Ci < ChkAnchorCi) ? 1 : 0;
        if (ChkLowCi < ChkAnchorCi && j < ChkAnchorCi && ChkAnchorCi < Ci)
            value = 0;
        for (int f = 0; f < TotHorFld; ++f)
            setValue(j, f, value);
    }
    // The end rows are then cut in reading order. Going down, the anchor row is checked from its
    // field on and the current row up to its field; going up, the reverse.
    for (int f = 0; f < TotHorFld; ++f) {
        if (ChkAnchorCi < Ci) {
            setValue(Ci, f, f <= CurFldNo ? 1 : 0);
            setValue(ChkAnchorCi, f, f < ChkAnchorFldNo ? 0 : 1);
        } else {
            setValue(Ci, f, f < CurFldNo ? 0 : 1);
            setValue(ChkAnchorCi, f, f <= ChkAnchorFldNo ? 1 : 0);
        }
    }
    if (Ci == ChkAnchorCi) {
        const int from = qMin<int>(CurFldNo, ChkAnchorFldNo);
        const int to = qMax<int>(CurFldNo, ChkAnchorFldNo);
        for (int f = 0; f < TotHorFld; ++f)
            setValue(Ci, f, f >= from && f <= to ? 1 : 0);
    }
    RefreshCurrentMenuPage();
    if (clicked)
        clicked->setChecked(valueAt(Ci, CurFldNo) == 1);
}

void MenuClass::SelectClearAllCheckBoxes()
{
    if (TRec <= 0)
        return;
    // After a select-all, the next call clears everything.
    const quint8 value = moAllChkBoxesSelectedYN == 1 ? 0 : 1;
    for (qint32 record = 0; record <= TRec; ++record) {
        for (int f = 0; f < TotHorFld; ++f)
            setValue(record, f, value);
    }
    RefreshCurrentMenuPage();
    if (value == 0) {
        moAllChkBoxesSelectedYN = 0;
        ResetCheckAnchor();
    } else {
        moAllChkBoxesSelectedYN = 1;
        ChkLowCi = 0;
        ChkHighCi = TRec - 1;
    }
    CutCopyList = QStringList{QString()};
}
