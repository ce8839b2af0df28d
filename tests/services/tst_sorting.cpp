/*
 * Checks the case-insensitive sorting helpers from Sorting.h. SortTexts and SortEntries sort an
 * inclusive index range of a list in place, SwapTexts and SwapEntries exchange two items, and
 * LastIndexOfList reports the last usable index. Each sort result is judged two ways. Its
 * upper-cased keys must equal a std::sort of the upper-cased input. Sorting both the output and
 * the input byte-wise must also give equal lists, which proves the sort only reorders items and
 * never alters, drops or duplicates any.
 */
#include "services/Sorting.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// Maps each text to its upper-case form so that lists differing only in case compare equal; the
// order of the items is kept.
QStringList upperCased(const QStringList& texts)
{
    QStringList result;
    for (const QString& text : texts)
        result.append(text.toUpper());
    return result;
}

// What a correct sort ignoring case must give, up to the order of equal keys.
QStringList referenceKeys(QStringList texts)
{
    texts = upperCased(texts);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Sorts a copy byte-wise, so two lists holding the same items in any order give equal results;
// this checks that a sort produced a permutation of its input.
QStringList sortedCopy(QStringList texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace

class TestSorting : public PixaroTest
{
    Q_OBJECT

private slots:
    void sortTexts_data();
    void sortTexts();
    void sortsOnlyTheGivenRange();
    void largeRandomList();
    void rangesOutsideTheListChangeNothing_data();
    void rangesOutsideTheListChangeNothing();
    void sortEntriesMovesWholeRecords();
    void swapsIgnoreBadIndexes();
    void lastIndexOfList_data();
    void lastIndexOfList();
};

void TestSorting::sortTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("mixed case with duplicates") << QStringList{"banana", "Apple", "cherry", "apple", "APPLE", "Banana"};
    QTest::newRow("already sorted") << QStringList{"a", "B", "c", "D", "e"};
    QTest::newRow("reversed") << QStringList{"zeta", "Y", "x", "W", "v", "U"};
    QTest::newRow("all equal ignoring case") << QStringList{"Same", "SAME", "same", "sAmE"};
    QTest::newRow("two") << QStringList{"b", "A"};
    QTest::newRow("one") << QStringList{"only"};
    QTest::newRow("blanks and digits") << QStringList{"img10", "", "Img2", " lead", "img1", "_x"};
    QTest::newRow("non-ASCII") << QStringList{"Écran", "eau", "zèbre", "Zoo", "ÉTÉ", "école"};
}

void TestSorting::sortTexts()
{
    QFETCH(QStringList, texts);
    QStringList sorted = texts;
    // The range is inclusive, so the last index is size minus one; for the one-item row that is
    // the range 0..0.
    SortTexts(sorted, 0, static_cast<qint32>(sorted.size() - 1));
    // Equal keys such as apple and APPLE may land in any order, so only the upper-cased forms are
    // compared with the reference, and the byte-wise check below covers the exact items.
    QCOMPARE(upperCased(sorted), referenceKeys(texts));
    QCOMPARE(sortedCopy(sorted), sortedCopy(texts));
}

void TestSorting::sortsOnlyTheGivenRange()
{
    QStringList texts{"z", "y", "d", "C", "b", "A", "a0", "0"};
    // Indexes 2 to 5 hold d, C, b, A and become A, b, C, d, while z and y before the range and a0
    // and 0 after it stay where they were.
    SortTexts(texts, 2, 5);
    QCOMPARE(texts, QStringList({"z", "y", "A", "b", "C", "d", "a0", "0"}));
}

void TestSorting::largeRandomList()
{
    // Few distinct keys in many spellings: lots of duplicates and case variants.
    QRandomGenerator random(20240611);
    QStringList texts;
    for (int i = 0; i < 5000; ++i) {
        QString text;
        // bounded(1, 4) gives a length of 1 to 3 and bounded(4) picks a to d, so the 5000 texts
        // share at most 4 + 16 + 64 keys when case is ignored.
        const int length = random.bounded(1, 4);
        for (int c = 0; c < length; ++c) {
            const char letter = static_cast<char>('a' + random.bounded(4));
            text += random.bounded(2) ? QChar(letter).toUpper() : QChar(letter);
        }
        texts.append(text);
    }
    QStringList sorted = texts;
    SortTexts(sorted, 0, static_cast<qint32>(sorted.size() - 1));
    QCOMPARE(upperCased(sorted), referenceKeys(texts));
    QCOMPARE(sortedCopy(sorted), sortedCopy(texts));

    // A sorted folder listing of any size sorts again without running deep.
    QStringList listing;
    for (int i = 0; i < 20000; ++i)
        listing.append(QString("file%1").arg(i, 6, 10, QChar('0')));
    QStringList again = listing;
    SortTexts(again, 0, static_cast<qint32>(again.size() - 1));
    // The names are unique, so the already sorted input must come back unchanged in full, not just
    // key by key.
    QCOMPARE(again, listing);
}

void TestSorting::rangesOutsideTheListChangeNothing_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // A low above high is an empty range; the other rows reach outside the three items, and every
    // row must leave the list untouched.
    QTest::newRow("empty range") << 2 << 1;
    QTest::newRow("high past the end") << 0 << 3;
    QTest::newRow("negative low") << -1 << 2;
    QTest::newRow("both far out") << 100 << 200;
}

