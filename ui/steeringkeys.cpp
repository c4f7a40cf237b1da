/*
 * Turns a key press into a snake and a direction by testing three sources in a fixed order: Qt's
 * arrow key codes, keypad digits, then native scan codes. The first source that applies decides,
 * and no state is kept between presses.
 */
#include "steeringkeys.h"

#include <QKeyEvent>

using quillbar::Turn;

namespace quillbar {

std::optional<Turn> turnOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    // Tested before the keypad flag, because the keypad without Num Lock sends these same arrow
    // codes with that flag set.
    switch (qtKey) {
        case Qt::Key_Left:
            return Turn{Snake::One, quillbar::Direction::Left};
        case Qt::Key_Up:
            return Turn{Snake::One, quillbar::Direction::Up};
        case Qt::Key_Right:
            return Turn{Snake::One, quillbar::Direction::Right};
        case Qt::Key_Down:
            return Turn{Snake::One, quillbar::Direction::Down};
        default:
            break;
    }
    // The flag tells the keypad's 4 from the one in the number row. Other keypad keys end here and
    // never reach the scan codes.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        switch (qtKey) {
            case Qt::Key_2:
                return Turn{Snake::Two, quillbar::Direction::Down};
            case Qt::Key_4:
                return Turn{Snake::Two, quillbar::Direction::Left};
            case Qt::Key_6:
                return Turn{Snake::Two, quillbar::Direction::Right};
            case Qt::Key_8:
                return Turn{Snake::Two, quillbar::Direction::Up};
            default:
                return std::nullopt;
        }
    }
    // A letter place with Ctrl, Alt or Meta is a shortcut, not a turn.
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return std::nullopt;
    }
    // On a French keyboard the key typing Q has scan code 38, so it turns the second snake left.
    switch (nativeScanCode) {
        case kScanCodeW:
            return Turn{Snake::Two, quillbar::Direction::Up};
        case kScanCodeA:
            return Turn{Snake::Two, quillbar::Direction::Left};
        case kScanCodeS:
            return Turn{Snake::Two, quillbar::Direction::Down};
        case kScanCodeD:
            return Turn{Snake::Two, quillbar::Direction::Right};
        default:
            return std::nullopt;
    }
}

std::optional<Turn> turnOf(const QKeyEvent& key) {
    return turnOf(key.key(), key.modifiers(), key.nativeScanCode());
}

}  // namespace quillbar
