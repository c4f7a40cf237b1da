// Which keys steer, and the code each one gives the game's key handler.
//
// The arrow keys steer the first snake. The second snake has the keypad's 8,
// 4, 2 and 6 with Num Lock on, and the four letter keys in the places of W, A,
// S and D on a US keyboard: those count by their place on the keyboard, not
// by the letter they type, so that a French (Z, Q, S, D), German, Dvorak or
// Cyrillic keyboard offers the same four keys.
#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace quillbar {

// The native scan codes of the four letter places on X11 and Wayland: the
// kernel's key code plus 8.
inline constexpr quint32 kScanCodeW = 25;
inline constexpr quint32 kScanCodeA = 38;
inline constexpr quint32 kScanCodeS = 39;
inline constexpr quint32 kScanCodeD = 40;

// The code the game steers by: the arrow keys (and the keypad without Num
// Lock) give the arrow codes; the keypad's 2, 4, 6 and 8 with Num Lock, and
// the letter places without Ctrl, Alt or Meta, give the keypad codes; any
// other key gives 0. Shift and Caps Lock make no difference.
int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);
int virtualKeyOf(const QKeyEvent& key);

}  // namespace quillbar
