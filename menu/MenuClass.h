/*
 * Declares the list engine. A caller describes a list with SetMenuCommonData, then each column
 * with SetMenuFldData, then the cell texts with SetMenuFldRowData or the row setters. GetMenu then
 * lays the pages out on forms, taking its many settings either positionally or through
 * GetMenuArgs. Cell texts live per field and record in RowData, while check marks live in
 * ChkBoxValues, one grid for the whole program that the check-box methods read and write by record
 * and field. Checked cells can be collected into CutCopyList, which is kept ending with one empty
 * spare entry, and then pasted, renamed, deleted or added to the album basket. UnLoadMenuClass
 * ends the list, unloading its forms, or only its controls when a screen lent them.
 */
#pragma once

#include "framework/ControlArrays.h"
#include "pictures/PictureJobs.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class GenericForm;
class Label;
class QLineEdit;
class QWidget;
class TForm;

// One column of a list.
struct FldDef
{
    // Added to TotFldWidth by SetMenuFldData.
    qint16 FldWidth = 0;
    QString FldTitle;
    qint16 FldTextAlign = 0; // 0 left, 1 right, 2 centre
    QString FldDataType;     // "STRING" or "DOUBLE"
    QString FldName;
    quint8 WantListButYN = 0; // in data-entry lists also the list button's picture
    quint8 WantAddButYN = 0;
};

// The arguments of GetMenu by name, in the order of its parameter list, so that a screen can
// write `menu.GetMenu({.rfProcName = ..., .rfMenuLeft = ...})` with designated initialisers.
struct GetMenuArgs
{
    QString rfProcName;
    double rfMenuLeft = 0, rfMenuTop = 0, rfMenuWidth = 0, rfMenuHeight = 0;
    quint8 rfWantUserGetInputYN = 0;
    double rfUserGILeft = 0, rfUserGITop = 0, rfUserGIWidth = 0, rfUserGIHeight = 0;
    quint8 rfWantBorderYN = 0, rfShowFldOrTitleYN = 0;
    qint32 rfMenuBorderColor = 0, rfScrollBarColor = 0, rfScrollBarButColor = 0;
    // The scroll bar size defaults to 20; every other number defaults to 0.
    quint8 rfScrollBarSize = 20, rfWantVertiLinesYN = 0, rfUseMnemonicYN = 0, rfExitOnExitButYN = 0;
    quint8 rfWantHorLinesYN = 0, rfPromptOnSingleFldYN = 0, rfTreatFldAsTitleYN = 0;
    QString rfDefSearchStr;
    qint16 rfSearchInFldNo = 0, rfReturnStrOfFldNo = 0;
    QString rfPromptIconDataType = QStringLiteral("NONE");
    qint16 rfCurSubMenuLevel = 0;
    QString rfPromptNoStrForSubMenu;
    quint8 rfMoveMouseOnSingleFldYN = 0, rfWantDataEntryInputYN = 0;
    // The default NONE stands for a list without thumbnails, as isThumbnailList tests.
    QString rfCurThumbNailType = QStringLiteral("NONE");
    quint8 rfRemoveFolderNameFromFileNameYN = 0, rfUseAnotherBaseFormYN = 0;
    TForm* rfBaseForm = nullptr;
};

// The check values of the list being shown, [record][field]; one for the whole program.
inline std::vector<std::vector<quint8>> ChkBoxValues;

// The one list engine: a table of fields and records shown in pages on a generic form, with a
// prompt moved by keys, mouse, scroll bars and type-ahead.
class MenuClass
{
public:
    MenuClass() = default;
    // Copies share the same forms through their QPointers and the same thumbnail connection
    // handle, so unloading one copy unloads the forms of the other.
    MenuClass(const MenuClass&) = default;
    MenuClass& operator=(const MenuClass&) = default;
    ~MenuClass();

