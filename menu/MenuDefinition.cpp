// Describing a list, reading and writing its cells, and closing it.
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "menu/MenuClass.h"
#include "platform/Keys.h"
#include "services/ScreenMetrics.h"
#include "services/TextServices.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>

void MenuClass::SetMenuCommonData(const QString& rfMenuOrPopu, qint16 rfTotHorFld, qint32 rfTRec, quint8 rfTotHiddenFld,
                                  qint32 rfMenuForeColor, qint32 rfMenuBackColor, qint32 rfFldForeColor,
                                  qint32 rfFldBackColor, qint32 rfPromptForeColor, qint32 rfPromptBackColor,
                                  const QString& rfMenuFontName, qint16 rfMenuFontSize, const QString& rfFldFontName,
                                  qint16 rfFldFontSize, const QString& rfMenuTextBUI, const QString& rfFldBUI,
                                  qint16 rfVertiRowGap, const QString& rfFindRecordAs)
{
    MenuIsLoadedYN = 1;
    MenuOrPopu = rfMenuOrPopu;
    // Negative counts become 0, so FldDefs always gets at least one slot.
    TotHorFld = qMax<qint16>(0, rfTotHorFld);
    TRec = qMax(0, rfTRec);
    TotHiddenFld = rfTotHiddenFld;
    MenuForeColor = rfMenuForeColor;
    MenuBackColor = rfMenuBackColor;
    FldForeColor = rfFldForeColor;
    FldBackColor = rfFldBackColor;
    PromptForeColor = rfPromptForeColor;
    PromptBackColor = rfPromptBackColor;
    MenuFontName = rfMenuFontName;
    MenuFontSize = rfMenuFontSize;
    FldFontName = rfFldFontName;
    FldFontSize = rfFldFontSize;
    MenuTextBUI = rfMenuTextBUI;
    FldBUI = rfFldBUI;
    VertiRowGap = rfVertiRowGap;
    FindRecordAs = rfFindRecordAs;

    // Visible fields, hidden fields and one more: 3 visible and 2 hidden give 6 slots, each
    // holding TRec + 1 records in RowData.
    const size_t fields = static_cast<size_t>(TotHorFld) + TotHiddenFld + 1;
    FldDefs.assign(fields, FldDef{});
    RowData.clear();
    // Lists of any other kind keep no cell text, so RowData stays empty.
    if (MenuOrPopu == QLatin1String("MENU"))
        RowData.assign(fields, std::vector<QString>(static_cast<size_t>(TRec) + 1));
    TotFldWidth = 0;
    AutoRepeatYN = 0;
    // The field number and key repeat of a previous list are not carried over.
    CurFldNo = 0;
}

void MenuClass::SetMenuFldData(qint16 rfFldNo, qint16 rfFldWidth, const QString& rfFldTitle, qint16 rfFldTextAlign,
                               const QString& rfFldDataType, const QString& rfFldName, quint8 rfWantListButYN,
                               quint8 rfWantAddButYN)
{
    // Before SetMenuCommonData, FldDefs is empty and the size test turns every call away.
    if (rfFldNo > TotHorFld || rfFldNo < 0 || static_cast<size_t>(rfFldNo) >= FldDefs.size())
        return;
    FldDefs[rfFldNo] = {rfFldWidth, rfFldTitle,      rfFldTextAlign, rfFldDataType,
                        rfFldName,  rfWantListButYN, rfWantAddButYN};
    // Only SetMenuCommonData sets the total back to 0.
    TotFldWidth += rfFldWidth;
}

void MenuClass::SetMenuFldRowData(const QStringList& rfRowData)
{
    // The modulo below needs at least one visible field.
    if (MenuOrPopu == QLatin1String("POPU") || TotHorFld <= 0)
        return;
    // Element k goes to field k mod TotHorFld of record k div TotHorFld. With 3 fields, element 7
    // lands in field 1 of record 2, and records past the RowData size are dropped by the setter.
    for (qsizetype k = 0; k + 1 < rfRowData.size(); ++k)
        SetDataOfRowWithGivenRowAndFldNo(static_cast<qint16>(k % TotHorFld), static_cast<qint32>(k / TotHorFld),
                                         rfRowData.at(k));
}

void MenuClass::SetPromptIconDataArrayValues(qint16 rfPromptIconLeft, qint16 rfPromptIconWidth,
                                             const QList<qint32>& rfPromptIconArray)
{
    PromptIconLeft = rfPromptIconLeft;
    PromptIconWidth = rfPromptIconWidth;
    // Sized from TRec at the time of this call, so a later change of record count is not followed.
    PromptIconArray.assign(static_cast<size_t>(TRec) + 1, 0);
    for (qsizetype i = 0; i < rfPromptIconArray.size() && static_cast<size_t>(i) < PromptIconArray.size(); ++i)
        PromptIconArray[static_cast<size_t>(i)] = static_cast<quint8>(rfPromptIconArray.at(i));
}

