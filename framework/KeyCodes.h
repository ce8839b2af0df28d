#pragma once

#include "platform/Keys.h"

// Key codes as a form procedure receives them in "Text1KeyDown": the navigation keys raised by
// 300, the function keys by 500, every other key as its virtual-key code. A wheel notch arrives
// as Page Up (away from the user) or Page Down; with Alt over the viewer's picture as the
// keypad's minus (away) or plus.
namespace MappedKey {
inline constexpr int NavigationRaise = 300;
inline constexpr int FunctionRaise = 500;
inline constexpr int PageUp = VirtualKey::PageUp + NavigationRaise;     // 333
inline constexpr int PageDown = VirtualKey::PageDown + NavigationRaise; // 334
inline constexpr int End = VirtualKey::End + NavigationRaise;           // 335
inline constexpr int Home = VirtualKey::Home + NavigationRaise;         // 336
inline constexpr int Left = VirtualKey::Left + NavigationRaise;         // 337
inline constexpr int Up = VirtualKey::Up + NavigationRaise;             // 338
inline constexpr int Right = VirtualKey::Right + NavigationRaise;       // 339
inline constexpr int Down = VirtualKey::Down + NavigationRaise;         // 340
inline constexpr int Insert = VirtualKey::Insert + NavigationRaise;     // 345
inline constexpr int Delete = VirtualKey::Delete + NavigationRaise;     // 346
// Function key n, 1 to 12: 612 to 623.
constexpr int F(int n)
{
    return VirtualKey::F(n) + FunctionRaise;
}
inline constexpr int WheelAway = PageUp;
inline constexpr int WheelTowards = PageDown;
inline constexpr int AltWheelAway = VirtualKey::Subtract; // 109
inline constexpr int AltWheelTowards = VirtualKey::Add;   // 107
} // namespace MappedKey
