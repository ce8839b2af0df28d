#include "services/Sorting.h"

#include "services/Numbers.h"
#include "services/TextServices.h"

namespace {

template <typename List, typename KeyOf, typename Swap>
void quickSort(List& list, qint32 low, qint32 high, KeyOf keyOf, Swap swap)
{
    if (low < 0 || high >= list.size() || low >= high)
        return;
    const QString pivot = keyOf(list[RoundToInt((low + high) / 2.0)]).toUpper();
    qint32 i = low;
    qint32 j = high;
    while (i <= j) {
        while (i < high && keyOf(list[i]).toUpper() < pivot)
            ++i;
        while (j > low && keyOf(list[j]).toUpper() > pivot)
            --j;
        if (i <= j) {
            swap(list, i, j);
            ++i;
            --j;
        }
    }
    if (low < j)
        quickSort(list, low, j, keyOf, swap);
    if (i < high)
        quickSort(list, i, high, keyOf, swap);
}

} // namespace

void SortTexts(QStringList& texts, qint32 low, qint32 high)
{
    quickSort(texts, low, high, [](const QString& text) -> const QString& { return text; }, SwapTexts);
}

void SwapTexts(QStringList& texts, qint32 i, qint32 j)
{
    if (i >= 0 && j >= 0 && i < texts.size() && j < texts.size())
        texts.swapItemsAt(i, j);
}

void SortEntries(QList<FileEntry>& entries, qint32 low, qint32 high)
{
    quickSort(entries, low, high, [](const FileEntry& entry) -> const QString& { return entry.FileName; },
              SwapEntries);
}

void SwapEntries(QList<FileEntry>& entries, qint32 i, qint32 j)
{
    if (i >= 0 && j >= 0 && i < entries.size() && j < entries.size())
        entries.swapItemsAt(i, j);
}

qint32 LastIndexOfList(const QStringList& texts)
{
    if (texts.isEmpty() || TrimSpaces(texts.first()).isEmpty())
        return -1;
    return static_cast<qint32>(texts.size() - 1);
}
