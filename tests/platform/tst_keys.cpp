/*
 * Tests the functions that turn Qt key codes and modifiers into numeric key codes and shift-state
 * bits, plus the latched state of the Control key. Table rows cover named keys, keypad keys and
 * punctuation, and loops cover digits and letters.
 */
#include "platform/Keys.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

class TestKeys : public PixaroTest
{
    Q_OBJECT

private slots:
    void virtualKey_data();
    void virtualKey();
    void digitsAndLetters();
    void shiftState_data();
    void shiftState();
    void controlPressedSinceLastAsked();
};

void TestKeys::virtualKey_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");

    // A default-constructed KeyboardModifiers has no flags set.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;

    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 13;
    // Enter on the keypad gives 13, the same code as Return.
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << keypad << 13;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << 16;
    QTest::newRow("Control") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << 17;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << 18;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 32;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << none << 33;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << none << 34;
    QTest::newRow("End") << int(Qt::Key_End) << none << 35;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << 36;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << 45;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46;
    // With NumLock off the keypad sends navigation keys, which keep their own codes.
    QTest::newRow("keypad Home, NumLock off") << int(Qt::Key_Home) << keypad << 36;
    QTest::newRow("keypad Delete, NumLock off") << int(Qt::Key_Delete) << keypad << 46;
    // With the keypad flag, digits and operators get codes apart from the main keyboard: keypad 0
    // is 96, while main-keyboard 0 is 48 in digitsAndLetters.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << 105;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << 106;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << 107;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 109;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << keypad << 110;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << 111;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
    QTest::newRow(";") << int(Qt::Key_Semicolon) << none << 186;
    QTest::newRow("=") << int(Qt::Key_Equal) << none << 187;
    // Qt reports the shifted symbol; the code is that of the unshifted key on a US layout.
    QTest::newRow("+ on the main keyboard") << int(Qt::Key_Plus) << shift << 187;
    QTest::newRow("- on the main keyboard") << int(Qt::Key_Minus) << none << 189;
    QTest::newRow("_") << int(Qt::Key_Underscore) << shift << 189;
    QTest::newRow(". on the main keyboard") << int(Qt::Key_Period) << none << 190;
    QTest::newRow("/ on the main keyboard") << int(Qt::Key_Slash) << none << 191;
    // Shift with * gives 56, which is 48 + 8, the code of the digit 8 in digitsAndLetters. The
    // shifted symbol maps to the key that produces it.
    QTest::newRow("* on the main keyboard") << int(Qt::Key_Asterisk) << shift << 56;
    // In the same way, ! with Shift gives 49 = 48 + 1, the code of the digit 1.
    QTest::newRow("!") << int(Qt::Key_Exclam) << shift << 49;
    // A key the table does not cover maps to 0.
    QTest::newRow("key without a code") << int(Qt::Key_VolumeUp) << none << 0;
}

void TestKeys::virtualKey()
{
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    QCOMPARE(VirtualKeyFromQt(qtKey, modifiers), code);
}

void TestKeys::digitsAndLetters()
{
    // Digits map to 48 + i and letters to 65 + i, the ASCII codes of '0'..'9' and 'A'..'Z'.
    // Letters give the same code with or without Shift.
    for (int i = 0; i <= 9; ++i)
        QCOMPARE(VirtualKeyFromQt(Qt::Key_0 + i, Qt::NoModifier), 48 + i);
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(VirtualKeyFromQt(Qt::Key_A + i, Qt::NoModifier), 65 + i);
        QCOMPARE(VirtualKeyFromQt(Qt::Key_A + i, Qt::ShiftModifier), 65 + i);
    }
    // With the keypad flag, the same digits move up to 96 + i, from 96 to 105.
    for (int i = 0; i <= 9; ++i)
        QCOMPARE(VirtualKeyFromQt(Qt::Key_0 + i, Qt::KeypadModifier), 96 + i);
}

// Shift, Ctrl and Alt are the bits 1, 2 and 4 and combine by OR, so Shift+Alt is 1 | 4 = 5. Keypad
// and Meta add nothing, which leaves Ctrl alone as 2.
void TestKeys::shiftState_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("state");
    QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
    QTest::newRow("Shift+Ctrl") << (Qt::ShiftModifier | Qt::ControlModifier) << 3;
    QTest::newRow("Shift+Alt") << (Qt::ShiftModifier | Qt::AltModifier) << 5;
    QTest::newRow("Ctrl+Alt") << (Qt::ControlModifier | Qt::AltModifier) << 6;
    QTest::newRow("all three") << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
    QTest::newRow("keypad and Meta do not count") << (Qt::KeypadModifier | Qt::MetaModifier | Qt::ControlModifier) << 2;
}

void TestKeys::shiftState()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, state);
    QCOMPARE(ShiftStateFromQt(modifiers), state);
}

// Bit 1 of ControlKeyAsyncState is set by a Control press and cleared by reading it. The first
// call throws away anything latched earlier, so the next read starts at 0.
void TestKeys::controlPressedSinceLastAsked()
{
    QWidget target;
    ControlKeyAsyncState();
    QCOMPARE(ControlKeyAsyncState() & 1, 0);
    QTest::keyPress(&target, Qt::Key_Control);
    QCOMPARE(ControlKeyAsyncState() & 1, 1);
    // A second read right after the press sees 0, so each press is reported once.
    QCOMPARE(ControlKeyAsyncState() & 1, 0);
    QTest::keyRelease(&target, Qt::Key_Control);
    // After the release, bit 32768, the top bit of 16, must be clear.
    QCOMPARE(ControlKeyAsyncState() & 32768, 0);
}

PIXARO_TEST_MAIN(TestKeys)
#include "tst_keys.moc"
