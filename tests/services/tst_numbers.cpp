/*
 * Data-driven Qt tests pin down the numeric and colour helpers: half-to-even rounding to double
 * and to int, rounding up, range checks with a fallback, and colours packed as blue*65536 +
 * green*256 + red. Each *_data slot fills a table of named rows. Its paired slot then fetches one
 * row per run and compares the helper's result with the expected column. Several tables include
 * NaN and ±infinity to fix what the helpers return for them, and the int helpers are expected to
 * saturate at the int limits. The bgr helper builds expected packed colours in the same layout, so
 * rows read red, green, blue.
 */
#include "services/Numbers.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

#include <limits>

namespace {
// Shorthands for the non-finite inputs and for the int limits that the saturation rows expect.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Packs parts with red in the low byte and blue in the third, e.g. bgr(40, 140, 255) = 255*65536 +
// 140*256 + 40 = 16747560; nothing is clamped, so each argument must stay within 0..255 for the
// result to be a valid colour.
qint32 bgr(int red, int green, int blue)
{
    return blue * 65536 + green * 256 + red;
}
} // namespace

// QtTest runs each private slot as a test and first calls its _data partner to build the rows it
// iterates over.
class TestNumbers : public PixaroTest
{
    Q_OBJECT

private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void roundToInt_data();
    void roundToInt();
    void roundUp_data();
    void roundUp();
    void valueInRange_data();
    void valueInRange();
    void splitColour_data();
    void splitColour();
    void shiftColour_data();
    void shiftColour();
    void contrastColour_data();
    void contrastColour();
    void colourConversion_data();
    void colourConversion();
    void colourPartsAreClamped();
};

void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Exact halves go to the even neighbour for both signs, so 0.5 and -0.5 both give zero and 2.5
    // gives 2 rather than 3.
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    // Values just off the half round to the nearest integer as usual.
    QTest::newRow("below half") << 2.4999 << 2.0;
    QTest::newRow("above half") << 2.5001 << 3.0;
    // 4503599627370495.5 lies below 2^52, where a double still holds a .5 exactly;
    // 4503599627370495 is odd, so the even neighbour 4503599627370496 is expected.
    QTest::newRow("large") << 4503599627370495.5 << 4503599627370496.0;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

void TestNumbers::roundToInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("half to even down") << 2.5 << 2;
    QTest::newRow("half to even up") << 3.5 << 4;
    QTest::newRow("negative half") << -2.5 << -2;
    // 2147483646.5 lies between IntMax - 1 and IntMax; half to even picks 2147483646, so the
    // result stays one below IntMax instead of saturating.
    QTest::newRow("half below the largest") << 2147483646.5 << 2147483646;
    // Out-of-range and infinite inputs saturate at the int limits, and NaN maps to 0.
    QTest::newRow("above the range") << 1e10 << IntMax;
    QTest::newRow("below the range") << -1e10 << IntMin;
    QTest::newRow("infinity") << Inf << IntMax;
    QTest::newRow("minus infinity") << -Inf << IntMin;
    QTest::newRow("not a number") << NaN << 0;
}

void TestNumbers::roundToInt()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundToInt(value), rounded);
}

void TestNumbers::roundUp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    // RoundUp goes towards plus infinity: 2.3 and 2.5 give 3, -2.3 and -2.5 give -2, and whole
    // numbers are kept.
    QTest::newRow("2.3") << 2.3 << 3;
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("-2.3") << -2.3 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("3.5 rounds to 4 already") << 3.5 << 4;
    // 7.000001 already exceeds 7, so it goes up to 8, while -0.0001 rises to 0.
    QTest::newRow("just above whole") << 7.000001 << 8;
    QTest::newRow("just below zero") << -0.0001 << 0;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("beyond the range") << 1e12 << IntMax;
    // 2147483646.2 rounds up to 2147483647, which is IntMax itself, so this row ends at the limit
    // just as the 1e12 row does.
    QTest::newRow("just below the largest") << 2147483646.2 << IntMax;
    QTest::newRow("infinity") << Inf << IntMax;
    QTest::newRow("minus infinity") << -Inf << IntMin;
    QTest::newRow("not a number") << NaN << 0;
}

void TestNumbers::roundUp()
{
    QFETCH(double, value);
    QFETCH(int, result);
    QCOMPARE(RoundUp(value), result);
}

void TestNumbers::valueInRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("fallback");
    QTest::addColumn<double>("result");
    // A value within low..high, both bounds included, is returned as is; otherwise the fallback is
    // returned if it lies in the range, else low.
    QTest::newRow("inside") << 5.0 << 0.0 << 10.0 << 3.0 << 5.0;
    QTest::newRow("low bound counts") << 0.0 << 0.0 << 10.0 << 3.0 << 0.0;
    QTest::newRow("high bound counts") << 10.0 << 0.0 << 10.0 << 3.0 << 10.0;
    QTest::newRow("outside: fallback") << 11.0 << 0.0 << 10.0 << 3.0 << 3.0;
    QTest::newRow("outside, fallback too: low") << -1.0 << 2.0 << 10.0 << 20.0 << 2.0;
    // With high below low, the range shrinks to low alone: 5 fits, and for value 4 a fallback of 5
    // equals low and is taken, while a fallback of 4 does not fit, so low (5) is returned.
    QTest::newRow("swapped bounds collapse to low") << 5.0 << 5.0 << 3.0 << 1.0 << 5.0;
    QTest::newRow("collapsed: fallback at low") << 4.0 << 5.0 << 3.0 << 5.0 << 5.0;
    QTest::newRow("collapsed: nothing fits") << 4.0 << 5.0 << 3.0 << 4.0 << 5.0;
    // NaN and infinite values count as outside, and a NaN fallback fails too, which leaves low; an
    // infinite high still admits the finite 1e300.
    QTest::newRow("value not a number") << NaN << 0.0 << 10.0 << 3.0 << 3.0;
    QTest::newRow("nothing is a number but low") << NaN << 0.0 << 10.0 << NaN << 0.0;
    QTest::newRow("infinite value") << Inf << 0.0 << 10.0 << 3.0 << 3.0;
    QTest::newRow("infinite high") << 1e300 << 0.0 << Inf << 3.0 << 1e300;
}