QString MenuClass::rowDataAt(int f, qint32 r) const
{
    if (f < 0 || static_cast<size_t>(f) >= RowData.size() || r < 0 ||
        static_cast<size_t>(r) >= RowData[static_cast<size_t>(f)].size())
        return {};
    return RowData[static_cast<size_t>(f)][static_cast<size_t>(r)];
}

QString MenuClass::GetDataOfRowWithGivenFldNo(qint16 rfFldNo, qint32 rfCi) const
{
    return rowDataAt(rfFldNo, rfCi);
}

void MenuClass::SetDataOfRowWithGivenRowAndFldNo(qint16 rfFldNo, qint32 rfCi, const QString& rftxt)
{
    if (rfFldNo < 0 || static_cast<size_t>(rfFldNo) >= RowData.size() || rfCi < 0 ||
        static_cast<size_t>(rfCi) >= RowData[static_cast<size_t>(rfFldNo)].size())
        return;
    RowData[static_cast<size_t>(rfFldNo)][static_cast<size_t>(rfCi)] = rftxt;
}

void MenuClass::SetDataOfRowWithGivenFldNo(qint16 rfFldNo, const QString& rftxt)
{
    SetDataOfRowWithGivenRowAndFldNo(rfFldNo, Ci, rftxt);
}

void MenuClass::SetMenuTotRec(qint32 rfTotRec)
{
    // Only the count changes. RowData keeps its size, so records past it read empty and ignore
    // writes.
    TRec = qMax(0, rfTotRec);
}

void MenuClass::RedimMenuRows(qint32 rfTotRec)
{
    // All cell text is discarded, including records that still fit.
    for (auto& cells : RowData)
        cells.assign(static_cast<size_t>(qMax(0, rfTotRec)) + 1, QString());
    SetMenuTotRec(rfTotRec);
}

QString MenuClass::GetMenuFldTitle(qint16 rfFldNo) const
{
    if (rfFldNo < 0 || static_cast<size_t>(rfFldNo) >= FldDefs.size())
        return {};
    return FldDefs[static_cast<size_t>(rfFldNo)].FldTitle;
}

void MenuClass::SetMenuFldTitle(qint16 rfFldNo, const QString& rfTitleStr)
{
    if (rfFldNo >= 0 && static_cast<size_t>(rfFldNo) < FldDefs.size())
        FldDefs[static_cast<size_t>(rfFldNo)].FldTitle = rfTitleStr;
}

QString MenuClass::GetMenuLastPrompt() const
{
    // The prompt text comes from the current field when the prompt is on a single field, and
    // otherwise from the field named to return; it is trimmed.
    return TrimSpaces(CellText(PromptOnSingleFldYN == 1 ? CurFldNo : ReturnStrOfFldNo));
}

qint16 MenuClass::GetCurIndexOfLabel1() const
{
    // Label1 indexes start at 1 and run row by row: with 3 fields, row 2 and field 1 give 1 + 3·1
    // + 1 = 5.
    int index = CurFldNo + TotHorFld * (CurRow - 1) + 1;
    int highest = 1;
    if (GenericForm* form = menuForm()) {
        const QList<int> loaded = form->loadedIndexes(ArrayId::Label1);
        // With no Label1 loaded, the index is forced to 1.
        if (!loaded.isEmpty())
            highest = loaded.last();
    }
    return static_cast<qint16>(qBound(1, index, qMax(1, highest)));
}

QString MenuClass::GetCurLabel1TOPCaptionFldNo(const QString& rfWhat) const
{
    if (rfWhat == QLatin1String("FLDNO"))
        return QString::number(CurFldNo);
    Label* label = cellLabel(GetCurIndexOfLabel1());
    if (rfWhat == QLatin1String("TOP"))
        return label ? QString::number(label->y() / glScaleY) : QString();
    if (rfWhat == QLatin1String("CAPTION"))
        return label ? label->text() : QString();
    return {};
}

void MenuClass::SetCaptionOfCurLabel1(const QString& rftxt)
{
    if (Label* label = cellLabel(GetCurIndexOfLabel1()))
        label->setText(rftxt);
}

