/*
 * Checks the text helpers from TextServices.h, the reversible scramble from Scramble.h and the
 * file-kind tests from FileKinds.h. Most checks are data-driven: each *_data slot lists input rows
 * with their expected results, and the matching slot fetches a row and compares. ScrambleText and
 * FormatNumberText can change the string they are given, so the tests pass copies and, where it
 * matters, check the argument after the call. badText runs every helper over hostile input and
 * checks only properties that must hold for any text, such as length bounds and allowed
 * characters.
 */
#include "services/FileKinds.h"
#include "services/Scramble.h"
#include "services/TextServices.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

#include <cmath>
#include <limits>

class TestTextServices : public PixaroTest
{
    Q_OBJECT

private slots:
    void trimming_data();
    void trimming();
    void trimmedLengthLimit();
    void capitaliseWords_data();
    void capitaliseWords();
    void cleaning_data();
    void cleaning();
    void plainText_data();
    void plainText();
    void leadingNumber_data();
    void leadingNumber();
    void blankIfZero_data();
    void blankIfZero();
    void numberOrZero_data();
    void numberOrZero();
    void formatNumberText_data();
    void formatNumberText();
    void formatFileSize_data();
    void formatFileSize();
    void formatDateTimeText_data();
    void formatDateTimeText();
    void scrambleRoundTrip_data();
    void scrambleRoundTrip();
    void scrambleKeepsEveryPlainCharInHighHalf();
    void scrambleTrimsCallerAndDropsUnfitChars();
    void scrambledPathListsStayReadable();
    void unscrambleRefusesWhatItCannotUndo();
    void badText_data();
    void badText();
};

void TestTextServices::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("upper");
    QTest::newRow("spaces both sides") << "  a b  "
                                       << "a b"
                                       << "A B";
    QTest::newRow("inner spaces kept") << "x   y"
                                       << "x   y"
                                       << "X   Y";
    // Only the space character is trimmed; a tab at the start and CR LF at the end stay in place.
    QTest::newRow("tabs and breaks are not spaces") << "\tab\r\n"
                                                    << "\tab\r\n"
                                                    << "\tAB\r\n";
    QTest::newRow("only spaces") << "     "
                                 << ""
                                 << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // Upper-casing follows the full Unicode mapping, so ß becomes SS and the upper-case result is
    // one character longer than the trimmed text.
    QTest::newRow("non-ASCII") << " straße é "
                               << "straße é"
                               << "STRASSE É";
}

void TestTextServices::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QFETCH(QString, upper);
    QCOMPARE(TrimSpaces(text), trimmed);
    QCOMPARE(TrimUpper(text), upper);
    QCOMPARE(TrimmedLength(text), trimmed.size());
}

void TestTextServices::trimmedLengthLimit()
{
    // 32767 characters is the longest trimmed text whose length is reported. Surrounding spaces do
    // not count toward that limit, and one character more makes TrimmedLength give 0 rather than a
    // clipped count.
    const QString most(32767, u'x');
    QCOMPARE(TrimmedLength(most), 32767);
    QCOMPARE(TrimmedLength("   " + most + "   "), 32767);
    QCOMPARE(TrimmedLength(most + u'x'), 0);
}

void TestTextServices::capitaliseWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("capitalised");
    QTest::newRow("example") << "my photo-album (new)"
                             << "My Photo-Album (New)";
    // Space, period, comma, opening parenthesis, opening bracket, hyphen and ampersand each make
    // the next character a word start.
    QTest::newRow("every word start") << "a.b,c(d[e-f&g h"
                                      << "A.B,C(D[E-F&G H";
    // Only word starts are raised to upper case; the other letters are left as they are and are
    // not lowered.
    QTest::newRow("nothing lower-cased") << "HELLO wORLD"
                                         << "HELLO WORLD";
    // Underscore, closing bracket, tab, slash and apostrophe do not break words, so only the very
    // first letter is raised.
    QTest::newRow("other separators do not start words") << "a_b]c\td/e'f"
                                                         << "A_b]c\td/e'f";
    QTest::newRow("leading spaces") << "  two  gaps"
                                    << "  Two  Gaps";
    QTest::newRow("non-ASCII letters") << "élan été"
                                       << "Élan Été";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextServices::capitaliseWords()
{
    QFETCH(QString, text);
    QFETCH(QString, capitalised);
    QCOMPARE(CapitaliseWords(text), capitalised);
}

