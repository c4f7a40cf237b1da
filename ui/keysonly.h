// A control that takes keys for the game and never text: it asks the desktop
// for no input method (IBus or Fcitx on X11, a compositor's text input on
// Wayland) and so never brings up an on-screen keyboard.
#pragma once

class QWidget;

namespace quillbar {

// The control keeps taking every key as before; only its answer to the
// input method's "do you take text?" changes to no, for good.
void takeKeysOnly(QWidget* control);

}  // namespace quillbar
