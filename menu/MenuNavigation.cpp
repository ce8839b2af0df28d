// Keys, movements, the mouse on cells, counter strips, arrows and the home-made scroll bars.
#include "framework/KeyCodes.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "menu/MenuClass.h"
#include "platform/Keys.h"
#include "platform/Timing.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"

#include <QLineEdit>

// Escape closes the menu before anything else. Keys below 32 or from 128 up are treated as
// movement keys; printable keys feed the type-ahead search.
void MenuClass::GetMenu_KeyDown(int, int KeyCode, int Shift)
{
    if (KeyCode == VirtualKey::Escape) {
        UnLoadMenuClass();
        return;
    }
    QLineEdit* box = inputBox();
    // Any non-printable key ends a type-ahead: a box holding text is emptied first, so the next
    // letter starts a new search.
    if (KeyCode < 32 || KeyCode >= 128) {
        if (box && !box->text().isEmpty())
            box->clear();
        switch (KeyCode) {
        case MappedKey::Down: MoveDown(); break;
        case MappedKey::Up: MoveUp(); break;
        case MappedKey::PageDown: MovePageDown(); break;
        case MappedKey::PageUp: MovePageUp(); break;
        case MappedKey::End: MoveEnd(); break;
        case MappedKey::Home: MoveHome(); break;
        case MappedKey::Left: MoveField("LEFT"); break;
        case MappedKey::Right: MoveField("RIGHT"); break;
        case VirtualKey::Enter:
            // Enter only records itself in MenuLastKey, and only without Shift.
            if (Shift == 0)
                MenuLastKey = VirtualKey::Enter;
            break;
        default: break;
        }
        return;
    }
    const QString typed(QChar(static_cast<char16_t>(KeyCode)));
    // In TYPED mode the search string is the box text plus the new character. SearchText first
    // takes the box text as it was, and FindRecord replaces it only on a match. So when
    // GetMenu_KeyChange writes SearchText back into the box, a character that matched nothing is
    // dropped.
    if (FindRecordAs == QLatin1String("TYPED")) {
        // ClearInputOnKeyYN makes the first typed key start from an empty box, once.
        if (ClearInputOnKeyYN == 1) {
            if (box)
                box->clear();
            ClearInputOnKeyYN = 0;
        }
        if (box) {
            SearchText = box->text();
            FindRecord(box->text() + typed, 0);
        } else {
            FindRecord(typed, 0);
        }
    } else if (FindRecordAs == QLatin1String("WITHHOTKEY")) {
        // With hot keys each key is searched alone; FindRecord adds the hot-key marker.
        FindRecord(typed, 0);
    }
}

// Puts SearchText into the box with the cursor at its end, then empties SearchText so it serves
// one key change only.
void MenuClass::GetMenu_KeyChange(int)
{
    QLineEdit* box = inputBox();
    if (!box)
        return;
    box->setText(SearchText);
    box->setCursorPosition(static_cast<int>(box->text().size()));
    SearchText.clear();
}

void MenuClass::ClampFldNo()
{
    // qMax keeps the upper bound at 0 when there are no fields, so CurFldNo becomes 0 rather than
    // facing an inverted range.
    CurFldNo = static_cast<qint16>(qBound(0, static_cast<int>(CurFldNo), qMax(0, TotHorFld - 1)));
}

void MenuClass::MoveDown()
{
    if (Ci >= TRec - 1)
        return;
    // The plain redraw takes the prompt off the old row; DrawRow(1) at the end puts it on the new
    // current row.
    DrawRow(0);
    // Inside the page the prompt steps one row. From the bottom row the page scrolls by one, so
    // the new record stays on the bottom row.
    if (CurRow < RowsPerPage) {
        MoveCurrent("NEXT");
    } else {
        MoveCurrent("NEXT");
        fillPageEndingAtCurrent();
    }
    DrawRow(1);
    PlaceVThumb();
}

