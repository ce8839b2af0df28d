// Building a list's screen: titles, cells, icon column, lines, counters, scroll bars, boxes.
#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "menu/MenuClass.h"
#include "platform/StockPictures.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "services/TextServices.h"
#include "widgets/SkinnedButton.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Sets the box's text and background colours through a copy of its palette.
void setBoxColours(QLineEdit* box, qint32 fore, qint32 back)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, ColourToQColor(fore));
    palette.setColor(QPalette::Base, ColourToQColor(back));
    box->setPalette(palette);
}

// Places a 16 by 16 stock-icon arrow and raises it above the bar labels placed before it.
void placeArrow(GenericForm& form, int index, double left, double top, int icon)
{
    PlaceControl(form, index, "IMAGE3", left, top, 16, 16, "", 0, 0, "", 0, 0, "");
    if (auto* arrow = form.elementAs<ImageControl>(ArrayId::Image3, index)) {
        arrow->setPicture(Picture(StockIcon(icon)));
        form.bringToFront(arrow);
    }
}

// Places a bordered label used as a scroll-bar track or thumb; it returns null when the element is
// not found.
Label* placeBarLabel(GenericForm& form, int index, double left, double top, double width, double height, qint32 back)
{
    PlaceControl(form, index, "LABEL3", left, top, width, height, "", 0, back, "ARIAL", 8, 0, "");
    auto* label = form.elementAs<Label>(ArrayId::Label3, index);
    if (label)
        label->setBorder(true);
    return label;
}

// The line's end point goes where other controls take width and height; the line is raised so that
// cells do not cover it.
void placeLine(GenericForm& form, const QString& kind, ArrayId id, int index, double x1, double y1, double x2,
               double y2, qint32 colour)
{
    PlaceControl(form, index, kind, x1, y1, x2, y2, "", 0, colour, "", 1, 0, "");
    form.bringToFront(form.elementAs<QWidget>(id, index));
}

// A cell's box only shows the stored value, which the list's form procedure changes: a click must
// not tick the box on its own once the procedure has drawn it.
void MirrorStoredValue(QCheckBox* box)
{
    // The property marks a box that is already connected. Placing the same cell again adds no
    // second handler, and with two handlers the box would be flipped twice, so a click would tick
    // it after all.
    if (!box || box->property("pixaroMirrors").toBool())
        return;
    box->setProperty("pixaroMirrors", true);
    // clicked carries the new state, so setChecked(!checked) puts back the state from before the
    // click; setChecked does not emit clicked, so this does not loop.
    QObject::connect(box, &QAbstractButton::clicked, box, [box](bool checked) { box->setChecked(!checked); });
}

} // namespace

GenericForm* MenuClass::menuForm() const
{
    return MenuForm.data();
}

QWidget* MenuClass::control(ArrayId id, int index) const
{
    return MenuForm ? MenuForm->elementAs<QWidget>(id, index) : nullptr;
}

// Cells are Label1 elements numbered from 1, row by row: k = row * TotHorFld + field + 1.
Label* MenuClass::cellLabel(int k) const
{
    return MenuForm ? MenuForm->elementAs<Label>(ArrayId::Label1, k) : nullptr;
}

// Title buttons are numbered from 1, so field f is button f + 1.
QWidget* MenuClass::titleButton(int f) const
{
    return control(ButLabelOf(1), f + 1);
}

// The type-ahead box sits on InputForm and the data-entry box sits on MenuForm. Both are Text1
// index 1, and each is null unless its switch is 1.
QLineEdit* MenuClass::inputBox() const
{
    if (WantUserGetInputYN != 1 || !InputForm)
        return nullptr;
    return InputForm->elementAs<QLineEdit>(ArrayId::Text1, 1);
}

QLineEdit* MenuClass::dataEntryBox() const
{
    if (WantDataEntryInputYN != 1 || !MenuForm)
        return nullptr;
    return MenuForm->elementAs<QLineEdit>(ArrayId::Text1, 1);
}

