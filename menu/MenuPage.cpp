// The page machinery: position arithmetic, filling a page, drawing a row and its parts.
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "menu/MenuClass.h"
#include "platform/StockPictures.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "services/TextServices.h"
#include "widgets/SkinnedButton.h"

#include <QCheckBox>

namespace {

// A list button picture that is not among the stock icons: the button shows none.
constexpr int NoStockIcon = 111;

} // namespace

// Applies the step, then clamps. For a non-empty list Ci ends in 0..TRec-1, and TopRec is 0 on the
// first record and the last page's start on the last. CurRow ends in 1..RowsPerPage and no higher
// than TRec. An empty where only clamps. With 50 records and 10 rows, BOT gives Ci 49, CurRow 10
// and TopRec 40. With TRec 0, Ci goes to -1 and then to 0.
void MenuClass::MoveCurrent(const QString& where)
{
    if (where == QLatin1String("TOP")) {
        Ci = 0;
        CurRow = 1;
        TopRec = 0;
    } else if (where == QLatin1String("BOT")) {
        Ci = TRec - 1;
        CurRow = RowsPerPage;
    } else if (where == QLatin1String("NEXT")) {
        ++Ci;
        ++CurRow;
    } else if (where == QLatin1String("PREV")) {
        --Ci;
        --CurRow;
    }
    if (Ci >= TRec - 1) {
        Ci = TRec - 1;
        TopRec = qMax(0, TRec - RowsPerPage);
    }
    if (Ci <= 0) {
        Ci = 0;
        TopRec = 0;
    }
    CurRow = static_cast<qint16>(qMax<qint32>(1, qMin<qint32>(qMin<qint32>(CurRow, RowsPerPage), TRec)));
}

// Draws the page starting at Ci and leaves Ci on the last record drawn, with CurRow on its row, so
// callers save and restore Ci. At least one row is drawn, then at most RowsPerPage or TRec rows:
// with 10 rows and 4 records, Ci goes from 0 to 3 and CurRow ends as 4.
void MenuClass::FillPage()
{
    const qint32 previousTop = TopRec;
    TopRec = Ci;
    MoveCurrent("");
    CurRow = 1;
    // PageDirection keeps the last direction the page moved, +1 forward or -1 back. It is left
    // alone when the top did not change.
    if (TopRec != previousTop)
        PageDirection = TopRec > previousTop ? 1 : -1;
    // Thumbnails are asked for before the rows are drawn, and the next page is prepared after.
    if (isThumbnailList())
        requestPageThumbnails();
    for (int drawn = 1;; ++drawn) {
        DrawRow(0);
        if (drawn >= RowsPerPage || drawn >= TRec)
            break;
        MoveCurrent("NEXT");
    }
    if (isThumbnailList())
        prepareNextPageWhenComplete();
    // The counters are computed with Ci and CurRow still on the last drawn row, which
    // ShowPageCounters relies on.
    ShowPageCounters();
}

QSize MenuClass::thumbnailBound(const Label& label) const
{
    // FitThumbnail shows a picture at most a fifth beyond its cell.
    return {RoundUp(1.2 * label.width()), RoundUp(1.2 * (RowHeight - 15) * glScaleY)};
}

// Redraws the page from TopRec, then puts back the current record and row that FillPage moved, and
// highlights it.
void MenuClass::RefreshCurrentMenuPage()
{
    const qint32 keptCi = Ci;
    const qint16 keptRow = CurRow;
    Ci = TopRec;
    FillPage();
    Ci = keptCi;
    CurRow = keptRow;
    MoveCurrent("");
    DrawRow(1);
}

void MenuClass::ShowMenuTOPPage()
{
    DrawRow(0);
    Ci = 0;
    // MoveCurrent raises CurRow 0 to 1.
    CurRow = 0;
    CurFldNo = 0;
    MoveCurrent("");
    RefreshCurrentMenuPage();
}

