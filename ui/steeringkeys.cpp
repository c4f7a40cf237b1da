#include "steeringkeys.h"

#include <QKeyEvent>

#include "game.h"

namespace quillbar {

int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    switch (qtKey) {
        case Qt::Key_Left:
            return quillbar::kKeyLeft;
        case Qt::Key_Up:
            return quillbar::kKeyUp;
        case Qt::Key_Right:
            return quillbar::kKeyRight;
        case Qt::Key_Down:
            return quillbar::kKeyDown;
        default:
            break;
    }
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        switch (qtKey) {
            case Qt::Key_2:
                return quillbar::kKeyNumpad2;
            case Qt::Key_4:
                return quillbar::kKeyNumpad4;
            case Qt::Key_6:
                return quillbar::kKeyNumpad6;
            case Qt::Key_8:
                return quillbar::kKeyNumpad8;
            default:
                return 0;
        }
    }
    // A letter place with Ctrl, Alt or Meta is a shortcut, not a turn.
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return 0;
    }
    switch (nativeScanCode) {
        case kScanCodeW:
            return quillbar::kKeyNumpad8;
        case kScanCodeA:
            return quillbar::kKeyNumpad4;
        case kScanCodeS:
            return quillbar::kKeyNumpad2;
        case kScanCodeD:
            return quillbar::kKeyNumpad6;
        default:
            return 0;
    }
}

int virtualKeyOf(const QKeyEvent& key) {
    return virtualKeyOf(key.key(), key.modifiers(), key.nativeScanCode());
}

}  // namespace quillbar