// Redraws the page whose last row is the current record. FillPage leaves Ci on its last drawn
// record, so Ci is saved and restored. With RowsPerPage 10 and Ci 25 the page shows 16 to 25 and
// CurRow ends as 10; a start below 0 is clamped to 0 by MoveCurrent.
void MenuClass::fillPageEndingAtCurrent()
{
    const qint32 c = Ci;
    Ci = c - RowsPerPage + 1;
    MoveCurrent("");
    FillPage();
    Ci = c;
    MoveCurrent("");
}

void MenuClass::MoveUp()
{
    if (Ci <= 0)
        return;
    DrawRow(0);
    // On the top row, PREV leaves CurRow clamped at 1, and the page is refilled from the new
    // current record, so the list scrolls up by one.
    if (CurRow == 1) {
        MoveCurrent("PREV");
        const qint32 c = Ci;
        FillPage();
        CurRow = 1;
        Ci = c;
        MoveCurrent("");
    } else {
        MoveCurrent("PREV");
    }
    DrawRow(1);
    PlaceVThumb();
}

void MenuClass::MovePageDown()
{
    if (Ci >= TRec - 1)
        return;
    if (CurRow != RowsPerPage)
        DrawRow(0);
    // The old current record becomes the top row: with RowsPerPage 10 and Ci 5, Ci becomes 14 and
    // the page shows 5 to 14. MoveCurrent stops Ci at the last record.
    Ci += RowsPerPage - 1;
    MoveCurrent("");
    fillPageEndingAtCurrent();
    DrawRow(1);
    PlaceVThumb();
}

void MenuClass::MovePageUp()
{
    if (Ci <= 0)
        return;
    DrawRow(0);
    // With RowsPerPage 10 and Ci 14 the new Ci is 5, the page is filled from 5 and 5 sits on the
    // top row. Near the start MoveCurrent clamps Ci to 0.
    Ci += 1 - RowsPerPage;
    MoveCurrent("");
    const qint32 c = Ci;
    FillPage();
    Ci = c;
    MoveCurrent("");
    CurRow = 1;
    DrawRow(1);
    PlaceVThumb();
}

void MenuClass::MoveEnd()
{
    if (Ci >= TRec - 1)
        return;
    DrawRow(0);
    // BOT fixes the last record, and stepping back RowsPerPage-1 finds the last page's first
    // record. A second BOT is needed because FillPage moved Ci. With 50 records and 10 rows the
    // page is 40 to 49, and 49 is current on row 10.
    MoveCurrent("BOT");
    Ci += 1 - RowsPerPage;
    MoveCurrent("");
    FillPage();
    MoveCurrent("BOT");
    DrawRow(1);
    PlaceVThumb();
}

void MenuClass::MoveHome()
{
    if (Ci <= 0)
        return;
    DrawRow(0);
    MoveCurrent("TOP");
    FillPage();
    // TOP is repeated because FillPage leaves Ci on the page's last record.
    MoveCurrent("TOP");
    DrawRow(1);
    PlaceVThumb();
}

// Only LEFT and RIGHT change the field; any other text just redraws the row. Drawing plain before
// and highlighted after moves a single-field prompt to the new field.
void MenuClass::MoveField(const QString& dir)
{
    DrawRow(0);
    if (dir == QLatin1String("LEFT"))
        --CurFldNo;
    else if (dir == QLatin1String("RIGHT"))
        ++CurFldNo;
    ClampFldNo();
    DrawRow(1);
}