void TestTextServices::cleaning_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleanName");
    QTest::addColumn<QString>("withoutDash");
    QTest::newRow("every forbidden character") << "a/b\\c:d*e?f\"g<h>i|j-k"
                                               << "abcdefghij-k"
                                               << "a/b\\c:d*e?f\"g<h>i|jk";
    QTest::newRow("ordinary name") << "My Photo - 1.jpg"
                                   << "My Photo - 1.jpg"
                                   << "My Photo  1.jpg";
    QTest::newRow("only forbidden") << "//::**"
                                    << ""
                                    << "//::**";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestTextServices::cleaning()
{
    QFETCH(QString, text);
    QFETCH(QString, cleanName);
    QFETCH(QString, withoutDash);
    QCOMPARE(CleanFileName(text), cleanName);
    QCOMPARE(RemoveChar(text, "-"), withoutDash);
    // Only the first character of the second argument counts.
    QCOMPARE(RemoveChar(text, "-x"), withoutDash);
    // An empty second argument removes nothing and returns the text unchanged.
    QCOMPARE(RemoveChar(text, ""), text);
}

void TestTextServices::plainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("plain");
    QTest::addColumn<QString>("kept");
    // In these rows, IsPlainText gives 1 only for text made entirely of codes 32 to 127, and empty
    // text counts as plain. KeepPlainChars drops every other character, including tab, NUL,
    // Latin-1 letters and anything beyond 8 bits.
    QTest::newRow("empty") << "" << 1 << "";
    QTest::newRow("space to DEL") << QString(" ~") + QChar(127) << 1 << QString(" ~") + QChar(127);
    QTest::newRow("control below 32") << QString("a") + QChar(31) + "b" << 0 << "ab";
    QTest::newRow("tab and break") << "a\tb\r\n" << 0 << "ab";
    QTest::newRow("Latin-1 letter") << "café" << 0 << "caf";
    QTest::newRow("beyond 8 bits") << "1€2" << 0 << "12";
    QTest::newRow("NUL") << QString("x") + QChar(0) << 0 << "x";
}

void TestTextServices::plainText()
{
    QFETCH(QString, text);
    QFETCH(int, plain);
    QFETCH(QString, kept);
    QCOMPARE(IsPlainText(text), plain);
    QCOMPARE(KeepPlainChars(text), kept);
}

void TestTextServices::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // LeadingNumber skips leading spaces and tabs, reads the longest decimal number at the start
    // and ignores what follows; when no digits start the text, the result is 0.
    QTest::newRow("number then letters") << "12abc" << 12.0;
    QTest::newRow("blanks, sign and fraction") << " \t-3.5x" << -3.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("fraction without whole part") << ".25" << 0.25;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1e3kb" << 1000.0;
    QTest::newRow("negative exponent") << "25E-1" << 2.5;
    // An exponent marker with no digits after it is not part of the number, so 4e+ reads as 4.
    QTest::newRow("incomplete exponent") << "4e+" << 4.0;
    // The comma is not treated as a grouping mark; reading stops at it, so 1,234 gives 1.
    QTest::newRow("grouping ends the number") << "1,234" << 1.0;
    QTest::newRow("letters first") << "abc12" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // Only ASCII digits count, so Arabic-Indic digits give 0.
    QTest::newRow("non-ASCII digits") << "٣٤" << 0.0;
    // A value too large for a double gives 0 instead of infinity.
    QTest::newRow("overflow") << "1e999" << 0.0;
}

void TestTextServices::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(LeadingNumber(text), value);
}

void TestTextServices::blankIfZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // BlankIfZero returns an empty string when the leading number is 0, and otherwise the text
    // unchanged. Text with no number blanks too, and so does 0x5, because its leading number is 0.
    QTest::newRow("zero") << "0"
                          << "";
    QTest::newRow("zero with decimals") << " 0.00 "
                                        << "";
    QTest::newRow("no number") << "abc"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("leading zero then letters") << "0x5"
                                               << "";
    QTest::newRow("number") << "5"
                            << "5";
    QTest::newRow("kept unchanged") << " 007 "
                                    << " 007 ";
    QTest::newRow("negative") << "-1"
                              << "-1";
    QTest::newRow("fraction") << "0.5kg"
                              << "0.5kg";
}

void TestTextServices::blankIfZero()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(BlankIfZero(text), result);
}