    // Set to 1 by SetMenuCommonData and to 0 by UnLoadMenuClass.
    quint8 MenuIsLoadedYN = 0;
    // UnLoadMenuClass leaves Escape here.
    qint16 MenuLastKey = 0;
    // Set by SelectClearAllCheckBoxes: 1 after selecting all and 0 after clearing, and it decides
    // what the next call does.
    quint8 moAllChkBoxesSelectedYN = 0;

    // Must come first. It sizes FldDefs and RowData, which the field and row setters check
    // against, so before it those setters do nothing.
    void SetMenuCommonData(const QString& rfMenuOrPopu, qint16 rfTotHorFld, qint32 rfTRec, quint8 rfTotHiddenFld,
                           qint32 rfMenuForeColor, qint32 rfMenuBackColor, qint32 rfFldForeColor, qint32 rfFldBackColor,
                           qint32 rfPromptForeColor, qint32 rfPromptBackColor, const QString& rfMenuFontName,
                           qint16 rfMenuFontSize, const QString& rfFldFontName, qint16 rfFldFontSize,
                           const QString& rfMenuTextBUI, const QString& rfFldBUI, qint16 rfVertiRowGap,
                           const QString& rfFindRecordAs);
    // Accepts field numbers 0 to TotHorFld only, so hidden fields get no definition from it. Each
    // call adds its width to TotFldWidth, even when the field was already set.
    void SetMenuFldData(qint16 rfFldNo, qint16 rfFldWidth, const QString& rfFldTitle, qint16 rfFldTextAlign,
                        const QString& rfFldDataType, const QString& rfFldName, quint8 rfWantListButYN,
                        quint8 rfWantAddButYN);
    // rfRowData is one flat list of cells with the field varying fastest, plus a spare last
    // element that is skipped.
    void SetMenuFldRowData(const QStringList& rfRowData);
    // Call after the record count is set. The array gets TRec + 1 zero slots, extra values are
    // dropped, and each value is cut to 8 bits.
    void SetPromptIconDataArrayValues(qint16 rfPromptIconLeft, qint16 rfPromptIconWidth,
                                      const QList<qint32>& rfPromptIconArray);
    void GetMenu(const QString& rfProcName, double rfMenuLeft, double rfMenuTop, double rfMenuWidth,
                 double rfMenuHeight, quint8 rfWantUserGetInputYN, double rfUserGILeft, double rfUserGITop,
                 double rfUserGIWidth, double rfUserGIHeight, quint8 rfWantBorderYN, quint8 rfShowFldOrTitleYN,
                 qint32 rfMenuBorderColor, qint32 rfScrollBarColor, qint32 rfScrollBarButColor, quint8 rfScrollBarSize,
                 quint8 rfWantVertiLinesYN, quint8 rfUseMnemonicYN, quint8 rfExitOnExitButYN, quint8 rfWantHorLinesYN,
                 quint8 rfPromptOnSingleFldYN, quint8 rfTreatFldAsTitleYN, const QString& rfDefSearchStr,
                 qint16 rfSearchInFldNo, qint16 rfReturnStrOfFldNo, const QString& rfPromptIconDataType,
                 qint16 rfCurSubMenuLevel, const QString& rfPromptNoStrForSubMenu, quint8 rfMoveMouseOnSingleFldYN,
                 quint8 rfWantDataEntryInputYN, const QString& rfCurThumbNailType,
                 quint8 rfRemoveFolderNameFromFileNameYN, quint8 rfUseAnotherBaseFormYN, TForm* rfBaseForm);
    void GetMenu(const GetMenuArgs& args);
    void GetMenu_KeyDown(int Index, int KeyCode, int Shift);
    void GetMenu_KeyChange(int Index);
    void GetMenuProc_Label1_MouseDown(int Index, int Button, int Shift, double x, double y);
    void GetMenuProc_Label1_MouseMove(int Index, int Button, int Shift, double x, double y);
    void GetMenuProc_LABEL2_MouseDown(int Index, int Button, int Shift, double x, double y);
    void GetMenuProc_Image3_MouseDown(int Index, int Button, int Shift, double x, double y);
    void GetMenuProc_LABEL2_MouseUp(int Index, int Button, int Shift, double x, double y);
    void GetMenuProc_Image3_MouseUp(int Index, int Button, int Shift, double x, double y);
    QString GetTextOfDataEntryInput() const;
    void GetMenuProc_Button1_MouseUp(int Index, int Button, int Shift, double x, double y);
    void GetMenuProc_LABEL3_MouseDown(int Index, int Button, int Shift, double x, double y);
    void GetMenuProc_LABEL3_MouseMove(int Index, int Button, int Shift, double x, double y);
    void GetMenuProc_LABEL3_MouseUp(int Index, int Button, int Shift, double x, double y);
    void ShowMenuPopuRecordOnFound(qint32 rfCi);
    void SetMenuClassFont(const QString& rfFontName);
    void SetMenuClassTitle(const QString& rfTitleStr);
    void SetMenuFldTitle(qint16 rfFldNo, const QString& rfTitleStr);
    void ClearAllMenuLabel1();
    void RefreshCurrentMenuPage();
    void ShowMenuTOPPage();
    void SetMenuPromptOnOrOff(quint8 rfOnOrOff);
    // 1 when PromptNoStrForSubMenu contains the record number, found as a plain substring.
    quint8 IsRightArrowOnPrompt(qint16 rfCi) const;
    // The Label1 index of the prompt cell, clamped to the highest loaded Label1.
    qint16 GetCurIndexOfLabel1() const;
    void MoveToSpecifyFldNoForDataEntryInput(qint16 rfFldNo);
    void SetCurFldNoOnLabel1MouseDown(int Index, int Button, int Shift, double x, double y,
                                      const QString& rfOfWhichDataEntry);
    // rfWhat is FLDNO, TOP or CAPTION; anything else gives an empty string, as does a missing
    // label.
    QString GetCurLabel1TOPCaptionFldNo(const QString& rfWhat) const;
    void SetCaptionOfCurLabel1(const QString& rftxt);
    void SetDataOfRowWithGivenFldNo(qint16 rfFldNo, const QString& rftxt);
    void SetDataOfRowWithGivenRowAndFldNo(qint16 rfFldNo, qint32 rfCi, const QString& rftxt);
    void SetTextOfDataEntryInput(const QString& rftxt);
    qint16 GetSelStartOfText1OfDataEntryInput() const;
    qint32 GetMenuLastCi() const { return Ci; }
    QString GetMenuLastPrompt() const;
    qint16 GetMenuLastFldNo() const { return CurFldNo; }
    QString GetDataOfRowWithGivenFldNo(qint16 rfFldNo, qint32 rfCi) const;
    qint16 GetMenuTotHorFld() const { return TotHorFld; }
    qint32 GetTotRecord() const { return TRec; }
    void GoToCiAndShowMenuPage(qint32 rfCi);
    void SetMenuTotRec(qint32 rfTotRec);
    // Nonzero enables. The input form follows only when user input was asked for.
    void SetEnabled(qint16 rfTrueOrFalse);
    void SetFocus();
    // Each field gets rfTotRec + 1 blank slots, and TRec follows.
    void RedimMenuRows(qint32 rfTotRec);
    double GetMenuLeft() const;
    double GetMenuTop() const;
    QString GetMenuFldTitle(qint16 rfFldNo) const;
    TForm* GetMenuForm() const;
    void UnLoadMenuClass();
    // The absolute value of the number; blank or unreadable text gives 0.
    static double ToDbl(const QString& rftxt);
    // Reads the check box widget, not ChkBoxValues.
    quint8 GetMenuCheckBoxValue(qint16 rfIndex) const;
    void SetMenuCheckBoxValue(const QString& rfFrom, qint16 rfIndex, qint16 rfShift, const QString& rfFldName);
    void SelectClearAllCheckBoxes();
    // Restarts the collection, then gathers the non-blank texts of checked visible cells, record
    // by record and field by field.
    void CutCopyChkBoxValues(const QString& rfCutOrCopy);
    // "(n)", with n the number of collected paths not counting the spare, or empty when
    // HasCutCopyEntries is not 1.
    QString GetNoOfFilesToCutCopy() const;
    quint8 HasCutCopyEntries() const;
    // The file operations on the collected paths: 1 when the operation ran, 0 when nothing was
    // collected, the user declined or gave up early. A paste given up early keeps the collection.
    quint8 PasteChkBoxValues(const QString& rfCurFolderName);
    quint8 RenameChkBoxValues();
    quint8 DeleteChkBoxValues();
    // Appends the checked paths not yet in glAlbumBasketList (compared trimmed, upper-cased) to it,
    // in reading order; the collection is empty afterwards.
    void AddToAlbumList();
    // The collected paths, without the spare entry.
    QStringList GetCutCopyEntries() const;
    void EmptyCutCopyList();

private:
    // Definition
    QString MenuOrPopu;
    // Visible fields. Hidden fields follow them in FldDefs and RowData, with one more slot after
    // those.
    qint16 TotHorFld = 0;
    // Record count, never negative; SetMenuCommonData sizes the row arrays to TRec + 1.
    qint32 TRec = 0;
    quint8 TotHiddenFld = 0;
    qint32 MenuForeColor = 0, MenuBackColor = 0, FldForeColor = 0, FldBackColor = 0;
    qint32 PromptForeColor = 0, PromptBackColor = 0;
    QString MenuFontName;
    qint16 MenuFontSize = 0;
    QString FldFontName;
    qint16 FldFontSize = 0;
    QString MenuTextBUI, FldBUI;
    qint16 VertiRowGap = 0;
    QString FindRecordAs;