void MenuClass::SetMenuClassFont(const QString& rfFontName)
{
    MenuFontName = rfFontName;
    if (MenuForm) {
        for (int k : MenuForm->loadedIndexes(ArrayId::Label1)) {
            Label* label = cellLabel(k);
            QFont font = label->font();
            // Only the family changes; each cell keeps its size and style.
            font.setFamily(rfFontName);
            label->setFont(font);
        }
    }
    DrawRow(0);
    RefreshCurrentMenuPage();
}

void MenuClass::SetMenuClassTitle(const QString& rfTitleStr)
{
    if (TreatFldAsTitleYN == 1 && MenuForm)
        SetButtonCaption(*MenuForm, 1, "BUTTON3", rfTitleStr, 0);
}

void MenuClass::ClearAllMenuLabel1()
{
    if (!MenuForm)
        return;
    for (int k : MenuForm->loadedIndexes(ArrayId::Label1))
        cellLabel(k)->setText(QString());
    for (int i = 1; i <= 2; ++i) {
        if (auto* strip = MenuForm->elementAs<Label>(ArrayId::Label2, i))
            strip->setText(QString());
    }
}

QString MenuClass::CellText(int f) const
{
    return cellTextAt(f, Ci);
}

// The text cell f of record r shows, spaced for its alignment.
QString MenuClass::cellTextAt(int f, qint32 r) const
{
    // Returns empty for a record outside the list, for a field whose title button lies wholly left
    // of 0 or right of MenuWidth, and for POPU menus.
    if (r < 0 || r >= TRec)
        return {};
    if (const QWidget* title = titleButton(f); title && (title->x() + title->width() < 0 || title->x() > MenuWidth))
        return {};
    if (MenuOrPopu == QLatin1String("POPU"))
        return {};
    QString t = rowDataAt(f, r);
    if (WantDataEntryInputYN == 1)
        t = TrimSpaces(t);
    const bool known = f >= 0 && static_cast<size_t>(f) < FldDefs.size();
    // DOUBLE fields are reparsed and shown with up to 15 significant digits, formatted, and left
    // blank when zero.
    if (known && FldDefs[static_cast<size_t>(f)].FldDataType == QLatin1String("DOUBLE")) {
        QString number = QString::number(ToDbl(t), 'g', 15);
        t = BlankIfZero(FormatNumberText(number));
    }
    // A field without a definition takes alignment 0, which gets a trailing space; alignment 1
    // gets a leading space, and other values get none.
    const int align = known ? FldDefs[static_cast<size_t>(f)].FldTextAlign : 0;
    if (align == 0)
        t += u' ';
    else if (align == 1)
        t.prepend(u' ');
    return t;
}

// hl 1 draws the current row as the prompt and hl 0 draws it plain. PromptOnYN records which was
// drawn last, even when there is nothing to draw.
void MenuClass::DrawRow(int hl)
{
    if (!MenuForm || TotHorFld <= 0) {
        PromptOnYN = static_cast<quint8>(hl);
        return;
    }
    auto* overlay = MenuForm->elementAs<Label>(ArrayId::Label4, 1);
    // k is the first cell of the current row: row 3 with 4 fields starts at cell 9. The loop stops
    // k at the page's last cell.
    int k = (CurRow - 1) * TotHorFld + 1;
    for (int f = 0; f < TotHorFld && k <= RowsPerPage * TotHorFld; ++f, ++k) {
        // Field 0 stays fixed. After it the loop jumps to FirstScrollFld, skipping fields scrolled
        // out, while k stays consecutive. With FirstScrollFld 3 the fields drawn are 0, 3, 4 in
        // cells 9, 10, 11.
        if (f > 0 && f <= FirstScrollFld)
            f = FirstScrollFld;
        Label* label = rowCell(k, f);
        if (!label) {
            const QWidget* title = titleButton(f);
            // A missing cell past the right edge ends the row; any other missing cell is skipped.
            if (title && title->x() > MenuWidth)
                break;
            continue;
        }
        writeCellCaption(k, f, *label);
        if (isThumbnailList() && hl == 0)
            refreshCellThumbnail(k, f, *label);

        // A plain redraw of the cell under the overlay takes the overlay away with the prompt.
        if (hl == 0 && overlay && overlay->isVisible() && overlay->geometry() == label->geometry())
            overlay->hide();
        // With a single-field prompt only cell CurFldNo is highlighted. The loop ends there, so
        // later cells stay as the last plain draw left them. Other cells get plain colours, pale
        // grey in thumbnail lists.
        if (PromptOnSingleFldYN == 1) {
            if (hl == 1 && f == CurFldNo) {
                label->setBackColor(PromptBackColor);
                label->setForeColor(PromptForeColor);
                ShowPromptOverlay(label);
                break;
            }
            label->setBackColor(isThumbnailList() ? Colour::PaleGrey : MenuBackColor);
            label->setForeColor(MenuForeColor);
        } else if (hl == 1) {
            label->setBackColor(PromptBackColor);
            label->setForeColor(PromptForeColor);
            ShowPromptOverlay(label);
        } else {
            label->setBackColor(MenuBackColor);
            label->setForeColor(MenuForeColor);
        }
        if (PromptIconDataType != QLatin1String("NONE"))
            DrawRowIcon(f, k);
        if (WantDataEntryInputYN == 1)
            PlaceEntryButtons(f, k, hl);
    }
    PromptOnYN = static_cast<quint8>(hl);
}