void TestTextServices::numberOrZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // NumberOrZero needs the whole text, apart from surrounding spaces, to be one number. It
    // returns the absolute value rounded half to even. Partial numbers, words such as nan and inf,
    // and results past 2147483647 all give 0.
    QTest::newRow("whole") << "42" << 42;
    QTest::newRow("spaces around") << "  12  " << 12;
    QTest::newRow("half down to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    // -2.5 rounds to -2, and dropping the sign then gives 2.
    QTest::newRow("negative half to even") << "-2.5" << 2;
    QTest::newRow("absolute value") << "-7.6" << 8;
    QTest::newRow("exponent") << "1.5e2" << 150;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // 2147483646.5 rounds to the even 2147483646, which fits; 2147483647.5 rounds to 2147483648,
    // one past the maximum, so the next row gives 0.
    QTest::newRow("half below the largest") << "2147483646.5" << 2147483646;
    QTest::newRow("rounds past the largest") << "2147483647.5" << 0;
    QTest::newRow("overflow") << "3e9" << 0;
    QTest::newRow("number then letters") << "12abc" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("blank") << "   " << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "nan" << 0;
    QTest::newRow("infinity") << "inf" << 0;
}

void TestTextServices::numberOrZero()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(NumberOrZero(text), value);
}

void TestTextServices::formatNumberText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("afterwards");
    // FormatNumberText groups thousands with commas and shows two decimals. The third column is
    // the argument after the call; it changes only when the argument was blank or empty, and is
    // then set to 0.
    QTest::newRow("grouping and two decimals") << "1234567.891"
                                               << "1,234,567.89"
                                               << "1234567.891";
    QTest::newRow("leading digit") << ".5"
                                   << "0.50"
                                   << ".5";
    QTest::newRow("negative") << " -12 "
                              << "-12.00"
                              << " -12 ";
    QTest::newRow("exponent") << "1e3"
                              << "1,000.00"
                              << "1e3";
    QTest::newRow("blank becomes 0 in place") << "   "
                                              << "0.00"
                                              << "0";
    QTest::newRow("empty becomes 0 in place") << ""
                                              << "0.00"
                                              << "0";
    // Text that is not wholly a number, or that overflows to infinity, formats as a bare 0 and is
    // left as it was.
    QTest::newRow("not numeric") << "12abc"
                                 << "0"
                                 << "12abc";
    QTest::newRow("infinity") << "1e999"
                              << "0"
                              << "1e999";
}

void TestTextServices::formatNumberText()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QFETCH(QString, afterwards);
    QCOMPARE(FormatNumberText(text), formatted);
    QCOMPARE(text, afterwards);
}

void TestTextServices::formatFileSize_data()
{
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QString>("text");
    // Sizes step by 1000. Values below 1000 print as Bytes; larger ones use the largest of KB, MB
    // or GB that fits, with at most two decimals, rounding half to even and no trailing zeros.
    QTest::newRow("nothing") << 0.0 << "0 Bytes";
    QTest::newRow("999") << 999.0 << "999 Bytes";
    QTest::newRow("1000") << 1000.0 << "1KB";
    QTest::newRow("1500") << 1500.0 << "1.5KB";
    QTest::newRow("1125 half to even") << 1125.0 << "1.12KB";
    QTest::newRow("1375 half to even") << 1375.0 << "1.38KB";
    // 999999 / 1000 is 999.999, which rounds to 1000.00 and prints as 1000KB rather than moving up
    // to MB.
    QTest::newRow("999999") << 999999.0 << "1000KB";
    QTest::newRow("1000000") << 1000000.0 << "1MB";
    QTest::newRow("1234567") << 1234567.0 << "1.23MB";
    QTest::newRow("999999999") << 999999999.0 << "1000MB";
    QTest::newRow("1000000000") << 1000000000.0 << "1GB";
    QTest::newRow("2500000000") << 2500000000.0 << "2.5GB";
    // GB is the top unit, so very large sizes grow the number, which is printed without grouping
    // commas.
    QTest::newRow("no grouping") << 12345678900000.0 << "12345.68GB";
    // Sizes that are not finite give an empty string.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "";
}

void TestTextServices::formatFileSize()
{
    QFETCH(double, bytes);
    QFETCH(QString, text);
    QCOMPARE(FormatFileSize(bytes), text);
}