void TestNumbers::valueInRange()
{
    QFETCH(double, value);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, fallback);
    QFETCH(double, result);
    QCOMPARE(ValueInRange(value, low, high, fallback), result);
}

void TestNumbers::splitColour_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("red");
    // SplitColour fills blue, green and red out-parameters: 0x123456 gives blue 0x12, green 0x34
    // and red 0x56, and bits above the low 24 are dropped, so 0x01FF0000 gives blue 255.
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("white") << 16777215 << 255 << 255 << 255;
    QTest::newRow("blue green red order") << 0x123456 << 0x12 << 0x34 << 0x56;
    QTest::newRow("pure red") << 255 << 0 << 0 << 255;
    QTest::newRow("top byte ignored") << 0x01FF0000 << 255 << 0 << 0;
}

void TestNumbers::splitColour()
{
    QFETCH(int, colour);
    QFETCH(int, blue);
    QFETCH(int, green);
    QFETCH(int, red);
    // The outputs start at -1, so any part the call leaves unwritten fails its comparison.
    int b = -1, g = -1, r = -1;
    SplitColour(colour, b, g, r);
    QCOMPARE(b, blue);
    QCOMPARE(g, green);
    QCOMPARE(r, red);
}

void TestNumbers::shiftColour_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("colour");
    // ShiftColour takes the parts in blue, green, red order, adds amount to each and clamps to
    // 0..255: blue 240+40 = 280 becomes 255, green is 140 and red is 40, which gives bgr(40, 140,
    // 255).
    QTest::newRow("example") << 40 << 240 << 100 << 0 << bgr(40, 140, 255);
    // 250+4 = 254 is kept, while 251+4 and 252+4 reach 255 or more and saturate; the negative rows
    // clamp at 0 in the same way.
    QTest::newRow("254 stays, 255 and above saturate") << 4 << 250 << 251 << 252 << bgr(255, 255, 254);
    QTest::newRow("darker, floor at 0") << -50 << 50 << 51 << 10 << bgr(0, 1, 0);
    QTest::newRow("zero amount") << 0 << 1 << 2 << 3 << bgr(3, 2, 1);
    QTest::newRow("far below") << -1000 << 255 << 255 << 255 << 0;
    QTest::newRow("far above") << 1000 << 0 << 0 << 0 << 16777215;
}

void TestNumbers::shiftColour()
{
    QFETCH(int, amount);
    QFETCH(int, blue);
    QFETCH(int, green);
    QFETCH(int, red);
    QFETCH(int, colour);
    QCOMPARE(ShiftColour(amount, blue, green, red), colour);
}

void TestNumbers::contrastColour_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("contrast");
    QTest::newRow("white") << 16777215 << 8421504;
    QTest::newRow("black") << 0 << 16777215;
    // When every part is below 127, each part is inverted as 255 - x, so 126 gives 129 and black
    // gives white. Once any part reaches 127, every part becomes its distance from 127: 10, 127, 0
    // give 117, 0, 127, and white gives 128 for each part (8421504).
    QTest::newRow("all at 126: inverted") << bgr(126, 126, 126) << bgr(129, 129, 129);
    QTest::newRow("one part at 127: distance") << bgr(10, 127, 0) << bgr(117, 0, 127);
    QTest::newRow("mixed") << bgr(200, 10, 0) << bgr(73, 117, 127);
}

void TestNumbers::contrastColour()
{
    QFETCH(int, colour);
    QFETCH(int, contrast);
    QCOMPARE(ContrastColour(colour), contrast);
}

void TestNumbers::colourConversion_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QColor>("qcolor");
    // 3302600 = 50*65536 + 100*256 + 200, so the packed int holds red in its low byte while QColor
    // takes red first.
    QTest::newRow("picker example") << 3302600 << QColor(200, 100, 50);
    QTest::newRow("pure blue") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("white") << 16777215 << QColor(255, 255, 255);
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
}

void TestNumbers::colourConversion()
{
    QFETCH(int, colour);
    QFETCH(QColor, qcolor);
    // Each row is checked in both directions, and the QColor built from a packed int must be
    // opaque.
    QCOMPARE(ColourToQColor(colour), qcolor);
    QCOMPARE(QColorToColour(qcolor), colour);
    QCOMPARE(ColourToQColor(colour).alpha(), 255);
}

void TestNumbers::colourPartsAreClamped()
{
    // Each part is clamped on its own, so 300 becomes 255 and -5 becomes 0; 0x7F000080 | 0x003000
    // is 0x7F003080, and with the top byte ignored this leaves red 0x80 = 128, green 0x30 = 48 and
    // blue 0.
    QCOMPARE(ColourFromParts(300, -5, 128), bgr(255, 0, 128));
    QCOMPARE(ColourToQColor(0x7F000080 | 0x003000), QColor(128, 48, 0));
}

// The moc include follows because the Q_OBJECT class is declared in this source file rather than
// in a header.
PIXARO_TEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