// The cell k of field f in the current row, placed now when the field lies beyond the page's
// right edge so far; nullptr past the list's width.
Label* MenuClass::rowCell(int k, int f)
{
    // A field not yet placed gets a title button at the previous title's right edge, in unscaled
    // units. With WantVertiLinesYN it also gets a line numbered f+1, running from under the titles
    // to above the horizontal bar and raised to the front.
    if (!titleButton(f) && f > 0) {
        const QWidget* previous = titleButton(f - 1);
        const double left = previous ? (previous->x() + previous->width()) / glScaleX : 0;
        placeTitleButton(f, left);
        if (WantVertiLinesYN == 1) {
            PlaceControl(*MenuForm, f + 1, "LINE1", left, TitleHeight, left, MenuHeight / glScaleY - HBarHeight, "", 0,
                         MenuBorderColor, "", 1, 0, "");
            MenuForm->bringToFront(control(ArrayId::Line1, f + 1));
        }
    }
    const QWidget* title = titleButton(f);
    if (title && title->x() > MenuWidth)
        return nullptr;
    Label* label = cellLabel(k);
    // A missing cell is placed under its title, on row CurRow-1 counted from 0, at the height of
    // the cell before it.
    if (!label && title) {
        const Label* before = cellLabel(k - 1);
        placeCell(k, f, CurRow - 1, title->x() / glScaleX, before ? before->y() / glScaleY : 0);
        label = cellLabel(k);
    }
    return label;
}

void MenuClass::writeCellCaption(int k, int f, Label& label)
{
    QString caption = CellText(f);
    // With RemoveFolderNameFromFileNameYN only the file-name part is shown, plus a trailing space.
    if (RemoveFolderNameFromFileNameYN == 1)
        caption = FileNamePart(caption) + u' ';
    if (PromptIconDataType == QLatin1String("CHECKBOX")) {
        // A blank caption hides the cell's checkbox; DrawRowIcon later applies the same blank test
        // to box, cell and image.
        if (TrimSpaces(caption).isEmpty()) {
            caption.clear();
            if (QWidget* box = control(ArrayId::Check1, k))
                box->hide();
        }
        caption.prepend(QStringLiteral("    "));
    }
    label.setText(caption);
    FitCaption(MenuForm, &label, MenuFontName, RoundToInt(cellFontSize()), MenuTextBUI);
}