void MenuClass::focusInputBox()
{
    if (QLineEdit* box = inputBox())
        box->setFocus(Qt::OtherFocusReason);
}

// Example for thumbnail lists: glScaleX 1.25 and glScaleY 1 give 8 * 1.45 = 11.6.
double MenuClass::cellFontSize() const
{
    if (isThumbnailList())
        return 8 * (glScaleX / glScaleY + 0.2);
    // The cell is placed with the scaled size, which placing scales once more.
    return ScaledFontSize(RoundToInt(ScaledFontSize(MenuFontSize)));
}

// The button is placed in design pixels. It is hidden when titles are off, or when BUTTON3 shows
// the first field's title across the whole list.
void MenuClass::placeTitleButton(int f, double leftDesign)
{
    const FldDef& fld = FldDefs[static_cast<size_t>(f)];
    PlaceButton(*MenuForm, f + 1, "BUTTON1", leftDesign, 0, fld.FldWidth, TitleHeight, fld.FldTitle, FldForeColor,
                FldBackColor, FldFontName, FldFontSize, fld.FldTextAlign, FldBUI, 0, 0, 0, 0, 0);
    if (ShowFldOrTitleYN == 0 || TreatFldAsTitleYN == 1)
        SetButtonVisible(*MenuForm, f + 1, "BUTTON1", 0);
}

// k is the cell's index, f its field and row its 0-based row on the page; the positions are in
// design pixels.
void MenuClass::placeCell(int k, int f, int row, double xDesign, double yDesign)
{
    GenericForm& form = *MenuForm;
    const FldDef& fld = FldDefs[static_cast<size_t>(f)];
    PlaceControl(form, k, "LABEL1", xDesign, yDesign, fld.FldWidth, RowHeight - 1, "", MenuForeColor, MenuBackColor,
                 MenuFontName, RoundToInt(ScaledFontSize(MenuFontSize)), fld.FldTextAlign, MenuTextBUI);
    Label* label = cellLabel(k);
    if (!label)
        return;
    label->setTransparent(true);
    // The distance that moves the name line to the bottom 15 design pixels of a row: RowHeight 40
    // at glScaleY 1 gives 25.
    const int nameLineShift = RoundToInt((RowHeight - 15) * glScaleY);
    if (isThumbnailList()) {
        label->hide();
        label->move(label->x() + 2, label->y());
        // The width check keeps the narrowed label from getting a negative width.
        if (label->width() > 5)
            label->resize(label->width() - 5, label->height());
        label->setFont(FontFor(MenuFontName, cellFontSize(), MenuTextBUI));
        // In thumbnail lists only a 15-pixel name line at the cell's foot stays visible, below the
        // bordered picture that placeCells adds.
        label->setGeometry(label->x(), label->y() + nameLineShift, label->width(), RoundToInt(15 * glScaleY));
        label->show();
    }

    if (PromptIconDataType == QLatin1String("CHECKBOX")) {
        // The check box is 15 wide and 7 shorter than the label, and sits 1 right and 2 down from
        // the cell's corner.
        PlaceControl(form, k, "CHECK1", xDesign + 1, yDesign + 2, 15, label->height() - 7, "", MenuForeColor,
                     MenuBackColor, MenuFontName, MenuFontSize, 0, MenuTextBUI);
        label->setGeometry(label->x() + 1, label->y(), qMax(0, label->width() - 1), label->height());
        MirrorStoredValue(form.elementAs<QCheckBox>(ArrayId::Check1, k));
        // In thumbnail lists the box moves down with the name line and is raised above the
        // picture.
        if (auto* box = form.elementAs<QCheckBox>(ArrayId::Check1, k); box && isThumbnailList()) {
            box->hide();
            box->move(box->x() + 4, box->y() + nameLineShift);
            form.bringToFront(box);
            box->show();
        }
    } else if (PromptIconDataType == QLatin1String("NONE") || PromptIconDataType == QLatin1String("FILE") ||
               PromptIconDataType == QLatin1String("ICON")) {
        // NONE, FILE and ICON lists each get an image at PromptIconLeft the full row high; only
        // ICON moves the text 16 pixels right to clear it.
        PlaceControl(form, k, "IMAGE1", PromptIconLeft, yDesign, PromptIconWidth, RowHeight, "", 0, 0, "", 0, 0, "");
        form.bringToFront(control(ArrayId::Image1, k));
        if (PromptIconDataType == QLatin1String("ICON"))
            label->setGeometry(label->x() + 16, label->y(), qMax(0, label->width() - 16), label->height());
    }

    // Sub-menu arrows are placed only when a row string is given and titles are shown.
    if (!TrimSpaces(PromptNoStrForSubMenu).isEmpty() && ShowFldOrTitleYN == 1) {
        const Label* rowStart = cellLabel(row * TotHorFld + 1);
        // The row's first cell gives the left edge in design pixels, from which the arrow sits 16
        // scaled pixels inside the list's right edge; xDesign is used when that label is missing.
        const double left = (rowStart ? rowStart->x() / glScaleX : xDesign) + MenuWidth - 16 * glScaleX;
        // The size is divided by the scales so that it ends at 16 pixels once placing scales it.
        PlaceControl(form, k, "IMAGE2", left, yDesign + 2 * glScaleY, 16 / glScaleX, 16 / glScaleY, "", 0, 0, "", 0, 0,
                     "");
        if (auto* arrow = form.elementAs<ImageControl>(ArrayId::Image2, k)) {
            form.bringToFront(arrow);
            // The 0-based row as two zero-padded digits, so row 3 is "03"; the arrow picture is
            // set only when the row string contains it.
            if (PromptNoStrForSubMenu.contains(QStringLiteral("%1").arg(row, 2, 10, QChar('0'))))
                arrow->setPicture(Picture(StockIcon(StockIconNo::ArrowRight)));
        }
    }
}