void MenuClass::GetMenuProc_Label1_MouseDown(int Index, int, int, double x, double y)
{
    focusInputBox();
    const double px = x / glTwipsPerPixelX;
    const double py = y / glTwipsPerPixelY;
    // x and y arrive in twips and are turned into pixels to compare with the menu's size.
    if (px < 0 || px > MenuWidth || py < 0 || py > MenuHeight || TotHorFld <= 0)
        return;
    // Also in lists whose prompt follows the pointer: a pointer that has not moved since the keys
    // moved the prompt, or that jumped onto the row, reported no move to follow.
    DrawRow(0);
    // Cell Index is 1-based and counts row by row, TotHorFld cells per row. The field is what is
    // left after the full rows before it, counted from 0: with three fields per row, cell 8 on row
    // 3 gives field 8-6-1=1.
    CurRow = static_cast<qint16>(RoundUp(static_cast<double>(Index) / TotHorFld));
    CurFldNo = static_cast<qint16>(Index - TotHorFld * (CurRow - 1) - 1);
    ClampFldNo();
    CurRow = static_cast<qint16>(qBound(1, static_cast<int>(CurRow), qMax(1, static_cast<int>(RowsPerPage))));
    // The record follows from the page's first record: TopRec 40 and row 3 give Ci 42.
    Ci = TopRec + CurRow - 1;
    MoveCurrent("");
    DrawRow(1);
    // A click also stands for Enter in MenuLastKey.
    MenuLastKey = VirtualKey::Enter;
}

void MenuClass::GetMenuProc_Label1_MouseMove(int Index, int, int, double, double)
{
    // The first move seen after FirstMoveSeenYN is cleared only sets the flag and moves nothing.
    if (FirstMoveSeenYN == 0) {
        FirstMoveSeenYN = 1;
        return;
    }
    if (MoveMouseOnSingleFldYN != 1 || WantDataEntryInputYN == 1 || TotHorFld <= 0)
        return;
    // A single record spread over several fields lies all on row 1, so there the pointer picks the
    // field (cell Index-1) rather than the row.
    const bool singleRecord = TRec == 1 && TotHorFld > 1;
    const int target = singleRecord ? Index - 1 : RoundUp(static_cast<double>(Index) / TotHorFld);
    // Nothing is redrawn while the pointer stays on the same row or field.
    if (target == (singleRecord ? CurFldNo : CurRow))
        return;
    DrawRow(0);
    if (singleRecord) {
        CurFldNo = static_cast<qint16>(target);
        ClampFldNo();
    } else {
        CurRow = static_cast<qint16>(target);
    }
    CurRow = static_cast<qint16>(qBound(1, static_cast<int>(CurRow), qMax(1, static_cast<int>(RowsPerPage))));
    Ci = TopRec + CurRow - 1;
    MoveCurrent("");
    DrawRow(1);
}

void MenuClass::GetMenuProc_Button1_MouseUp(int, int, int, double, double)
{
    focusInputBox();
}

// Polls every 5 ms for about ms milliseconds, handling events so a mouse-up handler can clear
// AutoRepeatYN; 175 ms is 35 polls. Returns 1 when the flag was cleared in time, 0 while the
// button is still held.
int MenuClass::WaitForRelease(int ms)
{
    const int rounds = RoundToInt(ms / 5.0);
    for (int i = 0; i < rounds; ++i) {
        SleepMilliseconds(5);
        ProcessPendingEvents();
        if (AutoRepeatYN == 0)
            return 1;
    }
    return 0;
}

namespace {

// One step as its key, once on a click, then again every 40 ms while the button is held.
template <class Step> void autoRepeat(quint8& autoRepeatYN, int released, Step step)
{
    // After an early release the loop below does not run, because the release already cleared the
    // flag.
    if (released == 1)
        step();
    while (autoRepeatYN == 1) {
        step();
        // Events are handled between steps so the mouse-up handler can end the loop.
        ProcessPendingEvents();
        SleepMilliseconds(40);
    }
    autoRepeatYN = 0;
}

} // namespace

void MenuClass::GetMenuProc_LABEL2_MouseDown(int Index, int, int, double, double)
{
    focusInputBox();
    // Index 1 is the Up counter strip and 2 the Down strip. Each repeats a key through
    // GetMenu_KeyDown, so scrolling keeps the key rules.
    if (Index != 1 && Index != 2)
        return;
    const int key = Index == 1 ? MappedKey::Up : MappedKey::Down;
    // The flag is set before the wait so that a release during the wait is seen.
    AutoRepeatYN = 1;
    const int released = WaitForRelease(175);
    autoRepeat(AutoRepeatYN, released, [this, key] { GetMenu_KeyDown(0, key, 0); });
}

