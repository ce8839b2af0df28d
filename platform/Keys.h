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

namespace VirtualKey {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F12 = 123;
} // namespace VirtualKey