// Packs the positional arguments, in the same order, into GetMenuArgs.
void MenuClass::GetMenu(const QString& rfProcName, double rfMenuLeft, double rfMenuTop, double rfMenuWidth,
                        double rfMenuHeight, quint8 rfWantUserGetInputYN, double rfUserGILeft, double rfUserGITop,
                        double rfUserGIWidth, double rfUserGIHeight, quint8 rfWantBorderYN, quint8 rfShowFldOrTitleYN,
                        qint32 rfMenuBorderColor, qint32 rfScrollBarColor, qint32 rfScrollBarButColor,
                        quint8 rfScrollBarSize, quint8 rfWantVertiLinesYN, quint8 rfUseMnemonicYN,
                        quint8 rfExitOnExitButYN, quint8 rfWantHorLinesYN, quint8 rfPromptOnSingleFldYN,
                        quint8 rfTreatFldAsTitleYN, const QString& rfDefSearchStr, qint16 rfSearchInFldNo,
                        qint16 rfReturnStrOfFldNo, const QString& rfPromptIconDataType, qint16 rfCurSubMenuLevel,
                        const QString& rfPromptNoStrForSubMenu, quint8 rfMoveMouseOnSingleFldYN,
                        quint8 rfWantDataEntryInputYN, const QString& rfCurThumbNailType,
                        quint8 rfRemoveFolderNameFromFileNameYN, quint8 rfUseAnotherBaseFormYN, TForm* rfBaseForm)
{
    GetMenu(GetMenuArgs{rfProcName,
                        rfMenuLeft,
                        rfMenuTop,
                        rfMenuWidth,
                        rfMenuHeight,
                        rfWantUserGetInputYN,
                        rfUserGILeft,
                        rfUserGITop,
                        rfUserGIWidth,
                        rfUserGIHeight,
                        rfWantBorderYN,
                        rfShowFldOrTitleYN,
                        rfMenuBorderColor,
                        rfScrollBarColor,
                        rfScrollBarButColor,
                        rfScrollBarSize,
                        rfWantVertiLinesYN,
                        rfUseMnemonicYN,
                        rfExitOnExitButYN,
                        rfWantHorLinesYN,
                        rfPromptOnSingleFldYN,
                        rfTreatFldAsTitleYN,
                        rfDefSearchStr,
                        rfSearchInFldNo,
                        rfReturnStrOfFldNo,
                        rfPromptIconDataType,
                        rfCurSubMenuLevel,
                        rfPromptNoStrForSubMenu,
                        rfMoveMouseOnSingleFldYN,
                        rfWantDataEntryInputYN,
                        rfCurThumbNailType,
                        rfRemoveFolderNameFromFileNameYN,
                        rfUseAnotherBaseFormYN,
                        rfBaseForm});
}