// Shows the prompt cell through an overlay carrying the cell's geometry, colours, text, alignment,
// font and tooltip. The cell itself is emptied so its text is not shown twice. The next plain
// DrawRow writes the text again and hides the overlay. Lists with thumbnails get no overlay.
void MenuClass::ShowPromptOverlay(Label* label)
{
    if (CurThumbNailType != QLatin1String("NONE") || !label)
        return;
    auto* overlay = MenuForm->elementAs<Label>(ArrayId::Label4, 1);
    if (!overlay)
        return;
    overlay->hide();
    overlay->setGeometry(label->geometry());
    overlay->setForeColor(PromptForeColor);
    overlay->setBackColor(PromptBackColor);
    overlay->setText(label->text());
    overlay->setAlignment(label->alignment());
    overlay->setFont(label->font());
    overlay->setToolTip(label->toolTip());
    overlay->show();
    label->setText(QString());
}

void MenuClass::DrawRowIcon(int f, int k)
{
    if (PromptIconDataType != QLatin1String("CHECKBOX"))
        return;
    auto* box = MenuForm->elementAs<QCheckBox>(ArrayId::Check1, k);
    // The checkbox takes ChkBoxValues[Ci][f] only when both indexes are in range; otherwise it
    // keeps its state.
    if (box && Ci >= 0 && static_cast<size_t>(Ci) < ChkBoxValues.size() &&
        static_cast<size_t>(f) < ChkBoxValues[static_cast<size_t>(Ci)].size())
        box->setChecked(ChkBoxValues[static_cast<size_t>(Ci)][static_cast<size_t>(f)] == 1);
    // The overlay may hold the caption of the prompt cell, so the cell's own text decides.
    const bool empty = TrimSpaces(CellText(f)).isEmpty();
    for (QWidget* part : {static_cast<QWidget*>(box), control(ArrayId::Label1, k), control(ArrayId::Image1, k)}) {
        if (part)
            part->setVisible(!empty);
    }
}

// Fits the picture into the area above the name line. A picture that fits keeps its own size,
// unstretched.
void MenuClass::FitThumbnail(int k)
{
    auto* image = MenuForm->elementAs<ImageControl>(ArrayId::Image1, k);
    Label* label = cellLabel(k);
    if (!image || !label)
        return;
    const double W = image->picture().width();
    const double H = image->picture().height();
    // The picture area above the name line, in screen pixels.
    const double areaHeight = (RowHeight - 15) * glScaleY;
    const double areaWidth = label->width() - 1;
    image->hide();
    image->setStretch(false);
    int width = RoundToInt(W);
    int height = RoundToInt(H);
    if ((W > areaWidth || H > areaHeight) && W > 0 && H > 0) {
        // a and b are 120 percent of the area against the picture on each axis, and the smaller
        // wins before cutting to the area. Area 100x80 and picture 400x200 give a 30 and b 48, so
        // 120x60, which is cut and stretched to 100x60.
        const int a = RoundToInt(120 * areaWidth / W);
        const int b = RoundToInt(120 * areaHeight / H);
        const int m = qMin(a, b);
        width = RoundToInt(W * m / 100);
        height = RoundToInt(H * m / 100);
        if (width >= areaWidth)
            width = RoundToInt(areaWidth);
        if (height >= areaHeight)
            height = RoundToInt(areaHeight);
        image->setStretch(true);
    }
    // The picture is centred across the cell, and vertically on a line RowHeight/2-8 scaled units
    // above the label's top.
    const int left = RoundToInt(label->x() + areaWidth / 2 - width / 2.0);
    const int top = RoundToInt(label->y() + (8 - RowHeight / 2.0) * glScaleY - height / 2.0);
    image->setGeometry(left, top, width, height);
    image->show();
    label->setTransparent(false);
}

