#pragma once

#include <Qt>

// Windows virtual-key codes are the key codes inside the program; this is the one place that
// maps Qt's keys to them (US layout for the shifted symbols). 0 for keys with no code.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The shift state as the program counts it: Shift 1, Ctrl 2, Alt 4, summed.
int ShiftStateFromQt(Qt::KeyboardModifiers modifiers);

// Whether Alt is held now. The state of the input being handled counts too: under X the query
// alone can miss a key that another client pressed.
bool AltKeyDown();

// The Ctrl key as the program asks for it: 32768 while it is down, plus 1 when it was pressed
// since the previous question (asking clears that). 32769: down, and pressed since.
int ControlKeyAsyncState();
// Starts watching Ctrl presses for ControlKeyAsyncState; once, at start-up.
void WatchControlKey();
// Shift, Ctrl, Alt (AltGr too) and Caps Lock: pressed alone they only change what the next key
// types, so they never count as the first key typed into a box.
bool IsModifierKey(int virtualKey);
// Sends a stroke of Ctrl (a press and a release) to the object with the keyboard focus, without
// waiting for it to arrive.
void PostControlKeyStroke();

// Letters and digits are their upper-case character codes ('A' is 65).
namespace VirtualKey {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;
inline constexpr int Numpad0 = 96;
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112;
inline constexpr int F12 = 123;
// Function key n, 1 to 12.
constexpr int F(int n)
{
    return F1 - 1 + n;
}
inline constexpr int Semicolon = 186;
inline constexpr int EqualsPlus = 187;
inline constexpr int Comma = 188;
inline constexpr int MinusUnderscore = 189;
inline constexpr int Period = 190;
inline constexpr int Slash = 191;
inline constexpr int Backquote = 192;
inline constexpr int BracketLeft = 219;
inline constexpr int Backslash = 220;
inline constexpr int BracketRight = 221;
inline constexpr int Quote = 222;
} // namespace VirtualKey