// The order matters. measurePage needs the switches and sets the RowsPerPage that the cells and
// lines use. Every placement before showFirstPage is in design pixels, and showFirstPage turns
// MenuWidth and MenuHeight into screen pixels. When no row fits, the form is left unshown.
void MenuClass::GetMenu(const GetMenuArgs& args)
{
    attachForms(args);
    takeSwitches(args);
    if (!measurePage(args))
        return;
    placeTitles();
    placeCells();
    placeRowLinesAndCounters();
    placeScrollBars(args);
    if (args.rfWantBorderYN == 1) {
        // A border rectangle over the whole list, raised above the cells.
        PlaceControl(*MenuForm, 1, "RECT", 0, 0, MenuWidth, MenuHeight, "", 0, 0, "", 1, 0, "");
        MenuForm->bringToFront(control(ArrayId::Shape1, 1));
    }
    placeInputBoxes(args);
    showFirstPage(args);

    // Design pixels end here: the form goes to its place in screen pixels.
    MenuForm->setBackColor(MenuBackColor);
    // MenuWidth and MenuHeight are already scaled, so only left and top are scaled here.
    MenuForm->setGeometry(RoundToInt(args.rfMenuLeft * glScaleX), RoundToInt(args.rfMenuTop * glScaleY),
                          RoundToInt(MenuWidth), RoundToInt(MenuHeight));
    MenuForm->show();
    MenuForm->raise();
    focusInputBox();
    // A data-entry list starts again at row 1, field 0 once its first page is shown, and the box
    // is laid over that cell.
    if (WantDataEntryInputYN == 1) {
        CurRow = 1;
        CurFldNo = 0;
        PlaceDataEntryInput();
    }
}

// The list draws on a form of its own, or on the screen's form when it lends one; the events of
// both go to the screen's procedure.
void MenuClass::attachForms(const GetMenuArgs& args)
{
    // A form is lent only when the flag is 1 and a base form is given. Otherwise the list's own
    // form is created once and kept for later calls.
    LentForm = args.rfUseAnotherBaseFormYN == 1 && args.rfBaseForm;
    if (LentForm) {
        MenuForm = args.rfBaseForm;
        InputForm = args.rfBaseForm;
    } else if (!MenuForm) {
        MenuForm = new TForm(glMainFrame ? glMainFrame->clientArea() : nullptr);
    }
    glCurFormProc = args.rfProcName;
    MenuForm->Tag = args.rfProcName;
}