    // From GetMenu
    quint8 WantVertiLinesYN = 0, WantHorLinesYN = 0, PromptOnSingleFldYN = 0, TreatFldAsTitleYN = 0;
    quint8 WantUserGetInputYN = 0, ShowFldOrTitleYN = 0, RemoveFolderNameFromFileNameYN = 0;
    quint8 MoveMouseOnSingleFldYN = 0, WantDataEntryInputYN = 0;
    qint32 MenuBorderColor = 0;
    qint16 SearchInFldNo = 0, ReturnStrOfFldNo = 0, CurSubMenuLevel = 0;
    QString PromptIconDataType, PromptNoStrForSubMenu, CurThumbNailType;

    qint16 PromptIconLeft = 0, PromptIconWidth = 0;
    std::vector<quint8> PromptIconArray;

    std::vector<FldDef> FldDefs;
    // Cell text by [field][record]. It stays empty for lists other than MENU, where the cell
    // getters give empty strings and the setters do nothing.
    std::vector<std::vector<QString>> RowData;
    qint32 TotFldWidth = 0;

    // Position and page
    qint32 Ci = 0;
    qint32 TopRec = 0;
    // 1-based page row of the prompt, whereas CurFldNo is 0-based.
    qint16 CurRow = 1;
    qint16 CurFldNo = 0;
    qint32 PrevThumbCi = 0;
    qint32 PageDirection = 1; // the way the page last moved, where the next page is made ahead
    // Cut by UnLoadMenuClass, so thumbnails arriving after unloading reach no list.
    QMetaObject::Connection ThumbnailArrivals;
    double MenuLeft = 0, MenuTop = 0, MenuWidth = 0, MenuHeight = 0;
    qint16 RowHeight = 0, TitleHeight = 0, RowsPerPage = 0;
    qint32 VBarWidth = 0, HBarHeight = 0;
    qint16 FirstScrollFld = 1, HScrollBase = 2;
    quint8 PromptOnYN = 0, ClearInputOnKeyYN = 0;
    QString SearchText;
    quint8 AutoRepeatYN = 0, FirstMoveSeenYN = 0, ThumbDragYN = 0;
    qint16 DragStartX = 0, DragStartY = 0, LastDragY = 0;

