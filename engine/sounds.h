// The game's sounds.
#pragma once

#include "choices.h"

namespace quillbar {

enum class Sound {
    Eat,   // a snake eats a rabbit: "eat.wav"
    Ouch,  // a snake eats a skull: "ouch.wav"
};

constexpr const char* nameOf(Sound sound) {
    switch (sound) {
        case Sound::Eat:
            return "Eat";
        case Sound::Ouch:
            return "Ouch";
    }
    return nullptr;
}

// Every sound.
inline constexpr auto kSounds = everyValue<Sound>([](Sound value) { return nameOf(value); });

}  // namespace quillbar