void MenuClass::takeSwitches(const GetMenuArgs& args)
{
    WantVertiLinesYN = args.rfWantVertiLinesYN;
    WantHorLinesYN = args.rfWantHorLinesYN;
    PromptOnSingleFldYN = args.rfPromptOnSingleFldYN;
    MenuBorderColor = args.rfMenuBorderColor;
    TreatFldAsTitleYN = args.rfTreatFldAsTitleYN;
    WantUserGetInputYN = args.rfWantUserGetInputYN;
    SearchInFldNo = args.rfSearchInFldNo;
    ReturnStrOfFldNo = args.rfReturnStrOfFldNo;
    ResetCheckAnchor();
    ShowFldOrTitleYN = args.rfShowFldOrTitleYN;
    FirstScrollFld = 1;
    FirstMoveSeenYN = 0;
    PromptIconDataType = args.rfPromptIconDataType;
    // One row of zeros for each record from 0 to TRec, each TotHorFld wide, so TRec and TotHorFld
    // must be set before GetMenu.
    if (PromptIconDataType == QLatin1String("CHECKBOX"))
        ChkBoxValues.assign(static_cast<size_t>(TRec) + 1, std::vector<quint8>(static_cast<size_t>(TotHorFld), 0));
    moAllChkBoxesSelectedYN = 0;
    CurThumbNailType = args.rfCurThumbNailType;
    RemoveFolderNameFromFileNameYN = args.rfRemoveFolderNameFromFileNameYN;
    CurSubMenuLevel = args.rfCurSubMenuLevel;
    PromptNoStrForSubMenu = args.rfPromptNoStrForSubMenu;
    MoveMouseOnSingleFldYN = args.rfMoveMouseOnSingleFldYN;
    WantDataEntryInputYN = args.rfWantDataEntryInputYN;
}

// Title and row heights, rows per page and which scroll bars the list needs; false when not
// even one row fits.
bool MenuClass::measurePage(const GetMenuArgs& args)
{
    const bool dataEntry = WantDataEntryInputYN == 1;
    // Data-entry lists have no bars, so the bar size counts as 0 throughout.
    const int barSize = dataEntry ? 0 : args.rfScrollBarSize;
    MenuWidth = args.rfMenuWidth;
    MenuHeight = args.rfMenuHeight;
    MenuLeft = 0;
    MenuTop = 0;
    TitleHeight =
        ShowFldOrTitleYN == 0
            ? 0
            : static_cast<qint16>(RoundToInt(MeasureLineHeight(MenuForm, FldFontName, FldFontSize, FldBUI) + 3));
    RowHeight = static_cast<qint16>(RoundToInt(MeasureLineHeight(MenuForm, MenuFontName, MenuFontSize, MenuTextBUI)));
    if (ShowFldOrTitleYN == 1 && MenuHeight <= 70)
        MenuHeight = 70;
    // A first guess at the horizontal bar, used only for RowsPerPage; it is decided again below
    // once the vertical bar's width is known.
    HBarHeight = MenuWidth >= TotFldWidth + barSize ? 0 : barSize;
    const int rowPitch = RowHeight + VertiRowGap;
    // Guards the divisions below against a zero or negative row pitch.
    if (rowPitch <= 0)
        return false;
    // Example: MenuHeight 300, TitleHeight 20, HBarHeight 16 and row pitch 20 give (300 - 20 - 30
    // - 16) / 20 = 11 rows, with integer division.
    if (ShowFldOrTitleYN == 1)
        RowsPerPage = static_cast<qint16>(RoundToInt(MenuHeight - TitleHeight - 30 - HBarHeight) / rowPitch);
    else
        RowsPerPage = static_cast<qint16>(RoundToInt(MenuHeight) / rowPitch);
    if (RowsPerPage < 1)
        return false;
    // With fewer records than rows the page shrinks to TRec rows; data-entry lists keep every row.
    if (RowsPerPage >= TRec && !dataEntry)
        RowsPerPage = static_cast<qint16>(TRec);
    VBarWidth = barSize;
    HBarHeight = barSize;
    if (RowsPerPage >= TRec || dataEntry)
        VBarWidth = 0;
    // TotFldWidth grows by the vertical bar's width, so the horizontal bar appears only when the
    // fields plus that bar are wider than the list.
    TotFldWidth += VBarWidth;
    if (MenuWidth >= TotFldWidth || dataEntry)
        HBarHeight = 0;
    return true;
}