void MenuClass::GetMenuProc_Image3_MouseDown(int Index, int, int, double, double)
{
    focusInputBox();
    if (Index != 3 && Index != 4)
        return;
    const int key = Index == 4 ? MappedKey::Right : MappedKey::Left;
    AutoRepeatYN = 1;
    const int released = WaitForRelease(175);
    autoRepeat(AutoRepeatYN, released, [this, key] { GetMenu_KeyDown(0, key, 0); });
}

void MenuClass::GetMenuProc_LABEL2_MouseUp(int, int, int, double, double)
{
    AutoRepeatYN = 0;
}

void MenuClass::GetMenuProc_Image3_MouseUp(int, int, int, double, double)
{
    AutoRepeatYN = 0;
}

void MenuClass::GetMenuProc_LABEL3_MouseDown(int Index, int, int Shift, double x, double y)
{
    // Any Label3 press starts a drag. The start point is kept in twips, and MouseMove measures
    // from it.
    ThumbDragYN = 1;
    DragStartY = static_cast<qint16>(RoundToInt(y));
    DragStartX = static_cast<qint16>(RoundToInt(x));
    focusInputBox();
    if (Index != 1)
        return;
    const QWidget* track = control(ArrayId::Label3, 1);
    const QWidget* thumb = control(ArrayId::Label3, 2);
    if (!track || !thumb)
        return;
    // Only a press on the track (index 1) goes on. It is ignored above the track or lower than
    // TitleHeight above the track's bottom.
    if (y < track->y() * glTwipsPerPixelY || y > (track->y() + track->height() - TitleHeight) * glTwipsPerPixelY)
        return;
    const double thumbTop = thumb->y() * glTwipsPerPixelY;
    // The drag start becomes the thumb's bottom edge for a press at or below the thumb's top, and
    // its top edge otherwise.
    DragStartY =
        static_cast<qint16>(RoundToInt(y >= thumbTop ? (thumb->y() + thumb->height()) * glTwipsPerPixelY : thumbTop));
    // The press is replayed as a move of the thumb (index 2), 325 twips below the pressed point,
    // so thumb and page move as in a drag.
    GetMenuProc_LABEL3_MouseMove(2, 1, Shift, x, y + 325);
}

void MenuClass::GetMenuProc_LABEL3_MouseMove(int Index, int, int, double x, double y)
{
    if (ThumbDragYN != 1 || ControlKeyAsyncState() == 32769)
        return;
    if (Index == 2) {
        dragVerticalThumb(y);
        return;
    }
    if (Index != 4)
        return;
    const QWidget* thumb = control(ArrayId::Label3, 4);
    const auto* line3 = qobject_cast<LineControl*>(control(ArrayId::Line3, 3));
    const auto* line4 = qobject_cast<LineControl*>(control(ArrayId::Line3, 4));
    if (!thumb || !line3 || !line4 || TotHorFld <= HScrollBase)
        return;
    const double d = x - DragStartX;
    // step is the pixels of free track per scroll position. With 200 free pixels and 10 positions
    // step is 20, so a drag of 300 twips at 15 twips per pixel moves one field.
    const double step = (line4->start().x() - (line3->start().x() + thumb->width())) / double(TotHorFld - HScrollBase);
    if (d != 0 && qAbs(d) / glTwipsPerPixelX >= step) {
        const QString dir = d > 0 ? QStringLiteral("RIGHT") : QStringLiteral("LEFT");
        MoveField(dir);
        PlaceHThumb(dir);
    }
}

