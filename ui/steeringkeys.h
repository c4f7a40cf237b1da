// Which keys steer, and the turn each one asks the game for.
//
// The arrow keys steer the first snake. The second snake has the keypad's 8,
// 4, 2 and 6 with Num Lock on, and the four letter keys in the places of W, A,
// S and D on a US keyboard: those count by their place on the keyboard, not
// by the letter they type, so that a French (Z, Q, S, D), German, Dvorak or
// Cyrillic keyboard offers the same four keys.
#pragma once

#include <Qt>
#include <QtGlobal>
#include <optional>

#include "game.h"

class QKeyEvent;

namespace quillbar {

// The native scan codes of the four letter places on X11 and Wayland: the
// kernel's key code plus 8.
inline constexpr quint32 kScanCodeW = 25;
inline constexpr quint32 kScanCodeA = 38;
inline constexpr quint32 kScanCodeS = 39;
inline constexpr quint32 kScanCodeD = 40;

// The turn a key asks for: the arrow keys (and the keypad without Num Lock)
// turn the first snake; the keypad's 2, 4, 6 and 8 with Num Lock, and the
// letter places without Ctrl, Alt or Meta, turn the second; any other key is
// no turn. Shift and Caps Lock make no difference.
std::optional<quillbar::Turn> turnOf(int qtKey, Qt::KeyboardModifiers modifiers,
                                     quint32 nativeScanCode);
std::optional<quillbar::Turn> turnOf(const QKeyEvent& key);

}  // namespace quillbar