void MenuClass::SetEnabled(qint16 rfTrueOrFalse)
{
    if (MenuForm)
        MenuForm->setEnabled(rfTrueOrFalse != 0);
    if (WantUserGetInputYN == 1 && InputForm)
        InputForm->setEnabled(rfTrueOrFalse != 0);
}

void MenuClass::SetFocus()
{
    if (!MenuForm)
        return;
    MenuForm->activateWindow();
    MenuForm->focusKeyboardSink();
    if (QLineEdit* sink = MenuForm->keyboardSink())
        sink->clear();
    focusInputBox();
}

double MenuClass::GetMenuLeft() const
{
    // Form x in pixels times glTwipsPerPixelX, divided by 15: with 15 twips per pixel, x 100 gives
    // 100.
    return MenuForm ? MenuForm->x() * glTwipsPerPixelX / 15.0 : 0;
}

double MenuClass::GetMenuTop() const
{
    return MenuForm ? MenuForm->y() * glTwipsPerPixelY / 15.0 : 0;
}

TForm* MenuClass::GetMenuForm() const
{
    return MenuForm;
}

double MenuClass::ToDbl(const QString& rftxt)
{
    double value = 0;
    // Blank text gives 0 without parsing, and a failed parse also gives 0. The sign is dropped, so
    // a parsed -4 gives 4.
    if (TrimSpaces(rftxt).isEmpty() || !ParseNumber(rftxt, value))
        return 0;
    return std::fabs(value);
}

quint8 MenuClass::IsRightArrowOnPrompt(qint16 rfCi) const
{
    // The record number is padded to two digits: 5 looks for 05, while 12 and 123 look for
    // themselves.
    return PromptNoStrForSubMenu.contains(QStringLiteral("%1").arg(rfCi, 2, 10, QChar('0'))) ? 1 : 0;
}

quint8 MenuClass::GetMenuCheckBoxValue(qint16 rfIndex) const
{
    if (rfIndex < 0)
        return 0;
    // A missing control, or one that is not a check box, gives 0.
    const auto* box = qobject_cast<QCheckBox*>(control(ArrayId::Check1, rfIndex));
    return box && box->isChecked() ? 1 : 0;
}

void MenuClass::CutCopyChkBoxValues(const QString& rfCutOrCopy)
{
    CutOrCopy = rfCutOrCopy;
    CutCopyList = QStringList{QString()};
    // Stops at record TRec or at the grid's end, whichever comes first, and looks at visible
    // fields only.
    for (size_t r = 0; r < ChkBoxValues.size() && r <= static_cast<size_t>(TRec); ++r) {
        for (int f = 0; f < TotHorFld && static_cast<size_t>(f) < ChkBoxValues[r].size(); ++f) {
            const QString text = rowDataAt(f, static_cast<qint32>(r));
            // Checked but blank cells are skipped.
            if (ChkBoxValues[r][static_cast<size_t>(f)] == 1 && !TrimSpaces(text).isEmpty()) {
                CutCopyList.last() = text;
                CutCopyList.append(QString());
            }
        }
    }
}

QString MenuClass::GetNoOfFilesToCutCopy() const
{
    // The count leaves out the spare: four entries give "(3)".
    return HasCutCopyEntries() == 1 ? QStringLiteral("(%1)").arg(CutCopyList.size() - 1) : QString();
}

void MenuClass::ResetCheckAnchor()
{
    ChkAnchorCi = -1;
    ChkAnchorFldNo = 0;
    ChkLowCi = -1;
    ChkHighCi = -1;
}

namespace {

// A base form lent by a screen stays; only the list's own controls go.
void unloadControls(TForm& form)
{
    for (int a = 0; a < ArrayCount; ++a) {
        const auto id = static_cast<ArrayId>(a);
        for (int index : form.loadedIndexes(id)) {
            // Every other loaded control of every array is unloaded; Text1 index 0 stays.
            if (!(id == ArrayId::Text1 && index == 0))
                form.unload(id, index);
        }
    }
}

} // namespace

void MenuClass::UnLoadMenuClass()
{
    AutoRepeatYN = 0;
    MenuIsLoadedYN = 0;
    MenuLastKey = VirtualKey::Escape;
    // The input form goes before the list form.
    for (QPointer<TForm>* form : {&InputForm, &MenuForm}) {
        if (*form) {
            // LentForm applies to both forms alike.
            if (LentForm)
                unloadControls(**form);
            else
                (*form)->Unload();
        }
    }
    // Both pointers are cleared, so SetEnabled, SetFocus and the position getters see no form
    // afterwards.
    InputForm = nullptr;
    MenuForm = nullptr;
    QObject::disconnect(ThumbnailArrivals);
}