// Moves the vertical thumb by the drag from DragStartY, then pages the list to match the thumb's
// place on the track.
void MenuClass::dragVerticalThumb(double y)
{
    QWidget* thumb = control(ArrayId::Label3, 2);
    const auto* line1 = qobject_cast<LineControl*>(control(ArrayId::Line3, 1));
    const auto* line2 = qobject_cast<LineControl*>(control(ArrayId::Line3, 2));
    if (!thumb || !line1 || !line2)
        return;
    const double d = y - DragStartY;
    const int top1 = line1->start().y();
    const int top2 = line2->start().y();
    // A zero drag, or a drag further past an end the thumb already touches, does nothing.
    if (d == 0 || (d > 0 && thumb->y() + thumb->height() >= top2) || (d < 0 && thumb->y() <= top1))
        return;
    int top = RoundToInt(thumb->y() + d / glTwipsPerPixelY);
    top = qMax(top1, qMin(top, top2 - thumb->height()));
    thumb->move(thumb->x(), top);
    const int span = RoundToInt(top2 - (top1 + thumb->height()));
    if (span <= 0)
        return;
    // r is the record offset in proportion to the thumb's place: 110 records, 10 rows, 200 free
    // pixels and the thumb 50 pixels down give r = 100*50/200 = 25.
    const int r = RoundToInt(double(TRec - RowsPerPage) * (top - top1)) / span;
    // Dragging down takes a as one past a page's bottom (36 in that example); dragging up takes r
    // itself. Either is then kept within 0 to TRec.
    qint32 a = d > 0 ? r + RowsPerPage + 1 : r;
    if (a < 1)
        a = 0;
    if (a > TRec)
        a = TRec;
    // In thumbnail lists each step waits 120 ms, and a move under 10 twips since the last one
    // refills nothing, which limits how often pictures are asked for.
    if (isThumbnailList()) {
        ProcessPendingEvents();
        SleepMilliseconds(120);
        const bool small = qAbs(y - LastDragY) < 10;
        LastDragY = static_cast<qint16>(RoundToInt(y));
        if (small)
            return;
    }
    if (a == Ci)
        return;
    // Down: the page is filled from a-RowsPerPage (26 above), and its last drawn record is current
    // on the bottom row. Up: the page starts at a, which is current on row 1.
    if (d > 0) {
        Ci = a - RowsPerPage;
        CurRow = 0;
        MoveCurrent("");
        FillPage();
        CurRow = RowsPerPage;
    } else {
        Ci = a;
        CurRow = 1;
        MoveCurrent("");
        FillPage();
        Ci = a;
        CurRow = 1;
    }
    DrawRow(1);
}

void MenuClass::GetMenuProc_LABEL3_MouseUp(int Index, int, int, double, double)
{
    ThumbDragYN = 0;
    // After a vertical drag, PlaceVThumb puts the thumb back where the current record places it.
    if (Index == 2)
        PlaceVThumb();
}

void MenuClass::PlaceHThumb(const QString& dir)
{
    QWidget* thumb = control(ArrayId::Label3, 4);
    const auto* line3 = qobject_cast<LineControl*>(control(ArrayId::Line3, 3));
    const auto* line4 = qobject_cast<LineControl*>(control(ArrayId::Line3, 4));
    if (!thumb || !line3 || !line4 || TotHorFld <= HScrollBase)
        return;
    const int x3 = line3->start().x();
    const int x4 = line4->start().x();
    const bool right = dir == QLatin1String("RIGHT");
    if ((right && thumb->x() + thumb->width() >= x4) || (!right && thumb->x() <= x3))
        return;
    // With the track at 0, step 20, FirstScrollFld 4 and HScrollBase 3, RIGHT puts the left edge
    // at 80 and LEFT at 20*(4-3+1)=40. The result is kept on the track.
    const double step = (x4 - (x3 + thumb->width())) / double(TotHorFld - HScrollBase);
    int left =
        right ? RoundToInt(x3 + step * FirstScrollFld) : RoundToInt(x3 + step * (FirstScrollFld - HScrollBase + 1));
    left = right ? qMin(left, x4 - thumb->width()) : qMax(left, x3);
    thumb->move(left, thumb->y());
}