// A title button per field (the last one widened to the list's width) and the lines between
// fields; one title across the list when the first field's title stands for all.
void MenuClass::placeTitles()
{
    GenericForm& form = *MenuForm;
    double x = 0;
    for (int f = 0; f < TotHorFld; ++f) {
        FldDef& fld = FldDefs[static_cast<size_t>(f)];
        // The last field fills the rest of the list. Example: MenuWidth 400, x 300 and VBarWidth
        // 16 give 84.
        if (f == TotHorFld - 1 && MenuWidth >= TotFldWidth && ShowFldOrTitleYN == 1)
            fld.FldWidth = static_cast<qint16>(RoundToInt(MenuWidth - x - VBarWidth));
        // Fields that start beyond the list's width are not placed.
        if (x > MenuWidth)
            break;
        placeTitleButton(f, x);
        // Each field except the first gets a line at its left edge, running from the titles down
        // to the horizontal bar.
        if (WantVertiLinesYN == 1 && f > 0)
            placeLine(form, "LINE1", ArrayId::Line1, f + 1, x, TitleHeight, x, MenuHeight - HBarHeight,
                      MenuBorderColor);
        x += fld.FldWidth;
    }
    // One button the whole width, showing the first field's title with alignment 2.
    if (TreatFldAsTitleYN == 1 && ShowFldOrTitleYN == 1 && TotHorFld > 0)
        PlaceButton(form, 1, "BUTTON3", 0, 0, MenuWidth, TitleHeight, FldDefs[0].FldTitle, FldForeColor, FldBackColor,
                    FldFontName, FldFontSize, 2, FldBUI, 0, 0, 0, 0, 0);
}

// A page of cells, and in thumbnail lists a bordered picture per cell.
void MenuClass::placeCells()
{
    GenericForm& form = *MenuForm;
    // Rows start 15 below the titles, leaving room for the upper counter strip.
    double y = ShowFldOrTitleYN == 1 ? TitleHeight + 15 : 0;
    for (int j = 0; j < RowsPerPage; ++j) {
        double x = 1;
        int k = j * TotHorFld + 1;
        // The row stops at the first field that starts beyond the list's width.
        for (int f = 0; f < TotHorFld && x <= MenuWidth; ++f, ++k) {
            placeCell(k, f, j, x, y);
            x += FldDefs[static_cast<size_t>(f)].FldWidth;
        }
        y += RowHeight + VertiRowGap;
    }
    if (!isThumbnailList())
        return;
    // Each cell gets a bordered, pointing-hand image, placed here with zero size.
    for (int k = 1; k <= RowsPerPage * TotHorFld; ++k) {
        PlaceControl(form, k, "IMAGE1", 0, 0, 0, 0, "", 0, 0, "", 0, 0, "");
        if (auto* image = form.elementAs<ImageControl>(ArrayId::Image1, k)) {
            image->setBorder(true);
            image->setCursor(StockCursor(StockCursorNo::PointingHand));
        }
    }
}

// The lines between rows, the prompt's overlay and the two counter strips above and below.
void MenuClass::placeRowLinesAndCounters()
{
    GenericForm& form = *MenuForm;
    if (WantHorLinesYN == 1) {
        // The lines start 2 above the first row, and RowsPerPage + 1 of them also close off the
        // last row.
        double y = TitleHeight + 13;
        for (int i = 1; i <= RowsPerPage + 1; ++i, y += RowHeight + VertiRowGap)
            placeLine(form, "LINE2", ArrayId::Line2, i, 0, y, MenuWidth - VBarWidth, y, MenuBorderColor);
    }
    // LABEL4 is the prompt's overlay; it is placed with zero size and hidden.
    PlaceControl(form, 1, "LABEL4", 0, 0, 0, 0, "", MenuForeColor, MenuBackColor, MenuFontName, MenuFontSize, 0,
                 MenuTextBUI);
    if (QWidget* overlay = control(ArrayId::Label4, 1)) {
        overlay->hide();
        // A press on the prompt cell belongs to the cell beneath.
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int i = 1; i <= 2; ++i) {
        // Strip 1 sits just under the titles and strip 2 sits 15 above the horizontal bar.
        const double top = i == 1 ? TitleHeight : MenuHeight - 15 - HBarHeight;
        PlaceControl(form, i, "LABEL2", 1, top, MenuWidth - VBarWidth - 1, 12, "", MenuForeColor, MenuBackColor,
                     "ARIAL", 8, 0, "1");
        if (auto* strip = form.elementAs<Label>(ArrayId::Label2, i)) {
            strip->setCursor(StockCursor(StockCursorNo::PointingHand));
            strip->setTransparent(true);
            // The strips are hidden when every record fits on one page, except in data-entry
            // lists.
            if (RowsPerPage >= TRec && WantDataEntryInputYN != 1)
                strip->hide();
        }
    }
}

