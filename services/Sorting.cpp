/*
 * Case-insensitive in-place quicksort shared by plain text lists and file entry lists. One
 * template does the partitioning, given how to read an item's key and how to swap two items. Each
 * comparison upper-cases the entry one character at a time against a pivot that is upper-cased
 * once per partition. Bounds outside the list or a range of fewer than two items leave the list
 * untouched.
 */
#include "services/Sorting.h"

#include "services/Numbers.h"
#include "services/TextServices.h"

namespace {

// The entry upper-cased, compared with an upper-cased pivot, without building the upper-cased
// copy: sorting a big folder would otherwise allocate for every comparison.
int compareUpper(const QString& entry, const QString& upperPivot)
{
    // Characters are compared up to the shorter length, then the shorter text sorts first: "ab"
    // against "ABC" gives -1.
    const qsizetype common = qMin(entry.size(), upperPivot.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = QChar::toUpper(entry[i].unicode());
        const char16_t b = upperPivot[i].unicode();
        if (a != b)
            return a < b ? -1 : 1;
    }
    return entry.size() == upperPivot.size() ? 0 : (entry.size() < upperPivot.size() ? -1 : 1);
}

template <typename List, typename KeyOf, typename Swap>
void quickSort(List& list, qint32 low, qint32 high, KeyOf keyOf, Swap swap)
{
    if (low < 0 || high >= list.size() || low >= high)
        return;
    // The middle item is the pivot, and its index rounds halves to even: range 0..3 picks index 2,
    // and range 0..5 also picks 2. The pivot is a copy, so swaps during the partition do not
    // change it.
    const QString pivot = keyOf(list[RoundToInt((low + high) / 2.0)]).toUpper();
    qint32 i = low;
    qint32 j = high;
    while (i <= j) {
        // The i < high and j > low guards keep both scans inside the range even when nothing lies
        // on the far side of the pivot.
        while (i < high && compareUpper(keyOf(list[i]), pivot) < 0)
            ++i;
        while (j > low && compareUpper(keyOf(list[j]), pivot) > 0)
            --j;
        // Items equal to the pivot are swapped too, so runs of equal keys split over both halves.
        if (i <= j) {
            swap(list, i, j);
            ++i;
            --j;
        }
    }
    // After the loop j < i, and the sides low..j and i..high are sorted separately.
    if (low < j)
        quickSort(list, low, j, keyOf, swap);
    if (i < high)
        quickSort(list, i, high, keyOf, swap);
}

} // namespace

void SortTexts(QStringList& texts, qint32 low, qint32 high)
{
    quickSort(
        texts, low, high, [](const QString& text) -> const QString& { return text; }, SwapTexts);
}

void SwapTexts(QStringList& texts, qint32 i, qint32 j)
{
    // Out-of-range indices are ignored.
    if (i >= 0 && j >= 0 && i < texts.size() && j < texts.size())
        texts.swapItemsAt(i, j);
}

void SortEntries(QList<FileEntry>& entries, qint32 low, qint32 high)
{
    quickSort(
        entries, low, high, [](const FileEntry& entry) -> const QString& { return entry.FileName; }, SwapEntries);
}

void SwapEntries(QList<FileEntry>& entries, qint32 i, qint32 j)
{
    if (i >= 0 && j >= 0 && i < entries.size() && j < entries.size())
        entries.swapItemsAt(i, j);
}

qint32 LastIndexOfList(const QStringList& texts)
{
    // A blank first entry marks the list as empty even if more entries follow.
    if (texts.isEmpty() || TrimSpaces(texts.first()).isEmpty())
        return -1;
    return static_cast<qint32>(texts.size() - 1);
}
