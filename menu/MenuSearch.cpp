// Making a record current, and the type-ahead search with word completion and hot keys.
#include "menu/MenuClass.h"
#include "services/PathServices.h"
#include "services/TextServices.h"

void MenuClass::ShowMenuPopuRecordOnFound(qint32 rfCi)
{
    const qint32 a = qMin(rfCi, TRec - 1);
    DrawRow(0);
    Ci = a;
    // Near either end the page is set so the record would be its bottom row, and FillPage clamps a
    // negative start to 0; elsewhere the record is the top row. With 10 rows of 50, record 3 lands
    // on row 4 of page 0 to 9, and record 20 on row 1 of page 20 to 29.
    TopRec = a < RowsPerPage || a > TRec - RowsPerPage ? a - RowsPerPage + 1 : a;
    MoveCurrent("");
    Ci = TopRec;
    FillPage();
    Ci = a;
    if (a < RowsPerPage)
        CurRow = static_cast<qint16>(a + 1);
    else if (a > TRec - RowsPerPage)
        CurRow = RowsPerPage;
    else
        CurRow = 1;
    DrawRow(1);
    // PrevThumbCi is set so that PlaceVThumb reads the current record as the page's top or bottom,
    // as CurRow says.
    PrevThumbCi = CurRow == 1 ? TRec - 1 : 0;
    PlaceVThumb();
    RefreshCurrentMenuPage();
}

void MenuClass::GoToCiAndShowMenuPage(qint32 rfCi)
{
    ShowMenuPopuRecordOnFound(rfCi);
}

bool MenuClass::recordMatches(qint32 i, int f, const QString& s) const
{
    if (MenuOrPopu == QLatin1String("POPU"))
        return false;
    QString c = rowDataAt(f, i);
    if (RemoveFolderNameFromFileNameYN == 1)
        c = FileNamePart(c);
    c = c.toUpper();
    return FindRecordAs == QLatin1String("WITHHOTKEY") ? c.contains(s) : c.startsWith(s);
}

void MenuClass::FindRecord(const QString& text, int fromCurrent)
{
    const bool hotKeys = FindRecordAs == QLatin1String("WITHHOTKEY");
    QString s = text.toUpper();
    // Hot keys are marked by &: F searches for &F, and text starting with & searches with its
    // first character removed.
    if (hotKeys)
        s = TrimSpaces(text).startsWith(u'&') ? s.mid(1) : u'&' + s;
    const qsizetype n = s.size();

    // A trailing space completes a word from the current record. NE plus a space on New York puts
    // New with its space into SearchText, and nothing moves.
    if (s.endsWith(u' ')) {
        const QString w = rowDataAt(SearchInFldNo, Ci);
        const qsizetype space = w.indexOf(u' ', qMax<qsizetype>(0, n - 1));
        const qsizetype p = space >= 0 ? space + 1 : w.size();
        if (p >= 2)
            SearchText = w.left(p) + (p == w.size() ? QStringLiteral(" ") : QString());
        return;
    }
    // When the current record's start already holds the hot key, the prompt stays put.
    if (fromCurrent == 0 && hotKeys && rowDataAt(SearchInFldNo, Ci).left(n).toUpper().contains(s)) {
        SearchText = text;
        return;
    }

    const bool fromHere = fromCurrent == 1 || PromptOnSingleFldYN == 1;
    // Searches forward from after the current record, or from it after the prompt's field, then
    // wraps from record 0 up to the current one. The first match wins; no match changes nothing.
    for (qint32 i = fromHere ? Ci : Ci + 1; i < TRec; ++i) {
        const int firstField = PromptOnSingleFldYN == 1 && i == Ci ? CurFldNo + 1 : 0;
        for (int f = firstField; f < TotHorFld; ++f) {
            if (recordMatches(i, f, s)) {
                SearchText = text;
                CurFldNo = static_cast<qint16>(f);
                ShowMenuPopuRecordOnFound(i);
                return;
            }
        }
    }
    for (qint32 i = 0; i <= Ci && i < TRec; ++i) {
        for (int f = 0; f < TotHorFld; ++f) {
            if (recordMatches(i, f, s)) {
                SearchText = text;
                CurFldNo = static_cast<qint16>(f);
                ShowMenuPopuRecordOnFound(i);
                return;
            }
        }
    }
}