// The home-made bars: a track, two end lines, two arrows and a thumb sized by the hidden part.
void MenuClass::placeScrollBars(const GetMenuArgs& args)
{
    GenericForm& form = *MenuForm;
    const bool dataEntry = WantDataEntryInputYN == 1;
    const double s = dataEntry ? 0 : args.rfScrollBarSize;
    // The vertical bar appears only when there are more records than rows.
    if (RowsPerPage < TRec && !dataEntry) {
        placeBarLabel(form, 1, MenuWidth - s + 1, TitleHeight - 1, s, MenuHeight + 1 - TitleHeight,
                      args.rfScrollBarColor);
        placeLine(form, "LINE3", ArrayId::Line3, 1, MenuWidth - s + 1, TitleHeight + 15, MenuWidth - 1,
                  TitleHeight + 15, MenuBorderColor);
        placeLine(form, "LINE3", ArrayId::Line3, 2, MenuWidth - s + 1, MenuHeight - 15, MenuWidth - 1, MenuHeight - 15,
                  MenuBorderColor);
        placeArrow(form, 1, MenuWidth - s + s / 2 - 4, TitleHeight + 4, StockIconNo::ArrowUp);
        placeArrow(form, 2, MenuWidth - s + s / 2 - 4, MenuHeight - 12, StockIconNo::ArrowDown);
        // The thumb is the track between the end lines, less 5 per hidden record, and at least 20.
        // Example: TitleHeight 20 and MenuHeight 300 give |35 - 285| = 250; TRec 50 and 11 rows
        // hide 39, giving 250 - 195 = 55.
        const double d = qMax(20.0, qAbs(TitleHeight + 15 - (MenuHeight - 15)) - (TRec - RowsPerPage) * 5.0);
        form.bringToFront(
            placeBarLabel(form, 2, MenuWidth - s + 1, TitleHeight + 15, s - 1, d, args.rfScrollBarButColor));
    }
    // The horizontal bar appears only when the fields are wider than the list.
    if (TotFldWidth > MenuWidth && !dataEntry) {
        const double h = HBarHeight;
        placeBarLabel(form, 3, 0, MenuHeight - h, MenuWidth - VBarWidth + 1, h, args.rfScrollBarColor);
        placeLine(form, "LINE3", ArrayId::Line3, 3, 15, MenuHeight - h, 15, MenuHeight, MenuBorderColor);
        placeLine(form, "LINE3", ArrayId::Line3, 4, MenuWidth - s + 1, MenuHeight - h, MenuWidth - s + 1, MenuHeight,
                  MenuBorderColor);
        placeArrow(form, 3, 4, MenuHeight - 15, StockIconNo::ArrowLeft);
        placeArrow(form, 4, MenuWidth - 13, MenuHeight - 15, StockIconNo::ArrowRight);
        // The line's own x: its widget box is widened for the pen.
        const auto* line4 = qobject_cast<LineControl*>(control(ArrayId::Line3, 4));
        const double line4X = line4 ? line4->start().x() / glScaleX : MenuWidth - s + 1;
        const double e = qMax(20.0, line4X - (TotHorFld * 5 + 5));
        form.bringToFront(placeBarLabel(form, 4, 15, MenuHeight - h, e, h, args.rfScrollBarButColor));
        // FirstScrollFld is 1 from takeSwitches, so this is 2.
        HScrollBase = static_cast<qint16>(FirstScrollFld + 1);
    }
}