void TestTextServices::formatDateTimeText_data()
{
    QTest::addColumn<QDateTime>("value");
    // A part is shown only when its flag is exactly 1. The date is day/abbreviated month/year
    // without padding, and the time is 12-hour h:m:s with AM or PM and no leading zeros. Two
    // spaces separate the parts even when neither part is shown.
    QTest::addColumn<int>("wantDate");
    QTest::addColumn<int>("wantTime");
    QTest::addColumn<QString>("text");
    const QDate day(2009, 4, 5);
    const auto at = [](QDate date, int h, int m, int s) { return QDateTime(date, QTime(h, m, s), Qt::UTC); };
    QTest::newRow("noon, both") << at(day, 12, 0, 0) << 1 << 1 << "5/Apr/2009  12:0:0PM";
    // Hour 0 prints as 12 with AM.
    QTest::newRow("after midnight, time only") << at(day, 0, 5, 3) << 0 << 1 << "  12:5:3AM";
    QTest::newRow("afternoon, no leading zeros") << at(day, 15, 7, 9) << 1 << 1 << "5/Apr/2009  3:7:9PM";
    QTest::newRow("last morning second") << at(day, 11, 59, 59) << 0 << 1 << "  11:59:59AM";
    QTest::newRow("last evening second") << at(day, 23, 59, 59) << 0 << 1 << "  11:59:59PM";
    QTest::newRow("one o'clock") << at(day, 13, 0, 0) << 0 << 1 << "  1:0:0PM";
    QTest::newRow("date only") << at(QDate(2023, 12, 31), 8, 0, 0) << 1 << 0 << "31/Dec/2023  ";
    QTest::newRow("September") << at(QDate(2001, 9, 11), 8, 0, 0) << 1 << 0 << "11/Sep/2001  ";
    QTest::newRow("neither") << at(day, 8, 0, 0) << 0 << 0 << "  ";
    QTest::newRow("only 1 asks") << at(day, 8, 0, 0) << 2 << 255 << "  ";
    // An invalid QDateTime gives an empty string, without the two spaces.
    QTest::newRow("not a date") << QDateTime() << 1 << 1 << "";
}

void TestTextServices::formatDateTimeText()
{
    QFETCH(QDateTime, value);
    QFETCH(int, wantDate);
    QFETCH(int, wantTime);
    QFETCH(QString, text);
    QCOMPARE(FormatDateTimeText(value, wantDate, wantTime), text);
}

void TestTextServices::scrambleRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("back");
    QString everyPlain;
    // Starting at 33 leaves out the space, which at the front would be trimmed before scrambling
    // and so break the round trip.
    for (int c = 33; c <= 127; ++c)
        everyPlain += QChar(c);
    const QString longPath = "/" + QString(1200, u'p');
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("path") << "/home/u/My Photos (2009)"
                          << "/home/u/My Photos (2009)";
    QTest::newRow("every plain character") << everyPlain << everyPlain;
    QTest::newRow("trimmed first") << "  /srv/pics  "
                                   << "/srv/pics";
    QTest::newRow("exactly 1000") << longPath.left(1000) << longPath.left(1000);
    // ScrambleText keeps at most 1000 characters, so the 1201-character path comes back as its
    // first 1000.
    QTest::newRow("cut at 1000") << longPath << longPath.left(1000);
}

void TestTextServices::scrambleRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, back);
    const QString scrambled = ScrambleText(text);
    QCOMPARE(scrambled.size(), back.size());
    if (!back.isEmpty())
        QVERIFY(scrambled != back);
    QCOMPARE(UnscrambleText(scrambled), back);
}

void TestTextServices::scrambleKeepsEveryPlainCharInHighHalf()
{
    // Each character at each offset of the cycle: the stored bytes must all be 128..255.
    for (int c = 32; c <= 127; ++c) {
        // The x at each end stops the space character (32) from being trimmed, so the scrambled
        // size still equals the input size.
        QString text = "x" + QString(200, QChar(c)) + "x";
        const QString original = text;
        const QString scrambled = ScrambleText(text);
        QCOMPARE(scrambled.size(), original.size());
        for (const QChar s : scrambled)
            QVERIFY2(s.unicode() >= 128 && s.unicode() <= 255,
                     qPrintable(QString("char %1 became %2").arg(c).arg(s.unicode())));
        QCOMPARE(UnscrambleText(scrambled), original);
    }
}

void TestTextServices::scrambleTrimsCallerAndDropsUnfitChars()
{
    QString text = "  abc  ";
    // The argument itself is trimmed in place, not only the value that is scrambled from it.
    ScrambleText(text);
    QCOMPARE(text, QString("abc"));

    // Characters whose scrambled code would not fit in 8 bits are skipped, not wrapped.
    QString wide = "é日€";
    QCOMPARE(ScrambleText(wide), QString());
}