void MenuClass::ShowPageCounters()
{
    if (!MenuForm)
        return;
    // Counts records above and below the page as FillPage leaves it. For page 20 to 29 of 50 with
    // 10 rows, Ci 29 on row 10 gives above 29-10+1=20 and below 50-29-1=20. On a short page CurRow
    // is below RowsPerPage, so below turns negative and the Down strip stays empty.
    qint32 above = CurRow == 1 ? Ci : Ci - RowsPerPage;
    if (RowsPerPage > 1)
        above += 1;
    if (above <= 0 || Ci == 0)
        above = 0;
    qint32 below = CurRow == RowsPerPage ? TRec - Ci - 1 : TRec - Ci - RowsPerPage - 1;
    below = qMin(below, TRec - 1);
    auto* up = MenuForm->elementAs<Label>(ArrayId::Label2, 1);
    auto* down = MenuForm->elementAs<Label>(ArrayId::Label2, 2);
    if (up)
        up->setText(above > 0 ? QStringLiteral(" %1 ..Up").arg(above) : QString());
    if (down)
        down->setText(below > 0 ? QStringLiteral(" %1 ..Down").arg(below) : QString());
}

void MenuClass::PlaceVThumb()
{
    QWidget* thumb = control(ArrayId::Label3, 2);
    auto* line1 = qobject_cast<LineControl*>(control(ArrayId::Line3, 1));
    auto* line2 = qobject_cast<LineControl*>(control(ArrayId::Line3, 2));
    // The thumb moves only when the list is longer than a page and the current record sits on the
    // page's first or last row.
    if (!thumb || !line1 || !line2 || RowsPerPage >= TRec || (CurRow != 1 && CurRow != RowsPerPage))
        return;
    const double top1 = line1->start().y();
    const double top2 = line2->start().y();
    const double step = (top2 - (top1 + thumb->height())) / (TRec - RowsPerPage);
    // Moving forward (Ci at or past PrevThumbCi) the current record is the bottom row, so the page
    // top is Ci-RowsPerPage+1; moving back it is the top. With 110 records, 10 rows and 200 free
    // pixels step is 2, and Ci 49 forward gives 80 pixels.
    const double pos = qMax(0.0, Ci >= PrevThumbCi ? step * (Ci - RowsPerPage + 1) : step * Ci);
    double top = top1 + pos;
    top = qMin(top, top2 - thumb->height());
    top = qMax(top, top1);
    thumb->move(thumb->x(), RoundToInt(top));
    PrevThumbCi = Ci;
}

void MenuClass::PlaceEntryButtons(int f, int k, int hl)
{
    const Label* cell = cellLabel(k);
    if (!cell || f < 0 || static_cast<size_t>(f) >= FldDefs.size())
        return;
    const FldDef& fld = FldDefs[static_cast<size_t>(f)];
    GenericForm& form = *MenuForm;
    const double top = cell->y() / glScaleY;
    // right is where the add button goes. The list button sits 20 units further left when there is
    // an add button.
    const double right = (cell->x() + cell->width()) / glScaleX - 21;
    auto place = [&](const QString& kind, int family, double offset, int picture) {
        const bool existed = form.element(ButLabelOf(family), k) != nullptr;
        if (!existed)
            PlaceButton(form, k, kind, right - offset, top, 20, RowHeight, "", MenuForeColor, MenuBackColor,
                        MenuFontName, MenuFontSize, 0, MenuTextBUI, picture, 0, 0, 16, 16);
        // A button that already existed gets -1 on a highlight pass and 0 on a plain one. A new
        // button is set to 0 only on a plain pass.
        if (hl == 0 || existed)
            SetButtonVisible(form, k, kind, hl == 1 ? -1 : 0);
    };
    if (fld.WantAddButYN != 0)
        place("BUTTON3", 3, 0, StockIconNo::Plus);
    if (fld.WantListButYN != 0) {
        // WantListButYN picks the picture: 2 slanted strokes, 3 none, 5 an arrow left, and any
        // other nonzero value an arrow down.
        int picture = StockIconNo::ArrowDown;
        if (fld.WantListButYN == 2)
            picture = StockIconNo::SlantedStrokes;
        else if (fld.WantListButYN == 3)
            picture = NoStockIcon;
        else if (fld.WantListButYN == 5)
            picture = StockIconNo::ArrowLeft;
        place("BUTTON4", 4, fld.WantAddButYN != 0 ? 20 : 0, picture);
    }
}