    // Check boxes and collected files
    qint32 ChkAnchorCi = -1, ChkLowCi = -1, ChkHighCi = -1, ChkAnchorFldNo = 0;
    // Collected paths followed by one empty spare; a single empty entry means nothing is
    // collected.
    QStringList CutCopyList{QString()};
    // The tag CutCopyChkBoxValues was given, such as PLAYLIST from AddToAlbumList.
    QString CutOrCopy;

    // Null once the form is destroyed or after UnLoadMenuClass.
    QPointer<TForm> MenuForm;
    QPointer<TForm> InputForm;
    // When set, UnLoadMenuClass unloads only the list's controls and keeps the forms.
    bool LentForm = false; // the forms are a screen's rfBaseForm

    // Layout: the steps of GetMenu, in order
    void attachForms(const GetMenuArgs& args);
    void takeSwitches(const GetMenuArgs& args);
    bool measurePage(const GetMenuArgs& args);
    void placeTitles();
    void placeCells();
    void placeRowLinesAndCounters();
    void placeScrollBars(const GetMenuArgs& args);
    void placeInputBoxes(const GetMenuArgs& args);
    void showFirstPage(const GetMenuArgs& args);
    void placeTitleButton(int f, double leftDesign);
    void placeCell(int k, int f, int row, double xDesign, double yDesign);
    // Page
    void MoveCurrent(const QString& where);
    void FillPage();
    void DrawRow(int hl);
    Label* rowCell(int k, int f);
    void writeCellCaption(int k, int f, Label& label);
    void refreshCellThumbnail(int k, int f, const Label& label);
    // Thumbnails
    QList<ThumbnailRequest> pageThumbnailRequests(qint32 top, bool onlyNew) const;
    void requestPageThumbnails();
    void thumbnailArrived(const ThumbnailRequest& request);
    void prepareNextPageWhenComplete();
    QSize thumbnailBound(const Label& label) const;
    QString CellText(int f) const;
    QString cellTextAt(int f, qint32 r) const;
    void ShowPageCounters();
    void PlaceVThumb();
    void FitThumbnail(int k);
    void ShowPromptOverlay(Label* label);
    void DrawRowIcon(int f, int k);
    void PlaceEntryButtons(int f, int k, int hl);
    // Movement and search
    void MoveDown();
    void MoveUp();
    void MovePageDown();
    // Fills the page that ends with the current record, which stays current.
    void fillPageEndingAtCurrent();
    void MovePageUp();
    void MoveEnd();
    void MoveHome();
    void MoveField(const QString& dir);
    void ClampFldNo();
    void FindRecord(const QString& text, int fromCurrent);
    bool recordMatches(qint32 i, int f, const QString& s) const;
    int WaitForRelease(int ms);
    void dragVerticalThumb(double y);
    void PlaceHThumb(const QString& dir);
    // Data entry
    void PlaceDataEntryInput();
    void ResetCheckAnchor();
    void focusInputBox();
    // File operations
    quint8 RenameOneFile(const QString& path);
    quint8 RenameInBatch();

    // Helpers
    GenericForm* menuForm() const;
    Label* cellLabel(int k) const;
    QWidget* titleButton(int f) const;
    QWidget* control(ArrayId id, int index) const;
    QLineEdit* inputBox() const;
    QLineEdit* dataEntryBox() const;
    // Empty for any field or record outside RowData.
    QString rowDataAt(int f, qint32 r) const;
    bool isThumbnailList() const { return CurThumbNailType != QLatin1String("NONE"); }
    double cellFontSize() const;
};
