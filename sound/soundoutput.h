// Where the game's sounds go. The program passes the main window a
// SoundPlayer; tests pass one that only notes what it was asked for.
#pragma once

#include "sounds.h"

namespace quillbar {

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;

    // The player is at the game: the sound path may get ready for the first
    // sound. Returns at once.
    virtual void prepare() = 0;
    // Plays SOUND, cutting off the one still playing. Returns at once.
    virtual void play(quillbar::Sound sound) = 0;
};

}  // namespace quillbar