// A data-entry list types into a box over its prompt; a list with type-ahead into a box on a
// form of its own, placed where the screen asks (often far outside the visible area).
void MenuClass::placeInputBoxes(const GetMenuArgs& args)
{
    // Both boxes share this font, scaled by the same formula as thumbnail cells.
    const QFont boxFont = FontFor(MenuFontName, MenuFontSize * (glScaleX / glScaleY + 0.2), "1");
    const int boxHeight = RoundToInt(RowHeight * glScaleY);
    if (WantDataEntryInputYN == 1) {
        // Data-entry lists drop the type-ahead box and both bars, so inputBox returns null from
        // here on.
        WantUserGetInputYN = 0;
        VBarWidth = 0;
        HBarHeight = 0;
        // The box gets fixed white-on-red colours, 40 characters and no frame. Its width and
        // position come later from PlaceDataEntryInput.
        if (auto* box = static_cast<QLineEdit*>(MenuForm->load(ArrayId::Text1, 1))) {
            setBoxColours(box, Colour::White, Colour::Red);
            box->setFont(boxFont);
            box->resize(box->width(), boxHeight);
            box->setMaxLength(40);
            box->setFrame(false);
            box->clear();
            box->show();
            box->setFocus(Qt::OtherFocusReason);
        }
        CurRow = 1;
        CurFldNo = 0;
    }
    if (WantUserGetInputYN != 1)
        return;
    // Created once and kept for later calls.
    if (!InputForm)
        InputForm = new TForm(glMainFrame ? glMainFrame->clientArea() : nullptr);
    const int width = RoundToInt(args.rfUserGIWidth * glScaleX);
    if (auto* box = static_cast<QLineEdit*>(InputForm->load(ArrayId::Text1, 1))) {
        box->setGeometry(0, 0, width, boxHeight);
        setBoxColours(box, PromptForeColor, PromptBackColor);
        box->setFont(boxFont);
        box->setMaxLength(40);
        box->show();
    }
    InputForm->Tag = args.rfProcName;
    InputForm->setBackColor(MenuBackColor);
    // The input form is exactly the box's size, at the position the caller gives in design pixels.
    InputForm->setGeometry(RoundToInt(args.rfUserGILeft * glScaleX), RoundToInt(args.rfUserGITop * glScaleY), width,
                           boxHeight);
    InputForm->show();
    focusInputBox();
}

// Screen pixels from here on: the first page with its prompt, moved to the default search's
// record when there is one.
void MenuClass::showFirstPage(const GetMenuArgs& args)
{
    // MenuWidth and MenuHeight are screen pixels from here on, which GetMenu's final setGeometry
    // relies on.
    MenuWidth *= glScaleX;
    MenuHeight *= glScaleY;
    PrevThumbCi = 0;
    MoveCurrent("TOP");
    FillPage();
    MoveCurrent("TOP");
    DrawRow(1);
    PromptOnYN = 1;
    // A default search moves to its record and sets ClearInputOnKeyYN.
    if (!TrimSpaces(args.rfDefSearchStr).isEmpty()) {
        ClearInputOnKeyYN = 1;
        FindRecord(args.rfDefSearchStr, 1);
    }
    QLineEdit* box = inputBox();
    if (!box)
        return;
    box->setText(SearchText);
    box->setCursorPosition(0);
    // With more than one non-blank character the cursor stays at 0 and the flag is set. Otherwise
    // the flag is cleared and the cursor goes after the first character.
    if (TrimmedLength(box->text()) > 1) {
        ClearInputOnKeyYN = 1;
    } else {
        ClearInputOnKeyYN = 0;
        box->setCursorPosition(1);
    }
}