void TestSorting::rangesOutsideTheListChangeNothing()
{
    QFETCH(int, low);
    QFETCH(int, high);
    const QStringList original{"c", "b", "a"};
    QStringList texts = original;
    SortTexts(texts, low, high);
    QCOMPARE(texts, original);

    QStringList empty;
    // The same bounds applied to an empty list must leave it empty.
    SortTexts(empty, low, high);
    QVERIFY(empty.isEmpty());
}

void TestSorting::sortEntriesMovesWholeRecords()
{
    QList<FileEntry> entries;
    QRandomGenerator random(7);
    for (int i = 0; i < 300; ++i) {
        // Names are drawn from only 100 numbers, so many records share a key and the sort must
        // handle duplicates.
        const QString name = QString("Pic%1.JPG").arg(random.bounded(100)).toLower();
        // The folder tells where the record came from, so a half swap shows.
        entries.append({i % 3 ? name : name.toUpper(), QString("/f%1/").arg(i)});
    }
    QList<FileEntry> sorted = entries;
    SortEntries(sorted, 0, static_cast<qint32>(sorted.size() - 1));

    QStringList names, originalNames;
    for (const FileEntry& entry : entries)
        originalNames.append(entry.FileName);
    for (const FileEntry& entry : sorted) {
        names.append(entry.FileName);
        // FolderName has the form /f<i>/; dropping the first two characters and the last recovers
        // i, the record's original index, whose FileName must match the name now stored beside it.
        const int origin = entry.FolderName.mid(2).chopped(1).toInt();
        QCOMPARE(entries[origin].FileName, entry.FileName);
    }
    QCOMPARE(upperCased(names), referenceKeys(originalNames));

    // After the sort, swapping entries 0 and 1 must exchange whole records, so their names appear
    // in swapped order.
    SwapEntries(sorted, 0, 1);
    QCOMPARE(sorted[0].FileName, names[1]);
    QCOMPARE(sorted[1].FileName, names[0]);
}

void TestSorting::swapsIgnoreBadIndexes()
{
    QStringList texts{"a", "b"};
    SwapTexts(texts, 0, 1);
    QCOMPARE(texts, QStringList({"b", "a"}));
    // Index 2 is past the end of the two-item list and -1 is before its start; both swaps must
    // leave the list as it was.
    SwapTexts(texts, 0, 2);
    SwapTexts(texts, -1, 0);
    QCOMPARE(texts, QStringList({"b", "a"}));

    QList<FileEntry> entries{{"x", "/1/"}};
    SwapEntries(entries, 0, 5);
    QCOMPARE(entries[0].FolderName, QString("/1/"));
}

void TestSorting::lastIndexOfList_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("last");
    // An empty list, or one whose entry 0 is empty or only spaces, gives -1 whatever follows.
    // Otherwise the answer is size minus one, counting empty entries after entry 0, and a lone tab
    // is not treated as blank.
    QTest::newRow("no entries") << QStringList{} << -1;
    QTest::newRow("entry 0 empty") << QStringList{""} << -1;
    QTest::newRow("entry 0 blank, later text") << QStringList{"   ", "a", "b"} << -1;
    QTest::newRow("one entry") << QStringList{"a"} << 0;
    QTest::newRow("spare entry counts") << QStringList{"/", "/mnt/data", ""} << 2;
    QTest::newRow("tab is not blank") << QStringList{"\t"} << 0;
}

void TestSorting::lastIndexOfList()
{
    QFETCH(QStringList, texts);
    QFETCH(int, last);
    QCOMPARE(LastIndexOfList(texts), last);
}

PIXARO_TEST_MAIN(TestSorting)
#include "tst_sorting.moc"