void TestTextServices::scrambledPathListsStayReadable()
{
    // Path lists written by earlier versions must keep reading back the same; the entry is
    // long enough for the offset to start over.
    QString stored;
    // These codes are the stored form of the path below. Unscrambling them must give the path, and
    // scrambling the path must give the same codes, so any change to the scramble rule fails here.
    for (int code : {143, 201, 209, 208, 201, 148, 219, 150, 184, 210, 205, 223, 225, 223, 211, 226, 159, 185,
                     225, 223, 221, 217, 215, 240, 152, 171, 170, 171, 181, 172, 192, 228, 225, 195, 201})
        stored += QChar(code);
    const QString path = "/home/u/Pictures/Holiday 2009/Beach";
    QCOMPARE(UnscrambleText(stored), path);
    QString text = path;
    QCOMPARE(ScrambleText(text), stored);
}

void TestTextServices::unscrambleRefusesWhatItCannotUndo()
{
    // Text containing characters below 128, such as ASCII letters or NUL, comes back unchanged,
    // and empty text gives an empty string.
    QCOMPARE(UnscrambleText("ABC"), QString("ABC"));
    QCOMPARE(UnscrambleText(QString(1, QChar(0))), QString(1, QChar(0)));
    QCOMPARE(UnscrambleText(""), QString());
    // Only the first 1000 characters count.
    QString text = QString(1500, u'q');
    const QString scrambled = ScrambleText(text);
    // The 300 characters past position 1000 are ignored, so the result is the 1000 q characters
    // that ScrambleText kept.
    QCOMPARE(UnscrambleText(scrambled + QString(300, QChar(255))), QString(1000, u'q'));
}

void TestTextServices::badText_data()
{
    QTest::addColumn<QString>("text");
    // 40000 characters is beyond both the 32767 limit of TrimmedLength and the 1000 limit of the
    // scramble.
    const QString huge(40000, u'a');
    QTest::newRow("empty") << "";
    QTest::newRow("spaces") << QString(50, u' ');
    QTest::newRow("huge") << huge;
    QTest::newRow("huge, padded") << "  " + huge + "  ";
    QTest::newRow("huge digits") << QString(40000, u'9');
    QTest::newRow("NUL characters") << QString("a") + QChar(0) + "b" + QChar(0);
    QTest::newRow("non-ASCII") << "Ünïcödé ß 日本 🙂";
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x";
    QTest::newRow("controls") << "\t\r\n\x1b";
    QTest::newRow("number words") << "-nan";
    QTest::newRow("only separators") << "-.,e+";
}

void TestTextServices::badText()
{
    QFETCH(QString, text);
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");

    const QString trimmed = TrimSpaces(text);
    QVERIFY(!trimmed.startsWith(u' ') && !trimmed.endsWith(u' '));
    // TrimSpaces must return a piece of its input and must never add characters.
    QVERIFY(text.contains(trimmed));
    QVERIFY(TrimmedLength(text) >= 0 && TrimmedLength(text) <= 32767);
    // CapitaliseWords must keep the length, so a ß at a word start must not become SS.
    QCOMPARE(CapitaliseWords(text).size(), text.size());
    for (const QChar c : CleanFileName(text))
        QVERIFY(!forbidden.contains(c));
    // Whatever KeepPlainChars leaves must pass IsPlainText.
    QCOMPARE(IsPlainText(KeepPlainChars(text)), 1);
    QVERIFY(std::isfinite(LeadingNumber(text)));
    // NumberOrZero never goes negative, because it returns an absolute value.
    QVERIFY(NumberOrZero(text) >= 0);
    const QString blanked = BlankIfZero(text);
    QVERIFY(blanked.isEmpty() || blanked == text);
    QString formattedText = text;
    // FormatNumberText gives at least the text 0 for any input.
    QVERIFY(!FormatNumberText(formattedText).isEmpty());

    // A copy is scrambled because ScrambleText trims its argument; the trimmed copy then serves as
    // the reference for the round trip.
    QString scrambledText = text;
    const QString scrambled = ScrambleText(scrambledText);
    QVERIFY(scrambled.size() <= 1000);
    for (const QChar c : scrambled)
        QVERIFY(c.unicode() <= 255);
    // A round trip is required only when the trimmed text is plain, because other characters may
    // be dropped.
    if (IsPlainText(scrambledText))
        QCOMPARE(UnscrambleText(scrambled), scrambledText.left(1000));
    // Text that is not scrambled output can come back unchanged, so the bound allows the input's
    // own length.
    QVERIFY(UnscrambleText(text).size() <= qMax<qsizetype>(1000, text.size()));

    // Each file-kind test must return exactly 0 or 1 for any text.
    for (int kind : {IsPictureFile(text), IsMovieFile(text), IsSoundFile(text), IsListableFile(text)})
        QVERIFY(kind == 0 || kind == 1);
}

PIXARO_TEST_MAIN(TestTextServices)
#include "tst_textservices.moc"
